/*
 * Holds one of ten kinds in a variant whose index is the kind. Lists and maps sit behind shared
 * pointers to const, so copying a value shares them and nobody can change them through a copy.
 * Typed reads go through Require, which fails with both kinds' names, while Snapshot, ToString and
 * equality walk nested lists and maps by recursion.
 */
#include "engine/base/value.h"

#include <array>
#include <cmath>

#include "engine/base/error.h"
#include "engine/base/strings.h"

namespace brenix {
namespace {

// Indexed by the variant's index, so the order must match both Kind and the variant's
// alternatives.
constexpr std::array<std::string_view, 10> kKindNames = {"nothing",    "a flag",     "an integer", "a number",
                                                         "a text",     "a list",     "a map",      "an object",
                                                         "a callback", "a reference"};

// The range keeps the cast to int64_t defined: 2^63 itself does not fit, but -2^63 does. Infinity
// passes the floor test and is stopped by the range; NaN equals nothing and fails at once.
bool IsWhole(double number) { return number == std::floor(number) && number >= -0x1p63 && number < 0x1p63; }

}  // namespace

Value::Value(const char* text) : data_(std::string(text)) {}
Value::Value(std::string_view text) : data_(std::string(text)) {}
Value::Value(std::string text) : data_(std::move(text)) {}
Value::Value(ValueList list) : data_(std::make_shared<const ValueList>(std::move(list))) {}
Value::Value(ValueMap map) : data_(std::make_shared<const ValueMap>(std::move(map))) {}

// An empty reference leaves the value as nothing, so a null object and a null value are of the
// same kind. Callbacks and references below do likewise.
Value::Value(ObjectRef object) {
  if (object.Identity()) data_ = std::move(object);
}

Value::Value(ValueCallback callback) {
  if (callback) data_ = std::move(callback);
}

Value::Value(std::shared_ptr<const Reference> reference) {
  if (reference) data_ = std::move(reference);
}

Value::Value(const Value& other) = default;
// A plain move of the variant would leave the source with its old kind and a hollow content, such
// as a null list pointer that AsList would dereference. The exchange makes it nothing.
Value::Value(Value&& other) noexcept : data_(std::exchange(other.data_, {})) {}
Value::~Value() = default;

// Through a copy, since `other` may be an element of this value.
Value& Value::operator=(const Value& other) { return *this = Value(other); }

Value& Value::operator=(Value&& other) noexcept {
  // The new content is taken out before the old is released, so this also works when a value is
  // moved onto itself.
  data_ = std::exchange(other.data_, {});
  return *this;
}

std::string_view Value::KindName() const { return kKindNames[data_.index()]; }

template <Value::Kind Wanted>
const auto& Value::Require() const {
  constexpr auto kIndex = static_cast<size_t>(Wanted);
  if (!Is(Wanted)) Fail("expected {}, found {}", kKindNames[kIndex], KindName());
  return std::get<kIndex>(data_);
}

bool Value::AsFlag() const { return Require<Kind::Flag>(); }
const std::string& Value::AsText() const { return Require<Kind::Text>(); }
const ValueList& Value::AsList() const { return *Require<Kind::List>(); }
const ValueMap& Value::AsMap() const { return *Require<Kind::Map>(); }
const ObjectRef& Value::AsObjectRef() const { return Require<Kind::Object>(); }
const ValueCallback& Value::AsCallback() const { return Require<Kind::Callback>(); }
const Reference& Value::AsReference() const { return *Require<Kind::Reference>(); }

int64_t Value::AsInteger() const {
  // 3.0 reads as 3, while 3.5 falls through to Require and fails with "expected an integer, found
  // a number".
  return Is(Kind::Float) && IsWhole(AsFloat()) ? static_cast<int64_t>(AsFloat()) : Require<Kind::Integer>();
}

double Value::AsFloat() const {
  // Integers beyond 2^53 may be rounded here, which also affects comparing them with floats.
  return Is(Kind::Integer) ? static_cast<double>(Require<Kind::Integer>()) : Require<Kind::Float>();
}

Value Value::Snapshot() const {
  // The reference makes its own snapshot, and the loops below descend into lists and maps to find
  // references at any depth.
  if (Is(Kind::Reference)) return AsReference().Snapshot();
  if (Is(Kind::List)) {
    ValueList list;
    for (const Value& element : AsList()) list.push_back(element.Snapshot());
    return list;
  }
  if (Is(Kind::Map)) {
    ValueMap map;
    for (const auto& [key, element] : AsMap()) map.emplace(key, element.Snapshot());
    return map;
  }
  return *this;
}

std::string Value::ToString() const {
  std::vector<std::string> pieces;
  switch (GetKind()) {
    case Kind::Nothing: return "null";
    case Kind::Flag: return AsFlag() ? "True" : "False";
    case Kind::Integer: return fmt::format("{}", AsInteger());
    case Kind::Float: return fmt::format("{}", AsFloat());
    case Kind::Text: return AsText();
    case Kind::List:
      for (const Value& element : AsList()) pieces.push_back(element.ToString());
      return "[" + Join(pieces, ", ") + "]";
    case Kind::Map:
      for (const auto& [key, element] : AsMap()) pieces.push_back(key + ": " + element.ToString());
      return "{" + Join(pieces, ", ") + "}";
    // An object that is gone prints like nothing.
    case Kind::Object: return AsObjectRef().Get() ? AsObjectRef().Get()->TypeName() : "null";
    default: return std::string(KindName());
  }
}

bool Value::operator==(const Value& other) const {
  // The integer 1 equals the float 1.0, but the text "1" equals neither.
  if (GetKind() != other.GetKind()) return IsNumber() && other.IsNumber() && AsFloat() == other.AsFloat();
  switch (GetKind()) {
    // Compared by content, since the default case would compare the shared pointers and find two
    // equal lists different.
    case Kind::List: return AsList() == other.AsList();
    case Kind::Map: return AsMap() == other.AsMap();
    case Kind::Reference: return AsReference().Identity() == other.AsReference().Identity();
    default: return data_ == other.data_;
  }
}

}  // namespace brenix
