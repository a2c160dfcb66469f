// The kinds of asset, each known by the extensions of its source files. The packer and the player read a file with the
// same code, so what packs also loads.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/instantiate.h"

namespace brenix {

struct AssetSource {
  std::string bytes;
  // In lower case, with its dot.
  std::string extension;
  // A map; empty for most files.
  Value settings = ValueMap();
  // The packer wants to find faults and references: it asks for every reference now, and for no device to be opened.
  bool checkOnly = false;
};

using AssetList = std::vector<std::shared_ptr<Asset>>;

// Makes the assets of one file on the main thread, the principal one last. The finder may be kept.
using AssetBuilder = std::function<AssetList(const AssetFinder& findAsset)>;

// Does the slow part of reading a file, on any thread. Both steps throw on a fault.
using AssetDecoder = AssetBuilder (*)(AssetSource source);

// `const RegisterAssetKind kRegistered({".png", ".jpg"}, DecodePicture);` in the kind's source file.
struct RegisterAssetKind {
  RegisterAssetKind(std::initializer_list<std::string_view> extensions, AssetDecoder decode);
};

// A file of no registered kind is a text.
AssetBuilder DecodeAsset(AssetSource source);

template <class T>
bool IsAssetOf(const Object& object) {
  return dynamic_cast<const T*>(&object) != nullptr;
}

// The principal asset takes its file's name, and so do others that have none of their own.
void NameAssets(const AssetList& assets, std::string_view name);

// The last live one that has the name and is wanted, or null. Letter case and folders in the name do not count.
std::shared_ptr<Asset> PickAsset(const AssetList& assets, std::string_view name, ObjectFilter wanted);

// Any file as it is: a script, a table, a configuration.
class TextAsset : public Asset {
 public:
  explicit TextAsset(std::string bytes) : bytes_(std::move(bytes)) {}

  const std::string& Bytes() const { return bytes_; }
  // Without a byte order mark.
  std::string Text() const;

 private:
  void OnDestroy() override { std::string().swap(bytes_); }

  std::string bytes_;
};

}  // namespace brenix
