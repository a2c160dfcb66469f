/*
 * Reads markup by taking matches off the front of a shrinking view, while a running count of
 * characters gives the places. RewriteLinks builds the output and records where the link texts lie
 * in it. FindSpriteTags changes nothing and is meant for the text that is laid out, since the
 * colour tags put in for links shift all later places.
 */
#include "widgets/rich_text/inline_markup.h"

#include <array>
#include <optional>

#include <re2/re2.h>

#include "engine/text/markup.h"

namespace brenix {
namespace {

// Both read bytes, so that broken UTF-8 hides no tag.
const RE2 kLink(R"((?s)<a href=([^>\n\s]+)>(.*?)(</a>))", RE2::Latin1);
const RE2 kSpriteTag(R"((?s)<quad name=(.+?) size=(\d*\.?\d+%?) width=(\d*\.?\d+%?) />)", RE2::Latin1);

// The views point into the text that was searched, which must outlive them. groups[0] is the
// pattern's first group.
struct Match {
  std::string_view before;
  std::string_view whole;
  std::array<std::string_view, 3> groups;
};

// Takes the next match, and what lies before it, off the text.
std::optional<Match> TakeMatch(const RE2& pattern, std::string_view& text) {
  re2::StringPiece found[4];
  if (!pattern.Match(text, 0, text.size(), RE2::UNANCHORED, found, std::size(found))) return std::nullopt;
  const auto piece = [&](int index) { return std::string_view(found[index].data(), found[index].size()); };
  const auto before = static_cast<size_t>(found[0].data() - text.data());
  const Match match{text.substr(0, before), piece(0), {piece(1), piece(2), piece(3)}};
  text.remove_prefix(match.before.size() + match.whole.size());
  return match;
}

}  // namespace

// In "Hi <a href=x>you</a>!" the 3 characters before the link and the 12 of the colour tag make
// `begin` 15, and "you" makes `end` 18. `append` returns the count after its piece, which gives
// both places.
LinkedText RewriteLinks(std::string_view text) {
  LinkedText result;
  size_t characters = 0;
  const auto append = [&](std::string_view piece) {
    result.output += piece;
    return characters += CountCharacters(piece);
  };
  while (const auto link = TakeMatch(kLink, text)) {
    append(link->before);
    const size_t begin = append("<color=blue>");
    const size_t end = append(link->groups[1]);
    append("</color>");
    result.links.push_back({std::string(link->groups[0]), begin, end});
  }
  result.output += text;
  return result;
}

std::vector<SpriteTagInfor> FindSpriteTags(std::string_view text) {
  std::vector<SpriteTagInfor> tags;
  size_t characters = 0;
  while (const auto tag = TakeMatch(kSpriteTag, text)) {
    characters += CountCharacters(tag->before);
    const bool inPercent = tag->groups[1].ends_with('%') || tag->groups[2].ends_with('%');
    tags.push_back({std::string(tag->groups[0]), characters, inPercent});
    // The tag's own characters count as well, since the text keeps them.
    characters += CountCharacters(tag->whole);
  }
  return tags;
}

}  // namespace brenix
