// The rich-text label that has its sprites drawn by a sprite graphic below it, and animates them itself.
#pragma once

#include "widgets/rich_text/inline_label.h"

namespace brenix {

class InlineText : public InlineLabel {
 public:
  void Fields(FieldList& fields) override;

  // How far above its placeholder each sprite sits.
  float Offset = -18;
  // The number of frames that the animation runs through.
  int AnimNum = 2;

 protected:
  void OnEnable() override;

 private:
  void OnUpdate() override;
  SpriteGraphic* Drawer() const override { return spriteGraphic_.Get(); }
  float SpriteOffset() const override { return Offset; }
  void OnSpritesPlaced() override;

  Handle<SpriteGraphic> spriteGraphic_;
  // In frames a second.
  float spriteSwitchSpeed_ = 2;
  FrameCycle cycle_;
};

}  // namespace brenix
