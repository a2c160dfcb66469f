// JSON text to and from values. Malformed text, and nesting beyond kMaxJsonDepth, are errors to the caller.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/value.h"

namespace brenix {

inline constexpr size_t kMaxJsonDepth = 256;

// The two containers that scripts edit in place. They are shared by reference, which a Value's own are not.
class JsonContainer : public Object {
 public:
  ~JsonContainer() override;

  int Count() const { return static_cast<int>(values_.size()); }
  const ValueList& Values() const { return values_; }

 protected:
  ValueList values_;
};

class JsonList : public JsonContainer {
 public:
  void Add(Value value) { values_.push_back(std::move(value)); }
  void Set(int index, Value value) { values_.at(index) = std::move(value); }
  // Nothing for an index outside the list.
  Value Get(int index) const { return index >= 0 && index < Count() ? values_[index] : Value(); }
};

// Keeps its keys in the order they came.
class JsonMap : public JsonContainer {
 public:
  const std::vector<std::string>& Keys() const { return keys_; }
  // Nothing for an absent key.
  Value Get(const std::string& key) const;
  void Set(const std::string& key, Value value);

 private:
  std::vector<std::string> keys_;
  std::unordered_map<std::string, size_t> positions_;
};

// With plain lists and maps.
Value ParseJson(std::string_view text);
// With a JsonList for each array and a JsonMap for each object.
Value ParseEditableJson(std::string_view text);
// Takes both kinds of container and a script's tables; any other object is written by its fields and properties.
std::string FormatJson(const Value& value);

// Typed conversion. T is Value, or has `static T FromJsonValue(const Value&)` and `Value ToJsonValue() const`.
namespace jsonHelper::JsonUtil {

template <class T>
std::string ToJson(const T& obj) {
  if constexpr (requires { obj.ToJsonValue(); }) {
    return FormatJson(obj.ToJsonValue());
  } else {
    return FormatJson(obj);
  }
}

template <class T = Value>
T FromJson(std::string_view json) {
  if constexpr (std::same_as<T, Value>) {
    return ParseJson(json);
  } else {
    return T::FromJsonValue(ParseJson(json));
  }
}

}  // namespace jsonHelper::JsonUtil

// Untyped values, built and edited piece by piece.
namespace JsonUtil {

inline Value Deserialize(std::string_view jsonStr) { return ParseEditableJson(jsonStr); }
inline std::string Serialize(const Value& obj) { return FormatJson(obj); }

inline std::shared_ptr<JsonMap> createDictionary() { return std::make_shared<JsonMap>(); }
inline std::shared_ptr<JsonList> createList() { return std::make_shared<JsonList>(); }

inline Value getJsonValue(const JsonMap& jsonObj, const std::string& key) { return jsonObj.Get(key); }
inline void addToDictionary(JsonMap& jsonObj, const std::string& key, const Value& val) { jsonObj.Set(key, val); }
inline void addToList(JsonList& jsonObj, const Value& val) { jsonObj.Add(val); }
// Replaces an element other than the first. Any other index appends, 0 included: scripts rely on that.
void resetListVal(JsonList& jsonObj, const Value& val, int index);

}  // namespace JsonUtil
}  // namespace brenix
