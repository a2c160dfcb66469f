// The general toolbox, for values: comparisons, bytes, the scrambler, vectors and parsing. The rest of Utils is in
// utils_scene.h, utils_time.h, utils_platform.h and core/files/text_files.h.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/callbacks.h"
#include "engine/base/enum_names.h"
#include "engine/base/maths.h"

namespace brenix {
namespace Utils {

// Closer than `eps`, strictly, in every component.
bool Equals(float a, float b, float eps);
bool Equals(Vec2 a, Vec2 b, float eps);
bool Equals(Vec3 a, Vec3 b, float eps);
bool IsZero(float a, float eps);

// For bytes, missing differs from empty; for texts it does not.
bool Equals(const std::optional<std::string>& a, const std::optional<std::string>& b);
bool IsStrEqual(const std::optional<std::string>& str1, const std::optional<std::string>& str2);
std::string Concat(const std::string& a, const std::string& b);
// As 32 lower-case hexadecimal digits.
std::string Md5(std::string_view strToEncrypt);

float TryParseFloat(const std::optional<std::string>& s, float defaultVal);
int TryParseInt(const std::optional<std::string>& s, int defaultVal);

// Keeps a number from being found by a search of the memory. Each is its own inverse.
int Encode(int value);
float Encode(float value);
Vec3 Encode(Vec3 value);
template <class T>
T Decode(T value) {
  return Encode(value);
}

// `newDir` times the length of `v`.
Vec3 ChangeDir(Vec3 v, Vec3 newDir);
// Between space and the ground plane.
inline Vec2 ToVec2(Vec3 vec3) { return {vec3.x, vec3.z}; }
inline Vec3 ToVec3(Vec2 vec2) { return {vec2.x, 0, vec2.y}; }
// The largest float in each component.
Vec3 Infinity();

// `possibility` is the chance, from 0 to 1, of the first action.
void DoWith(float possibility, const ActionDelegate& winAction, const ActionDelegate& loseAction);
// Logs, and lets the caller go on.
void Assert(bool condition, const std::optional<std::string>& msg = std::nullopt);

template <class T>
void Swap(T& my, T& other) {
  std::swap(my, other);
}

template <class Dictionary>
auto TryGet(const Dictionary& dict, const typename Dictionary::key_type& key, typename Dictionary::mapped_type def) {
  const auto found = dict.find(key);
  return found == dict.end() ? def : found->second;
}

template <class T, class Function, class Result = std::invoke_result_t<Function&, const T&>>
std::optional<std::vector<Result>> Map(const std::vector<T>* inList, Function func) {
  if (!inList) return std::nullopt;
  std::vector<Result> results;
  for (const T& element : *inList) results.push_back(func(element));
  return results;
}

template <class T>
T ParseEnum(std::string_view value) {
  return EnumNamed<T>(value);
}

}  // namespace Utils

namespace AOTSafe {

// Walks a value whose kind is known only at run time: a list by its elements, a map by {key, value} pairs. Nothing is
// skipped, and any other value is logged. An action that reads an element as the wrong kind fails.
void Foreach(const Value& enumerable, const MsgAction& action);

}  // namespace AOTSafe
}  // namespace brenix
