#include "engine/assets/asset_kind.h"

#include <map>

#include "engine/base/strings.h"

namespace brenix {
namespace {

// Filled before main() and only read after that.
std::map<std::string_view, AssetDecoder>& Decoders() {
  static std::map<std::string_view, AssetDecoder> decoders;
  return decoders;
}

}  // namespace

RegisterAssetKind::RegisterAssetKind(std::initializer_list<std::string_view> extensions, AssetDecoder decode) {
  for (const std::string_view extension : extensions) Decoders()[extension] = decode;
}

AssetBuilder DecodeAsset(AssetSource source) {
  const auto kind = Decoders().find(source.extension);
  if (kind != Decoders().end()) return kind->second(std::move(source));
  return [bytes = std::move(source.bytes)](const AssetFinder&) mutable {
    return AssetList{std::make_shared<TextAsset>(std::move(bytes))};
  };
}

void NameAssets(const AssetList& assets, std::string_view name) {
  for (const auto& asset : assets) {
    if (asset == assets.back() || asset->Name().empty()) asset->SetName(std::string(AfterLast(name, '/')));
  }
}

std::shared_ptr<Asset> PickAsset(const AssetList& assets, std::string_view name, ObjectFilter wanted) {
  name = AfterLast(name, '/');
  for (auto asset = assets.rbegin(); asset != assets.rend(); ++asset) {
    if ((*asset)->IsAlive() && EqualsIgnoringCase((*asset)->Name(), name) && wanted(**asset)) return *asset;
  }
  return nullptr;
}

std::string TextAsset::Text() const { return std::string(WithoutByteOrderMark(bytes_)); }

}  // namespace brenix
