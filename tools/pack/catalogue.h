// Every asset of a package in the making, under the names by which it can be asked for.
#pragma once

#include <deque>
#include <map>
#include <string>

#include "engine/assets/asset_kind.h"
#include "engine/assets/bundle_file.h"

namespace brenix {

struct PackedAsset {
  bool IsBuiltIn() const;

  // The file to blame for a fault.
  std::string sourcePath;
  // What the asset mapping says; empty for a built-in resource.
  std::string assetPath;
  std::string bundleName;
  BundleFile::Item item;
};

// Built-in resources have names of their own: "config" is one of them and also an asset of the content.
class Catalogue {
 public:
  PackedAsset& Add(PackedAsset asset);
  // Throws when the name is taken, in any letter case.
  void AddName(const std::string& name, PackedAsset& asset);

  // Loads every asset as the player will, which finds its faults and fills in what it uses.
  void Check();

  // The lines of "asset_mapping.txt".
  std::string Mapping() const;
  std::deque<PackedAsset>& Assets() { return assets_; }

 private:
  struct Name {
    std::string spelling;
    PackedAsset* asset;
  };

  // Content can refer to built-in resources too, but not the other way round.
  PackedAsset* Find(const std::string& name, const PackedAsset& from) const;
  void ExpandTemplates();
  const AssetList& Build(PackedAsset& asset);

  std::deque<PackedAsset> assets_;
  std::map<std::string, Name> contentNames_;
  std::map<std::string, Name> builtInNames_;
  std::map<const PackedAsset*, AssetList> built_;
  // Names within a bundle are told apart even where no mapping leads to them.
  std::map<std::string, const PackedAsset*> entries_;
};

}  // namespace brenix
