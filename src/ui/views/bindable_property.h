// A value with a declared type that tells its listeners of each change. Shared between native code and scripts.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/debuger.h"
#include "engine/base/value.h"

namespace brenix {

class BindableProperty : public Object {
 public:
  using Listener = Delegate<void(BindableProperty* property, const Value& oldValue, const Value& newValue)>;

  // A class that scripts know, or "int", "long", "float", "bool", "string", "table" or "object".
  explicit BindableProperty(std::string valueType) : valueType_(std::move(valueType)) {}

  const std::string& ValueType() const { return valueType_; }
  const Value& Get() const { return value_; }
  // A value of another type is logged, and stored all the same.
  void Set(Value value);
  // Tells the listeners even of an equal value. Nothing leaves the value as it is.
  void Reset(Value value);
  void Sync() { Reset({}); }

  // 0 without a value, and unless the declared type is a number or a flag.
  int GetInt() const;
  int64_t GetLong() const;
  float GetFloat() const { return static_cast<float>(Number()); }
  std::optional<std::string> GetString() const;
  std::string ToString() const { return value_.ToString(); }

  // Null, after a logged error, unless T is the declared type.
  template <NativeObject T>
  T* GetValue() const {
    const std::string asked = TypeNameOf(typeid(T));
    if (asked == valueType_) return value_.AsObject<T>();
    Debuger::LogFormat("类型不对!应该是{0},取的却是{1}", valueType_, asked, LogLevel::Error);
    return nullptr;
  }

  void AddListener(Listener listner);
  void RemoveListener(const Listener& listner) { std::erase(listeners_, listner); }
  // From every property that has ever had a listener.
  static void RemoveListenersWhere(const std::function<bool(const Listener&)>& isDone);

 private:
  double Number() const;
  void CheckType(const Value& value) const;
  void ValueChanged(Value oldValue, Value newValue);

  std::string valueType_;
  Value value_;
  std::vector<Listener> listeners_;
  bool listed_ = false;
};

}  // namespace brenix
