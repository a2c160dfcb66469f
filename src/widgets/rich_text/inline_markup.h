// The markup that rich texts add to a label's: links and sprite tags. It comes from other players, so any text is read
// in time proportional to its length. Places count characters, not bytes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brenix {

struct HrefInfo {
  // The target.
  std::string name;
  // The link's own text within the output: its first character, and the one after its last.
  size_t begin = 0;
  size_t end = 0;
};

struct LinkedText {
  std::string output;
  std::vector<HrefInfo> links;
};

// Turns each `<a href=target>text</a>` into blue text.
LinkedText RewriteLinks(std::string_view text);

struct SpriteTagInfor {
  std::string name;
  // Of the tag's first character, which is its placeholder.
  size_t index = 0;
  // A size that the text layout accepts, but a sprite cannot have.
  bool inPercent = false;
};

// Each `<quad name=smile size=24 width=1 />`, the width being a multiple of the size.
std::vector<SpriteTagInfor> FindSpriteTags(std::string_view text);

}  // namespace brenix
