// Protocol-buffer records as scripts hold them: each record a native object of its own class, whose fields are
// properties. A list crosses as a sequence of copies, so a changed element counts once the list is assigned back.
//
//   Record<BattleInfo::Hurt>(info, "BattleInfo.Hurt")
//       .Field<"hurtType", int32_t>()
//       .Field<"hurtNum", int64_t>();
//
// Calling the class makes a record whose lists are empty, `Class.Parse(bytes)` reads one, `record:ToBytes()` writes it
// with every required field.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include <google/protobuf/message.h>
#include <google/protobuf/reflection.h>

#include "net/http/messages.h"
#include "script/binder.h"

namespace brenix {

template <class M>
class ProtoRecord : public Object {
 public:
  ProtoRecord() = default;
  explicit ProtoRecord(M record) : message(std::move(record)) {}

  M message;
};

// Named as its class is bound, which errors show.
template <class M>
struct Lua<ProtoRecord<M>> {
  static ProtoRecord<M>* Find(const ObjectRef* reference) {
    return reference ? dynamic_cast<ProtoRecord<M>*>(reference->Get()) : nullptr;
  }
  static Fit Rate(lua_State* lua, int index) { return Find(ToObjectRef(lua, index)) ? Fit::Exact : Fit::None; }
  static ProtoRecord<M>& Get(lua_State* lua, int index) {
    ProtoRecord<M>* record = Find(ToObjectRef(lua, index));
    if (!record) FailExpecting(ClassRegistry::Of(lua).Named(typeid(ProtoRecord<M>)).name, lua, index);
    return *record;
  }
  static void Push(lua_State* lua, const ProtoRecord<M>& record) {
    PushObject(lua, ObjectRef(const_cast<ProtoRecord<M>*>(&record)));
  }
};

// A field's name as a template argument.
template <size_t N>
struct FieldName {
  constexpr FieldName(const char (&name)[N]) { std::copy_n(name, N, text); }
  char text[N];
};

namespace records {

using google::protobuf::FieldDescriptor;

template <class T>
struct ListOf : std::false_type {};
template <std::derived_from<google::protobuf::Message> M>
struct ListOf<std::vector<M>> : std::true_type {
  using Element = M;
};

// What a script reads and writes for a field that the binding gives as T: T itself, but a record list is a list of
// record objects.
template <class T>
struct Crossing {
  using Type = T;
};
template <class T>
  requires ListOf<T>::value
struct Crossing<T> {
  using Type = std::vector<std::shared_ptr<ProtoRecord<typename ListOf<T>::Element>>>;
};

template <class T>
bool Fits(const FieldDescriptor& field) {
  using Cpp = FieldDescriptor::CppType;
  const auto is = [&](Cpp type, bool repeated) { return field.cpp_type() == type && field.is_repeated() == repeated; };
  if constexpr (std::same_as<T, int32_t>) return is(Cpp::CPPTYPE_INT32, false);
  if constexpr (std::same_as<T, int64_t>) return is(Cpp::CPPTYPE_INT64, false);
  if constexpr (std::same_as<T, bool>) return is(Cpp::CPPTYPE_BOOL, false);
  if constexpr (std::same_as<T, std::string>) return is(Cpp::CPPTYPE_STRING, false) && field.is_required();
  if constexpr (std::same_as<T, std::optional<std::string>>)
    return is(Cpp::CPPTYPE_STRING, false) && field.is_optional();
  if constexpr (std::same_as<T, std::vector<int32_t>>) return is(Cpp::CPPTYPE_INT32, true);
  if constexpr (ListOf<T>::value) {
    return is(Cpp::CPPTYPE_MESSAGE, true) && field.message_type() == ListOf<T>::Element::descriptor();
  }
  return false;
}

template <class M, FieldName Name>
const FieldDescriptor& FieldOf() {
  static const FieldDescriptor* const field = M::descriptor()->FindFieldByName(Name.text);
  return *field;
}

template <class M, FieldName Name, class T>
typename Crossing<T>::Type Read(const ProtoRecord<M>& record) {
  const M& message = record.message;
  const FieldDescriptor& field = FieldOf<M, Name>();
  const auto& reflection = *message.GetReflection();
  if constexpr (std::same_as<T, int32_t>) return reflection.GetInt32(message, &field);
  if constexpr (std::same_as<T, int64_t>) return reflection.GetInt64(message, &field);
  if constexpr (std::same_as<T, bool>) return reflection.GetBool(message, &field);
  if constexpr (std::same_as<T, std::string>) return reflection.GetString(message, &field);
  if constexpr (std::same_as<T, std::optional<std::string>>) {
    return reflection.HasField(message, &field) ? T(reflection.GetString(message, &field)) : std::nullopt;
  }
  if constexpr (std::same_as<T, std::vector<int32_t>>) {
    const auto list = reflection.template GetRepeatedFieldRef<int32_t>(message, &field);
    return T(list.begin(), list.end());
  }
  if constexpr (ListOf<T>::value) {
    using Element = typename ListOf<T>::Element;
    typename Crossing<T>::Type copies;
    for (const Element& element : reflection.template GetRepeatedFieldRef<Element>(message, &field)) {
      copies.push_back(std::make_shared<ProtoRecord<Element>>(element));
    }
    return copies;
  }
}

template <class M, FieldName Name, class T>
void Write(ProtoRecord<M>& record, typename Crossing<T>::Type value) {
  M& message = record.message;
  const FieldDescriptor& field = FieldOf<M, Name>();
  const auto& reflection = *message.GetReflection();
  if constexpr (std::same_as<T, int32_t>) reflection.SetInt32(&message, &field, value);
  if constexpr (std::same_as<T, int64_t>) reflection.SetInt64(&message, &field, value);
  if constexpr (std::same_as<T, bool>) reflection.SetBool(&message, &field, value);
  if constexpr (std::same_as<T, std::string>) reflection.SetString(&message, &field, std::move(value));
  if constexpr (std::same_as<T, std::optional<std::string>>) {
    value ? reflection.SetString(&message, &field, std::move(*value)) : reflection.ClearField(&message, &field);
  }
  if constexpr (std::same_as<T, std::vector<int32_t>>) {
    auto list = reflection.template GetMutableRepeatedFieldRef<int32_t>(&message, &field);
    list.Clear();
    for (const int32_t element : value) list.Add(element);
  }
  if constexpr (ListOf<T>::value) {
    // A hole in the script's table reads as nil; the field keeps what it had.
    const auto hole = std::ranges::find(value, nullptr);
    if (hole != value.end()) {
      const auto* element = ListOf<T>::Element::descriptor();
      Fail("item {} of the list is nil, not a {}", hole - value.begin() + 1,
           element->full_name().substr(element->file()->package().size() + 1));
    }
    auto list = reflection.template GetMutableRepeatedFieldRef<typename ListOf<T>::Element>(&message, &field);
    list.Clear();
    for (const auto& element : value) list.Add(element->message);
  }
}

template <class M>
std::shared_ptr<ProtoRecord<M>> Make() {
  return std::make_shared<ProtoRecord<M>>();
}

template <class M>
std::shared_ptr<ProtoRecord<M>> Parse(std::string_view bytes) {
  std::optional<M> message = ParseMessage<M>(bytes);
  if (!message) Fail("these {} bytes are no {}", bytes.size(), M::descriptor()->name());
  return std::make_shared<ProtoRecord<M>>(std::move(*message));
}

template <class M>
std::string ToBytes(const ProtoRecord<M>& record) {
  return SerializeMessage(record.message);
}

}  // namespace records

template <class M>
class Record : public Class<ProtoRecord<M>> {
 public:
  // A nested record's name has its outer record's first: "BattleInfo.Hero".
  Record(const LuaTable& scope, const char* name) : Class<ProtoRecord<M>>(scope, name) {
    this->template Factory<&records::Make<M>>();
    this->template Static<&records::Parse<M>>("Parse");
    this->template Method<&records::ToBytes<M>>("ToBytes");
  }

  // T is the field's type as scripts see it: int32_t, int64_t, bool, std::string, std::optional<std::string> for an
  // optional one, std::vector<int32_t>, or std::vector of a record type, which scripts see as record objects.
  template <FieldName Name, class T>
  Record& Field() {
    const auto* field = M::descriptor()->FindFieldByName(Name.text);
    if (!field || !records::Fits<T>(*field)) {
      throw std::logic_error(fmt::format("{} has no field {} of the bound type", M::descriptor()->name(), Name.text));
    }
    this->Property(Name.text, &records::Read<M, Name, T>, &records::Write<M, Name, T>);
    return *this;
  }
};

}  // namespace brenix
