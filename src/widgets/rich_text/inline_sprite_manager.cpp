#include "widgets/rich_text/inline_sprite_manager.h"

#include "core/toolbox/engine_helper.h"
#include "engine/base/if_alive.h"
#include "engine/base/strings.h"
#include "engine/scene/fields.h"
#include "engine/ui/text.h"

namespace brenix {
namespace {

const RegisterComponent<InlineSpriteManager> kRegistered;

constexpr std::string_view kTagStart = "<sprite=";
constexpr std::string_view kTagEnd = "/>";
constexpr std::string_view kRoomForSprite = "    ";

void Append(Text& label, std::string_view piece) { label.SetText(label.GetText() + std::string(piece)); }

float WidthOf(const Text& label, std::string_view text) { return PreferredTextWidth(text, label.SettingsFor({})); }

// The foot of the last line, where its text ends.
Vec2 EndOfText(const Text& label) {
  Log::Info("m_Text preferredWidth:{}  m_Text preferredHeight:{}", label.PreferredWidth(), label.PreferredHeight());
  std::string_view fromLine = label.GetText();
  size_t lineStart = 0;
  for (const TextLine& line : label.Layout().lines) {
    fromLine.remove_prefix(OffsetOfCharacter(fromLine, line.firstCharacter - lineStart));
    lineStart = line.firstCharacter;
    Log::Info("start char Index:{}start char:{}     line height:{}", lineStart,
              fromLine.substr(0, OffsetOfCharacter(fromLine, 1)), line.height);
  }
  const Vec2 end{WidthOf(label, fromLine), -label.PreferredHeight()};
  Log::Info("text pos:({:.1f}, {:.1f}, 0.0)", end.x, end.y);
  return end;
}

// Takes the tag that the text begins with off it, and answers its number.
int TakeTag(std::string_view& text) {
  const size_t end = text.find(kTagEnd);
  if (end == std::string_view::npos) Fail("a sprite tag lacks its \"{}\"", kTagEnd);
  const std::string_view digits = text.substr(kTagStart.size(), end - kTagStart.size());
  const auto number = ParseInt(digits);
  if (!number) Fail("\"{}\" is no sprite number", digits);
  text.remove_prefix(end + kTagEnd.size());
  return *number;
}

}  // namespace

void InlineSpriteManager::SaveTextfor() {
  auto& label = EngineHelper::RequireComponent<Text>(Owner());
  const std::string text = label.GetText();
  label.SetText("");
  if (!IfAlive(m_spriteAsset) || m_spriteAsset->SpriteInfoList.empty()) return;

  const float size = WidthOf(label, kRoomForSprite);
  std::string_view rest = text;
  for (size_t tag; (tag = rest.find(kTagStart)) != std::string_view::npos;) {
    Append(label, rest.substr(0, tag));
    rest.remove_prefix(tag);
    const Vec2 corner = EndOfText(label);
    Append(label, kRoomForSprite);
    Log::Info("value:{}", rest);
    const int number = TakeTag(rest);
    sprites_.emplace_back(Rect::Between(corner, corner + size), std::vector{RectOfSprite(number)});
    Log::Info("sprite index:{}", number);
  }
  Append(label, rest);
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
