/*
 * Collects the assets of a package, gives them names that ignore letter case, and loads each one
 * to prove that it works. Add and AddName must come first, as Check resolves references through
 * those names. Check expands the templates and then builds every asset, recursing into what it
 * refers to; on the way it writes the uses and parts into the bundle entries. Mapping is complete
 * only after that, since building adds names too.
 */
#include "tools/pack/catalogue.h"

#include <optional>

#include "content/bundles/resource_settings.h"
#include "engine/assets/built_in.h"
#include "engine/assets/description.h"
#include "engine/base/application.h"
#include "engine/base/scope_exit.h"
#include "engine/base/strings.h"
#include "tools/pack/sources.h"
#include "tools/pack/template_reuse.h"

namespace brenix {
namespace {

std::string ExtensionOf(const PackedAsset& asset) { return ToLower(asset.item.entry.Extension()); }

bool IsTemplate(const PackedAsset& asset) { return ExtensionOf(asset) == ".prefab" || ExtensionOf(asset) == ".scene"; }

[[noreturn]] void FailOnSecondUse(std::string_view name, const PackedAsset& second, const PackedAsset& first) {
  throw SourceError(second.sourcePath,
                    fmt::format("the name \"{}\" is used twice, also by {}", name, first.sourcePath));
}

}  // namespace

bool PackedAsset::IsBuiltIn() const { return bundleName == BuiltIn::kBundleName; }

PackedAsset& Catalogue::Add(PackedAsset asset) {
  // The maps keep pointers to these elements. Adding at the end of a deque leaves them valid,
  // which a vector would not.
  PackedAsset& added = assets_.emplace_back(std::move(asset));
  const std::string_view name = added.item.entry.AssetName();
  const auto [entry, isNew] = entries_.emplace(added.bundleName + "," + ToLower(name), &added);
  if (!isNew) FailOnSecondUse(name, added, *entry->second);
  return added;
}

void Catalogue::AddName(const std::string& name, PackedAsset& asset) {
  auto& names = asset.IsBuiltIn() ? builtInNames_ : contentNames_;
  const auto [known, isNew] = names.emplace(ToLower(name), Name{name, &asset});
  if (!isNew) FailOnSecondUse(name, asset, *known->second.asset);
}

PackedAsset* Catalogue::Find(const std::string& name, const PackedAsset& from) const {
  const std::string key = ToLower(name);
  // For content its own names come first: if both sides have "config", content gets its own and a
  // built-in resource gets the built-in one.
  if (!from.IsBuiltIn() && contentNames_.contains(key)) return contentNames_.at(key).asset;
  return builtInNames_.contains(key) ? builtInNames_.at(key).asset : nullptr;
}

void Catalogue::Check() {
  // A template is checked by making its objects, for which there must be a scene.
  std::optional<Application> scratch;
  if (!Application::Exists()) scratch.emplace(ApplicationSettings{.manualClock = true});
  // Declared after `scratch`, so the built assets go before the application that they were made
  // in, also when a check throws.
  const ScopeExit release([this] { built_.clear(); });

  ExpandTemplates();
  // An atlas brings names that others may refer to.
  for (PackedAsset& asset : assets_) {
    if (ExtensionOf(asset) == ".atlas") Build(asset);
  }
  for (PackedAsset& asset : assets_) Build(asset);
}

void Catalogue::ExpandTemplates() {
  for (PackedAsset& asset : assets_) {
    if (!IsTemplate(asset)) continue;
    // A used template that stands earlier in the deque is already expanded here, while a later one
    // is still as written.
    asset.item.bytes = ExpandTemplate({asset.sourcePath, asset.item.bytes}, [&](const std::string& name) {
      const PackedAsset* used = Find(name, asset);
      if (!used || !IsTemplate(*used)) Fail("there is no template \"{}\" to use", name);
      return TemplateText{used->sourcePath, used->item.bytes};
    });
  }
}

const AssetList& Catalogue::Build(PackedAsset& asset) {
  // The empty list put in here marks the asset as being built. If A uses B and B uses A, the inner
  // Build(A) finds the mark and throws instead of recursing for ever. The reference stays valid
  // meanwhile, because inserting into a map moves no entries.
  const auto [slot, isNew] = built_.try_emplace(&asset);
  AssetList& assets = slot->second;
  if (!isNew && assets.empty()) throw SourceError(asset.sourcePath, "its references lead back to itself");
  if (!isNew) return assets;

  BundleEntry& entry = asset.item.entry;
  const AssetFinder findAsset = [&](const std::string& name, ObjectFilter wanted) {
    PackedAsset* used = Find(name, asset);
    auto found = used ? PickAsset(Build(*used), name, wanted) : nullptr;
    // Recorded only when an asset of the wanted kind was found. The bundle's dependencies are
    // later drawn from these entries.
    if (found) entry.uses[name] = used->bundleName;
    return found;
  };
  assets = InFile(asset.sourcePath, [&] {
    AssetSource source{.bytes = asset.item.bytes, .extension = ExtensionOf(asset), .checkOnly = true};
    if (!entry.settings.empty()) source.settings = ParseDescription(entry.settings);
    return DecodeAsset(std::move(source))(findAsset);
  });

  NameAssets(assets, entry.AssetName());
  for (const auto& part : assets) {
    // The last asset is the file's main one, and its name was added along with the file. The
    // others, such as an atlas's sprites, get names here, and a clash throws.
    if (part->Name() == assets.back()->Name()) continue;
    entry.parts.push_back(part->Name());
    AddName(part->Name(), asset);
  }
  return assets;
}

std::string Catalogue::Mapping() const {
  std::string text;
  // Lines come in the order of the lower-case keys but keep the spelling given. A part's line
  // leads to the path of the file that holds it.
  for (const auto& [key, name] : contentNames_) {
    text += name.spelling + "," + name.asset->assetPath + ResourceSettings::LINE_SPERATOR;
  }
  return text;
}

}  // namespace brenix
