/*
 * Turns UTF-8 text into one styled entry per code point and reads the rich-text tags out of those
 * entries. ParseRichText decodes everything with the base style, then FindTags lists the bracketed
 * stretches in order and PairTags marks those that have a partner. One last pass over the tags
 * applies styles from a stack and sets the roles. Pairing has to come before it, because the pass
 * pushes and pops on the strength of the paired flag alone.
 */
#include "engine/text/markup.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <span>
#include <string>
#include <unordered_map>

#include <unicode/utf8.h>

namespace brenix {
namespace {

constexpr float kMaxNumber = 10000;
constexpr char32_t kLastAscii = 0x7F;

struct NamedColor {
  std::string_view name;
  std::string_view code;
};

constexpr NamedColor kNamedColors[] = {
    {"black", "#000000"}, {"blue", "#0000ff"},  {"brown", "#a52a2a"},   {"cyan", "#00ffff"},   {"gray", "#808080"},
    {"green", "#008000"}, {"grey", "#808080"},  {"magenta", "#ff00ff"}, {"orange", "#ffa500"}, {"purple", "#800080"},
    {"red", "#ff0000"},   {"white", "#ffffff"}, {"yellow", "#ffff00"},
};

// The characters from "<" to ">" and what stands between them.
struct Tag {
  size_t begin;
  size_t end;
  std::string body;
  bool paired = false;

  bool Closes() const { return body.starts_with('/'); }
  std::string_view Name() const { return std::string_view(body).substr(0, body.find('=')).substr(Closes() ? 1 : 0); }
};

// Needs offset < text.size(). The offset moves by at least one byte even over a broken sequence,
// so the loops that call this come to an end.
char32_t NextCharacter(std::string_view text, size_t& offset) {
  UChar32 code = 0;
  // NOLINTNEXTLINE(bugprone-inc-dec-in-conditions): the library's macro steps the offset.
  U8_NEXT_OR_FFFD(reinterpret_cast<const uint8_t*>(text.data()), offset, text.size(), code);
  return static_cast<char32_t>(code);
}

// Names match exactly: "red" becomes "#ff0000", while "Red" goes to Color::Parse as it stands.
std::optional<Color> ReadColor(std::string_view text) {
  const auto* named = std::ranges::find(kNamedColors, text, &NamedColor::name);
  return Color::Parse(named == std::end(kNamedColors) ? text : named->code);
}

// A plain number, or a percentage of `whole`.
std::optional<float> ReadLength(std::string_view text, float whole) {
  const bool percent = text.ends_with('%');
  if (percent) text.remove_suffix(1);
  float number = 0;
  const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), number, std::chars_format::fixed);
  // The whole text must be a number, so "12px" is refused, and !(number >= 0) turns away NaN along
  // with negatives. With whole = 24, "50%" gives 12; the cap applies after the percentage.
  if (error != std::errc() || stop != text.data() + text.size() || !(number >= 0)) return std::nullopt;
  return std::min(percent ? number * whole / 100 : number, kMaxNumber);
}

// The style inside an opening tag; nothing when it is not one.
std::optional<CharacterStyle> StyleInside(const Tag& tag, CharacterStyle style) {
  if (tag.body == "b") {
    style.bold = true;
    return style;
  }
  if (tag.body == "i") {
    style.italic = true;
    return style;
  }
  const size_t equals = tag.body.find('=');
  if (equals == std::string::npos || tag.Closes()) return std::nullopt;
  std::string_view value = std::string_view(tag.body).substr(equals + 1);
  if (value.size() >= 2 && value.starts_with('"') && value.ends_with('"')) value = value.substr(1, value.size() - 2);

  if (tag.Name() == "color") {
    style.color = ReadColor(value);
    if (style.color) return style;
  } else if (const auto size = ReadLength(value, style.size); size && tag.Name() == "size") {
    style.size = *size;
    return style;
  }
  return std::nullopt;
}

// The last occurrence of the key wins, and its value ends at the next space or slash. An absent
// key gives the fallback, a malformed value nothing. In "quad size=50% width=2 /" with a fallback
// of 24, " size=" gives 12.
std::optional<float> QuadAttribute(std::string_view body, std::string_view key, float fallback) {
  const size_t at = body.rfind(key);
  if (at == std::string_view::npos) return fallback;
  body.remove_prefix(at + key.size());
  return ReadLength(body.substr(0, body.find_first_of(" /")), fallback);
}

// Changes `first` only once both attributes are valid. Its style must already be the surrounding
// one, since a missing or percentage size is taken from it. Width is a multiple of height: size=20
// width=1.5 makes room 20 high and 30 wide.
bool MakePlaceholder(const Tag& tag, StyledCharacter& first) {
  if (!tag.body.starts_with("quad ") || !tag.body.ends_with('/')) return false;
  const auto height = QuadAttribute(tag.body, " size=", first.style.size);
  const auto ratio = QuadAttribute(tag.body, " width=", 1);
  if (!height || !ratio) return false;
  first.role = CharacterRole::Placeholder;
  first.style.size = *height;
  first.width = *height * *ratio;
  return true;
}

std::vector<Tag> FindTags(std::span<const StyledCharacter> characters) {
  std::vector<Tag> tags;
  std::optional<Tag> open;
  for (size_t i = 0; i < characters.size(); ++i) {
    const char32_t code = characters[i].code;
    if (code == '<') {
      // A second "<" starts over, so a stray one does not swallow the next tag, and tags never
      // overlap.
      open = Tag{.begin = i};
    } else if (open && code == '>') {
      open->end = i + 1;
      tags.push_back(std::move(*open));
      open.reset();
    } else if (open) {
      open->body += code <= kLastAscii ? static_cast<char>(code) : '?';
    }
  }
  return tags;
}

// A closing tag takes the nearest opening tag of its name; those opened since then stay without a partner. Each name
// keeps where its waiting tags stand among all waiting ones, so that a closing tag finds its partner however many tags
// wait: hostile text with thousands of them costs no more than its length.
void PairTags(std::vector<Tag>& tags) {
  // Both containers point into the tags, so the vector must not grow or move its elements while
  // they are in use.
  std::vector<Tag*> open;
  std::unordered_map<std::string_view, std::vector<size_t>> openOfName;
  for (Tag& tag : tags) {
    // Only validity matters here, so a default style will do: a percentage of its size 0 is still
    // accepted.
    if (StyleInside(tag, {})) {
      openOfName[tag.Name()].push_back(open.size());
      open.push_back(&tag);
    }
    if (!tag.Closes()) continue;
    // All that follows the slash must be the name: "/color" can find "color", but "/color=red"
    // finds nothing.
    const auto waiting = openOfName.find(std::string_view(tag.body).substr(1));
    if (waiting == openOfName.end() || waiting->second.empty()) continue;
    const size_t partner = waiting->second.back();
    tag.paired = open[partner]->paired = true;
    // Those opened since the partner are the latest of their names, so each leaves the top of its own list.
    while (open.size() > partner) {
      openOfName[open.back()->Name()].pop_back();
      open.pop_back();
    }
  }
}

}  // namespace

size_t CountCharacters(std::string_view text) {
  size_t count = 0;
  for (size_t offset = 0; offset < text.size(); ++count) NextCharacter(text, offset);
  return count;
}

size_t OffsetOfCharacter(std::string_view text, size_t index) {
  size_t offset = 0;
  for (; index > 0 && offset < text.size(); --index) NextCharacter(text, offset);
  return offset;
}

std::vector<StyledCharacter> ParsePlainText(std::string_view text, const CharacterStyle& style) {
  std::vector<StyledCharacter> characters;
  characters.reserve(text.size());
  for (size_t offset = 0; offset < text.size();) {
    characters.push_back({.code = NextCharacter(text, offset), .style = style});
  }
  return characters;
}

std::vector<StyledCharacter> ParseRichText(std::string_view text, const CharacterStyle& style) {
  std::vector<StyledCharacter> characters = ParsePlainText(text, style);
  std::vector<Tag> tags = FindTags(characters);
  PairTags(tags);

  // The base style at the bottom is never popped: pairs nest, so each closing tag pops what its
  // partner pushed.
  std::vector<CharacterStyle> styles = {style};
  size_t styled = 0;
  for (const Tag& tag : tags) {
    // The tag's own characters take the style from before it too, and MakePlaceholder reads that
    // size. Text after the last tag needs no pass: every pair is closed by then, and it already
    // has the base style.
    for (; styled < tag.end; ++styled) characters[styled].style = styles.back();
    const bool placeholder = MakePlaceholder(tag, characters[tag.begin]);
    if (!placeholder && !tag.paired) continue;
    for (size_t i = tag.begin + (placeholder ? 1 : 0); i < tag.end; ++i) characters[i].role = CharacterRole::Markup;
    if (placeholder) continue;
    if (tag.Closes()) {
      styles.pop_back();
    } else {
      // Built on the style in force, so percentages compound: at size 24, two nested size=50% tags
      // give 12, then 6.
      styles.push_back(*StyleInside(tag, styles.back()));
    }
  }
  return characters;
}

}  // namespace brenix
