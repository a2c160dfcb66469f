#include "engine/assets/bundle_file.h"

#include <nlohmann/json.hpp>

#include "engine/base/error.h"
#include "engine/base/strings.h"

namespace brenix {
namespace {

constexpr int kFormatVersion = 1;
constexpr const char* kIndexFile = "index.json";
constexpr const char* kAssetFolder = "assets/";

}  // namespace

std::string_view BundleEntry::AssetName() const { return std::string_view(file).substr(0, file.rfind('.')); }

std::string_view BundleEntry::Extension() const { return std::string_view(file).substr(AssetName().size()); }

std::string BundleFile::Write(const std::string& name, std::vector<Item> items) {
  std::vector<ZipEntry> entries = {{.name = kIndexFile}};
  nlohmann::json assets = nlohmann::json::array();
  for (auto& [entry, bytes, compress] : items) {
    nlohmann::json& asset = assets.emplace_back();
    asset["file"] = entry.file;
    if (!entry.parts.empty()) asset["parts"] = entry.parts;
    if (!entry.uses.empty()) asset["uses"] = entry.uses;
    if (!entry.settings.empty()) asset["settings"] = entry.settings;
    entries.push_back({kAssetFolder + entry.file, std::move(bytes), compress});
  }
  entries.front().bytes = nlohmann::json{{"format", kFormatVersion}, {"name", name}, {"assets", assets}}.dump();
  return WriteZip(entries);
}

BundleFile::BundleFile(std::string bytes) : archive_(std::move(bytes)) {
  const auto index = nlohmann::json::parse(archive_.Read(kIndexFile));
  if (index.at("format") != kFormatVersion) Fail("the bundle has a format that this version cannot read");
  index.at("name").get_to(name_);
  for (const nlohmann::json& asset : index.at("assets")) {
    BundleEntry entry;
    asset.at("file").get_to(entry.file);
    if (asset.contains("parts")) asset["parts"].get_to(entry.parts);
    if (asset.contains("uses")) asset["uses"].get_to(entry.uses);
    if (asset.contains("settings")) asset["settings"].get_to(entry.settings);
    indexByName_.emplace(ToLower(entry.AssetName()), entries_.size());
    indexByName_.emplace(ToLower(AfterLast(entry.AssetName(), '/')), entries_.size());
    for (const std::string& part : entry.parts) indexByName_.emplace(ToLower(part), entries_.size());
    entries_.push_back(std::move(entry));
  }
}

const BundleEntry* BundleFile::Find(std::string_view assetName) const {
  const auto found = indexByName_.find(ToLower(assetName));
  return found == indexByName_.end() ? nullptr : &entries_[found->second];
}

std::string BundleFile::Read(const BundleEntry& entry) const { return archive_.Read(kAssetFolder + entry.file); }

}  // namespace brenix
