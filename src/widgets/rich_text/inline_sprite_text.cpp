/*
 * Gathers the sprites of many labels into one drawing. A label that has rebuilt its mesh calls the
 * manager, which collects from all enabled labels and draws frame 0; later updates collect again
 * whenever the cycle yields a frame, so moved or disabled labels are taken into account then.
 */
#include "widgets/rich_text/inline_sprite_text.h"

#include "engine/scene/fields.h"
#include "engine/scene/scene.h"

namespace brenix {
namespace {

const RegisterComponent<SpriteGraphicManager> kManagerRegistered;
const RegisterComponent<InlineSpriteText> kTextRegistered;

constexpr float kFrameSeconds = 0.1f;

}  // namespace

void SpriteGraphicManager::Fields(FieldList& fields) {
  Behaviour::Fields(fields);
  fields("AnimNum", AnimNum);
}

void SpriteGraphicManager::OnUpdate() {
  // Until a label has reported its sprites, there is nothing to animate.
  if (!hasGathered_) return;
  if (const auto frame = cycle_.Step(kFrameSeconds, AnimNum)) DrawSprite(*frame);
}

void SpriteGraphicManager::DrawSprite(int frame) {
  hasGathered_ = true;
  auto* graphic = Owner().GetComponent<SpriteGraphic>();
  if (!graphic) return;
  // Sprites are in their label's space, so their corners go through the world into the drawer's.
  const Mat4 fromWorld = GetTransform().WorldToLocal();
  std::vector<InlineSpriteInfor> gathered;
  for (const InlineSpriteText* label : Scene::Current().FindAll<InlineSpriteText>()) {
    // A disabled label still holds the sprites of its last mesh.
    if (!label->IsActiveAndEnabled()) continue;
    const Mat4 fromLabel = fromWorld * label->GetTransform().LocalToWorld();
    for (const InlineSpriteInfor& sprite : label->Sprites()) {
      for (Vec3& vertex : gathered.emplace_back(sprite).vertices) vertex = fromLabel * Vec4(vertex, 1);
    }
  }
  graphic->Draw(gathered, frame);
}

void InlineSpriteText::Fields(FieldList& fields) {
  InlineLabel::Fields(fields);
  fields("AnimNum", AnimNum);
}

// Keeps the first manager found and searches again only while it has none. Without one, Drawer
// gives null and no sprites are placed.
void InlineSpriteText::OnEnable() {
  if (!manager_) {
    const auto managers = Scene::Current().FindAll<SpriteGraphicManager>();
    if (!managers.empty()) manager_ = managers.front();
  }
  InlineLabel::OnEnable();
}

SpriteGraphic* InlineSpriteText::Drawer() const {
  return manager_ ? manager_->Owner().GetComponent<SpriteGraphic>() : nullptr;
}

void InlineSpriteText::OnSpritesPlaced() {
  if (manager_) manager_->UpdateSpriteInfor();
}

}  // namespace brenix
