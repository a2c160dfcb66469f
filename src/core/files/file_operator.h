// The owner of the save folder, which hands out readers and writers for the files in it. The application owns it.
#pragma once

#include <memory>
#include <string>
#include <tuple>

#include "core/files/file_stream.h"

namespace brenix {

class FileOperator : public Object {
 public:
  // A reader or a writer, and the stream that it goes over.
  template <class User>
  using Opened = std::tuple<std::shared_ptr<User>, std::shared_ptr<FileStream>>;

  // Creates the save folder.
  FileOperator();

  static FileOperator& Instance();
  static std::string SaveRoot();

  bool HasSavedFile(const std::string& fileName) const;
  std::string ReadFileBytes(const std::string& fileName) const;
  void DeleteFile(const std::string& fileName) const;

  // For the writers, CreateNew replaces a file that exists.
  Opened<TextFileWriter> CreateFileStreamWriter(const std::string& fileName, FileMode mode) const;
  Opened<BinaryFileWriter> CreateFileBinWriter(const std::string& fileName, FileMode mode) const;
  // An absent file is created empty.
  Opened<TextFileReader> CreateFileStreamReader(const std::string& fileName) const;
  Opened<BinaryFileReader> CreateFileBinReader(const std::string& fileName, FileMode mode) const;

  // Appends a line, and drops the oldest ones beyond the limit.
  void SaveLimitedLineData(const std::string& fileName, const std::string& line, int lineLimit) const;

 private:
  std::string PathOf(const std::string& fileName) const;
  template <class User>
  Opened<User> Open(const std::string& fileName, FileMode mode) const;
  template <class Writer>
  Opened<Writer> OpenToWrite(const std::string& fileName, FileMode mode) const;

  // Kept, so that any thread may use the operator once it exists.
  const std::string saveRoot_;
};

}  // namespace brenix
