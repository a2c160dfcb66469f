/*
 * Moves an object's fields to and from a map of values, by one walk through the object's own
 * Fields method. Without input values, a visit adds the written field to the saved map; with them,
 * it looks the name up and reads the value into the field. The values found are remembered, so
 * that names no field asked for can be refused afterwards.
 */
#include "engine/scene/fields.h"

#include <algorithm>

namespace brenix {
namespace {

// Reads `least` to `most` numbers over the front of `defaults`.
Vec4 ReadNumbers(const Value& value, size_t least, size_t most, Vec4 defaults = Vec4(0)) {
  const ValueList& list = value.AsList();
  // The upper bound also keeps the loop below inside the four components of the vector.
  if (list.size() < least || list.size() > most) Fail("expected {} numbers, found {}", most, list.size());
  for (size_t i = 0; i < list.size(); ++i) defaults[static_cast<int>(i)] = static_cast<float>(list[i].AsFloat());
  return defaults;
}

}  // namespace

void FieldList::Visit(std::string_view name, void* field, Writer write, Reader read) {
  if (!values_) {
    saved_.emplace(name, write(field));
    return;
  }
  const auto found = values_->find(name);
  if (found == values_->end()) return;
  // Kept by address, which RefuseUnknownNames compares, so the map must not change during a load.
  used_.push_back(&found->second);
  try {
    read(found->second, field, *source_);
  } catch (const Error& error) {
    Fail("field \"{}\": {}", name, error.what());
  }
}

// Load calls this after the fields are read, so a refusal leaves the known ones already changed.
void FieldList::RefuseUnknownNames() const {
  for (const auto& [name, value] : *values_) {
    if (std::ranges::find(used_, &value) == used_.end()) Fail("unknown field \"{}\"", name);
  }
}

Value FieldList::Write(Vec2& field) { return ValueList{field.x, field.y}; }
Value FieldList::Write(Vec3& field) { return ValueList{field.x, field.y, field.z}; }
Value FieldList::Write(Vec4& field) { return ValueList{field.x, field.y, field.z, field.w}; }
Value FieldList::Write(Quat& field) { return ValueList{field.x, field.y, field.z, field.w}; }
Value FieldList::Write(Rect& field) { return ValueList{field.x, field.y, field.width, field.height}; }
Value FieldList::Write(Color& field) { return ValueList{field.r, field.g, field.b, field.a}; }

std::shared_ptr<Asset> FieldList::ReadAsset(const Value& value, ObjectFilter wanted, FieldSource& source) {
  if (value.IsNothing()) return nullptr;
  // Text is looked up by name. A value that holds an object needs no lookup, and reads as null if
  // that is no asset of the wanted type.
  if (!value.Is(Value::Kind::Object)) return source.FindAsset(value.AsText(), wanted);
  auto* asset = value.AsObject<Asset>();
  return asset && wanted(*asset) ? ShareOf(*asset) : nullptr;
}

void FieldList::Read(const Value& value, Vec2& field, FieldSource&) { field = ReadNumbers(value, 2, 2); }
// A list of 1 and 2 read over (5, 6, 7) gives (1, 2, 7).
void FieldList::Read(const Value& value, Vec3& field, FieldSource&) { field = ReadNumbers(value, 2, 3, {field, 0}); }
void FieldList::Read(const Value& value, Vec4& field, FieldSource&) { field = ReadNumbers(value, 4, 4); }

void FieldList::Read(const Value& value, Quat& field, FieldSource&) {
  if (value.IsNumber()) {
    field = RotationFromEuler({0, 0, value.AsFloat()});
    return;
  }
  const Vec4 numbers = ReadNumbers(value, 3, 4);
  // The list ends with w, but the constructor takes w first.
  field = value.AsList().size() == 3 ? RotationFromEuler(numbers) : Quat(numbers.w, numbers.x, numbers.y, numbers.z);
}

void FieldList::Read(const Value& value, Rect& field, FieldSource&) {
  const Vec4 numbers = ReadNumbers(value, 4, 4);
  field = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

void FieldList::Read(const Value& value, Color& field, FieldSource&) {
  if (value.Is(Value::Kind::Text)) {
    const std::optional<Color> color = Color::Parse(value.AsText());
    if (!color) Fail("\"{}\" is no colour", value.AsText());
    field = *color;
    return;
  }
  // Three numbers leave alpha at 1.
  const Vec4 numbers = ReadNumbers(value, 3, 4, Vec4(1));
  field = {numbers.r, numbers.g, numbers.b, numbers.a};
}

}  // namespace brenix
