/*
 * Registers seven small value types with Lua: vectors, a quaternion, colors and a color pair.
 * ValueType does the shared work: it names the class after its C++ type, adds the creators and
 * hands back the binding, so that BindValueTypes can chain on the conversion to the engine type
 * and the fields.
 */
#include "script/value_types.h"

#include "bindings/areas.h"

namespace brenix {
namespace {

// Each way to make a T is offered under its creator's name and by calling the class.
template <class T, class EngineValue, class... FromNumbers>
Class<T> ValueType(const LuaTable& library, FromNumbers... fromNumbers) {
  const std::string name = TypeNameOf(typeid(T));
  Class<T> binding(library, name.c_str());
  // Runs twice so that both names get the same overloads. For ColorForLua these are no argument, a
  // Color, three numbers and four numbers. An empty fromNumbers pack is allowed, since a comma
  // fold over nothing does nothing.
  for (const std::string& creator : {"Create" + name, std::string("__call")}) {
    binding.Static(creator.c_str(), [] { return T(); }).Static(creator.c_str(), [](EngineValue value) {
      return T(value);
    });
    (binding.Static(creator.c_str(), fromNumbers), ...);
  }
  return binding;
}

}  // namespace

void BindValueTypes(const LuaTable& library) {
  ValueType<Vector2ForLua, Vec2>(library, [](float x, float y) { return Vector2ForLua(Vec2(x, y)); })
      .Method<&Vector2ForLua::ToVector2>("ToVector2")
      .Field<&Vector2ForLua::x>("x")
      .Field<&Vector2ForLua::y>("y");

  ValueType<Vector3ForLua, Vec3>(library, [](float x, float y, float z) { return Vector3ForLua(Vec3(x, y, z)); })
      .Method<&Vector3ForLua::ToVector3>("ToVector3")
      .Field<&Vector3ForLua::x>("x")
      .Field<&Vector3ForLua::y>("y")
      .Field<&Vector3ForLua::z>("z");

  ValueType<Vector4ForLua, Vec4>(library,
                                 [](float x, float y, float z, float w) { return Vector4ForLua(Vec4(x, y, z, w)); })
      .Method<&Vector4ForLua::ToVector4>("ToVector4")
      .Field<&Vector4ForLua::x>("x")
      .Field<&Vector4ForLua::y>("y")
      .Field<&Vector4ForLua::z>("z")
      .Field<&Vector4ForLua::w>("w");

  // Scripts pass x, y, z, w, but Quat takes w first: 0, 0, 0, 1 from Lua becomes Quat(1, 0, 0, 0),
  // the identity. Passing the numbers straight through would give another rotation.
  ValueType<QuaternionForLua, Quat>(
      library, [](float x, float y, float z, float w) { return QuaternionForLua(Quat(w, x, y, z)); })
      .Method<&QuaternionForLua::ToQuaternion>("ToQuaternion")
      .Field<&QuaternionForLua::x>("x")
      .Field<&QuaternionForLua::y>("y")
      .Field<&QuaternionForLua::z>("z")
      .Field<&QuaternionForLua::w>("w");

  // The three-number form leaves the fourth channel to Color's own default.
  ValueType<ColorForLua, Color>(
      library, [](float r, float g, float b) { return ColorForLua(Color{r, g, b}); },
      [](float r, float g, float b, float a) { return ColorForLua(Color{r, g, b, a}); })
      .Method<&ColorForLua::ToColor>("ToColor")
      .Field<&ColorForLua::r>("r")
      .Field<&ColorForLua::g>("g")
      .Field<&ColorForLua::b>("b")
      .Field<&ColorForLua::a>("a");

  // Channels are whole bytes from 0 to 255 here, not floats as in ColorForLua.
  ValueType<Color32ForLua, Color32>(
      library, [](uint8_t r, uint8_t g, uint8_t b) { return Color32ForLua(Color32{r, g, b}); },
      [](uint8_t r, uint8_t g, uint8_t b, uint8_t a) { return Color32ForLua(Color32{r, g, b, a}); })
      .Method<&Color32ForLua::ToColor32>("ToColor32")
      .Field<&Color32ForLua::r>("r")
      .Field<&Color32ForLua::g>("g")
      .Field<&Color32ForLua::b>("b")
      .Field<&Color32ForLua::a>("a");

  // Passes no number creators, so a script starts from an empty value or from a ColorPair.
  ValueType<Color2ForLua, ColorPair>(library)
      .Method<&Color2ForLua::ToColor2>("ToColor2")
      .Field<&Color2ForLua::ca>("ca")
      .Field<&Color2ForLua::cb>("cb");
}

}  // namespace brenix
