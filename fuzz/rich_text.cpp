// Any bytes as another player's chat line, in a label with links and sprites and in one with numbered sprites.
#include "engine/assets/template.h"
#include "engine/ui/text.h"
#include "fuzz/target.h"
#include "widgets/rich_text/inline_sprite_manager.h"

namespace brenix {
namespace {

// In line the sprites sit on a child that fills the label; in plain the sprite manager shares the
// object with its text.
constexpr const char* kChat = R"({
  "Canvas": {},
  "/line": {"size": [200, 100], "InlineText": {"truncate": true},
            "/sprites": {"anchor": "fill", "SpriteGraphic": {"m_spriteAsset": "Faces"}}},
  "/plain": {"size": [200, 100], "Text": {}, "InlineSpriteManager": {"m_spriteAsset": "Faces"}}
})";

// The second sprite gives no Rect, so its area stays at the default.
std::shared_ptr<SpriteAsset> Faces() {
  const auto faces = std::make_shared<SpriteAsset>();
  faces->SpriteInfoList = {{.ID = 1, .Name = "star_1", .Rect = {0, 0, 32, 32}}, {.ID = 2, .Name = "star_2"}};
  return faces;
}

}  // namespace

void Fuzz(std::string_view input) {
  static Application application(EmptyGame());
  static const auto faces = Faces();
  static const ObjectRecord chat = ParseTemplate(kChat);
  // The resolver ignores the name and the filter, as Faces is the one asset that the template asks
  // for.
  SceneObject& root = Instantiate(chat, [](const std::string&, ObjectFilter) { return faces; });
  for (Text* label : root.GetComponentsInChildren<Text>()) label->SetText(std::string(input));
  Accepts([&] { root.GetComponentInChildren<InlineSpriteManager>()->SaveTextfor(); });
  application.RunFrame();
  // The application outlives this call, so the objects of one input must go before the next.
  root.DestroyNow();
}

}  // namespace brenix
