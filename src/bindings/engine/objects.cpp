// The roots of the class tree, and the engine's small static services.
#include "bindings/areas.h"
#include "engine/base/log.h"
#include "engine/base/random.h"

namespace brenix {
namespace {

// Leaves the object in place until the frame ends, so code still running in this frame can finish
// with it. Null is ignored, so a script may pass an object that is already gone.
void Destroy(EngineObject* object) {
  if (object) object->DestroyAtFrameEnd();
}

// Takes effect within the call, unlike Destroy, so the caller must not use the object afterwards.
// Null is ignored here too.
void DestroyNow(EngineObject* object) {
  if (object) object->DestroyNow();
}

// The level is fixed at compile time, which leaves a function of one argument for each level.
// Taking a Value lets scripts log things other than strings, since ToString does the conversion.
template <Log::Level Level>
void WriteLine(const Value& message) {
  Log::Write(Level, message.ToString());
}

// std::invoke accepts both member functions, such as Clock::Time, and data members, such as
// Clock::fixedStep, so one template reads either. The plain `auto` return type yields a copy,
// never a reference into the clock.
template <auto Read>
auto FromClock() {
  return std::invoke(Read, GetClock());
}

}  // namespace

void BindObjects(const LuaTable& engine) {
  Class<Object, Object>(engine, "NativeObject").Method<&Object::TypeName>("TypeName");

  // IsAlive only tests for null, so its answer depends on a destroyed object reaching it as a null
  // pointer.
  Class<EngineObject>(engine, "Object")
      .Static("IsAlive", [](const Object* object) { return object != nullptr; })
      .Static<&Destroy>("Destroy")
      .Static<&DestroyNow>("DestroyNow")
      .Property<&EngineObject::Name, &EngineObject::SetName>("name");

  Class<Asset, EngineObject>(engine, "Asset");

  // Invoke is registered twice, the second time as `__call`, so a script can write event(...) in
  // place of event:Invoke(...).
  Class<ScriptEvent>(engine, "Event")
      .Method<&ScriptEvent::AddListener>("AddListener")
      .Method<&ScriptEvent::RemoveListener>("RemoveListener")
      .Method<&ScriptEvent::RemoveAllListeners>("RemoveAllListeners")
      .Method<&ScriptEvent::Invoke>("Invoke")
      .Method<&ScriptEvent::Invoke>("__call");

  // The clock is fetched at each read or write. timeScale goes through SetTimeScale, so the clock
  // can act on the change, whereas fixedStep and targetFrameRate are written straight to its
  // fields.
  Toolbox(engine, "Time")
      .StaticProperty<&FromClock<&Clock::RealTime>>("realTime")
      .StaticProperty<&FromClock<&Clock::Time>>("time")
      .StaticProperty<&FromClock<&Clock::UnscaledTime>>("unscaledTime")
      .StaticProperty<&FromClock<&Clock::DeltaTime>>("deltaTime")
      .StaticProperty<&FromClock<&Clock::UnscaledDeltaTime>>("unscaledDeltaTime")
      .StaticProperty<&FromClock<&Clock::FrameCount>>("frameCount")
      .StaticProperty("timeScale", FromClock<&Clock::TimeScale>, [](float scale) { GetClock().SetTimeScale(scale); })
      .StaticProperty("fixedStep", FromClock<&Clock::fixedStep>, [](float step) { GetClock().fixedStep = step; })
      .StaticProperty("targetFrameRate", FromClock<&Clock::targetFrameRate>,
                      [](int rate) { GetClock().targetFrameRate = rate; });

  Toolbox(engine, "Log")
      .Static<&WriteLine<Log::Level::Info>>("Info")
      .Static<&WriteLine<Log::Level::Warning>>("Warning")
      .Static<&WriteLine<Log::Level::Error>>("Error");

  // What Lua's own library lacks.
  Toolbox(engine, "Maths")
      .Static("Clamp", [](double value, double min, double max) { return value < min ? min : std::min(value, max); })
      .Static<&Clamp01>("Clamp01")
      .Static("Lerp", [](float from, float to, float fraction) { return Lerp(from, to, Clamp01(fraction)); })
      .Static<&Approximately>("Approximately")
      .Static<&RoundToLong>("Round")
      .Static<&RotationFromEuler>("RotationFromEuler");

  // The lambdas' parameter types settle which Random::Range is called, float or int.
  Toolbox(engine, "Random")
      .Static<&Random::Seed>("Seed")
      .Static<&Random::Fraction>("Fraction")
      // The float form comes first so that it wins the tie over `Range(0, 1.0)`.
      .Static("Range", [](float min, float max) { return Random::Range(min, max); })
      .Static("Range", [](int min, int max) { return Random::Range(min, max); });

  // `__call` makes the table itself a constructor: Color(1, 0, 0) gives opaque red, because a
  // missing alpha becomes 1. Lerp limits its fraction to 0 through 1, so 1.5 counts as 1 and never
  // overshoots `to`.
  Toolbox(engine, "Color")
      .Static("__call", [](float r, float g, float b, std::optional<float> a) { return Color{r, g, b, a.value_or(1)}; })
      .Static<&Color::Parse>("Parse")
      .Static("Lerp", [](Color from, Color to, float fraction) { return Lerp(from, to, Clamp01(fraction)); })
      .StaticProperty<&Color::White>("white")
      .StaticProperty<&Color::Black>("black")
      .StaticProperty<&Color::Clear>("clear");
}

}  // namespace brenix
