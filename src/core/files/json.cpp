/*
 * Converts JSON text to values and back. The parser sends Builder one event at a time; Builder
 * keeps a stack of the containers still open, and when one ends, turns its members into a single
 * value and adds that to the container around it, or makes it the result when there is none. The
 * editable flag chooses between JsonList and JsonMap objects and plain lists and maps. Writer goes
 * the other way, walking a value recursively and appending to one string. Both hold nesting to the
 * same limit.
 */
#include "core/files/json.h"

#include <nlohmann/json.hpp>

#include "engine/base/error.h"
#include "script/properties.h"

namespace brenix {
namespace {

using Json = nlohmann::json;

// The depth counts the containers around the new one, so the outermost has 0 and exactly
// kMaxJsonDepth levels are allowed. In Writer this is also what ends the walk through a container
// that holds itself.
void CheckDepth(size_t depth) {
  if (depth >= kMaxJsonDepth) Fail("The JSON is nested more than {} deep, or holds itself", kMaxJsonDepth);
}

// Takes the parser's events, under the names that it calls them by.
class Builder {
 public:
  explicit Builder(bool editable) : editable_(editable) {}

  Value Parse(std::string_view text) {
    // The returned flag can be ignored: malformed text ends in parse_error, and Fail does not
    // return.
    Json::sax_parse(text, this);
    return std::move(result_);
  }

  bool null() { return Add({}); }
  bool boolean(bool flag) { return Add(flag); }
  bool number_integer(int64_t number) { return Add(number); }
  bool number_unsigned(uint64_t number) {
    // The parser reports whole numbers without a minus sign as unsigned. 9223372036854775807 still
    // fits and stays an integer; 9223372036854775808 becomes a floating-point number, which may
    // round large values.
    return std::in_range<int64_t>(number) ? Add(number) : Add(static_cast<double>(number));
  }
  bool number_float(double number, const std::string&) { return Add(number); }
  bool string(std::string& text) { return Add(std::move(text)); }
  bool binary(Json::binary_t&) { return false; }
  bool start_array(size_t) { return Open(); }
  bool start_object(size_t) { return Open(); }
  bool key(std::string& name) {
    // A key arrives before its value, and each value then adds one entry, so keys[i] and values[i]
    // belong together once the object ends.
    open_.back().keys.push_back(std::move(name));
    return true;
  }

  bool end_array() {
    // Close has to come before Add, which would otherwise put the finished list into itself
    // instead of into its parent.
    ValueList values = Close().values;
    if (!editable_) return Add(std::move(values));
    const auto list = std::make_shared<JsonList>();
    for (Value& value : values) list->Add(std::move(value));
    return Add(list);
  }

  bool end_object() {
    auto [keys, values] = Close();
    if (editable_) {
      const auto map = std::make_shared<JsonMap>();
      for (size_t i = 0; i < keys.size(); ++i) map->Set(keys[i], std::move(values[i]));
      return Add(map);
    }
    ValueMap map;
    // Of duplicate keys the last wins, here as in JsonMap: {"a":1,"a":2} gives 2.
    for (size_t i = 0; i < keys.size(); ++i) map[std::move(keys[i])] = std::move(values[i]);
    return Add(std::move(map));
  }

  // The parser's own message quotes the text, which may be secret.
  bool parse_error(size_t position, const std::string&, const Json::exception&) {
    Fail("The JSON is malformed at byte {}", position);
  }

 private:
  struct Members {
    std::vector<std::string> keys;
    ValueList values;
  };

  bool Add(Value value) {
    (open_.empty() ? result_ : open_.back().values.emplace_back()) = std::move(value);
    return true;
  }

  bool Open() {
    CheckDepth(open_.size());
    open_.emplace_back();
    return true;
  }

  Members Close() {
    Members members = std::move(open_.back());
    open_.pop_back();
    return members;
  }

  const bool editable_;
  std::vector<Members> open_;
  Value result_;
};

// Good for one value, since Format moves the text out at the end.
class Writer {
 public:
  std::string Format(const Value& value) {
    Write(value, 0);
    return std::move(out_);
  }

 private:
  void Write(const Value& value, size_t depth) {
    switch (value.GetKind()) {
      case Value::Kind::Nothing: return WriteScalar(nullptr);
      case Value::Kind::Flag: return WriteScalar(value.AsFlag());
      case Value::Kind::Integer: return WriteScalar(value.AsInteger());
      // JSON has no form for infinities and NaN; the library writes them as null.
      case Value::Kind::Float: return WriteScalar(value.AsFloat());
      case Value::Kind::Text: return WriteScalar(value.AsText());
      case Value::Kind::List: return WriteArray(value.AsList(), depth);
      case Value::Kind::Map: return WriteMap(value.AsMap(), depth);
      case Value::Kind::Reference:
        // What has no contents to copy, such as a coroutine, stays a reference.
        if (const Value contents = value.Snapshot(); !contents.Is(Value::Kind::Reference))
          return Write(contents, depth);
        break;
      case Value::Kind::Object:
        // The two containers are written by their contents, other objects by their properties. The
        // depth is passed on unchanged, because the object is itself the level that the called
        // method opens.
        if (const auto* list = value.AsObject<JsonList>()) return WriteArray(list->Values(), depth);
        if (const auto* map = value.AsObject<JsonMap>()) return WriteObject(map->Keys(), map->Values(), depth);
        return WriteMap(PropertiesOf(value.AsObjectRef()), depth);
      case Value::Kind::Callback: break;
    }
    Fail("{} has no JSON form", value.ToString());
  }

  void WriteScalar(const Json& scalar) {
    constexpr int kNoIndent = -1;
    // Text beyond ASCII is written as it is, not as escapes. Bytes that are not valid UTF-8 become
    // the replacement character, where the library's default would throw.
    out_ += scalar.dump(kNoIndent, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
  }

  void WriteArray(const ValueList& values, size_t depth) {
    CheckDepth(depth);
    out_ += '[';
    for (size_t i = 0; i < values.size(); ++i) {
      if (i > 0) out_ += ',';
      Write(values[i], depth + 1);
    }
    out_ += ']';
  }

  void WriteObject(const std::vector<std::string>& keys, const ValueList& values, size_t depth) {
    CheckDepth(depth);
    out_ += '{';
    for (size_t i = 0; i < keys.size(); ++i) {
      if (i > 0) out_ += ',';
      // Keys go through the scalar path as well, which quotes and escapes them.
      WriteScalar(keys[i]);
      out_ += ':';
      Write(values[i], depth + 1);
    }
    out_ += '}';
  }

  void WriteMap(const ValueMap& map, size_t depth) {
    std::vector<std::string> keys;
    ValueList values;
    for (const auto& [key, value] : map) {
      keys.push_back(key);
      values.push_back(value);
    }
    WriteObject(keys, values, depth);
  }

  std::string out_;
};

}  // namespace

// A script can nest containers to any depth, so those that die with this one are taken apart without recursion.
JsonContainer::~JsonContainer() {
  // Each round takes one value off the end and moves the contents of a container that nobody else
  // holds into this list. For a list in a list in a list, the innermost is thus lifted out before
  // its parent dies, and the call stack stays flat however deep the nesting was.
  while (!values_.empty()) {
    const Value last = std::move(values_.back());
    values_.pop_back();
    auto* inner = last.AsObject<JsonContainer>();
    // A count of 1 is the reference in last. With more, someone else still uses the container, so
    // its contents have to stay.
    if (!inner || inner->weak_from_this().use_count() > 1) continue;
    // The exchange leaves the inner container empty, so its own destructor, run at the end of this
    // round, finds nothing to do.
    for (Value& value : std::exchange(inner->values_, {})) values_.push_back(std::move(value));
  }
}

Value JsonMap::Get(const std::string& key) const {
  const auto found = positions_.find(key);
  // An absent key and a key that was set to nothing look the same to the caller.
  return found == positions_.end() ? Value() : values_[found->second];
}

void JsonMap::Set(const std::string& key, Value value) {
  // The position recorded for a new key is the index its value is about to get. Setting a, b and a
  // again uses 0, 1 and 0: the key keeps its first place and only the value changes. The keys and
  // values must grow together, or the positions would no longer match.
  const auto [position, added] = positions_.try_emplace(key, values_.size());
  if (added) {
    keys_.push_back(key);
    values_.emplace_back();
  }
  values_[position->second] = std::move(value);
}

Value ParseJson(std::string_view text) { return Builder(/*editable=*/false).Parse(text); }
Value ParseEditableJson(std::string_view text) { return Builder(/*editable=*/true).Parse(text); }
std::string FormatJson(const Value& value) { return Writer().Format(value); }

void JsonUtil::resetListVal(JsonList& jsonObj, const Value& val, int index) {
  index >= 1 && index < jsonObj.Count() ? jsonObj.Set(index, val) : jsonObj.Add(val);
}

}  // namespace brenix
