// What the two rich-text labels share: links that can be clicked, and sprites placed on their tags. Who draws the
// sprites is up to each.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/events/pointer_event.h"
#include "engine/ui/text.h"
#include "widgets/rich_text/inline_markup.h"
#include "widgets/rich_text/sprite_graphic.h"

namespace brenix {

class InlineLabel : public Text, public ClickHandler {
 public:
  // In the label's own space, as of its last mesh.
  const std::vector<InlineSpriteInfor>& Sprites() const { return sprites_; }

  void SetVerticesDirty() override;
  void OnPointerClick(PointerEvent& event) override;
  void OnFieldsLoaded() override { SetVerticesDirty(); }

  // With the link's target.
  Event<const std::string&> onHrefClick;

 protected:
  InlineLabel() = default;

  void OnEnable() override;
  const std::string& ShownText() const override { return linked_.output; }
  void PopulateMesh(Mesh& mesh) override;

 private:
  // A link has one for each line that it runs over.
  struct LinkBox {
    Rect area;
    size_t link;
  };

  // The graphic whose atlas the tags name. Null when there is none.
  virtual SpriteGraphic* Drawer() const = 0;
  // How far above its placeholder a sprite sits.
  virtual float SpriteOffset() const { return 0; }
  virtual void OnSpritesPlaced() = 0;

  void PlaceSprites(const SpriteAsset& atlas);
  void PlaceLinkBoxes(const Mesh& mesh);

  std::string parsedText_;
  LinkedText linked_;
  std::vector<LinkBox> linkBoxes_;
  std::vector<InlineSpriteInfor> sprites_;
};

}  // namespace brenix
