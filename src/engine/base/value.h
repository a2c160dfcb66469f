// A value of any kind: what messages carry, what templates store and what scripts pass as an untyped object.
#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/delegate.h"
#include "engine/base/object.h"

namespace brenix {

class Value;
using ValueList = std::vector<Value>;
using ValueMap = std::map<std::string, Value, std::less<>>;
using ValueCallback = Delegate<Value(const ValueList&)>;

// Something that lives outside the engine, such as a script's table or function, and goes back there unchanged.
class Reference {
 public:
  virtual ~Reference() = default;
  virtual const void* Identity() const = 0;
  // Its contents now, as lists, maps and callbacks all the way down. Fails on a cycle.
  virtual Value Snapshot() const = 0;
};

class Value {
 public:
  enum class Kind { Nothing, Flag, Integer, Float, Text, List, Map, Object, Callback, Reference };

  Value() = default;
  Value(std::nullptr_t) {}
  template <std::same_as<bool> T>
  Value(T flag) : data_(flag) {}
  template <std::integral T>
    requires(!std::same_as<T, bool>)
  Value(T number) : data_(static_cast<int64_t>(number)) {}
  template <std::floating_point T>
  Value(T number) : data_(static_cast<double>(number)) {}
  Value(const char* text);
  Value(std::string_view text);
  Value(std::string text);
  // Mind that `ValueList{list}` copies a list instead of nesting it.
  Value(ValueList list);
  Value(ValueMap map);
  Value(ObjectRef object);
  template <NativeObject T>
  Value(T* object) : Value(ObjectRef(object)) {}
  template <NativeObject T>
  Value(const std::shared_ptr<T>& object) : Value(object.get()) {}
  template <NativeObject T>
  Value(const Handle<T>& object) : Value(ObjectRef(Handle<Object>(object))) {}
  explicit Value(ValueCallback callback);
  explicit Value(std::shared_ptr<const Reference> reference);

  Value(const Value& other);
  Value(Value&& other) noexcept;
  Value& operator=(const Value& other);
  Value& operator=(Value&& other) noexcept;
  ~Value();

  Kind GetKind() const { return static_cast<Kind>(data_.index()); }
  bool Is(Kind kind) const { return GetKind() == kind; }
  bool IsNothing() const { return Is(Kind::Nothing); }
  bool IsNumber() const { return Is(Kind::Integer) || Is(Kind::Float); }
  std::string_view KindName() const;

  // Each fails on a value of another kind, except that an integer reads as a float and a whole float as an integer.
  bool AsFlag() const;
  int64_t AsInteger() const;
  double AsFloat() const;
  const std::string& AsText() const;
  const ValueList& AsList() const;
  const ValueMap& AsMap() const;
  const ObjectRef& AsObjectRef() const;
  const ValueCallback& AsCallback() const;
  const Reference& AsReference() const;

  // Null unless this holds a live T.
  template <class T>
  T* AsObject() const {
    return Is(Kind::Object) ? dynamic_cast<T*>(AsObjectRef().Get()) : nullptr;
  }

  // This value with every reference in it replaced by its contents, for native code that reads a script's table.
  Value Snapshot() const;

  std::string ToString() const;

  // Numbers and texts by value; lists and maps by their elements; the rest by identity.
  bool operator==(const Value& other) const;

 private:
  template <Kind Wanted>
  const auto& Require() const;

  std::variant<std::monostate, bool, int64_t, double, std::string, std::shared_ptr<const ValueList>,
               std::shared_ptr<const ValueMap>, ObjectRef, ValueCallback, std::shared_ptr<const Reference>>
      data_;
};

}  // namespace brenix
