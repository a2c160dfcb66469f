/*
 * Builds paths from two folders fixed at compile time, and gives a test a folder with a unique
 * name that lives as long as its TemporaryFolder.
 */
#include "tests/support/paths.h"

#include <cstdlib>
#include <filesystem>

#include "engine/base/error.h"
#include "engine/platform/files.h"

namespace brenix {

std::string SourcePath(const std::string& relative) { return BRENIX_SOURCE_DIR "/" + relative; }
std::string BuildPath(const std::string& relative) { return BRENIX_BUILD_DIR "/" + relative; }
std::string ProgramPath(const std::string& name) { return BuildPath("bin/" + name); }

// mkdtemp replaces the six X's in place, so `path_` then holds the real name.
TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "brenix-XXXXXX") {
  if (!mkdtemp(path_.data())) Fail("cannot make {}", path_);
}

TemporaryFolder::~TemporaryFolder() {
  // With an error code, a failed removal does not throw out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string TemporaryFolder::Write(const std::string& name, const std::string& bytes) const {
  AtomicFile file(*this / name);
  file.Write(bytes);
  file.Commit(false);
  return *this / name;
}

}  // namespace brenix
