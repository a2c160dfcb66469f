// The names of an enumeration's values, read from the compiler, so that templates and scripts can use them without a
// second list to keep in step. Values from -1 to 46 are found.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

namespace brenix {

struct EnumName {
  std::string_view name;
  int value;
};

// Keeps those that name a value. `signatures` are those of EnumSignature, for consecutive values from `first`.
std::vector<EnumName> ParseEnumSignatures(int first, std::initializer_list<const char*> signatures);

template <auto Enumerator>
constexpr const char* EnumSignature() {
  return __PRETTY_FUNCTION__;
}

template <class E>
const std::vector<EnumName>& EnumNames() {
  constexpr int kFirst = -1, kCount = 48;
  static const auto names = []<int... Offsets>(std::integer_sequence<int, Offsets...>) {
    return ParseEnumSignatures(kFirst, {EnumSignature<static_cast<E>(kFirst + Offsets)>()...});
  }(std::make_integer_sequence<int, kCount>());
  return names;
}

// Fails, listing the choices, when no value has that name.
int EnumValueNamed(const std::vector<EnumName>& names, std::string_view name);

template <class E>
E EnumNamed(std::string_view name) {
  return static_cast<E>(EnumValueNamed(EnumNames<E>(), name));
}

// Empty for a value without a name.
template <class E>
std::string_view NameOf(E value) {
  for (const EnumName& entry : EnumNames<E>()) {
    if (entry.value == static_cast<int>(value)) return entry.name;
  }
  return {};
}

}  // namespace brenix
