#include "core/files/text_files.h"

#include <filesystem>

#include "core/content_key.h"
#include "engine/base/application.h"
#include "engine/base/error.h"
#include "engine/base/strings.h"
#include "engine/platform/files.h"

namespace brenix {

std::optional<std::string> MyStrHelper::ReadBytes(const std::string& path, bool decode) {
  if (!FileExists(path)) return std::string();
  std::string bytes = ReadWholeFile(path);
  return decode ? Shared<ContentKey>().Decode(bytes) : std::move(bytes);
}

std::string MyStrHelper::ReadStr(const std::string& path, bool decode) {
  std::optional<std::string> text = ReadBytes(path, decode);
  if (!text) Fail("{} does not decrypt with the content key", path);
  return std::move(*text);
}

void Utils::SaveText(const std::string& text, const std::string& fileName) {
  const std::filesystem::path folder = std::filesystem::absolute(fileName).parent_path();
  if (!std::filesystem::is_directory(folder)) Fail("{}: there is no such folder", folder.string());
  WriteFileAtomically(fileName, text);
}

std::optional<std::string> Utils::LoadText(const std::string& fileName) {
  if (!FileExists(fileName)) return std::nullopt;
  return std::string(WithoutByteOrderMark(ReadWholeFile(fileName)));
}

void Utils::ForeachFile(const std::string& fileDir, Delegate<void(std::shared_ptr<FileDescription>)> eachFile) {
  // Listed first, since the callback may add and delete files.
  std::vector<std::shared_ptr<FileDescription>> files;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::absolute(fileDir))) {
    if (!entry.is_regular_file()) continue;
    FileDescription& file = *files.emplace_back(std::make_shared<FileDescription>());
    file.Name = entry.path().filename();
    file.FullName = entry.path();
    file.Extension = entry.path().extension();
    file.Length = static_cast<int64_t>(entry.file_size());
  }
  for (const auto& file : files) eachFile(file);
}

}  // namespace brenix
