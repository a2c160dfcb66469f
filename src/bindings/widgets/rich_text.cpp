// Labels with links and sprites.
#include "bindings/areas.h"
#include "widgets/rich_text/inline_sprite_manager.h"
#include "widgets/rich_text/inline_sprite_text.h"
#include "widgets/rich_text/inline_text.h"

namespace brenix {

// Both label types name Text as their base and add only the link callback, which scripts assign as
// a field.
void BindRichText(const LuaTable& library) {
  Class<InlineText, Text>(library, "InlineText").Field<&InlineText::onHrefClick>("onHrefClick");
  Class<InlineSpriteText, Text>(library, "InlineSpriteText").Field<&InlineSpriteText::onHrefClick>("onHrefClick");
  // The two sprite classes are behaviours, not labels, and each offers scripts a single method.
  Class<SpriteGraphicManager, Behaviour>(library, "SpriteGraphicManager")
      .Method<&SpriteGraphicManager::UpdateSpriteInfor>("UpdateSpriteInfor");
  Class<InlineSpriteManager, Behaviour>(library, "InlineSpriteManager")
      .Method<&InlineSpriteManager::SaveTextfor>("SaveTextfor");
}

}  // namespace brenix
