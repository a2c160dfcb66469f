// The Lua side of a native object: an environment whose "self" is the object, the file that ran in it, and the hooks
// that the file defined. The object owns it, and releases it by assigning `{}`. Copies share the environment.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/log.h"
#include "script/lua_table.h"

namespace brenix {

class ScriptEnvironment {
 public:
  // No environment, so no hooks.
  ScriptEnvironment() = default;
  // With null, the environment has no "self".
  explicit ScriptEnvironment(Object* self);
  explicit ScriptEnvironment(Object& self) : ScriptEnvironment(&self) {}

  // False when there is no such file. An error in the file reaches the caller.
  bool Run(const std::string& fileName, const std::string& chunkName);
  // Runs the file that a scene object's name stands for, without a suffix such as " (2)", and then its "DoInit".
  void RunFileOf(const std::string& objectName);
  bool HasScript() const { return hasScript_ && *hasScript_; }

  // Looked up now. Empty unless the file ran and that name holds a function.
  template <class Signature>
  auto Hook(std::string_view name) const {
    using Callback = std::conditional_t<std::is_function_v<Signature>, Delegate<Signature>, Signature>;
    return HasHook(name) ? table_.Get<Callback>(name) : Callback();
  }

  // Without such a hook, does nothing and answers the default. An error in it reaches the caller.
  template <class R = void, class... Args>
  R Call(std::string_view name, const Args&... args) const {
    return Hook<R(const Args&...)>(name)(args...);
  }

  // For a hook whose failure must not leave its caller half way: an error in it is logged, and answers the default.
  template <class R = void, class... Args>
  R CallLogged(std::string_view name, const Args&... args) const {
    if constexpr (std::is_void_v<R>) {
      RunLogged([&] { Call(name, args...); });
    } else {
      R result{};
      RunLogged([&] { result = Call<R>(name, args...); });
      return result;
    }
  }

  bool HasHook(std::string_view name) const;

  // Whether a callback is a function of the file that ran here. Such a function keeps the environment, and with it the
  // object, from ever being collected while native code holds it.
  template <class R, class... Args>
  bool Defines(const Delegate<R(Args...)>& callback) const {
    const auto* function = callback.template As<LuaFunction<R, Args...>>();
    return function && function->function->ClosesOver(table_.Identity());
  }

 private:
  LuaTable table_;
  std::shared_ptr<bool> hasScript_;
};

}  // namespace brenix
