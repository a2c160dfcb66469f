// An open file, and the readers and writers that go over it. Nothing is buffered, so nothing is lost when a script
// forgets to close one. A failure of the file system is an error to the caller.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/object.h"

namespace brenix {

enum class FileMode { CreateNew = 1, Create, Open, OpenOrCreate, Truncate, Append };

class FileStream : public Object {
 public:
  FileStream(std::string path, FileMode mode);
  FileStream(const FileStream&) = delete;
  FileStream& operator=(const FileStream&) = delete;
  ~FileStream() override { Close(); }

  int64_t Length() const;
  int64_t Position() const;
  // Fewer bytes at the end of the file.
  std::string Read(int64_t count);
  void Write(std::string_view bytes);
  void Close();

 private:
  int64_t Checked(int64_t result) const;

  std::string path_;
  int descriptor_;
};

// Closing a reader or a writer closes its stream.
class StreamUser : public Object {
 public:
  explicit StreamUser(std::shared_ptr<FileStream> stream) : stream_(std::move(stream)) {}
  void Close() { stream_->Close(); }

 protected:
  FileStream& Stream() const { return *stream_; }

 private:
  std::shared_ptr<FileStream> stream_;
};

class TextFileWriter : public StreamUser {
 public:
  using StreamUser::StreamUser;

  void Write(std::string_view text) { Stream().Write(text); }
  void WriteLine(const std::string& line) { Write(line + '\n'); }
};

// Takes in the whole file at once, without its byte-order mark.
class TextFileReader : public StreamUser {
 public:
  explicit TextFileReader(std::shared_ptr<FileStream> stream);

  // A line ends with "\n", "\r" or "\r\n". Nothing at the end of the file.
  std::optional<std::string> ReadLine();
  std::string ReadToEnd();

 private:
  std::string text_;
  size_t position_ = 0;
};

// Numbers are little-endian.
class BinaryFileWriter : public StreamUser {
 public:
  using StreamUser::StreamUser;

  void WriteBytes(std::string_view bytes) { Stream().Write(bytes); }
  template <class Number>
  void WriteNumber(Number number) {
    WriteBytes({reinterpret_cast<const char*>(&number), sizeof number});
  }
};

class BinaryFileReader : public StreamUser {
 public:
  using StreamUser::StreamUser;

  // Fewer bytes at the end of the file.
  std::string ReadBytes(int count) { return Stream().Read(count); }
  // Fails at the end of the file.
  template <class Number>
  Number ReadNumber() {
    Number number;
    ReadExactly(reinterpret_cast<char*>(&number), sizeof number);
    return number;
  }

 private:
  void ReadExactly(char* out, size_t count);
};

// The whole file, which need not be writable. A failure is an error to the caller.
std::string ReadWholeFile(const std::string& path);

}  // namespace brenix
