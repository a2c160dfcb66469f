/*
 * Registers the decoder of ".sprites" files and ties the names used in them to the members they
 * fill. The quoted names belong to the file format, so they have to stay even if a member is
 * renamed.
 */
#include "widgets/rich_text/sprite_asset.h"

#include "engine/assets/description.h"

namespace brenix {
namespace {

const RegisterAssetKind kRegistered({".sprites"}, DecodeDataObject<SpriteAsset>);

}  // namespace

void SpriteInfo::Fields(FieldList& fields) {
  fields("ID", ID);
  fields("Name", Name);
  fields("Pivot", Pivot);
  fields("Rect", Rect);
  fields("Sprite", Sprite);
}

void EmojiInfo::Fields(FieldList& fields) {
  fields("EmojiID", EmojiID);
  fields("EmojiName", EmojiName);
  fields("SpriteIdList", SpriteIdList);
}

void SpriteAsset::Fields(FieldList& fields) {
  fields("TextureSource", TextureSource);
  fields("SpriteInfoList", SpriteInfoList);
  fields("EmojiInfoList", EmojiInfoList);
  fields("EmojiSize", EmojiSize);
}

}  // namespace brenix
