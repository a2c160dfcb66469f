/*
 * Runs protobuf encoding and decoding from scripts against schemas packed as test content. The
 * fixture packs three schema files and loads one through the script helper, leaving the globals pb
 * and load for the scripts of the tests. Those scripts hold their own assertions, and one test
 * also hands the encoded bytes to the protoc program as a second opinion.
 */
#include <cstdlib>

#include <gmock/gmock.h>

#include "engine/platform/files.h"
#include "tests/support/content_test.h"

namespace brenix {
namespace {

class Pb : public ContentTest {
 protected:
  void SetUp() override {
    // The later schema is packed but not loaded here, so tests start with the Hero whose id is an
    // int64. Hero's Side comes from the imported common.proto, which the script never loads by
    // name.
    StartContent({{"Pb/common.proto", "syntax = 'proto2'; package game; enum Side { LEFT = 1; RIGHT = 2; }"},
                  {"Pb/hero.proto", R"(
                     syntax = "proto2";
                     package game;
                     import "common.proto";
                     message Hero {
                       message Gear { required string name = 1; }
                       optional int64 id = 1;
                       optional uint64 mask = 2;
                       optional sint32 mood = 3;
                       optional Side side = 4;
                       repeated Gear gear = 5;
                       map<int32, string> notes = 6;
                       optional bytes blob = 7;
                       optional double speed = 8 [default = 1.5];
                       optional bool alive = 9;
                       optional Hero mentor = 10;
                       repeated uint32 levels = 11 [packed = true];
                     })"},
                  {"Pb/later.proto", "syntax = 'proto3'; package game; message Hero { string id = 1; }"}});
    Run(R"(
      pb = require "pb"
      function load(name) return pb.load(Client.Library.LuaHelper.instance:loadPbFile(name)) end
      assert(load "hero.pb")
    )");
  }
};

TEST_F(Pb, WhatIsEncodedDecodesAgainHereAndWithProtoc) {
  // The path goes in by a script of its own, because the braces in the next script would have to
  // be doubled to pass through fmt::format.
  Run(fmt::format("file = '{}/hero.bin'", DataFolder()));
  // The id lies beyond 2^53, so a detour through a double would lose its last digit. A mask of -1
  // has all 64 bits set: Lua reads it back as -1, protoc as 18446744073709551615. An unknown field
  // is dropped without an error, and an unset speed takes its default. In the Gear bytes, 10 is
  // field 1 with wire type 2 (1 << 3 | 2), and 1 is the length.
  Run(R"(
    local bytes = pb.encode("game.Hero", {
      id = (1 << 62) + 1, mask = -1, mood = -2, side = 2, gear = {{name = "sword"}}, notes = {[7] = "x"},
      blob = "\0\255", alive = false, mentor = {side = "LEFT"}, levels = {1, 4000000000}, unknown = 1})
    local hero = pb.decode("game.Hero", bytes)
    assert(hero.id == (1 << 62) + 1 and hero.mask == -1 and hero.mood == -2 and hero.side == "RIGHT")
    assert(hero.gear[1].name == "sword" and hero.notes[7] == "x" and hero.blob == "\0\255" and hero.alive == false)
    assert(hero.levels[2] == 4000000000 and hero.speed == 1.5)
    assert(hero.mentor.id == nil and hero.mentor.mentor == nil and #hero.mentor.gear == 0)
    assert(pb.encode(".game.Hero.Gear", {name = "a"}) == "\10\1a")

    local io = require "pb.io"
    assert(io.write(file, bytes) and io.read(file) == bytes and io.read(file .. "x") == nil)
  )");
  // protoc looks for imports in its working directory, hence the cd to where common.proto lies.
  const std::string command =
      fmt::format("cd '{0}/Sources/Product/Pb' && protoc --decode=game.Hero hero.proto <'{1}.bin' >'{1}.txt'",
                  ContentFolder(), DataFolder() + "/hero");
  ASSERT_EQ(std::system(command.c_str()), 0);
  // Only the first four fields are compared; those after them follow in the same text.
  EXPECT_THAT(ReadFile(DataFolder() + "/hero.txt").value(),
              testing::StartsWith("id: 4611686018427387905\nmask: 18446744073709551615\nmood: -2\nside: RIGHT\n"));
}

TEST_F(Pb, BadInputIsAnErrorThatSaysWhatIsWrong) {
  // Each row holds a piece of the expected message, the function and its arguments; unpacking from
  // 2 hands the rest to pcall. The search is plain, since the brackets in gear[0] would otherwise
  // be a pattern. 1 << 31 is one more than an int32 holds. Byte 42 is field 5 with wire type 2 (5
  // << 3 | 2) and announces 100 bytes, but five follow. An empty Gear fails for want of its
  // required name, and the circle must end in an error rather than endless recursion.
  Run(R"(
    local circle = {}
    circle.mentor = circle
    for _, case in ipairs{
      {"Hero.id", pb.encode, "game.Hero", {id = 1.5}},
      {"Hero.mood", pb.encode, "game.Hero", {mood = 1 << 31}},
      {"Hero.levels", pb.encode, "game.Hero", {levels = {-1}}},
      {"Hero.side", pb.encode, "game.Hero", {side = 3}},
      {"Hero.side", pb.encode, "game.Hero", {side = "UP"}},
      {"Hero.gear", pb.encode, "game.Hero", {gear = {5}}},
      {"NotesEntry.key", pb.encode, "game.Hero", {notes = {a = "b"}}},
      {"lacks gear[0].name", pb.encode, "game.Hero", {gear = {{}}}},
      {"nested", pb.encode, "game.Hero", circle},
      {"game.Villain", pb.decode, "game.Villain", ""},
      {"do not decode", pb.decode, "game.Hero", "\42\100short"},
      {"do not decode", pb.decode, "game.Hero.Gear", ""},
      {"no descriptor set", pb.load, "\255\255"},
    } do
      local ok, message = pcall(table.unpack(case, 2))
      assert(not ok and message:find(case[1], 1, true), case[1] .. ": " .. tostring(message))
    end
  )");
}

TEST_F(Pb, ALaterSchemaReplacesATypeOfTheSameName) {
  // Empty input tells the two schemas apart: an unset id is nil under the first one, but an empty
  // string under the proto3 one.
  Run(R"(load "later.pb"  assert(pb.decode("game.Hero", "").id == ""))");
}

TEST_F(Pb, TheWireFormatCanBeWrittenAndReadByHand) {
  // Byte 24 is the tag of mood, field 3 as a varint (3 << 3 | 0). Zigzag turns -300 into 599,
  // which takes two varint bytes, so the buffer holds three. The length of a slice is what is left
  // to read. The trailing 128 promises a further byte that never comes, so reading it as a varint
  // fails, and the last read shows that failed reads consume nothing.
  Run(R"(
    local conv, buffer = require "pb.conv", require "pb.buffer".new()
    buffer:write("\24"):write_varint(conv.to_zigzag(-300))
    assert(#buffer == 3 and pb.decode("game.Hero", buffer:bytes()).mood == -300)
    assert(conv.to_int32(0xffffffff) == -1 and conv.to_uint32(-1) == 0xffffffff)

    local slice = require "pb.slice".new(buffer:bytes() .. "\128")
    assert(slice:read(1) == "\24" and conv.from_zigzag(slice:read_varint()) == -300 and #slice == 1)
    assert(not pcall(slice.read_varint, slice) and not pcall(slice.read, slice, 2) and not pcall(slice.read, slice, -1))
    assert(slice:read() == "\128")
  )");
}

}  // namespace
}  // namespace brenix
