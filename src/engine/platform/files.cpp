/*
 * Reads whole files through plain descriptors and replaces files by way of a draft. An AtomicFile
 * opens its draft on construction, takes any number of writes and puts the draft in place on
 * Commit; if it is destroyed earlier, the draft is deleted. Its descriptor and draft path record
 * what is left to clean up. Failures are thrown with the system's reason, a full disk as an error
 * type of its own.
 */
#include "engine/platform/files.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/application.h"
#include "engine/base/error.h"
#include "engine/base/scope_exit.h"
#include "engine/base/strings.h"

namespace brenix {

const std::string& PackageFolder() { return Application::Current().Settings().packageFolder; }
const std::string& DataFolder() { return Application::Current().Settings().dataFolder; }
const std::string& CacheFolder() { return Application::Current().Settings().cacheFolder; }

bool FileExists(const std::string& path) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(path, ignored);
}

std::optional<std::string> ReadFile(const std::string& path) {
  // Opening a folder for reading would succeed and opening a pipe could block, so only regular
  // files get this far.
  const int descriptor = FileExists(path) ? open(path.c_str(), O_RDONLY | O_CLOEXEC) : -1;
  if (descriptor < 0) return std::nullopt;
  const ScopeExit closer([&] { close(descriptor); });
  std::string bytes;
  // Only a hint that saves regrowing; the loop reads to the end whatever size was reported.
  if (struct stat status{}; fstat(descriptor, &status) == 0) bytes.reserve(status.st_size);
  std::array<char, 1 << 16> block;
  // Zero is the end of the file. A negative count enters the loop too, where an interrupted read
  // is tried again and any other error gives up the whole file.
  while (const ssize_t count = read(descriptor, block.data(), block.size())) {
    if (count > 0) bytes.append(block.data(), count);
    if (count < 0 && errno != EINTR) return std::nullopt;
  }
  return bytes;
}

std::optional<std::string> SafeJoin(std::string_view folder, std::string_view name) {
  const std::string relative = ReplaceAll(name, "\\", "/");
  const std::vector<std::string> steps = Split(relative, "/");
  // Whole steps are compared, so "a..b" passes while "a\..\b" does not. An empty first step means
  // an empty name or a leading slash, and a null character would cut the path short in system
  // calls.
  if (steps.front().empty() || std::ranges::count(steps, "..") || relative.find('\0') != std::string::npos) {
    return std::nullopt;
  }
  return fmt::format("{}{}{}", folder, folder.ends_with('/') ? "" : "/", relative);
}

// The draft's name is fixed, so that what a killed process left behind is replaced instead of piling up.
AtomicFile::AtomicFile(std::string path, FileAccess access) : path_(std::move(path)), draftPath_(path_ + ".draft") {
  std::error_code ignored;
  // An error here is left to the open below, which then fails and reports it.
  std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ignored);
  // O_EXCL refuses an existing file, so an old draft has to go first.
  unlink(draftPath_.c_str());
  const mode_t mode = access == FileAccess::OwnerOnly ? S_IRUSR | S_IWUSR : DEFFILEMODE;
  descriptor_ = open(draftPath_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
  if (descriptor_ < 0) FailWithReason();
}

AtomicFile::~AtomicFile() {
  // After a commit the descriptor is -1 and the draft path empty, so neither step runs.
  if (descriptor_ >= 0) close(descriptor_);
  if (!draftPath_.empty()) unlink(draftPath_.c_str());
}

void AtomicFile::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = write(descriptor_, bytes.data(), bytes.size());
    // A write may take only part of the bytes; the rest goes in the next pass.
    if (count > 0) bytes.remove_prefix(count);
    if (count < 0 && errno != EINTR) FailWithReason();
  }
}

void AtomicFile::Commit(bool flushToDisk) {
  // The content must reach the disk before the rename, or a power cut could leave the new name on
  // incomplete data.
  if (flushToDisk && fdatasync(descriptor_) != 0) FailWithReason();
  // The descriptor is given up before closing, so the destructor cannot close it twice if this
  // fails. The draft path stays set until the rename has worked, so a failed commit still removes
  // the draft.
  if (close(std::exchange(descriptor_, -1)) != 0 || rename(draftPath_.c_str(), path_.c_str()) != 0) FailWithReason();
  draftPath_.clear();
}

void AtomicFile::FailWithReason() const {
  // Saved first, since building the message may change errno.
  const int reason = errno;
  std::string text = fmt::format("cannot write {}: {}", path_, std::generic_category().message(reason));
  if (reason == ENOSPC || reason == EDQUOT || reason == EFBIG) throw DiskFullError(text);
  throw Error(text);
}

bool IsDiskFull(const std::exception& error) {
  if (dynamic_cast<const DiskFullError*>(&error)) return true;
  // Errors from the standard library carry the reason as a code instead of a type. The quota code
  // is compared by number, as std::errc has no name for it.
  const auto* system = dynamic_cast<const std::system_error*>(&error);
  return system && (system->code() == std::errc::no_space_on_device || system->code() == std::errc::file_too_large ||
                    system->code().value() == EDQUOT);
}

void WriteFileAtomically(const std::string& path, std::string_view bytes, FileAccess access) {
  AtomicFile file(path, access);
  file.Write(bytes);
  file.Commit();
}

}  // namespace brenix
