/*
 * Splits a shader's text into settings and the code of each pass. ParseShader reads it line by
 * line: a line whose first word starts with "@" goes to ReadSetting or opens a pass, and the rest
 * is gathered as code. What comes before the first "@pass" is copied to the front of each pass.
 */
#include "engine/render/shader_source.h"

#include <sstream>

#include "engine/base/error.h"

namespace brenix {
namespace {

bool ReadBlend(std::istream& words, BlendMode& blend) {
  static const std::map<std::string, BlendMode> kModes = {{"normal", BlendMode::Normal},
                                                          {"premultiplied", BlendMode::Premultiplied},
                                                          {"additive", BlendMode::Additive},
                                                          {"replace", BlendMode::Replace}};
  std::string word;
  words >> word;
  const auto mode = kModes.find(word);
  if (mode == kModes.end()) return false;
  blend = mode->second;
  return true;
}

// Takes one to four numbers and leaves the components not given at zero: "@default tint 1 0.5"
// gives (1, 0.5, 0, 0). A fifth number makes it fail.
bool ReadDefault(std::istream& words, ShaderSource& source) {
  std::string property;
  words >> property;
  Vec4 value{0};
  int count = 0;
  for (float number = 0; count < Vec4::length() && words >> number;) value[count++] = number;
  source.defaults[property] = value;
  return count > 0 && (words.eof() || (words >> std::ws).eof());
}

bool ReadSetting(const std::string& keyword, std::istream& words, ShaderSource& source) {
  if (keyword == "@name") return static_cast<bool>(words >> source.name);
  if (keyword == "@blend") return ReadBlend(words, source.blend);
  return keyword == "@default" && ReadDefault(words, source);
}

}  // namespace

ShaderSource ParseShader(std::string_view text) {
  ShaderSource source;
  std::string common;
  std::istringstream lines{std::string(text)};
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    std::istringstream words(line);
    std::string keyword;
    words >> keyword;
    if (keyword == "@pass") {
      source.passes.push_back(fmt::format("{}#line {}\n", common, number + 1));
      continue;
    }
    if (keyword.starts_with('@')) {
      if (!ReadSetting(keyword, words, source)) Fail("line {}: cannot read \"{}\"", number, line);
      // The setting stays in the code as an empty line, which keeps the count right for the lines
      // after it.
      line.clear();
    }
    (source.passes.empty() ? common : source.passes.back()) += line + '\n';
  }
  if (source.name.empty()) Fail("a shader needs an @name line");
  if (source.passes.empty()) source.passes.push_back(common);
  return source;
}

}  // namespace brenix
