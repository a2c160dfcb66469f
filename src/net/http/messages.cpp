/*
 * Turns a protocol message into bytes that hold every required field, however deeply it is nested.
 * A message that is already complete is serialized as it stands. Otherwise a copy is walked by
 * reflection, its unset required fields are given explicit defaults, and the copy is serialized.
 */
#include "net/http/messages.h"

#include <memory>

#include <google/protobuf/message.h>

namespace brenix {
namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

// The protocol has fields of these kinds only.
void SetToDefault(Message& message, const FieldDescriptor* field) {
  const auto* reflection = message.GetReflection();
  switch (field->cpp_type()) {
    // Setting a required field to zero still marks it as present, which is what gets it written.
    case FieldDescriptor::CPPTYPE_INT32: return reflection->SetInt32(&message, field, 0);
    case FieldDescriptor::CPPTYPE_INT64: return reflection->SetInt64(&message, field, 0);
    case FieldDescriptor::CPPTYPE_BOOL: return reflection->SetBool(&message, field, false);
    case FieldDescriptor::CPPTYPE_STRING: return reflection->SetString(&message, field, "");
    default: throw std::logic_error("No default is known for the field " + field->full_name());
  }
}

void FillRequiredFields(Message& message) {
  const auto* reflection = message.GetReflection();
  for (int i = 0; i < message.GetDescriptor()->field_count(); ++i) {
    const FieldDescriptor* field = message.GetDescriptor()->field(i);
    if (!field->message_type()) {
      // HasField must not be called on a repeated field, so is_required comes first and screens
      // those out.
      if (field->is_required() && !reflection->HasField(message, field)) SetToDefault(message, field);
    } else if (field->is_repeated()) {
      for (int item = 0; item < reflection->FieldSize(message, field); ++item) {
        FillRequiredFields(*reflection->MutableRepeatedMessage(&message, field, item));
      }
    } else {
      FillRequiredFields(*reflection->MutableMessage(&message, field));
    }
  }
}

}  // namespace

std::string SerializeMessage(const Message& message) {
  if (message.IsInitialized()) return message.SerializeAsString();
  // The message belongs to the caller and is const, so the filling happens on a copy, which New()
  // makes in the same concrete type.
  const std::unique_ptr<Message> whole(message.New());
  whole->CopyFrom(message);
  FillRequiredFields(*whole);
  return whole->SerializeAsString();
}

}  // namespace brenix
