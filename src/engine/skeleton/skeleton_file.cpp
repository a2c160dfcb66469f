/*
 * Registers the decoder of ".skeleton" files, which parses the bytes at once and leaves filling
 * and linking to the returned builder, where assets can be found.
 */
#include "engine/assets/description.h"
#include "engine/skeleton/skeleton_data.h"

namespace brenix {
namespace {

AssetBuilder DecodeSkeleton(AssetSource source) {
  return [description = ParseDescription(source.bytes)](const AssetFinder& findAsset) {
    const auto data = std::make_shared<SkeletonData>();
    LoadDescription(*data, description, findAsset);
    data->Link();
    return AssetList{data};
  };
}

const RegisterAssetKind kRegistered({".skeleton"}, DecodeSkeleton);

}  // namespace
}  // namespace brenix
