// The vectors, rotations and colours that scripts make and change. Each is an object shared by reference; converting
// to or from the engine's value copies the fields.
#pragma once

#include <memory>

#include "engine/base/error.h"
#include "engine/base/maths.h"
#include "engine/base/object.h"

namespace brenix {

// Like its siblings below, it takes its fields from an engine value once and keeps no link to it;
// changes reach the engine only through a new conversion.
struct Vector2ForLua : Object {
  explicit Vector2ForLua(Vec2 v = Vec2(0)) : x(v.x), y(v.y) {}
  Vec2 ToVector2() const { return {x, y}; }
  float x, y;
};

struct Vector3ForLua : Object {
  explicit Vector3ForLua(Vec3 v = Vec3(0)) : x(v.x), y(v.y), z(v.z) {}
  Vec3 ToVector3() const { return {x, y, z}; }
  float x, y, z;
};

struct Vector4ForLua : Object {
  explicit Vector4ForLua(Vec4 v = Vec4(0)) : x(v.x), y(v.y), z(v.z), w(v.w) {}
  Vec4 ToVector4() const { return {x, y, z, w}; }
  float x, y, z, w;
};

struct QuaternionForLua : Object {
  // The default is all zeros, not the identity rotation, which would have w = 1.
  explicit QuaternionForLua(Quat q = Quat(0, 0, 0, 0)) : x(q.x), y(q.y), z(q.z), w(q.w) {}
  // Quat takes w first, unlike the order of the fields here.
  Quat ToQuaternion() const { return {w, x, y, z}; }
  float x, y, z, w;
};

struct ColorForLua : Object {
  explicit ColorForLua(Color color = Color::Clear()) : r(color.r), g(color.g), b(color.b), a(color.a) {}
  Color ToColor() const { return {r, g, b, a}; }
  float r, g, b, a;
};

struct Color32ForLua : Object {
  explicit Color32ForLua(Color32 color = {0, 0, 0, 0}) : r(color.r), g(color.g), b(color.b), a(color.a) {}
  Color32 ToColor32() const { return {r, g, b, a}; }
  uint8_t r, g, b, a;
};

// Holds its two colours as shared objects, so a change to one shows in each pair that holds it.
struct Color2ForLua : Object {
  // Leaves both colours null, and ToColor2 fails until both are set.
  Color2ForLua() = default;
  explicit Color2ForLua(const ColorPair& pair)
      : ca(std::make_shared<ColorForLua>(pair.ca)), cb(std::make_shared<ColorForLua>(pair.cb)) {}
  ColorPair ToColor2() const {
    if (!ca || !cb) Fail("both colours must be set");
    return {ca->ToColor(), cb->ToColor()};
  }
  std::shared_ptr<ColorForLua> ca, cb;
};

}  // namespace brenix
