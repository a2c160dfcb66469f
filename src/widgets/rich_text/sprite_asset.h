// The pictures that can stand in a text: rectangles of one texture, by name and by number. It is the asset of a
// ".sprites" file.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/sprite.h"

namespace brenix {

class FieldList;

struct SpriteInfo {
  void Fields(FieldList& fields);

  int ID = 0;
  std::string Name;
  Vec2 Pivot{0};
  // In pixels from the texture's lower left corner.
  brenix::Rect Rect;
  std::shared_ptr<brenix::Sprite> Sprite;
};

struct EmojiInfo {
  void Fields(FieldList& fields);

  int EmojiID = 0;
  std::string EmojiName;
  std::vector<int> SpriteIdList;
};

class SpriteAsset : public Asset {
 public:
  void Fields(FieldList& fields);

  std::shared_ptr<Texture2D> TextureSource;
  std::vector<SpriteInfo> SpriteInfoList;
  std::vector<EmojiInfo> EmojiInfoList;
  int EmojiSize = 32;
};

}  // namespace brenix
