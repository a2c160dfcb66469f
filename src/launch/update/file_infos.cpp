#include "launch/update/file_infos.h"

#include <algorithm>

#include "core/files/json.h"
#include "core/settings/pref_helper.h"

namespace brenix {

FileInfos FileInfos::Load(const std::string& key) {
  FileInfos infos;
  const std::string json = PrefHelper::instance().checkString(key);
  if (json.empty()) return infos;
  try {
    const Value parsed = ParseJson(json);
    for (const Value& name : parsed.AsMap().at("fileNames").AsList()) infos.fileNames.push_back(name.AsText());
    return infos;
  } catch (const std::exception& error) {
    Log::Warning("The update starts afresh, since \"{}\" cannot be read: {}", key, error.what());
    return {};
  }
}

void FileInfos::Store(const std::string& key) const {
  const Value names = ValueList(fileNames.begin(), fileNames.end());
  PrefHelper::instance().saveString(key, FormatJson(ValueMap{{"fileNames", names}}));
}

bool FileInfos::fileInInfos(const std::string& path) const {
  return std::ranges::any_of(fileNames, [&](const std::string& name) { return path.ends_with("/" + name); });
}

}  // namespace brenix
