// The protocol-buffer modules that scripts reach with `require`. docs/content.md lists their functions.
#pragma once

struct lua_State;

namespace brenix::pb {

// Makes "pb", "pb.io", "pb.conv", "pb.buffer" and "pb.slice" available to `require`.
void RegisterModules(lua_State* lua);

int OpenMessages(lua_State* lua);
int OpenIo(lua_State* lua);
int OpenConv(lua_State* lua);
int OpenBuffer(lua_State* lua);
int OpenSlice(lua_State* lua);

}  // namespace brenix::pb
