#include "tools/pack/packer.h"

#include <algorithm>

#include "content/bundles/resource_settings.h"
#include "core/file_records.h"
#include "engine/assets/built_in.h"
#include "engine/assets/bundle_file.h"
#include "engine/assets/description.h"
#include "engine/base/md5.h"
#include "engine/base/scope_exit.h"
#include "engine/platform/files.h"
#include "tools/pack/package_builder.h"

namespace brenix {
namespace {

namespace fs = std::filesystem;

// The player holds a whole zip in memory, and resumes a broken download zip by zip.
constexpr size_t kZipSizeLimit = 8 << 20;
constexpr std::string_view kZipPrefix = "update-";
constexpr const char* kVersionFile = "version.txt";

bool IsPackage(const fs::path& folder) {
  return fs::exists(folder / ResourceSettings::FileInfoConf) && fs::exists(folder / BuiltIn::kBundleName);
}

void WriteFiles(const fs::path& folder, const Files& files) {
  for (const auto& [path, bytes] : files) {
    AtomicFile file(folder / path);
    file.Write(bytes);
    file.Commit(/*flushToDisk=*/false);
  }
}

// The old files stay until all the new ones are written.
void ReplaceFolder(const fs::path& folder, const Files& files) {
  const fs::path draft = folder.native() + ".packing";
  const fs::path previous = folder.native() + ".replaced";
  const ScopeExit removeDraft([&] {
    std::error_code ignored;
    fs::remove_all(draft, ignored);
  });
  fs::remove_all(draft);
  WriteFiles(draft, files);
  if (fs::exists(folder)) {
    fs::remove_all(previous);
    fs::rename(folder, previous);
  }
  fs::rename(draft, folder);
  fs::remove_all(previous);
}

std::string ReadPackageFile(const fs::path& package, const std::string& name) {
  const auto path = SafeJoin(package.native(), name);
  auto bytes = path ? ReadFile(*path) : std::nullopt;
  if (!bytes) Fail("{} is no whole package: cannot read {}", package.native(), name);
  return std::move(*bytes);
}

std::string VersionOf(const fs::path& package) {
  return InFile((package / BuiltIn::kBundleName).native(), [&] {
    const BundleFile builtIn(ReadPackageFile(package, BuiltIn::kBundleName));
    const BundleEntry* entry = builtIn.Find(ResourceSettings::HINTINFO_NAME);
    const Value hints = entry ? ParseDescription(builtIn.Read(*entry)) : ValueMap();
    if (!hints.AsMap().contains("version")) Fail("{} gives no \"version\"", ResourceSettings::HINTINFO_NAME);
    return hints.AsMap().at("version").AsText();
  });
}

// A zip is named after its digest, so that a player never takes one that it has downloaded before for another.
void AddZips(std::vector<ZipEntry> changed, Files& update) {
  for (auto next = changed.begin(); next != changed.end();) {
    std::vector<ZipEntry> entries;
    size_t size = 0;
    do {
      size += next->bytes.size();
      entries.push_back(std::move(*next));
      ++next;
    } while (next != changed.end() && size + next->bytes.size() <= kZipSizeLimit);
    std::string zip = WriteZip(entries);
    const std::string name = fmt::format("{}{}.zip", kZipPrefix, Md5Hex(zip));
    update[name] = std::move(zip);
  }
}

}  // namespace

void BuildPackage(const fs::path& content, const fs::path& package, std::string_view key) {
  if (key.empty()) Fail("the content key is empty");
  if (!fs::is_directory(content / ResourceSettings::PRODUCT_PATH_SOURCES)) {
    Fail("{} is no content folder: it has no {}", content.native(), ResourceSettings::PRODUCT_PATH_SOURCES);
  }
  if (fs::exists(package) && !(fs::is_directory(package) && (fs::is_empty(package) || IsPackage(package)))) {
    Fail("{} is neither empty nor a package, so it is not replaced", package.native());
  }
  const fs::path folder = fs::weakly_canonical(fs::absolute(package));
  ReplaceFolder(folder.has_filename() ? folder : folder.parent_path(), MakePackageFiles(content, key));
}

void BuildUpdate(const fs::path& oldPackage, const fs::path& newPackage, const fs::path& out) {
  if (IsPackage(out)) Fail("{} is a package, so no update is written there", out.native());
  std::map<std::string, FileRecord> installed;
  for (const FileRecord& record : ParseManifest(ReadPackageFile(oldPackage, ResourceSettings::FileInfoConf))) {
    installed[record.filePath] = record;
  }

  std::vector<FileRecord> records;
  std::vector<ZipEntry> changed;
  for (const FileRecord& record : ParseManifest(ReadPackageFile(newPackage, ResourceSettings::FileInfoConf))) {
    if (installed[record.filePath] == record) continue;
    std::string bytes = ReadPackageFile(newPackage, record.filePath);
    if (Md5Hex(bytes) != record.md5) Fail("{} differs from its record", (newPackage / record.filePath).native());
    records.push_back(record);
    changed.push_back({record.filePath, std::move(bytes)});
  }

  Files update = {{ResourceSettings::FileInfoConf, FormatManifest(records)}, {kVersionFile, VersionOf(newPackage)}};
  AddZips(std::move(changed), update);
  WriteFiles(out, update);
  for (const fs::directory_entry& file : fs::directory_iterator(out)) {
    const std::string name = file.path().filename();
    if (name.starts_with(kZipPrefix) && name.ends_with(".zip") && !update.contains(name)) fs::remove(file);
  }
}

}  // namespace brenix
