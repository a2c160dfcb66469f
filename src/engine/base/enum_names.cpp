/*
 * Turns compiler-made signatures into a table of names and values, and looks names up in it.
 */
#include "engine/base/enum_names.h"

#include <string>

#include "engine/base/error.h"
#include "engine/base/strings.h"

namespace brenix {

// The names are views into the signatures, which must outlive the table.
std::vector<EnumName> ParseEnumSignatures(int first, std::initializer_list<const char*> signatures) {
  std::vector<EnumName> names;
  int value = first;
  for (const std::string_view signature : signatures) {
    // A signature ends in "= brenix::Ease::Linear]", or in "= (brenix::Ease)40]" for a value without a name.
    const std::string_view argument = signature.substr(0, signature.rfind(']'));
    // The last separator tells the cases apart: ':' precedes a name, ')' a bare number. The
    // unnamed are skipped but still counted, so later values stay right.
    const size_t separator = argument.find_last_of(":) ");
    if (argument[separator] == ':') names.push_back({argument.substr(separator + 1), value});
    ++value;
  }
  return names;
}

int EnumValueNamed(const std::vector<EnumName>& names, std::string_view name) {
  std::vector<std::string> choices;
  for (const EnumName& entry : names) {
    if (entry.name == name) return entry.value;
    choices.emplace_back(entry.name);
  }
  Fail("\"{}\" is not one of {}", name, Join(choices, ", "));
}

}  // namespace brenix
