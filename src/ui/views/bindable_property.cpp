/*
 * Stores a value, compares it with the declared type and calls the listeners with the old and the
 * new value. A mismatch is only logged, so the numeric getters look at the declared type again and
 * answer 0 where it is neither a number nor a flag. A property enters one shared list with its
 * first listener, and RemoveListenersWhere() works through that list. Listeners and the isDone
 * test may run scripts, so the loops here allow for lists that change under them.
 */
#include "ui/views/bindable_property.h"

#include <algorithm>

#include "engine/base/application.h"
#include "engine/base/log.h"
#include "engine/base/maths.h"
#include "engine/base/strings.h"
#include "script/binding/class_registry.h"
#include "script/lua_state.h"

namespace brenix {
namespace {

using Kind = Value::Kind;

// The properties that have had listeners. The dead are swept out whenever the list has doubled since the last sweep.
struct ListenedProperties {
  std::vector<Handle<BindableProperty>> properties;
  size_t sweptSize = 0;
};
constexpr size_t kFewestToSweep = 64;

bool IsOneOf(const std::string& type, std::initializer_list<std::string_view> names) {
  // Only the part after the last dot counts, in lower case: "Engine.Vector3" is looked up as
  // "vector3". The names passed in must therefore be lower case.
  return std::ranges::count(names, ToLower(AfterLast(type, '.'))) > 0;
}

bool IsPlainType(const std::string& type) {
  return IsOneOf(type, {"int", "long", "float", "double", "bool", "integer", "number", "boolean"});
}

// Value types too, which scripts hand over as tables.
bool IsStructure(const std::string& type) {
  return IsOneOf(type, {"vector2", "vector3", "vector4", "quaternion", "color", "color32", "rect"});
}

bool IsOfClass(const Object& object, std::string_view name) {
  return std::ranges::any_of(LuaState::Current().Classes().Classes(), [&](const ClassInfo& info) {
    return info.name == name && info.isInstance && info.isInstance(object);
  });
}

// In the words that a declared type uses.
std::string TypeOf(const Value& value) {
  switch (value.GetKind()) {
    case Kind::Flag: return "bool";
    case Kind::Integer: return "int";
    case Kind::Float: return "float";
    case Kind::Text: return "string";
    case Kind::Object: return value.ToString();
    case Kind::Callback: return "function";
    // Nothing would end here too, but CheckType() lets it pass before asking for a name.
    default: return "table";
  }
}

bool Fits(const Value& value, const std::string& type) {
  if (IsOneOf(type, {"object"})) return true;
  // Numbers and flags are not told apart: an integer passes for "bool", and a flag for "float".
  if (value.IsNumber() || value.Is(Kind::Flag)) return IsPlainType(type) || IsStructure(type);
  if (value.Is(Kind::Text)) return IsOneOf(type, {"string"});
  if (!value.Is(Kind::Object)) return IsOneOf(type, {"table", "function"}) || IsStructure(type);
  // An empty reference fits whatever type is declared. A live one must be an instance of a class
  // registered under exactly that name, upper and lower case included.
  return !value.AsObjectRef().Get() || IsOfClass(*value.AsObjectRef().Get(), AfterLast(type, '.'));
}

}  // namespace

void BindableProperty::Set(Value value) {
  CheckType(value);
  // The new value is stored before the listeners are called, so Get() inside one already answers
  // it. With 3 stored, Set(3) is silent, while Reset(3) reports 3 and 3.
  if (value != value_) ValueChanged(std::exchange(value_, value), value);
}

void BindableProperty::Reset(Value value) {
  CheckType(value);
  // So Reset() cannot clear the value, while Set() with nothing can.
  if (value.IsNothing()) value = value_;
  ValueChanged(std::exchange(value_, value), value);
}

int BindableProperty::GetInt() const {
  if (!std::in_range<int>(GetLong())) Fail("{} is out of range", GetLong());
  return static_cast<int>(GetLong());
}

int64_t BindableProperty::GetLong() const {
  // An integer skips the double that Number() returns, which holds every whole number exactly only
  // up to 2^53.
  return value_.Is(Kind::Integer) && IsPlainType(valueType_) ? value_.AsInteger() : RoundToLong(Number());
}

std::optional<std::string> BindableProperty::GetString() const {
  return value_.Is(Kind::Text) ? std::optional(value_.AsText()) : std::nullopt;
}

void BindableProperty::AddListener(Listener listner) {
  if (!listner || std::ranges::count(listeners_, listner) > 0) return;
  listeners_.push_back(std::move(listner));
  if (std::exchange(listed_, true)) return;
  ListenedProperties& listened = Shared<ListenedProperties>();
  // The first sweep comes at 64 entries. If 40 survive it, the next comes at 80; if 10 do, at 64
  // again.
  if (listened.properties.size() >= std::max(2 * listened.sweptSize, kFewestToSweep)) {
    std::erase(listened.properties, nullptr);
    listened.sweptSize = listened.properties.size();
  }
  listened.properties.emplace_back(this);
}

void BindableProperty::RemoveListenersWhere(const std::function<bool(const Listener&)>& isDone) {
  // Walks a copy, since the test may run a script that adds a property to the list.
  for (const Handle<BindableProperty>& property : std::vector(Shared<ListenedProperties>().properties)) {
    // Asking about a script's function enters the interpreter, whose collector may free a property that only a script
    // held.
    const std::shared_ptr<const Object> kept = property ? property->weak_from_this().lock() : nullptr;
    if (!property) continue;
    std::vector<Listener>& listeners = property->listeners_;
    for (size_t i = 0; i < listeners.size();) {
      const Listener listener = listeners[i];
      if (isDone(listener)) {
        // By value and not by index, as the test may have shifted the entries. The index stays,
        // because the next listener has moved into this place.
        std::erase(listeners, listener);
      } else {
        ++i;
      }
    }
  }
}

double BindableProperty::Number() const {
  if (value_.IsNothing() || !IsPlainType(valueType_)) return 0;
  return value_.Is(Kind::Flag) ? value_.AsFlag() : value_.AsFloat();
}

void BindableProperty::CheckType(const Value& value) const {
  if (value.IsNothing() || Fits(value, valueType_)) return;
  Log::Error("赋值类型错误！将{0}类型的值赋给了{1}", TypeOf(value), valueType_);
}

// By value, since a listener may set the property again.
void BindableProperty::ValueChanged(Value oldValue, Value newValue) {
  // The size is read on every step, so a listener added during the round hears this change too.
  for (size_t i = 0; i < listeners_.size(); ++i) listeners_[i](this, oldValue, newValue);
}

}  // namespace brenix
