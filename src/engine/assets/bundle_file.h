// The file of a bundle: a zip archive of source files, with an index that says which assets they are.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/zip.h"

namespace brenix {

struct BundleEntry {
  // The asset's name with an extension, which tells its kind.
  std::string file;
  // The names of further assets in the file, such as the sprites of an atlas.
  std::vector<std::string> parts;
  // The assets that this one refers to, each with the name of its bundle.
  std::map<std::string, std::string> uses;
  // Options of the kind as JSON text, or empty.
  std::string settings;

  std::string_view AssetName() const;
  std::string_view Extension() const;
};

// Any thread may read.
class BundleFile {
 public:
  struct Item {
    BundleEntry entry;
    std::string bytes;
    bool compress = true;
  };

  static std::string Write(const std::string& name, std::vector<Item> items);

  // Throws when the bytes are no bundle.
  explicit BundleFile(std::string bytes);

  const std::string& Name() const { return name_; }
  const std::vector<BundleEntry>& Entries() const { return entries_; }
  // Ignores letter case. A name that has folders in it is also found without them.
  const BundleEntry* Find(std::string_view assetName) const;
  std::string Read(const BundleEntry& entry) const;

 private:
  ZipReader archive_;
  std::string name_;
  std::vector<BundleEntry> entries_;
  std::map<std::string, size_t> indexByName_;
};

}  // namespace brenix
