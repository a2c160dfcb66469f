// Any bytes through `pb.decode`, as a message with every kind of field and as a descriptor set. What decodes must
// encode.
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/text_format.h>

#include "fuzz/target.h"
#include "script/lua_state.h"
#include "script/pb/modules.h"

namespace brenix {
namespace {

using Field = google::protobuf::FieldDescriptorProto;

// Serialises a descriptor set with one message, All. The text supplies what the loops below
// cannot: the enum, and a map whose values are All again. The loops then add a field of each type
// under both labels.
std::string Schema() {
  google::protobuf::FileDescriptorSet set;
  Require(google::protobuf::TextFormat::ParseFromString(R"(file {
    name: "all.proto"
    enum_type { name: "Side" value { name: "LEFT" number: 1 } value { name: "RIGHT" number: -2 } }
    message_type {
      name: "All"
      field { name: "notes" number: 1 label: LABEL_REPEATED type_name: "NotesEntry" }
      nested_type {
        name: "NotesEntry"
        options { map_entry: true }
        field { name: "key" number: 1 label: LABEL_OPTIONAL type: TYPE_UINT64 }
        field { name: "value" number: 2 label: LABEL_OPTIONAL type_name: "All" }
      }
    }
  })",
                                                        &set));
  auto& all = *set.mutable_file(0)->mutable_message_type(0);
  for (const auto label : {Field::LABEL_OPTIONAL, Field::LABEL_REPEATED}) {
    for (int type = Field::Type_MIN; type <= Field::Type_MAX; ++type) {
      Field& field = *all.add_field();
      // The new field already counts in field_size() and notes holds number 1, so the first one
      // added here is field2 with number 2. Neither names nor numbers can collide.
      field.set_name("field" + std::to_string(all.field_size()));
      field.set_number(all.field_size());
      field.set_label(label);
      field.set_type(static_cast<Field::Type>(type));
      if (type == Field::TYPE_MESSAGE || type == Field::TYPE_GROUP) field.set_type_name("All");
      if (type == Field::TYPE_ENUM) field.set_type_name("Side");
    }
  }
  return set.SerializeAsString();
}

}  // namespace

void Fuzz(std::string_view input) {
  const google::protobuf::LogSilencer quiet;
  // The schema does not depend on the input and is built once, while the application is made anew
  // in each call.
  static const std::string schema = Schema();
  const Application application(EmptyGame());
  const LuaState& lua = LuaState::Current();
  pb::RegisterModules(lua.Raw());
  lua.Globals().Set("schema", schema);
  lua.Globals().Set("input", std::string(input));
  // A refused input ends in pcall. After a successful decode, assert turns a failed encode or
  // second decode into an error of the script. The input is loaded as a schema last, since it may
  // bring an All of its own.
  lua.Run(R"(
    local pb = require "pb"
    assert(pb.load(schema))
    local ok, message = pcall(pb.decode, "All", input)
    if ok and message then assert(pb.decode("All", assert(pb.encode("All", message)))) end
    if pcall(pb.load, input) then pcall(pb.decode, "All", input) end
  )",
          "fuzz");
}

}  // namespace brenix
