// Gives the plain label on its object sprites by number: each `<sprite=3/>` becomes four spaces, and a sprite graphic
// below the label, at the label's origin, draws a square over them.
#pragma once

#include <memory>
#include <vector>

#include "widgets/rich_text/sprite_graphic.h"

namespace brenix {

class InlineSpriteManager : public Behaviour {
 public:
  // Call it after setting the label's text. The sprites of earlier calls stay. Fails at a malformed tag.
  void SaveTextfor();

  void Fields(FieldList& fields) override;

  std::shared_ptr<SpriteAsset> m_spriteAsset;

 private:
  Rect RectOfSprite(int id) const;

  std::vector<InlineSpriteInfor> sprites_;
};

}  // namespace brenix
