// The rich-text label that leaves its sprites to the scene's one drawer, and that drawer, which shows the sprites of
// all such labels in one mesh on the sprite graphic of its own object.
#pragma once

#include "widgets/rich_text/inline_label.h"

namespace brenix {

class SpriteGraphicManager : public Behaviour {
 public:
  // Gathers the sprites of all enabled labels, and draws their first frames.
  void UpdateSpriteInfor() { DrawSprite(0); }

  void Fields(FieldList& fields) override;

  // The number of frames that the animation runs through.
  int AnimNum = 8;

 private:
  void OnUpdate() override;
  void DrawSprite(int frame);

  FrameCycle cycle_;
  bool hasGathered_ = false;
};

class InlineSpriteText : public InlineLabel {
 public:
  void Fields(FieldList& fields) override;

  // Read from templates and kept, but the drawer's own count is the one that applies.
  int AnimNum = 8;

 protected:
  void OnEnable() override;

 private:
  SpriteGraphic* Drawer() const override;
  void OnSpritesPlaced() override;

  Handle<SpriteGraphicManager> manager_;
};

}  // namespace brenix
