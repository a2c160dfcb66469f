/*
 * Turns a folder of content into the files of a package, all in memory. Scripts, schemas and
 * tables are taken out of the sources first and packed in their own ways; what remains becomes
 * ordinary assets, and the built-in resources follow. Everything goes through one catalogue, whose
 * check finds faults and references before anything is written. Only then are the mapping files
 * added, the items grouped into bundles, and each content bundle recorded with its hash and size.
 */
#include "tools/pack/package_builder.h"

#include <functional>
#include <set>

#include <nlohmann/json.hpp>

#include "content/bundles/asset_mapping.h"
#include "content/bundles/resource_settings.h"
#include "core/file_records.h"
#include "engine/assets/built_in.h"
#include "engine/assets/bundle_manifest.h"
#include "engine/assets/description.h"
#include "engine/base/base64.h"
#include "engine/base/md5.h"
#include "engine/base/strings.h"
#include "engine/base/xxtea.h"
#include "engine/platform/files.h"
#include "engine/text/font.h"
#include "proto/tables.pb.h"
#include "tools/pack/catalogue.h"
#include "tools/pack/compilers.h"
#include "tools/pack/tables.h"

namespace brenix {
namespace {

namespace fs = std::filesystem;

constexpr const char* kBuiltInFolder = "builtin";
constexpr const char* kScriptFolder = "Sources/Product/Lua";
constexpr const char* kSchemaFolder = "Sources/Product/Pb";
constexpr const char* kTableFolder = "Sources/Product/Tables";

// A path without a slash comes back unchanged.
std::string FolderOf(const std::string& path) { return path.substr(0, path.rfind('/')); }
std::string FileOf(const std::string& path) { return std::string(AfterLast(path, '/')); }
std::string Below(std::string_view folder, const std::string& path) { return path.substr(folder.size() + 1); }

bool HasExtension(const std::string& path, std::initializer_list<std::string_view> extensions) {
  return std::ranges::count(extensions, ToLower(fs::path(path).extension().native())) != 0;
}

bool IsPicture(const std::string& path) { return HasExtension(path, {".svg", ".png", ".jpg", ".jpeg"}); }

// A bundle is a file named after its folder, and no file can also be a folder. So the files of a folder that has
// sub-folders are bundled one by one.
std::string ListSingleBuildFolders(const Files& product) {
  std::set<std::string> folders = {ResourceSettings::PRODUCT_PATH_SOURCES};
  for (const auto& [path, bytes] : product) {
    // A file's own folder is not listed, but every folder above it is: for "UI/Icons/a.png" below
    // the sources, "UI" goes in and "UI/Icons" does not. Each path must lie below the sources
    // folder, or the loop would never meet its end.
    std::string folder = FolderOf(path);
    while (folder != ResourceSettings::PRODUCT_PATH_SOURCES) folders.insert(folder = FolderOf(folder));
  }
  return Join({folders.begin(), folders.end()}, ResourceSettings::LINE_SPERATOR);
}

// Takes "x.png.json" out of the files, as the settings of "x.png".
std::string TakePictureSettings(Files& files, const std::string& picture) {
  auto settings = nlohmann::ordered_json::object();
  // Only a default, set first so that the picture's own settings can override it.
  if (picture.find("/Textures/") != std::string::npos) settings["sprite"] = false;
  // Extracting the file also keeps it from being packed as an asset of its own.
  if (const auto file = files.extract(picture + ".json")) {
    settings.update(InFile(file.key(), [&] { return ParseDescriptionJson(file.mapped()); }));
  }
  return settings.empty() ? "" : settings.dump();
}

// Good for one Build() only, which moves the items and the finished package out.
class PackageBuilder {
 public:
  PackageBuilder(fs::path content, std::string_view key) : content_(std::move(content)), key_(key) {}

  Files Build() {
    Files product = ReadSources(content_, ResourceSettings::PRODUCT_PATH_SOURCES);
    AddScripts(TakeOnly(product, kScriptFolder, ".lua"));
    AddSchemas(TakeOnly(product, kSchemaFolder, ".proto"));
    AddTables(TakeOnly(product, kTableFolder, ".csv"));
    // Comes after the three folders have been taken out, so their sub-folders have no say in how
    // the other assets are bundled.
    const std::string singleBuildFolders = ListSingleBuildFolders(product);
    rule_ = BundleNameRule(singleBuildFolders);
    AddProductAssets(std::move(product));
    AddBuiltIns(ReadSources(content_, kBuiltInFolder));
    // Has to come before the mapping, as it adds the names of parts, and before WriteBundles,
    // which moves the items away. The two texts below are added after it and so are not loaded by
    // the check.
    catalogue_.Check();

    AddText(ResourceSettings::SourcesSingleBuildDirConf, singleBuildFolders);
    AddText(ResourceSettings::SourcesAssetMappingConf, folderMapping_ + catalogue_.Mapping());
    WriteBundles();
    return std::move(package_);
  }

 private:
  static Files TakeOnly(Files& product, const std::string& folder, std::string_view extension) {
    // Takes the whole folder out, so a stray file in it fails here and does not slip through as an
    // ordinary asset.
    Files files = TakeFolder(product, folder + "/");
    for (const auto& [path, bytes] : files) {
      if (!path.ends_with(extension)) throw SourceError(path, fmt::format("only {} files belong there", extension));
    }
    return files;
  }

  PackedAsset& AddText(const std::string& assetPath, std::string bytes) {
    return catalogue_.Add(
        {assetPath, assetPath, rule_.FormatResDir(assetPath), {{FileOf(assetPath)}, std::move(bytes)}});
  }

  void Encrypt(PackedAsset& asset) const {
    asset.item.bytes = XxteaEncrypt(asset.item.bytes, key_);
    // Encrypted bytes look random, so compressing them would gain nothing.
    asset.item.compress = false;
  }

  struct Compiled {
    std::string sourcePath;
    std::string name;
    std::string bytes;
  };

  // Files from any sub-folders, in one bundle. Each is found by its path, and by its bare name where that is unique.
  void AddFlatBundle(const std::string& bundleKey, const std::string& folder, std::vector<Compiled> files) {
    folderMapping_ += bundleKey + "," + folder + ResourceSettings::LINE_SPERATOR;
    // Makes the entry even when there are no files, so that WriteBundles still writes this bundle.
    dependencies_[rule_.FormatResDir(folder)];
    std::map<std::string, int> bareNameCounts;
    for (const Compiled& file : files) ++bareNameCounts[ToLower(FileOf(file.name))];

    for (auto& [sourcePath, name, bytes] : files) {
      const bool isUnique = bareNameCounts[ToLower(FileOf(name))] == 1;
      // If "ui/main.lua" and "battle/main.lua" both exist, they become "ui~main.lua" and
      // "battle~main.lua", while a lone "ui/util.lua" becomes "util.lua". Counting in lower case
      // matters because the catalogue ignores letter case as well.
      const std::string nameInBundle = isUnique ? FileOf(name) : ReplaceAll(name, "/", "~");
      const std::string assetPath = fmt::format("{}/{}.bytes", folder, nameInBundle);
      PackedAsset& asset =
          catalogue_.Add({sourcePath, assetPath, rule_.FormatResDir(folder), {{FileOf(assetPath)}, std::move(bytes)}});
      Encrypt(asset);
      catalogue_.AddName(name, asset);
      // A file at the top of the folder has the same name both ways, and adding it twice would
      // throw.
      if (nameInBundle != name) catalogue_.AddName(nameInBundle, asset);
    }
  }

  void AddScripts(const Files& sources) {
    std::vector<Compiled> scripts;
    for (const auto& [path, bytes] : sources) {
      // Lua skips a byte order mark only when it loads from a file, not from a buffer, so it is
      // removed before the check and from what is packed.
      const std::string_view script = WithoutByteOrderMark(bytes);
      InFile(path, [&] { CheckLuaSyntax(script); });
      scripts.push_back({path, Below(kScriptFolder, path), std::string(script)});
    }
    AddFlatBundle(kScriptBundleKey, kScriptFolder, std::move(scripts));
  }

  void AddSchemas(const Files& sources) {
    std::vector<Compiled> schemas;
    for (const auto& [path, bytes] : sources) {
      const std::string file = Below(kSchemaFolder, path);
      schemas.push_back({path, fs::path(file).replace_extension(".pb"),
                         InFile(path, [&] { return CompileSchema(content_ / kSchemaFolder, file); })});
    }
    AddFlatBundle(kSchemaBundleKey, kSchemaFolder, std::move(schemas));
  }

  void AddTables(const Files& sources) {
    ResRoot root;
    std::map<std::string, std::string> pathByName;
    for (const auto& [path, bytes] : sources) {
      InFile(path, [&] {
        const auto [table, isNew] = pathByName.emplace(fs::path(path).stem(), path);
        if (!isNew) Fail("the name \"{}\" is used twice, also by {}", table->first, table->second);
        // Names and tables are matched by position, so each name must be added together with its
        // table.
        root.add_filenames(table->first);
        FillTable(bytes, *root.add_files());
      });
    }
    const std::string assetPath = fmt::format("{}/{}.bytes", kTableFolder, ResourceSettings::RESTABLE_NAME);
    PackedAsset& asset = AddText(assetPath, root.SerializeAsString());
    Encrypt(asset);
    catalogue_.AddName(ResourceSettings::RESTABLE_NAME, asset);
  }

  // Takes the first of the files, and any that go with it.
  PackedAsset& TakeAsset(Files& files, PackedAsset asset, std::string fileInBundle) {
    auto file = files.extract(files.begin());
    // Refers into `asset`, so it must not be used once the asset has been moved into the
    // catalogue.
    const std::string& path = asset.sourcePath = file.key();
    if (!fs::path(path).has_extension()) throw SourceError(path, "an asset's file needs an extension");
    asset.item = {.entry = {.file = std::move(fileInBundle)},
                  .bytes = std::move(file.mapped()),
                  .compress = !HasExtension(path, {".png", ".jpg", ".jpeg", ".ogg", ".mp3", ".flac"})};
    if (IsPicture(path)) asset.item.entry.settings = TakePictureSettings(files, path);
    if (HasExtension(path, {".data"})) Encrypt(asset);
    PackedAsset& added = catalogue_.Add(std::move(asset));
    // The bare name leaves out folder and extension, so "a/x.png" and "b/x.json" clash and the
    // second one throws.
    catalogue_.AddName(fs::path(added.sourcePath).stem(), added);
    return added;
  }

  void AddProductAssets(Files files) {
    const std::string ownFolders[] = {ResourceSettings::SourcesGlobalConf, kScriptFolder, kSchemaFolder, kTableFolder};
    while (!files.empty()) {
      const std::string path = files.begin()->first;
      for (const std::string& folder : ownFolders) {
        // TakeFolder goes by the exact spelling, so a folder that differs only in letter case
        // would still be among these files.
        if (ToLower(path).starts_with(ToLower(folder) + "/")) throw SourceError(path, folder + " is reserved");
      }
      const std::string name = ToLower(fs::path(path).stem().native());
      // The folder mapping starts lines with these two keys, and an asset of that name would add a
      // second line with the same key.
      if (name == kScriptBundleKey || name == kSchemaBundleKey) throw SourceError(path, "the name is reserved");
      TakeAsset(files, {.assetPath = path, .bundleName = rule_.FormatResDir(path)}, FileOf(path));
    }
  }

  void AddBuiltIns(Files files) {
    auto font = ReadFile(Font::kSystemFile);
    if (!font) Fail("the font {} is missing: install fonts-wqy-microhei", Font::kSystemFile);
    package_[Font::kPackageFile] = std::move(*font);

    while (!files.empty()) {
      auto& [path, bytes] = *files.begin();
      const std::string file = Below(kBuiltInFolder, path);
      if (HasExtension(path, {".mp4"})) {
        // Videos stay outside the bundles, under their bare names. The erase below ends the life
        // of `path` and `bytes`, so nothing may use them after it.
        package_[FileOf(file)] = std::move(bytes);
        files.erase(files.begin());
        continue;
      }
      if (file == "config.json" || file == "UnzipHint.json") {
        const auto json = InFile(path, [&] { return ParseDescriptionJson(bytes); });
        bytes = file == "config.json" ? Base64Encode(json.dump(-1, ' ', /*ensure_ascii=*/true)) : json.dump();
      }
      PackedAsset& asset = TakeAsset(files, {.bundleName = BuiltIn::kBundleName}, file);
      // TakeAsset has added the bare name. A file in a sub-folder can also be asked for by its
      // name in the bundle.
      if (file != FileOf(file)) catalogue_.AddName(std::string(asset.item.entry.AssetName()), asset);
    }
  }

  void WriteBundles() {
    std::map<std::string, std::vector<BundleFile::Item>> items;
    for (PackedAsset& asset : catalogue_.Assets()) {
      // Must read the uses before the next line moves the item away.
      if (!asset.IsBuiltIn()) AddDependencies(asset);
      items[asset.bundleName].push_back(std::move(asset.item));
    }
    // The built-in resources come with the application, so they have no record and no update holds them.
    package_[BuiltIn::kBundleName] = BundleFile::Write(BuiltIn::kBundleName, std::move(items[BuiltIn::kBundleName]));

    std::vector<FileRecord> records;
    const auto write = [&](const std::string& name, std::vector<BundleFile::Item> contents) {
      // The hash and size are those of the finished bundle, just as it lies in the package.
      const std::string& bytes = package_[name] = BundleFile::Write(name, std::move(contents));
      records.push_back({name, Md5Hex(bytes), std::ssize(bytes)});
    };
    const std::string manifestFile = std::string(BundleManifest::kAssetName) + BundleManifest::kExtension;
    // The manifest is a bundle too, named after the platform, and its record comes first. By now
    // the loop above has completed the dependencies.
    write(PackagePlatform(), {{{manifestFile}, BundleManifest::Format(dependencies_)}});
    for (const auto& [name, dependencies] : dependencies_) write(name, std::move(items[name]));
    package_[ResourceSettings::FileInfoConf] = FormatManifest(records);
  }

  void AddDependencies(const PackedAsset& asset) {
    std::vector<std::string>& dependencies = dependencies_[asset.bundleName];
    for (const auto& [name, bundleName] : asset.item.entry.uses) {
      // The built-in bundle is not in the manifest, so a use of it is left out.
      if (bundleName != BuiltIn::kBundleName) dependencies.push_back(bundleName);
    }
  }

  const fs::path content_;
  const std::string key_;
  BundleNameRule rule_;
  Catalogue catalogue_;
  // One line for each flat bundle, with its key and folder. They go ahead of the asset lines in
  // the mapping.
  std::string folderMapping_;
  // Has an entry for every bundle of the content.
  BundleManifest::Dependencies dependencies_;
  Files package_;
};

}  // namespace

Files MakePackageFiles(const fs::path& content, std::string_view key) { return PackageBuilder(content, key).Build(); }

std::string PackagePlatform() { return ResourceSettings::GetPlatform(Platform::Android); }

}  // namespace brenix
