#include "widgets/rich_text/inline_sprite_manager.h"

#include <algorithm>

#include "core/toolbox/engine_helper.h"
#include "engine/base/if_alive.h"
#include "engine/base/strings.h"
#include "engine/scene/fields.h"
#include "engine/text/markup.h"
#include "engine/ui/text.h"

namespace brenix {
namespace {

const RegisterComponent<InlineSpriteManager> kRegistered;

constexpr std::string_view kTagStart = "<sprite=";
constexpr std::string_view kTagEnd = "/>";
constexpr std::string_view kRoomForSprite = "    ";

struct Tag {
  // Of the first of the spaces that stand in for it.
  size_t character;
  int number;
};

// The tags of a text, each replaced by room for its sprite. Stops at a malformed tag, which leaves `error` set and the
// text up to that tag's room.
struct Rewritten {
  std::string text;
  std::vector<Tag> tags;
  std::string error;
};

Rewritten ReplaceTags(std::string_view rest) {
  Rewritten result;
  size_t characters = 0;
  for (size_t start; (start = rest.find(kTagStart)) != std::string_view::npos;) {
    result.text += rest.substr(0, start);
    characters += CountCharacters(rest.substr(0, start));
    rest.remove_prefix(start);
    result.text += kRoomForSprite;
    const size_t end = rest.find(kTagEnd);
    Log::Info("value:{}", rest.substr(0, end == std::string_view::npos ? end : end + kTagEnd.size()));
    if (end == std::string_view::npos) {
      result.error = fmt::format("a sprite tag lacks its \"{}\"", kTagEnd);
      return result;
    }
    const std::string_view digits = rest.substr(kTagStart.size(), end - kTagStart.size());
    const auto number = ParseInt(digits);
    if (!number) {
      result.error = fmt::format("\"{}\" is no sprite number", digits);
      return result;
    }
    result.tags.push_back({characters, *number});
    characters += kRoomForSprite.size();
    rest.remove_prefix(end + kTagEnd.size());
  }
  result.text += rest;
  return result;
}

void LogLines(const Text& label, const TextLayout& layout) {
  Log::Info("m_Text preferredWidth:{}  m_Text preferredHeight:{}", label.PreferredWidth(), label.PreferredHeight());
  std::string_view fromLine = label.GetText();
  size_t lineStart = 0;
  for (const TextLine& line : layout.lines) {
    fromLine.remove_prefix(OffsetOfCharacter(fromLine, line.firstCharacter - lineStart));
    lineStart = line.firstCharacter;
    Log::Info("start char Index:{}start char:{}     line height:{}", lineStart,
              fromLine.substr(0, OffsetOfCharacter(fromLine, 1)), line.height);
  }
}

// The foot of the line that holds the character, in the label's space, where the text before it ends.
Vec2 CornerAt(const TextLayout& layout, size_t character) {
  const auto after = std::ranges::upper_bound(layout.lines, character, {}, &TextLine::firstCharacter);
  const TextLine& line = after == layout.lines.begin() ? layout.lines.front() : *std::prev(after);
  return {layout.characters[character].pen.x, line.top - line.height};
}

}  // namespace

// The label lays out once, with every tag already replaced, so that a long text with many tags costs no more than
// its length.
void InlineSpriteManager::SaveTextfor() {
  auto& label = EngineHelper::RequireComponent<Text>(Owner());
  const std::string text = label.GetText();
  label.SetText("");
  if (!IfAlive(m_spriteAsset) || m_spriteAsset->SpriteInfoList.empty()) return;

  const Rewritten rewritten = ReplaceTags(text);
  label.SetText(rewritten.text);
  if (!rewritten.error.empty()) Fail("{}", rewritten.error);

  const TextLayout& layout = label.Layout();
  if (!rewritten.tags.empty() && !layout.lines.empty()) LogLines(label, layout);
  const float size = PreferredTextWidth(kRoomForSprite, label.SettingsFor({}));
  for (const auto& [character, number] : rewritten.tags) {
    if (character >= layout.characters.size() || layout.lines.empty()) break;
    const Vec2 corner = CornerAt(layout, character);
    Log::Info("text pos:({:.1f}, {:.1f}, 0.0)", corner.x, corner.y);
    sprites_.emplace_back(Rect::Between(corner, corner + size), std::vector{RectOfSprite(number)});
    Log::Info("sprite index:{}", number);
  }
  if (auto* graphic = Owner().GetComponentInChildren<SpriteGraphic>()) graphic->Draw(sprites_);
}

void InlineSpriteManager::Fields(FieldList& fields) {
  Behaviour::Fields(fields);
  fields("m_spriteAsset", m_spriteAsset);
}

// The last of that number; the atlas's first when there is none.
Rect InlineSpriteManager::RectOfSprite(int id) const {
  Rect rect = m_spriteAsset->SpriteInfoList.front().Rect;
  for (const SpriteInfo& sprite : m_spriteAsset->SpriteInfoList) {
    if (sprite.ID == id) rect = sprite.Rect;
  }
  return rect;
}

}  // namespace brenix
