/*
 * Maps file names to paths in one save folder and opens streams on them, each wrapped in a reader
 * or a writer. Writers pass through OpenToWrite, which may clear the way first, and then through
 * the same Open as readers. Limited line data is read whole, trimmed in memory and written back in
 * one go. Between calls the operator holds nothing but the folder's path.
 */
#include "core/files/file_operator.h"

#include <filesystem>

#include "core/debuger.h"
#include "engine/base/application.h"
#include "engine/base/error.h"
#include "engine/platform/files.h"

namespace brenix {

// Missing parent folders are created too, and a folder that exists is no error. A failure throws,
// so an operator never exists without its folder.
FileOperator::FileOperator() : saveRoot_(SaveRoot()) { std::filesystem::create_directories(saveRoot_); }

FileOperator& FileOperator::Instance() { return Shared<FileOperator>(); }

std::string FileOperator::SaveRoot() { return DataFolder() + "/Saved/"; }

std::string FileOperator::PathOf(const std::string& fileName) const {
  return fmt::format("{0}/{1}", saveRoot_, fileName);
}

bool FileOperator::HasSavedFile(const std::string& fileName) const { return FileExists(PathOf(fileName)); }

std::string FileOperator::ReadFileBytes(const std::string& fileName) const { return ReadWholeFile(PathOf(fileName)); }

void FileOperator::DeleteFile(const std::string& fileName) const {
  if (HasSavedFile(fileName)) std::filesystem::remove(PathOf(fileName));
}

template <class User>
FileOperator::Opened<User> FileOperator::Open(const std::string& fileName, FileMode mode) const {
  const auto stream = std::make_shared<FileStream>(PathOf(fileName), mode);
  // The caller and the reader or writer share one stream: closing it through either closes it for
  // both.
  return {std::make_shared<User>(stream), stream};
}

template <class Writer>
FileOperator::Opened<Writer> FileOperator::OpenToWrite(const std::string& fileName, FileMode mode) const {
  // FileStream refuses to open an existing file with CreateNew, so the old one has to go first. In
  // the other modes the file is left for the stream to extend, empty or overwrite.
  if (mode == FileMode::CreateNew) DeleteFile(fileName);
  return Open<Writer>(fileName, mode);
}

auto FileOperator::CreateFileStreamWriter(const std::string& fileName, FileMode mode) const -> Opened<TextFileWriter> {
  return OpenToWrite<TextFileWriter>(fileName, mode);
}

auto FileOperator::CreateFileBinWriter(const std::string& fileName, FileMode mode) const -> Opened<BinaryFileWriter> {
  return OpenToWrite<BinaryFileWriter>(fileName, mode);
}

auto FileOperator::CreateFileStreamReader(const std::string& fileName) const -> Opened<TextFileReader> {
  // SaveLimitedLineData relies on this mode: its first call for a name finds an empty file instead
  // of failing.
  return Open<TextFileReader>(fileName, FileMode::OpenOrCreate);
}

auto FileOperator::CreateFileBinReader(const std::string& fileName, FileMode mode) const -> Opened<BinaryFileReader> {
  return Open<BinaryFileReader>(fileName, mode);
}

void FileOperator::SaveLimitedLineData(const std::string& fileName, const std::string& line, int lineLimit) const {
  // A limit of 0 is accepted and leaves the file empty, since the new line is then surplus itself.
  if (lineLimit < 0) Fail("A file cannot be limited to {} lines", lineLimit);
  std::vector<std::string> lines;
  const auto [reader, stream] = CreateFileStreamReader(fileName);
  while (std::optional<std::string> kept = reader->ReadLine()) lines.push_back(std::move(*kept));
  lines.push_back(line);

  // The signed size matters: 3 lines under a limit of 5 give -2 and nothing is erased, where an
  // unsigned difference would wrap to a huge number. With 6 lines the surplus is 1, and the first,
  // oldest line goes.
  if (const auto surplus = std::ssize(lines) - lineLimit; surplus > 0) {
    Debuger::LogFormat("sessionId超出上限，需要删除的数量为{0}", surplus);
    lines.erase(lines.begin(), lines.begin() + surplus);
  }
  std::string text;
  for (const std::string& kept : lines) text += kept + '\n';
  // The reader took in the whole text when it was made, so its stream, still open here, plays no
  // part in the write.
  WriteFileAtomically(PathOf(fileName), text);
}

}  // namespace brenix
