/*
 * Converts between the forms that rotations, numbers and colours take. Rounding goes through
 * RoundTo, which has an answer for every double, and the colour bytes rely on it too. The two
 * Euler functions must keep to the same turning order, or a rotation would not survive the way
 * there and back.
 */
#include "engine/base/maths.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include <glm/gtc/quaternion.hpp>

namespace brenix {
namespace {

constexpr float kByteMax = 255;

template <class Integer>
Integer RoundTo(double value) {
  using Limits = std::numeric_limits<Integer>;
  if (std::isnan(value)) return 0;
  const double rounded = std::nearbyint(value);
  // The largest int64_t becomes 2^63 as a double, one more than the type holds, so equality must
  // be caught here: casting it would be undefined.
  if (rounded >= static_cast<double>(Limits::max())) return Limits::max();
  return rounded <= static_cast<double>(Limits::min()) ? Limits::min() : static_cast<Integer>(rounded);
}

// 0.5 gives 127.5, which rounds to the even 128. NaN passes through the clamp and ends as 0.
uint8_t ToByte(float fraction) { return static_cast<uint8_t>(RoundToInt(Clamp01(fraction) * kByteMax)); }

}  // namespace

Quat RotationFromEuler(Vec3 degrees) {
  const Vec3 angles = glm::radians(degrees);
  // The rightmost factor acts first.
  return glm::angleAxis(angles.y, Vec3(0, 1, 0)) * glm::angleAxis(angles.x, Vec3(1, 0, 0)) *
         glm::angleAxis(angles.z, Vec3(0, 0, 1));
}

Vec3 EulerFromRotation(Quat rotation) {
  constexpr float kPole = 0.999999f, kNoise = 1e-4f;
  const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
  // Rounding can push the sine just past 1, where asin would give NaN.
  const float pitchSine = std::clamp(-m[2][1], -1.0f, 1.0f);
  // Looking straight up or down, y and z turn about the same axis.
  Vec3 angles =
      glm::degrees(std::abs(pitchSine) < kPole
                       ? Vec3(std::asin(pitchSine), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1]))
                       : Vec3(std::asin(pitchSine), std::atan2(-m[0][2], m[0][0]), 0));
  for (int axis = 0; axis < 3; ++axis) {
    // Brings -90 to 270, but takes a tiny negative such as -0.00001 as noise, which would
    // otherwise show as nearly 360.
    angles[axis] = angles[axis] < -kNoise ? angles[axis] + kFullTurn : std::abs(angles[axis]);
  }
  return angles;
}

bool Approximately(float a, float b) {
  constexpr float kRelativeError = 1e-6f;
  // The last term keeps a small tolerance, 1e-12, when both numbers are near 0.
  return std::abs(a - b) <= kRelativeError * std::max({std::abs(a), std::abs(b), kRelativeError});
}

int RoundToInt(double value) { return RoundTo<int>(value); }
int64_t RoundToLong(double value) { return RoundTo<int64_t>(value); }

std::optional<Color> Color::Parse(std::string_view text) {
  if (!text.starts_with('#')) return std::nullopt;
  text.remove_prefix(1);
  // Lengths that fit neither form fail the next check: 5 characters count as two-digit channels,
  // which need 6 or 8.
  const size_t digits = text.size() <= 4 ? 1 : 2;
  if (text.size() != 3 * digits && text.size() != 4 * digits) return std::nullopt;
  std::array<float, 4> channels{1, 1, 1, 1};
  for (size_t i = 0; i * digits < text.size(); ++i) {
    const char* first = text.data() + i * digits;
    unsigned value = 0;
    if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
    // Doubles a single digit, so "#f80" reads as "#ff8800": 8 * 0x11 = 0x88. Alpha stays 1 when
    // the text has none.
    channels[i] = static_cast<float>(digits == 1 ? value * 0x11 : value) / kByteMax;
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

Color32 Color32::From(const Color& color) {
  return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Color Color32::ToColor() const { return {r / kByteMax, g / kByteMax, b / kByteMax, a / kByteMax}; }

}  // namespace brenix
