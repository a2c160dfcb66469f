/*
 * Steps the sprite animation on each update and passes a frame that has come due to the sprite
 * graphic, along with the base label's sprites.
 */
#include "widgets/rich_text/inline_text.h"

#include "engine/scene/fields.h"

namespace brenix {
namespace {

const RegisterComponent<InlineText> kRegistered;

}  // namespace

void InlineText::Fields(FieldList& fields) {
  InlineLabel::Fields(fields);
  fields("Offset", Offset);
  fields("AnimNum", AnimNum);
  fields("spriteGraphic", spriteGraphic_);
  fields("spriteSwitchSpeed", spriteSwitchSpeed_);
}

void InlineText::OnEnable() {
  // Comes before the base is enabled, so that Drawer() already has its answer there.
  if (!spriteGraphic_) spriteGraphic_ = Owner().GetComponentInChildren<SpriteGraphic>();
  InlineLabel::OnEnable();
}

void InlineText::OnUpdate() {
  // At the default speed of 2 a frame lasts 1 / 2 = 0.5 seconds; a speed of 0 gives an infinite
  // interval, and the picture stands still.
  const auto frame = cycle_.Step(1 / spriteSwitchSpeed_, AnimNum);
  if (frame && spriteGraphic_) spriteGraphic_->Draw(Sprites(), *frame);
}

void InlineText::OnSpritesPlaced() {
  if (spriteGraphic_) spriteGraphic_->Draw(Sprites());
}

}  // namespace brenix
