#include "launch/update/installed_content.h"

#include <array>
#include <filesystem>
#include <unordered_map>

#include "content/bundles/resource_settings.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"

namespace brenix {

std::optional<VersionItem> VersionItem::createVersion(const std::string& text) {
  const std::vector<std::string> pieces = Split(text, ".");
  std::array<int, 4> parts{};
  for (size_t i = 0; i < std::min(parts.size(), pieces.size()); ++i) {
    const std::optional<int> part = ParseInt(pieces[i]);
    if (!part) return std::nullopt;
    parts[i] = *part;
  }
  return VersionItem{parts[0], parts[1], parts[2], parts[3]};
}

namespace InstalledContent {
namespace {

using namespace ResourceSettings;

std::string ManifestPath() { return GetBundlePath(FileInfoConf); }
std::vector<FileRecord> ReadManifest() { return ParseManifest(ReadFile(ManifestPath()).value_or("")); }

}  // namespace

std::vector<FileRecord> Survey() {
  std::vector<FileRecord> present;
  for (FileRecord& record : MergeRecords(ReadManifest())) {
    const std::optional<std::string> path = SafeJoin(ResRoot(), record.filePath);
    if (!path || !FileExists(*path)) continue;
    record.size = static_cast<int64_t>(std::filesystem::file_size(*path));
    present.push_back(std::move(record));
  }
  return present;
}

bool saveFileInfos(const std::vector<FileRecord>& updatedFiles) {
  std::vector<FileRecord> records = ReadManifest();
  records.insert(records.end(), updatedFiles.begin(), updatedFiles.end());
  return records.empty() ||
         RunLogged([&] { WriteFileAtomically(ManifestPath(), FormatManifest(MergeRecords(records))); });
}

std::vector<FileRecord> MergeRecords(const std::vector<FileRecord>& records) {
  std::vector<FileRecord> merged;
  std::unordered_map<std::string_view, size_t> positions;
  for (const FileRecord& record : records) {
    const auto [position, isNew] = positions.emplace(record.filePath, merged.size());
    (isNew ? merged.emplace_back() : merged[position->second]) = record;
  }
  return merged;
}

// The records go first: were the process to end in between, what is left would only be fetched again.
void Delete() {
  Preferences& store = Preferences::Current();
  for (const auto key : {unzipUpdateKey, unzipBackUpdateKey, backUpdateKey, hasBackUpdated}) {
    store.DeleteKeysStartingWith(key(""));
  }
  store.DeleteKey(versionKey);
  store.Save();
  for (const std::string& folder : {ResRoot(), DownloadPath()}) RunLogged([&] { std::filesystem::remove_all(folder); });
}

}  // namespace InstalledContent

}  // namespace brenix
