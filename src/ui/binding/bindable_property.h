// A value that tells its listeners when it changes. Views keep their view-model in one, and scripts make their own.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/value.h"

namespace brenix {

class BindableProperty : public Object {
 public:
  using Listener = Delegate<void(BindableProperty* property, const Value& oldValue, const Value& newValue)>;

  // The type by name: "int", "long", "float", "bool", "string", "table", "function", "object" or a class. A value that
  // does not suit it is logged, and stored all the same.
  explicit BindableProperty(std::string valueType) : valueType_(std::move(valueType)) {}

  const std::string& ValueType() const { return valueType_; }
  const Value& Current() const { return value_; }
  void SetValue(const Value& value);
  // These tell the listeners even when nothing changes. Resetting to nothing keeps the value.
  void Reset(const Value& value);
  void Sync() { Reset({}); }

  // 0 unless the declared type is a value type.
  int GetInt() const;
  int64_t GetLong() const;
  float GetFloat() const;
  std::optional<std::string> GetString() const;
  // Nothing, and an error in the log, for any type but the declared one.
  Value GetValue(const std::string& askedType) const;
  std::string ToString() const;

  // A listener is kept once.
  void AddListener(Listener listner);
  void RemoveListener(const Listener& listner);

 private:
  void CheckType(const Value& value) const;
  double AsNumber() const;
  void ValueChanged(const Value& oldValue, const Value& newValue);

  std::string valueType_;
  Value value_;
  std::vector<Listener> listeners_;
};

}  // namespace brenix
