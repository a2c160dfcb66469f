// The members that every manager has, to which its binding adds its own.
#pragma once

#include "core/singleton.h"
#include "script/binder.h"

namespace brenix {

template <class T>
auto Singleton(const LuaTable& library) {
  constexpr bool kIsBehaviour = std::derived_from<T, Behaviour>;
  Class<T, std::conditional_t<kIsBehaviour, Behaviour, Object>> binding(library, TypeNameOf(typeid(T)).c_str());
  binding.StaticProperty("instance", &T::instance).Method("Clear", [](T& manager) { manager.Clear(); });
  if constexpr (!kIsBehaviour) binding.Static("Init", &SingletonScriptable<T>::Init);
  return binding;
}

}  // namespace brenix
