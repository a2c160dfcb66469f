// Vectors, rotations, colours and rectangles. Angles are in degrees, and y is up.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace brenix {

// These start uninitialised unless given braces: `Vec2 size{};`.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Quat kNoRotation{1, 0, 0, 0};
inline constexpr float kFullTurn = 360;

// Turns about z, then x, then y. Angles come back between 0 and 360.
Quat RotationFromEuler(Vec3 degrees);
Vec3 EulerFromRotation(Quat rotation);

inline float Clamp01(float value) { return value < 0 ? 0 : value > 1 ? 1 : value; }

template <class T>
T Lerp(const T& from, const T& to, float fraction) {
  return from + (to - from) * fraction;
}

// Equal but for the error that float arithmetic gathers.
bool Approximately(float a, float b);

// To the nearest whole number, halves to even; beyond the integer's range, its nearest end; 0 for what is no number.
int RoundToInt(double value);
int64_t RoundToLong(double value);

struct Color {
  float r = 0, g = 0, b = 0, a = 1;

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }

  // "#rgb", "#rgba", "#rrggbb" or "#rrggbbaa".
  static std::optional<Color> Parse(std::string_view text);

  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
  bool operator==(const Color&) const = default;
};

struct Color32 {
  uint8_t r = 0, g = 0, b = 0, a = 255;

  static Color32 From(const Color& color);
  Color ToColor() const;
  bool operator==(const Color32&) const = default;
};

struct ColorPair {
  Color ca, cb;
  bool operator==(const ColorPair&) const = default;
};

// x and y are the lower left corner.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  static Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  Vec2 Size() const { return {width, height}; }
  Vec2 Center() const { return {x + width / 2, y + height / 2}; }
  bool Contains(Vec2 point) const {
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
  }
  bool operator==(const Rect&) const = default;
};

}  // namespace brenix
