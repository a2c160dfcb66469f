#include "core/toolbox/utils.h"

#include <array>
#include <bit>
#include <cmath>
#include <limits>

#include "engine/base/log.h"
#include "engine/base/md5.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"

namespace brenix {
namespace {

template <class Number>
Number WithBytesExchanged(Number number, size_t first, size_t second) {
  auto bytes = std::bit_cast<std::array<char, sizeof(Number)>>(number);
  std::swap(bytes[first], bytes[second]);
  return std::bit_cast<Number>(bytes);
}

}  // namespace

bool Utils::Equals(float a, float b, float eps) { return IsZero(a - b, eps); }
bool Utils::Equals(Vec2 a, Vec2 b, float eps) { return Equals(a.x, b.x, eps) && Equals(a.y, b.y, eps); }
bool Utils::Equals(Vec3 a, Vec3 b, float eps) { return Equals(Vec2(a), Vec2(b), eps) && Equals(a.z, b.z, eps); }
bool Utils::IsZero(float a, float eps) { return std::abs(a) < eps; }

bool Utils::Equals(const std::optional<std::string>& a, const std::optional<std::string>& b) { return a == b; }

bool Utils::IsStrEqual(const std::optional<std::string>& str1, const std::optional<std::string>& str2) {
  return str1.value_or("") == str2.value_or("");
}

std::string Utils::Concat(const std::string& a, const std::string& b) { return a + b; }

std::string Utils::Md5(std::string_view strToEncrypt) { return Md5Hex(strToEncrypt); }

float Utils::TryParseFloat(const std::optional<std::string>& s, float defaultVal) {
  return static_cast<float>(ParseDouble(s.value_or("")).value_or(defaultVal));
}

int Utils::TryParseInt(const std::optional<std::string>& s, int defaultVal) {
  return ParseInt(s.value_or("")).value_or(defaultVal);
}

int Utils::Encode(int value) { return WithBytesExchanged(value, 0, 3); }

// Two bytes of the mantissa, so that no number turns into a NaN, whose bits would not survive a trip through a script.
float Utils::Encode(float value) { return WithBytesExchanged(value, 0, 1); }

Vec3 Utils::Encode(Vec3 value) { return {Encode(value.x), Encode(value.y), Encode(value.z)}; }

Vec3 Utils::ChangeDir(Vec3 v, Vec3 newDir) { return newDir * glm::length(v); }

Vec3 Utils::Infinity() { return Vec3(std::numeric_limits<float>::max()); }

void Utils::DoWith(float possibility, const ActionDelegate& winAction, const ActionDelegate& loseAction) {
  possibility >= Random::Fraction() ? winAction() : loseAction();
}

void Utils::Assert(bool condition, const std::optional<std::string>& msg) {
  if (!condition) Log::Write(Log::Level::Error, msg ? "assert failed " + *msg : "assert failed.");
}

void AOTSafe::Foreach(const Value& enumerable, const MsgAction& action) {
  const Value sequence = enumerable.Is(Value::Kind::Reference) ? enumerable.Snapshot() : enumerable;
  if (sequence.Is(Value::Kind::List)) {
    for (const Value& element : sequence.AsList()) action(element);
  } else if (sequence.Is(Value::Kind::Map)) {
    for (const auto& [key, value] : sequence.AsMap()) action(ValueList{key, value});
  } else if (!sequence.IsNothing()) {
    Log::Error("Object does not implement IEnumerable interface");
  }
}

}  // namespace brenix
