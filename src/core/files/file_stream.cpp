/*
 * Wraps a POSIX descriptor, with the readers and writers on top. The results of the system calls
 * pass through Checked, which turns a closed stream or a system error into a failure that names
 * the file. The text reader copies the whole file when it is made and then walks its copy, so it
 * goes on working after the stream is closed. ReadWholeFile does without a FileStream, which opens
 * for reading and writing alike and would refuse a read-only file.
 */
#include "core/files/file_stream.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/error.h"
#include "engine/base/strings.h"
#include "engine/platform/files.h"

namespace brenix {
namespace {

// The process's umask still takes bits away: with 022, a new file gets 0644.
constexpr mode_t kReadAndWriteForAll = 0666;

int OpenFlags(FileMode mode) {
  switch (mode) {
    case FileMode::CreateNew: return O_CREAT | O_EXCL;
    case FileMode::Create: return O_CREAT | O_TRUNC;
    case FileMode::Open: return 0;
    case FileMode::OpenOrCreate: return O_CREAT;
    case FileMode::Truncate: return O_TRUNC;
    // With O_APPEND each write goes to the end of the file, wherever the position was.
    case FileMode::Append: return O_CREAT | O_APPEND;
  }
  // Reached by a number that was cast to the enum, such as 0, as the modes start at 1.
  Fail("{} is no file mode", static_cast<int>(mode));
}

[[noreturn]] void FailWithReason(const std::string& path) {
  Fail("{}: {}", path, std::generic_category().message(errno));
}

}  // namespace

// The path is declared before the descriptor and so is initialised first, which the call to open
// depends on.
FileStream::FileStream(std::string path, FileMode mode)
    : path_(std::move(path)),
      descriptor_(open(path_.c_str(), O_RDWR | O_CLOEXEC | OpenFlags(mode), kReadAndWriteForAll)) {
  if (descriptor_ < 0) FailWithReason(path_);
}

int64_t FileStream::Length() const {
  struct stat status{};
  Checked(fstat(descriptor_, &status));
  return status.st_size;
}

int64_t FileStream::Position() const { return Checked(lseek(descriptor_, 0, SEEK_CUR)); }

std::string FileStream::Read(int64_t count) {
  if (count < 0) Fail("{}: cannot read {} bytes", path_, count);
  // At position 90 of 100 bytes, a request for 20 makes room for 10, so a huge count costs no
  // memory. The inner maximum covers a position beyond the end.
  std::string bytes(std::min(count, std::max<int64_t>(Length() - Position(), 0)), '\0');
  bytes.resize(Checked(read(descriptor_, bytes.data(), bytes.size())));
  return bytes;
}

// The system may take only part of the bytes; the loop drops what was taken and offers the rest
// again.
void FileStream::Write(std::string_view bytes) {
  while (!bytes.empty()) bytes.remove_prefix(Checked(write(descriptor_, bytes.data(), bytes.size())));
}

void FileStream::Close() {
  // The descriptor is marked as closed at once, so a second Close or the destructor does nothing.
  // Closing the same number twice could hit a file that was opened in between.
  if (descriptor_ >= 0) close(std::exchange(descriptor_, -1));
}

int64_t FileStream::Checked(int64_t result) const {
  // The system call has already run by now, with -1 on a closed stream; testing this first gives a
  // clearer message than the system's own.
  if (descriptor_ < 0) Fail("{} is closed", path_);
  if (result < 0) FailWithReason(path_);
  return result;
}

TextFileReader::TextFileReader(std::shared_ptr<FileStream> stream)
    : StreamUser(std::move(stream)), text_(WithoutByteOrderMark(Stream().Read(Stream().Length()))) {}

std::optional<std::string> TextFileReader::ReadLine() {
  if (position_ == text_.size()) return std::nullopt;
  const size_t end = text_.find_first_of("\r\n", position_);
  if (end == std::string::npos) return ReadToEnd();
  std::string line = text_.substr(position_, end - position_);
  // For "ab\r\ncd" the break is found at 2 and the position moves to 4; a lone "\r" or "\n" moves
  // it by one. A break at the very end of the text adds no empty line.
  position_ = end + (text_.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  return line;
}

std::string TextFileReader::ReadToEnd() { return text_.substr(std::exchange(position_, text_.size())); }

void BinaryFileReader::ReadExactly(char* out, size_t count) {
  if (Stream().Read(static_cast<int64_t>(count)).copy(out, count) != count)
    Fail("The file ends before the number does");
}

std::string ReadWholeFile(const std::string& path) {
  if (std::optional<std::string> bytes = ReadFile(path)) return std::move(*bytes);
  // Called for the errno it leaves, which gives the reason. A path that is readable but is no
  // file, such as a folder, gets past it to the message below.
  if (access(path.c_str(), R_OK) != 0) FailWithReason(path);
  Fail("{} cannot be read as a file", path);
}

}  // namespace brenix
