// Reads the tags of rich text: <color=...>, <size=...>, <b> and <i> with their closing tags, and <quad ... />.
// Nothing is dropped: the characters of a tag stay in the result, marked as markup. A tag that is malformed or has no
// partner is ordinary text.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/maths.h"

namespace brenix {

struct CharacterStyle {
  float size = 0;
  bool bold = false;
  bool italic = false;
  // Absent outside a colour tag.
  std::optional<Color> color;
};

enum class CharacterRole {
  Text,
  Markup,
  // The first character of a quad tag: blank room, as high as its size.
  Placeholder,
};

struct StyledCharacter {
  char32_t code = 0;
  CharacterRole role = CharacterRole::Text;
  CharacterStyle style;
  // Of a placeholder.
  float width = 0;
};

// A character is a code point; a broken UTF-8 sequence is one character, shown as U+FFFD.
size_t CountCharacters(std::string_view text);
// The byte at which a character starts; the text's size when it has fewer.
size_t OffsetOfCharacter(std::string_view text, size_t index);

std::vector<StyledCharacter> ParsePlainText(std::string_view text, const CharacterStyle& style);
std::vector<StyledCharacter> ParseRichText(std::string_view text, const CharacterStyle& style);

}  // namespace brenix
