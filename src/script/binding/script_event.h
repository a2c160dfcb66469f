// An Event as a script sees it: `button.onClick:AddListener(f)`, or `button.onClick(sender)` to raise it.
#pragma once

#include "script/binding/conversions.h"

namespace brenix {

// An argument that is left on the stack, because its type is only known further in.
struct StackSlot {
  lua_State* lua;
  int index;
};

template <>
struct Lua<StackSlot> {
  static Fit Rate(lua_State*, int) { return Fit::Loose; }
  static StackSlot Get(lua_State* lua, int index) { return {lua, index}; }
};

class ScriptEvent : public Object {
 public:
  virtual void AddListener(StackSlot listener) = 0;
  virtual void RemoveListener(StackSlot listener) = 0;
  virtual void RemoveAllListeners() = 0;
  virtual void Invoke(StackSlot firstArgument) = 0;
};

template <class... Args>
class ScriptEventOf final : public ScriptEvent {
 public:
  ScriptEventOf(Object* owner, Event<Args...>& event) : owner_(owner), event_(event) {}

  void AddListener(StackSlot listener) override { Get().AddListener(ToListener(listener)); }
  void RemoveListener(StackSlot listener) override { Get().RemoveListener(ToListener(listener)); }
  void RemoveAllListeners() override { Get().RemoveAllListeners(); }
  void Invoke(StackSlot first) override {
    [&]<size_t... Offsets>(std::index_sequence<Offsets...>) {
      Get()(GetArgument<std::decay_t<Args>>(first.lua, first.index + Offsets)...);
    }(std::index_sequence_for<Args...>());
  }

 private:
  static auto ToListener(StackSlot slot) { return GetArgument<Delegate<void(Args...)>>(slot.lua, slot.index); }

  Event<Args...>& Get() const {
    if (owner_.Identity() && !owner_.Get()) Fail("the event's object is destroyed");
    return event_;
  }

  // None for an event that lives as long as the application.
  ObjectRef owner_;
  Event<Args...>& event_;
};

// How a field is shown to a script, and what can be assigned to it.
template <class T>
struct FieldAccess {
  using Assigned = T;
  // The field outlives the call.
  static const T& Read(Object*, const T& field) { return field; }  // NOLINT(bugprone-return-const-ref-from-parameter)
};

template <class... Args>
struct FieldAccess<Event<Args...>> {
  using Assigned = Delegate<void(Args...)>;
  static std::shared_ptr<ScriptEvent> Read(Object* owner, Event<Args...>& event) {
    return std::make_shared<ScriptEventOf<Args...>>(owner, event);
  }
};

}  // namespace brenix
