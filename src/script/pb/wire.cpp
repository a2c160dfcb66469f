// "pb.conv", "pb.buffer" and "pb.slice": the pieces from which a script writes or reads the wire format by hand.
#include <algorithm>
#include <cstdint>
#include <string>

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/wire_format_lite.h>

#include "script/pb/modules.h"
#include "script/pb/userdata.h"

namespace brenix::pb {
namespace {

using google::protobuf::internal::WireFormatLite;

// A varint carries 7 bits per byte, so 64 bits need ten bytes.
constexpr int kMaxVarintBytes = 10;

// Unsigned values from 2^63 up come out negative, with the same bits.
int PushInteger(lua_State* lua, auto value) {
  lua_pushinteger(lua, static_cast<lua_Integer>(value));
  return 1;
}

// Keeps the low 32 bits and reads them as signed: 4294967295 gives -1.
int ToInt32(lua_State* lua) { return PushInteger(lua, static_cast<int32_t>(luaL_checkinteger(lua, 1))); }
// The same bits read as unsigned: -1 gives 4294967295.
int ToUint32(lua_State* lua) { return PushInteger(lua, static_cast<uint32_t>(luaL_checkinteger(lua, 1))); }
// Keeps small negative numbers short as varints: 0, -1, 1, -2 become 0, 1, 2, 3.
int ToZigzag(lua_State* lua) { return PushInteger(lua, WireFormatLite::ZigZagEncode64(luaL_checkinteger(lua, 1))); }
int FromZigzag(lua_State* lua) { return PushInteger(lua, WireFormatLite::ZigZagDecode64(luaL_checkinteger(lua, 1))); }

struct Buffer {
  static constexpr const char* kTypeName = "pb.buffer";
  std::string bytes;
};

// The operations that write answer the buffer, so that calls can be chained.
int Append(lua_State* lua, std::string_view bytes) {
  CheckUserdata<Buffer>(lua, 1).bytes += bytes;
  // Drops the arguments, so that the buffer is on top as the result.
  lua_settop(lua, 1);
  return 1;
}

int WriteBytes(lua_State* lua) { return Append(lua, CheckBytes(lua, 2)); }

// 300 takes two bytes, AC 02 in hexadecimal; a negative number always takes ten.
int WriteVarint(lua_State* lua) {
  uint8_t bytes[kMaxVarintBytes];
  const uint8_t* end = google::protobuf::io::CodedOutputStream::WriteVarint64ToArray(luaL_checkinteger(lua, 2), bytes);
  return Append(lua, {reinterpret_cast<const char*>(bytes), static_cast<size_t>(end - bytes)});
}

int ClearBuffer(lua_State* lua) {
  CheckUserdata<Buffer>(lua, 1).bytes.clear();
  return 0;
}

int BufferBytes(lua_State* lua) { return PushBytes(lua, CheckUserdata<Buffer>(lua, 1).bytes); }
int BufferLength(lua_State* lua) { return PushInteger(lua, CheckUserdata<Buffer>(lua, 1).bytes.size()); }

int NewBuffer(lua_State* lua) {
  static constexpr luaL_Reg kMethods[] = {{"write", WriteBytes},  {"write_varint", WriteVarint}, {"clear", ClearBuffer},
                                          {"bytes", BufferBytes}, {"__len", BufferLength},       {}};
  PushUserdata<Buffer>(lua, kMethods);
  return 1;
}

// Holds its own copy of the bytes, as Lua may collect the source string. The position never passes
// the end; otherwise substr would throw.
struct Slice {
  static constexpr const char* kTypeName = "pb.slice";
  std::string_view Rest() const { return std::string_view(bytes).substr(position); }

  std::string bytes;
  size_t position = 0;
};

int ReadBytes(lua_State* lua) {
  Slice& slice = CheckUserdata<Slice>(lua, 1);
  const std::string_view rest = slice.Rest();
  // Without a count, the rest is read. A negative count becomes a huge unsigned one, so the check
  // below refuses it too.
  const auto count = static_cast<size_t>(luaL_optinteger(lua, 2, std::ssize(rest)));
  luaL_argcheck(lua, count <= rest.size(), 2, "the slice does not hold that many bytes");
  // Moves only after the check, so a refused read consumes nothing. With 5 bytes, reading 2 leaves
  // 3 for the next call.
  slice.position += count;
  return PushBytes(lua, rest.substr(0, count));
}

int ReadVarint(lua_State* lua) {
  Slice& slice = CheckUserdata<Slice>(lua, 1);
  // No varint is longer than this, and the cut keeps the size within an int.
  const std::string_view next = slice.Rest().substr(0, kMaxVarintBytes);
  google::protobuf::io::CodedInputStream input(reinterpret_cast<const uint8_t*>(next.data()),
                                               static_cast<int>(next.size()));
  uint64_t value = 0;
  if (!input.ReadVarint64(&value)) return luaL_error(lua, "pb.slice: no whole varint comes next");
  // Counts just the bytes the varint used, which is 2 for 300. A failed read leaves the position
  // alone.
  slice.position += input.CurrentPosition();
  return PushInteger(lua, value);
}

// The length is what remains to be read, so it shrinks with each read.
int SliceLength(lua_State* lua) { return PushInteger(lua, CheckUserdata<Slice>(lua, 1).Rest().size()); }

int NewSlice(lua_State* lua) {
  static constexpr luaL_Reg kMethods[] = {{"read", ReadBytes}, {"read_varint", ReadVarint}, {"__len", SliceLength}, {}};
  const std::string_view bytes = CheckBytes(lua, 1);
  // The argument is still on the stack here, which keeps the viewed bytes alive until they are
  // copied.
  PushUserdata<Slice>(lua, kMethods).bytes = bytes;
  return 1;
}

}  // namespace

int OpenConv(lua_State* lua) {
  static constexpr luaL_Reg kFunctions[] = {
      {"to_int32", ToInt32}, {"to_uint32", ToUint32}, {"to_zigzag", ToZigzag}, {"from_zigzag", FromZigzag}, {}};
  luaL_newlib(lua, kFunctions);
  return 1;
}

int OpenBuffer(lua_State* lua) {
  static constexpr luaL_Reg kFunctions[] = {{"new", NewBuffer}, {}};
  luaL_newlib(lua, kFunctions);
  return 1;
}

int OpenSlice(lua_State* lua) {
  static constexpr luaL_Reg kFunctions[] = {{"new", NewSlice}, {}};
  luaL_newlib(lua, kFunctions);
  return 1;
}

}  // namespace brenix::pb
