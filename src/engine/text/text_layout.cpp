/*
 * Lays a text out in passes over one list of characters, each pass reading what the earlier ones
 * wrote. Measure sets the advances, BreakLines turns them into lines with widths, StackLines gives
 * the lines heights and tops downwards from 0, and Align moves them into the area and sets the
 * pens. The order is therefore fixed. Markup stays in the list without taking room, so indices
 * into the characters hold from the first pass to the last.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <span>

#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include "engine/base/error.h"

namespace brenix {
namespace {

// A text that is given exactly its preferred size must fit, whatever the rounding.
constexpr float kFitTolerance = 0.01f;
// In multiples of the character's size.
constexpr float kTabWidth = 1.2f;
constexpr char32_t kObjectReplacement = 0xFFFC;

using Characters = std::span<PlacedCharacter>;

bool IsText(const PlacedCharacter& character) { return character.role == CharacterRole::Text; }
bool IsMarkup(const PlacedCharacter& character) { return character.role == CharacterRole::Markup; }
// Tabs and newlines count as spaces, no-break spaces do not, and neither does a placeholder.
bool IsSpace(const PlacedCharacter& character) {
  return IsText(character) && u_isWhitespace(static_cast<UChar32>(character.code));
}

// Shaped as one run, across the tags, so that colouring a word does not change its width.
void Measure(Characters characters, const Font& font) {
  const auto isShaped = [](const PlacedCharacter& character) { return !IsMarkup(character); };
  std::u32string run;
  for (const PlacedCharacter& character : characters) {
    if (isShaped(character)) run += IsText(character) ? character.code : kObjectReplacement;
  }
  const std::vector<ShapedGlyph> glyphs = font.Shape(run);
  auto next = glyphs.begin();
  for (PlacedCharacter& character : characters) {
    if (!isShaped(character)) continue;
    // Relies on Shape returning one glyph for each character of the run, in order; isShaped guards
    // both loops so that they skip the same characters. Control characters other than the tab use
    // up their glyph but keep an advance of 0.
    const ShapedGlyph& glyph = *next++;
    if (!IsText(character)) {
      character.advance = character.width;
    } else if (character.code == '\t') {
      character.advance = kTabWidth * character.style.size;
    } else if (u_charType(static_cast<UChar32>(character.code)) != U_CONTROL_CHAR) {
      character.glyph = glyph;
      // A glyph without advance, such as a combining mark, must not gain one by being bold.
      const float thickening = character.style.bold && glyph.advance > 0 ? Font::kBoldThickening : 0;
      character.advance = (glyph.advance + thickening) * character.style.size;
    }
  }
}

// For each character, whether a line may start with it.
std::vector<bool> FindBreaks(Characters characters) {
  std::u16string units;
  std::vector<size_t> ownerOfUnit;
  for (size_t i = 0; i < characters.size(); ++i) {
    if (IsMarkup(characters[i])) continue;
    const char32_t code = IsText(characters[i]) ? characters[i].code : kObjectReplacement;
    if (U_IS_BMP(code)) {
      units += static_cast<char16_t>(code);
    } else {
      units += {U16_LEAD(code), U16_TRAIL(code)};
    }
    // Leads from UTF-16 units back to characters; a surrogate pair adds two units with one owner.
    // For "a", a space, three characters of markup and "b", the owners are 0, 1 and 5, so the
    // break before "b" marks character 5 and the tag stays on the line before.
    ownerOfUnit.resize(units.size(), i);
  }

  UErrorCode status = U_ZERO_ERROR;
  const icu::LocalUBreakIteratorPointer breaker(
      ubrk_open(UBRK_LINE, "", units.data(), static_cast<int32_t>(units.size()), &status));
  if (U_FAILURE(status)) Fail("cannot break text into lines: {}", u_errorName(status));
  std::vector<bool> breaks(characters.size());
  // The end of the text is a boundary too, but no character starts there.
  for (int32_t unit = 0; (unit = ubrk_next(breaker.getAlias())) != UBRK_DONE && unit < std::ssize(units);) {
    breaks[ownerOfUnit[unit]] = true;
  }
  return breaks;
}

float WidthOf(Characters characters) {
  float width = 0;
  for (const PlacedCharacter& character : characters) width += character.advance;
  return width;
}

Characters WithoutTrailingSpaces(Characters line) {
  while (!line.empty() && (IsSpace(line.back()) || IsMarkup(line.back()))) line = line.first(line.size() - 1);
  // Markup is stepped over as well, so a space in front of a closing tag is still left out.
  return line;
}

// Sets the first character and the width of each line. A word wider than a whole line is cut where it overflows.
std::vector<TextLine> BreakLines(Characters characters, const TextSettings& settings) {
  std::vector<TextLine> lines(1);
  std::vector<bool> breaks;
  float width = 0;
  for (size_t i = 0; i < characters.size(); ++i) {
    const PlacedCharacter& character = characters[i];
    // Spaces may hang over the edge and never force a wrap.
    const bool takesRoom = character.advance > 0 && !IsSpace(character);
    // With width > 0, a line keeps its first visible character however narrow the area is. The
    // check repeats because the part carried over may again leave too little room for a wide
    // character.
    while (settings.wrap && takesRoom && width > 0 && width + character.advance > settings.area.width + kFitTolerance) {
      if (breaks.empty()) breaks = FindBreaks(characters);
      const size_t first = lines.back().firstCharacter;
      size_t cut = i;
      while (cut > first && !breaks[cut]) --cut;
      // Without a break that leaves something visible on the line, the cut goes right before the
      // overflowing character, so each wrap makes progress.
      if (WidthOf(characters.subspan(first, cut - first)) == 0) cut = i;
      lines.back().width = WidthOf(WithoutTrailingSpaces(characters.subspan(first, cut - first)));
      lines.push_back({.firstCharacter = cut});
      // With advances of 10 and an area 45 wide, "ab cd" overflows at "d": the cut falls before
      // "c", the first line is 20 wide, and the new one starts out with 10.
      width = WidthOf(characters.subspan(cut, i - cut));
    }
    width += character.advance;
    if (IsText(character) && character.code == '\n') {
      // The newline belongs to the line it ends, and trailing spaces count here, unlike at a wrap.
      // A newline at the end of the text opens an empty last line.
      lines.back().width = std::exchange(width, 0);
      lines.push_back({.firstCharacter = i + 1});
    }
  }
  lines.back().width = width;
  return lines;
}

Characters CharactersOf(TextLayout& layout, size_t line) {
  const size_t end = line + 1 < layout.lines.size() ? layout.lines[line + 1].firstCharacter : layout.characters.size();
  return Characters(layout.characters).first(end).subspan(layout.lines[line].firstCharacter);
}

// Stacks the lines downwards from y = 0.
void StackLines(TextLayout& layout, const TextSettings& settings) {
  const Font& font = *settings.font;
  float top = 0;
  for (size_t i = 0; i < layout.lines.size(); ++i) {
    float fontSize = 0;
    float tallestPlaceholder = 0;
    for (const PlacedCharacter& character : CharactersOf(layout, i)) {
      float& largest = IsText(character) ? fontSize : tallestPlaceholder;
      if (!IsMarkup(character)) largest = std::max(largest, character.style.size);
    }
    // Lines that are empty or hold only placeholders fall back to the default size, so they keep
    // the height of a text line.
    if (fontSize == 0) fontSize = settings.fontSize;
    const float ascent = std::max(font.Ascent() * fontSize, tallestPlaceholder);

    TextLine& line = layout.lines[i];
    line.top = top;
    line.baseline = top - ascent;
    line.height = ascent + font.Descent() * fontSize;
    // Lines go down from 0, so with a top of -30 and a height of 24 the text needs 54. The line
    // spacing only sets the step to the next top and adds nothing below the last line.
    layout.size = glm::max(layout.size, {line.width, line.height - top});
    top -= line.height * settings.lineSpacing;
  }
}

// Compares tops measured from 0, so it must run before Align moves the lines. The search starts at
// the second line, which makes the result at least 1.
size_t CountShownLines(const TextLayout& layout, const TextSettings& settings) {
  if (!settings.truncate) return layout.lines.size();
  const auto overflows = [&](const TextLine& line) {
    return line.height - line.top > settings.area.height + kFitTolerance;
  };
  return std::find_if(layout.lines.begin() + 1, layout.lines.end(), overflows) - layout.lines.begin();
}

// How far a line's ink reaches below (x, negative) and above (y) its baseline.
Vec2 InkOf(Characters line, const Font& font) {
  // Starting from 0 keeps the baseline itself within the ink, even for a line that draws nothing.
  Vec2 ink{0};
  for (const PlacedCharacter& character : line) {
    if (IsMarkup(character) || (IsText(character) && !character.glyph.drawn)) continue;
    const Vec2 reach = (IsText(character) ? font.VerticalReach(character.glyph.id) : Vec2(0, 1)) * character.style.size;
    ink = {std::min(ink.x, reach.x), std::max(ink.y, reach.y)};
  }
  return ink;
}

void Align(TextLayout& layout, const TextSettings& settings) {
  const size_t shown = CountShownLines(layout, settings);
  layout.shownCharacters = shown < layout.lines.size() ? layout.lines[shown].firstCharacter : layout.characters.size();
  const TextLine& last = layout.lines[shown - 1];
  float top = 0;
  float bottom = last.top - last.height;
  if (settings.alignByGeometry) {
    top = layout.lines.front().baseline + InkOf(CharactersOf(layout, 0), *settings.font).y;
    bottom = last.baseline + InkOf(CharactersOf(layout, shown - 1), *settings.font).x;
  }

  const Rect& area = settings.area;
  const Vec2 pivot = AlignmentPivot(settings.alignment);
  // Puts the bottom at area.y plus the pivot's share of the spare height. For an area from 0 to
  // 100 and a block from 0 down to -40, 60 is spare: pivot.y = 1 lifts by 100, pivot.y = 0 by 40.
  const float lift = area.y - bottom + (area.height - (top - bottom)) * pivot.y;
  // Truncated lines are moved too, because the mesh still reads the pens of their characters.
  for (size_t i = 0; i < layout.lines.size(); ++i) {
    TextLine& line = layout.lines[i];
    line.left = area.x + (area.width - line.width) * pivot.x;
    line.top += lift;
    line.baseline += lift;
    Vec2 pen(line.left, line.baseline);
    for (PlacedCharacter& character : CharactersOf(layout, i)) {
      character.pen = pen;
      pen.x += character.advance;
    }
  }
}

}  // namespace

TextLayout LayOutText(std::string_view text, const TextSettings& settings) {
  TextLayout layout;
  if (!settings.font) return layout;
  const CharacterStyle style{.size = settings.fontSize, .bold = settings.bold, .italic = settings.italic};
  const auto styled = settings.richText ? ParseRichText(text, style) : ParsePlainText(text, style);
  layout.characters.reserve(styled.size());
  for (const StyledCharacter& character : styled) layout.characters.push_back({character});

  Measure(layout.characters, *settings.font);
  layout.lines = BreakLines(layout.characters, settings);
  StackLines(layout, settings);
  Align(layout, settings);
  return layout;
}

// Without wrapping, trailing spaces count, and the widest of the lines between newlines decides.
float PreferredTextWidth(std::string_view text, TextSettings settings) {
  settings.wrap = false;
  return LayOutText(text, settings).size.x;
}

}  // namespace brenix
