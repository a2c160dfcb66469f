// Converts between protocol-buffer messages and Lua tables keyed by field name.
#pragma once

struct lua_State;

namespace google::protobuf {
class Message;
}

namespace brenix::pb {

// Repeated and map fields are always there, as tables. Another field that the message lacks is nil, unless the schema
// gives it a default. Enumerations are given by name.
void PushMessage(lua_State* lua, const google::protobuf::Message& message);

// Keys that name no field are ignored. A value that does not fit its field throws, naming the field.
void FillMessage(lua_State* lua, int table, google::protobuf::Message& message);

}  // namespace brenix::pb
