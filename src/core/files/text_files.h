// Whole files by their full paths: as bytes, as text and as JSON. A failure of the file system is an error to the
// caller, and leaves the file as it was.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/files/file_stream.h"
#include "core/files/json.h"

namespace brenix {

namespace MyStrHelper {

// Empty for an absent file. With `decode`, decrypted with the content key, and nothing when that fails.
std::optional<std::string> ReadBytes(const std::string& path, bool decode);
// Fails when the file does not decrypt.
std::string ReadStr(const std::string& path, bool decode);

}  // namespace MyStrHelper

struct FileDescription : Object {
  std::string Name;
  std::string FullName;
  // With its dot.
  std::string Extension;
  int64_t Length = 0;
};

namespace Utils {

using jsonHelper::JsonUtil::FromJson;
using jsonHelper::JsonUtil::ToJson;

// The folder must exist.
void SaveText(const std::string& text, const std::string& fileName);
// Nothing for an absent file.
std::optional<std::string> LoadText(const std::string& fileName);

template <class T = Value>
T LoadJson(const std::string& fileName) {
  return FromJson<T>(ReadWholeFile(fileName));
}

template <class T>
void WriteJson(const T& jsonObj, const std::string& fileName) {
  SaveText(ToJson(jsonObj), fileName);
}

// The files directly in the folder, in no particular order.
void ForeachFile(const std::string& fileDir, Delegate<void(std::shared_ptr<FileDescription>)> eachFile);

}  // namespace Utils
}  // namespace brenix
