#include "widgets/rich_text/inline_sprite_manager.h"

#include <algorithm>
#include <optional>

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

// What is logged of the text from a tag on. All of it, for each tag, would make the log grow with the square of the
// number of tags.
constexpr size_t kMaxLoggedCharacters = 200;
// What is logged of the lines before a tag, counting back from its own: all of them, for each tag, would make the log
// grow with the number of tags times the number of lines.
constexpr size_t kMaxLoggedLines = 4;

struct Tag {
  // Of the first of the spaces that stand in for it.
  size_t character;
  // Where it starts in the text as it was given.
  size_t offset;
  // Absent for a malformed tag, which ends the text.
  std::optional<int> number;
};

// The tags of a text, each replaced by room for its sprite. Stops at a malformed tag, which leaves `error` set and the
// text up to that tag's room.
struct Rewritten {
  std::string text;
  std::vector<Tag> tags;
  std::string error;
};

// A tag runs to the first end after its start, and whatever starts of tags lie before that end are left out of its
// number.
std::optional<int> NumberOf(std::string_view tag, std::string& error) {
  const std::string number = ReplaceAll(Trim(tag), kTagStart, "");
  const auto parsed = ParseInt(number);
  if (!parsed) error = fmt::format("\"{}\" is no sprite number", number);
  return parsed;
}

Rewritten ReplaceTags(std::string_view text) {
  Rewritten result;
  size_t characters = 0;
  size_t offset = 0;
  for (size_t start; (start = text.find(kTagStart, offset)) != std::string_view::npos;) {
    result.text += text.substr(offset, start - offset);
    characters += CountCharacters(text.substr(offset, start - offset));
    result.text += kRoomForSprite;
    Tag& tag = result.tags.emplace_back(Tag{.character = characters, .offset = start});
    const size_t end = text.find(kTagEnd, start);
    if (end == std::string_view::npos) {
      result.error = fmt::format("a sprite tag lacks its \"{}\"", kTagEnd);
      return result;
    }
    tag.number = NumberOf(text.substr(start, end - start), result.error);
    if (!tag.number) return result;
    characters += kRoomForSprite.size();
    offset = end + kTagEnd.size();
  }
  result.text += text.substr(offset);
  return result;
}

std::string Excerpt(std::string_view text) {
  const size_t shown = OffsetOfCharacter(text, kMaxLoggedCharacters);
  return shown < text.size() ? fmt::format("{}…", text.substr(0, shown)) : std::string(text);
}

// Traces, tag by tag, how far the label's text reaches before each: its size, its lines, and where its last line ends.
// All comes from two layouts of the whole text, so that many tags cost no more than a few.
class TextBeforeTags {
 public:
  TextBeforeTags(const Text& label, const TextLayout& layout) : layout_(layout), text_(label.GetText()) {
    TextSettings settings = label.SettingsFor({});
    settings.wrap = false;
    unwrapped_ = LayOutText(label.GetText(), settings);
  }

  // The foot of the line that holds the character, in the label's space, where the text before it ends. Characters
  // come in order.
  Vec2 Trace(size_t character) {
    const auto& lines = layout_.lines;
    const size_t last = std::ranges::upper_bound(lines, character, {}, &TextLine::firstCharacter) - lines.begin() - 1;
    const TextLine& foot = lines[last];
    Log::Info("m_Text preferredWidth:{}  m_Text preferredHeight:{}", WidthBefore(character),
              lines.front().top - (foot.top - foot.height));
    while (firstOfLines_.size() <= last) {
      const size_t first = lines[firstOfLines_.size()].firstCharacter;
      text_.remove_prefix(OffsetOfCharacter(text_, first - textStart_));
      textStart_ = first;
      firstOfLines_.push_back(text_.substr(0, OffsetOfCharacter(text_, 1)));
    }
    for (size_t told = last + 1 - std::min(last + 1, kMaxLoggedLines); told <= last; ++told) {
      Log::Info("start char Index:{}start char:{}     line height:{}", lines[told].firstCharacter, firstOfLines_[told],
                lines[told].height);
    }
    const Vec2 corner{layout_.characters[character].pen.x, foot.top - foot.height};
    Log::Info("text pos:({:.1f}, {:.1f}, 0.0)", corner.x, corner.y);
    return corner;
  }

 private:
  // Without wrapping: the widest of the lines that end before it, or the start of its own.
  float WidthBefore(size_t character) {
    const auto& lines = unwrapped_.lines;
    while (hardLine_ + 1 < lines.size() && lines[hardLine_ + 1].firstCharacter <= character) {
      widest_ = std::max(widest_, lines[hardLine_++].width);
    }
    return std::max(widest_, unwrapped_.characters[character].pen.x - lines[hardLine_].left);
  }

  const TextLayout& layout_;
  TextLayout unwrapped_;
  // The first character of each line up to the latest tag's.
  std::vector<std::string_view> firstOfLines_;
  // From the first character of the last of them, which is the text's at that place.
  std::string_view text_;
  size_t textStart_ = 0;
  size_t hardLine_ = 0;
  float widest_ = 0;
};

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
  const TextLayout& layout = label.Layout();
  if (!layout.characters.empty()) {
    TextBeforeTags before(label, layout);
    const float size = PreferredTextWidth(kRoomForSprite, label.SettingsFor({}));
    for (const Tag& tag : rewritten.tags) {
      const Vec2 corner = before.Trace(tag.character);
      Log::Info("value:{}", Excerpt(std::string_view(text).substr(tag.offset)));
      if (!tag.number) break;
      sprites_.emplace_back(Rect::Between(corner, corner + size), std::vector{RectOfSprite(*tag.number)});
      Log::Info("sprite index:{}", *tag.number);
    }
  }
  // The sprites placed before a malformed tag are drawn with those of the next call.
  if (!rewritten.error.empty()) Fail("{}", rewritten.error);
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
