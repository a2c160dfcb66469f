/*
 * Keeps a label's links and sprites in step with its text, in two stages. A changed text is first
 * rewritten into linked_, whose output is what the label shows; building the mesh then reads the
 * finished layout to place sprites and link boxes, and tells the subclass through OnSpritesPlaced.
 * Clicks are tested against the boxes of the last mesh. Character places link the stages, so
 * links, tags, layout and mesh must all count in the same output text.
 */
#include "widgets/rich_text/inline_label.h"

#include <algorithm>
#include <unordered_map>

#include "engine/base/if_alive.h"
#include "engine/ui/screen_space.h"

namespace brenix {
namespace {

constexpr size_t kVerticesPerCharacter = 4;

// Relies on character n having its vertices from 4n on: characters 2 up to 5 cover vertices 8 to
// 19. The range must not be empty, as its first vertex is read before the loop.
Rect BoundsOfCharacters(const Mesh& mesh, size_t begin, size_t end) {
  Vec2 min = mesh.vertices[begin * kVerticesPerCharacter].position;
  Vec2 max = min;
  for (size_t vertex = begin * kVerticesPerCharacter; vertex < end * kVerticesPerCharacter; ++vertex) {
    min = glm::min(min, Vec2(mesh.vertices[vertex].position));
    max = glm::max(max, Vec2(mesh.vertices[vertex].position));
  }
  return Rect::Between(min, max);
}

}  // namespace

// The boxes hold indexes into linked_.links, so they must go when the links are replaced; a click
// before the next mesh then hits nothing.
void InlineLabel::SetVerticesDirty() {
  Text::SetVerticesDirty();
  if (parsedText_ == GetText()) return;
  parsedText_ = GetText();
  linked_ = RewriteLinks(parsedText_);
  linkBoxes_.clear();
}

void InlineLabel::OnPointerClick(PointerEvent& event) {
  const auto point = ScreenPointToLocal(GetLayoutRect(), event.position, event.pressCamera.Get());
  if (!point) return;
  const auto hit = std::ranges::find_if(linkBoxes_, [&](const LinkBox& box) { return box.area.Contains(*point); });
  // A copy, since a listener may change the text.
  if (hit != linkBoxes_.end()) onHrefClick(std::string(linked_.links[hit->link].name));
}

void InlineLabel::OnEnable() {
  SetAlignByGeometry(true);
  Text::OnEnable();
}

// Both lists are emptied and OnSpritesPlaced is called even for an empty mesh, so that sprites of
// the former text do not linger. Link boxes need no drawer.
void InlineLabel::PopulateMesh(Mesh& mesh) {
  Text::PopulateMesh(mesh);
  sprites_.clear();
  linkBoxes_.clear();
  if (!mesh.vertices.empty()) {
    const SpriteGraphic* drawer = Drawer();
    if (drawer && IfAlive(drawer->m_spriteAsset)) PlaceSprites(*drawer->m_spriteAsset);
    PlaceLinkBoxes(mesh);
  }
  OnSpritesPlaced();
}

// A tag runs through all sprites whose names contain its own.
void InlineLabel::PlaceSprites(const SpriteAsset& atlas) {
  const std::vector<SpriteTagInfor> tags = FindSpriteTags(linked_.output);
  if (tags.empty()) return;
  // Where several sprites share a name, the last one's rectangle stands for all of them.
  std::unordered_map<std::string_view, Rect> lastOfName;
  for (const SpriteInfo& sprite : atlas.SpriteInfoList) lastOfName[sprite.Name] = sprite.Rect;

  const TextLayout& layout = Layout();
  for (const SpriteTagInfor& tag : tags) {
    // Tags come in text order, so once one lies past the shown characters, the rest do too.
    if (tag.index >= layout.shownCharacters) return;
    std::vector<Rect> frames;
    for (const SpriteInfo& sprite : atlas.SpriteInfoList) {
      if (sprite.Name.find(tag.name) != std::string::npos) frames.push_back(lastOfName[sprite.Name]);
    }
    if (frames.empty()) continue;
    if (tag.inPercent) return Log::Error("{}: the size of the sprite \"{}\" is no plain number", Name(), tag.name);
    const PlacedCharacter& placeholder = layout.characters[tag.index];
    // Only a placeholder has room kept for it in the line.
    if (placeholder.role != CharacterRole::Placeholder) continue;
    const Vec2 corner = placeholder.pen + Vec2(0, SpriteOffset());
    sprites_.emplace_back(Rect{corner.x, corner.y, placeholder.width, placeholder.style.size}, std::move(frames));
  }
}

void InlineLabel::PlaceLinkBoxes(const Mesh& mesh) {
  const TextLayout& layout = Layout();
  for (size_t link = 0; link < linked_.links.size(); ++link) {
    const size_t end = std::min(linked_.links[link].end, layout.shownCharacters);
    for (size_t begin = linked_.links[link].begin; begin < end;) {
      // Cuts the link where the next line starts. With lines starting at 0, 10 and 20, a link from
      // 5 up to 23 gets boxes for 5 to 10, 10 to 20 and 20 to 23. The next line starts after
      // `begin`, so the loop moves on each time.
      const auto nextLine = std::ranges::upper_bound(layout.lines, begin, {}, &TextLine::firstCharacter);
      const size_t stop = nextLine == layout.lines.end() ? end : std::min(end, nextLine->firstCharacter);
      linkBoxes_.push_back({BoundsOfCharacters(mesh, begin, stop), link});
      begin = stop;
    }
  }
}

}  // namespace brenix
