// The application's three folders, and reading and writing whole files. Apart from the folders, any thread may use it.
#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace brenix {

// Without a "/" at the end.
const std::string& PackageFolder();
const std::string& DataFolder();
const std::string& CacheFolder();

bool FileExists(const std::string& path);

// Nothing when it is no file or cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

// Joins a name from outside, such as a server's or an archive's, to a folder. Nothing when the name is empty, absolute
// or holds "..", a backslash counting as a separator.
std::optional<std::string> SafeJoin(std::string_view folder, std::string_view name);

enum class FileAccess { Everyone, OwnerOnly };

// A file that is written beside its place and renamed over it, so that a reader finds the old file or the new one and
// never a part of either. It makes the folders that it needs. Every operation fails with the path and the reason.
class AtomicFile {
 public:
  explicit AtomicFile(std::string path, FileAccess access = FileAccess::Everyone);
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;
  // Without a commit, leaves no trace.
  ~AtomicFile();

  void Write(std::string_view bytes);
  // One who writes many files may skip the flush of each and flush the file system once.
  void Commit(bool flushToDisk = true);

 private:
  [[noreturn]] void FailWithReason() const;

  std::string path_;
  std::string draftPath_;
  int descriptor_ = -1;
};

// Whether it says that the disk, or the process's share of it, is full.
bool IsDiskFull(const std::exception& error);

void WriteFileAtomically(const std::string& path, std::string_view bytes, FileAccess access = FileAccess::Everyone);

}  // namespace brenix
