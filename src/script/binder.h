// Offers native classes to scripts. A binding is a list:
//
//   Class<Slider, Selectable>(engine, "Slider")
//       .Property<&Slider::Value, &Slider::SetValue>("value")
//       .Field<&Slider::onValueChanged>("onValueChanged")
//       .Method("Fill", [](Slider& slider) { slider.SetValue(1); });
//
// Wherever a member function is wanted, a function or a lambda without captures that takes the object first does as
// well. A name given twice is overloaded. binding/conversions.h tells how each type of parameter and result crosses.
#pragma once

#include <cstring>
#include <string>

#include "engine/base/application.h"
#include "engine/base/enum_names.h"
#include "script/binding/class_registry.h"
#include "script/binding/script_event.h"
#include "script/lua_table.h"

namespace brenix {

// Instantiated for each signature instead of each function, which keeps long bindings quick to compile.
template <class Function, class R, class... Args>
Overload EraseSignature(Function function) {
  static constexpr std::array<Overload::Rater, sizeof...(Args)> kParameters{LuaOf<Args>::Rate...};
  const auto call = [](lua_State* lua, const void* stored) {
    return CallWithStack<R, Args...>(lua, *static_cast<const Function*>(stored), std::index_sequence_for<Args...>());
  };
  Overload overload{call, kParameters};
  std::memcpy(overload.function.data(), static_cast<const void*>(&function), sizeof function);
  return overload;
}

template <class R, class... Args>
Overload MakeOverload(R (*function)(Args...)) {
  return EraseSignature<decltype(function), R, Args...>(function);
}

template <class R, class C, class... Args>
Overload MakeOverload(R (C::*method)(Args...)) {
  return EraseSignature<decltype(method), R, C&, Args...>(method);
}

template <class R, class C, class... Args>
Overload MakeOverload(R (C::*method)(Args...) const) {
  return EraseSignature<decltype(method), R, C&, Args...>(method);
}

template <class Lambda>
  requires std::is_class_v<Lambda>
Overload MakeOverload(Lambda lambda) {
  return MakeOverload(+lambda);
}

// A class of static members only, and the static side of any other. Naming an existing one adds to it.
template <class Self>
class StaticBinding {
 public:
  template <auto Function>
  Self& Static(const char* name) {
    return Static(name, Function);
  }
  template <class Function>
  Self& Static(const char* name, Function function) {
    info_.Declare(name, true).overloads.push_back(MakeOverload(function));
    return static_cast<Self&>(*this);
  }

  template <auto Getter, auto... Setter>
  Self& StaticProperty(const char* name) {
    return StaticProperty(name, Getter, Setter...);
  }
  template <class Getter, class... Setter>
  Self& StaticProperty(const char* name, Getter getter, Setter... setter) {
    return Accessors(name, true, getter, setter...);
  }

  // A static property that is a field of a Shared<T>().
  template <auto Pointer>
  Self& SharedField(const char* name) {
    return [&]<class Holder, class F>(F Holder::*) -> Self& {
      using Access = FieldAccess<F>;
      return StaticProperty(
          name, []() -> decltype(auto) { return Access::Read(nullptr, Shared<Holder>().*Pointer); },
          [](typename Access::Assigned value) { Shared<Holder>().*Pointer = std::move(value); });
    }(Pointer);
  }

  template <class T>
  Self& Constant(const char* name, const T& value) {
    table_.Set(name, value);
    return static_cast<Self&>(*this);
  }

 private:
  friend Self;
  StaticBinding(ClassInfo& info, LuaTable table) : info_(info), table_(std::move(table)) {}

  template <class Getter, class... Setter>
  Self& Accessors(const char* name, bool isStatic, Getter getter, Setter... setter) {
    Member& member = info_.Declare(name, isStatic);
    member.getter = MakeOverload(getter);
    ((member.setter = MakeOverload(setter)), ...);
    return static_cast<Self&>(*this);
  }

  ClassInfo& info_;
  LuaTable table_;
};

ClassRegistry& RegistryOf(const LuaTable& scope);
// The class's table in `scope`, made when it is not there yet. A name "Outer.Inner" is that of a class nested in the
// class Outer, which is declared first.
LuaTable PublishClass(const LuaTable& scope, ClassInfo& info, const char* name);

class Toolbox : public StaticBinding<Toolbox> {
 public:
  Toolbox(const LuaTable& scope, const char* name) : Toolbox(scope, RegistryOf(scope).Toolbox(name), name) {}

 private:
  Toolbox(const LuaTable& scope, ClassInfo& info, const char* name)
      : StaticBinding(info, PublishClass(scope, info, name)) {}
};

template <class T, class Base = Object>
class Class : public StaticBinding<Class<T, Base>> {
 public:
  Class(const LuaTable& scope, const char* name) : Class(scope) {
    this->table_ = PublishClass(scope, this->info_, name);
    this->info_.isInstance = [](const Object& object) { return dynamic_cast<const T*>(&object) != nullptr; };
    if constexpr (!std::same_as<T, Base>) this->info_.base = &RegistryOf(scope).Named(typeid(Base));
  }
  // Adds members to a class that is declared elsewhere.
  explicit Class(const LuaTable& scope) : StaticBinding<Class>(RegistryOf(scope).Named(typeid(T)), {}) {}

  // Calling the class: one of T's constructors, or a function that answers the new object.
  template <class... Args>
  Class& Constructor() {
    return this->Static("__call", [](Args... args) { return std::make_shared<T>(std::forward<Args>(args)...); });
  }
  template <auto Function>
  Class& Factory() {
    return this->Static("__call", Function);
  }

  template <auto Function>
  Class& Method(const char* name) {
    return Method(name, Function);
  }
  template <class Function>
  Class& Method(const char* name, Function function) {
    this->info_.Declare(name, false).overloads.push_back(MakeOverload(function));
    return *this;
  }

  template <auto Getter, auto... Setter>
  Class& Property(const char* name) {
    return Property(name, Getter, Setter...);
  }
  template <class Getter, class... Setter>
  Class& Property(const char* name, Getter getter, Setter... setter) {
    return this->Accessors(name, false, getter, setter...);
  }

  // Assigning to an Event replaces its listeners.
  template <auto Pointer>
  Class& Field(const char* name) {
    using F = std::remove_reference_t<decltype(std::declval<T&>().*Pointer)>;
    using Access = FieldAccess<std::remove_const_t<F>>;
    Property(name, [](T& self) -> decltype(auto) { return Access::Read(&self, self.*Pointer); });
    if constexpr (!std::is_const_v<F>) {
      this->info_.Declare(name, false).setter =
          MakeOverload([](T& self, typename Access::Assigned value) { self.*Pointer = std::move(value); });
    }
    return *this;
  }

  // `object[key]` for a key that names no member, `#object`, and the table that `pairs(object)` walks.
  template <auto Getter, auto... Setter>
  Class& Index() {
    (Method("__newindex", Setter), ...);
    return Method("__index", Getter);
  }
  template <auto Function>
  Class& Length() {
    return Method("__len", Function);
  }
  template <auto Function>
  Class& Pairs() {
    return Method("__pairs", Function);
  }
};

template <class T>
Class<T> Extend(const LuaTable& scope) {
  return Class<T>(scope);
}

Toolbox PublishEnum(const LuaTable& scope, const char* name, const std::vector<EnumName>& values);

// A table of integers. Values that EnumNames does not reach can be added with Constant.
template <class E>
Toolbox Enum(const LuaTable& scope, const char* name) {
  return PublishEnum(scope, name, EnumNames<E>());
}

}  // namespace brenix
