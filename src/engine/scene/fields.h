// Saved fields: what a template can set and a clone copies. A class lists them once:
//
//   void Marquee::Fields(FieldList& fields) {
//     Behaviour::Fields(fields);
//     fields("speed", speed_);
//     fields("label", label_);
//   }
//
// A field is a flag, a number, a text, an enumeration (by name or number), a vector or rectangle (a list of numbers),
// a colour (a list, or "#rrggbbaa"), a Handle to a scene object or component (a path from the object that has the
// field, or from the template's root when it begins with "/"), a shared asset (its name), a Value, a struct with a
// Fields of its own (a map), or a vector or optional of any of these.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/enum_names.h"
#include "engine/base/error.h"
#include "engine/base/maths.h"
#include "engine/base/value.h"

namespace brenix {

// Tells whether an object is of the type that a field wants.
using ObjectFilter = bool (*)(const Object&);

// Turns the references in saved fields into objects. Both operations fail on a reference that leads nowhere.
class FieldSource {
 public:
  virtual ~FieldSource() = default;
  virtual Object* FindObject(const Value& reference, ObjectFilter wanted) = 0;
  virtual std::shared_ptr<Asset> FindAsset(const std::string& name, ObjectFilter wanted) = 0;
};

class FieldList {
 public:
  template <class T>
  static ValueMap Save(T& subject) {
    FieldList fields(nullptr, nullptr);
    subject.Fields(fields);
    return std::move(fields.saved_);
  }

  // Fields that `values` lacks stay as they are. Fails on an unknown name and on a value of the wrong kind.
  template <class T>
  static void Load(T& subject, const ValueMap& values, FieldSource& source) {
    FieldList fields(&values, &source);
    subject.Fields(fields);
    fields.RefuseUnknownNames();
  }

  template <class T>
  void operator()(std::string_view name, T& field) {
    Visit(
        name, &field, [](void* from) { return Write(*static_cast<T*>(from)); },
        [](const Value& value, void* to, FieldSource& source) { Read(value, *static_cast<T*>(to), source); });
  }

 private:
  using Writer = Value (*)(void*);
  using Reader = void (*)(const Value&, void*, FieldSource&);

  FieldList(const ValueMap* values, FieldSource* source) : values_(values), source_(source) {}

  void Visit(std::string_view name, void* field, Writer write, Reader read);
  void RefuseUnknownNames() const;

  template <class T>
  static bool IsA(const Object& object) {
    return dynamic_cast<const T*>(&object) != nullptr;
  }

  template <class T>
  static Value Write(T& field) {
    if constexpr (std::is_enum_v<T>) {
      return static_cast<int>(field);
    } else if constexpr (requires(FieldList& fields) { field.Fields(fields); }) {
      return Save(field);
    } else {
      return Value(field);
    }
  }
  template <class T>
  static Value Write(std::optional<T>& field) {
    return field ? Write(*field) : Value();
  }
  template <class T>
  static Value Write(std::vector<T>& field) {
    ValueList list;
    for (T& element : field) list.push_back(Write(element));
    return list;
  }
  static Value Write(Vec2& field);
  static Value Write(Vec3& field);
  static Value Write(Vec4& field);
  static Value Write(Quat& field);
  static Value Write(Rect& field);
  static Value Write(Color& field);

  template <class T>
  static void Read(const Value& value, T& field, FieldSource& source) {
    if constexpr (std::is_enum_v<T>) {
      field = value.Is(Value::Kind::Text) ? EnumNamed<T>(value.AsText()) : static_cast<T>(value.AsInteger());
    } else if constexpr (std::same_as<T, bool>) {
      field = value.AsFlag();
    } else if constexpr (std::integral<T>) {
      if (!std::in_range<T>(value.AsInteger())) Fail("{} is out of range", value.AsInteger());
      field = static_cast<T>(value.AsInteger());
    } else if constexpr (std::floating_point<T>) {
      field = static_cast<T>(value.AsFloat());
    } else if constexpr (std::same_as<T, std::string>) {
      field = value.AsText();
    } else if constexpr (std::same_as<T, Value>) {
      field = value;
    } else {
      Load(field, value.AsMap(), source);
    }
  }
  template <class T>
  static void Read(const Value& value, std::optional<T>& field, FieldSource& source) {
    if (value.IsNothing()) return field.reset();
    Read(value, field.emplace(), source);
  }
  template <class T>
  static void Read(const Value& value, std::vector<T>& field, FieldSource& source) {
    field.clear();
    for (const Value& element : value.AsList()) Read(element, field.emplace_back(), source);
  }
  template <class T>
  static void Read(const Value& value, Handle<T>& field, FieldSource& source) {
    field = value.IsNothing() ? nullptr : dynamic_cast<T*>(source.FindObject(value, IsA<T>));
  }
  template <std::derived_from<Asset> T>
  static void Read(const Value& value, std::shared_ptr<T>& field, FieldSource& source) {
    field = std::static_pointer_cast<T>(ReadAsset(value, IsA<T>, source));
  }
  static std::shared_ptr<Asset> ReadAsset(const Value& value, ObjectFilter wanted, FieldSource& source);
  static void Read(const Value& value, Vec2& field, FieldSource&);
  // z may be left out, and then stays.
  static void Read(const Value& value, Vec3& field, FieldSource&);
  static void Read(const Value& value, Vec4& field, FieldSource&);
  // Degrees about z, three Euler angles, or x, y, z and w.
  static void Read(const Value& value, Quat& field, FieldSource&);
  static void Read(const Value& value, Rect& field, FieldSource&);
  static void Read(const Value& value, Color& field, FieldSource&);

  const ValueMap* values_;
  FieldSource* source_;
  std::vector<const Value*> used_;
  ValueMap saved_;
};

}  // namespace brenix
