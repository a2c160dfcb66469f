/*
 * Tests the host that runs the content's Lua scripts: how it finds and caches them, when it
 * collects garbage, how components call into them and how protobuf schemas are loaded. Each test
 * lists its files in Start(), which also sets the globals host and cache, and then works from Lua
 * or lets frames pass.
 */
#include "content/scripts/lua_helper.h"

#include "core/content_key.h"
#include "tests/support/content_test.h"

namespace brenix {
namespace {

class ScriptHost : public ContentTest {
 protected:
  void Start(const ContentFiles& files) {
    StartContent(files);
    Run("host = Client.Library.LuaHelper.instance  cache = Client.Library.ObjectCache.instance");
  }
};

TEST_F(ScriptHost, RequireFindsScriptsByPathAndByUniqueBareName) {
  Start({{"Lua/a/util.lua", "return 'a'"},
         {"Lua/b/util.lua", "return 'b'"},
         {"Lua/a/b/deep.lua", "return select(2, ...)"},
         {"Lua/a/fails.lua", "\nerror('here')"},
         {"Lua/pb.lua", "return 'a script'"}});
  // util exists in two folders, so its bare name is ambiguous and counts as missing. deep.lua
  // returns the second argument that require hands it, which follows the name as it was asked for.
  // pb has its encode function although a script bears the same name, so the built-in module goes
  // first.
  Run(R"(
    assert(require "a.util" == "a" and require "b.util" == "b")
    assert(require "a.b.deep" == "a/b/deep.lua" and require "deep" == "deep.lua")
    assert(require "util" == true and require "missing" == true, "a missing module is an empty chunk")
    assert(require "pb".encode)
    assert(select(2, pcall(require, "a.fails")):find("a/fails.lua:2: here", 1, true))
  )");
}

TEST_F(ScriptHost, LoadFileRunsInTheCallersEnvironmentFromACacheThatInitEmpties) {
  Start({{"Lua/main.lua", "mark = 1  return 'x', 2"}, {"Lua/fails.lua", "local t; return t.x"}});
  // The mark set by main.lua lands in the table passed in, not among the host's globals. A missing
  // file is answered through the callback, whereas an error inside a script comes out of
  // loadFile() itself, under the given chunk name.
  Run(R"(
    function load(name)
      local environment, answer = host:NewTable(), {}
      host:loadFile(environment, name, function(ran, results) answer = {ran = ran, results = results} end, "Chunk")
      return answer, environment
    end
    local answer, environment = load "main.lua"
    assert(answer.ran and answer.results[2] == 2 and environment.mark == 1 and host.Global.mark == nil)
    answer = load "missing.lua"
    assert(answer.ran == false and answer.results == nil)
    assert(select(2, pcall(load, "fails.lua")):find("Chunk:1:"))
  )");
  // With another key set, the next load can succeed only from the cache; after Init() the file is
  // read anew and no longer decrypts.
  Shared<ContentKey>().Set("another key");
  Run("assert(load('main.lua').ran)  host:Init()  assert(not load('main.lua').ran)");
  ExpectError("main.lua does not decrypt");
}

TEST_F(ScriptHost, CollectsOnlyAfterEnoughTicksWithMuchMemoryAndTheCachesLeave) {
  Start({});
  // Leaves an unreachable table whose finalizer sets a flag, so the answer tells whether a
  // collection ran within the time.
  const auto collects = [this](const std::string& setUp, double seconds) {
    Run("collected = false  setmetatable({}, {__gc = function() collected = true end})  " + setUp);
    RunFor(seconds);
    return Eval("collected").AsFlag();
  };
  // Lua's own collector is stopped, so that a collection has to come from the host.
  Run("collectgarbage('stop')  host.GCCount = 3");
  EXPECT_FALSE(collects("", 4));
  // The ballast is 1024 * 25600 bytes, or 25 MiB; without that much memory in use the 4 seconds
  // above brought no collection.
  EXPECT_FALSE(collects("cache.CanGCCollect = false  ballast = ('x'):rep(1 << 10):rep(25 << 10)", 2));
  // The ticks counted while collection was forbidden still stand, so little more than a second is
  // enough. Then the count starts afresh, and the 1.5 seconds that follow fall short of 3 ticks.
  EXPECT_TRUE(collects("cache.CanGCCollect = true", 1.1));
  EXPECT_FALSE(collects("", 1.5));
  EXPECT_TRUE(collects("", 2));
}

TEST_F(ScriptHost, ComponentsCallTheHooksOfTheirScripts) {
  Start({{"Lua/hooks.lua", R"(
            for _, hook in ipairs{"DoInit", "DoEnable", "DoDisable", "Awake", "Start", "OnEnable", "OnDisable", "OnDestroy"} do
              _ENV[hook] = function() _G.story = story .. self.name .. "." .. hook .. " " end
            end)"},
         {"UI/C.prefab", R"({"LuaComponent": [{"luaName": "hooks"}, {"luaName": "missing"}, {}]})"},
         {"UI/B.prefab", R"({"LuaBehaviour": {"luaName": "hooks"}})"}});
  Cache({"C", "B"});
  Run("story = ''  c, b = cache:CreateObject('C', true), cache:CreateObject('B', true)");
  RunFrame();
  Run("Engine.Object.Destroy(c)  Engine.Object.Destroy(b)");
  RunFrame();
  // The two components call different sets of hooks, and the entries with a missing script or none
  // add nothing.
  EXPECT_EQ(Eval("story"),
            Value("C.DoInit C.DoEnable B.Awake B.OnEnable B.Start C.DoDisable B.OnDisable B.OnDestroy "));
}

TEST_F(ScriptHost, DoAnimationRepeatsUntilTheComponentIsDisabled) {
  Start({});
  Run(R"(
    frames, halves = 0, 0
    component = Engine.SceneObject("a"):AddComponent("LuaComponent")
    component:DoAnimation(0, function() frames = frames + 1 end)
    component:DoAnimation(0.5, function() halves = halves + 1 end)
  )");
  RunFrames(2);
  // Each function runs once at the call itself, so two frames make 1 + 2 = 3, while the first half
  // second is not over yet.
  Run("assert(frames == 3 and halves == 1)");
  RunFor(1.1);
  Run("component.enabled = false");
  RunFor(1);
  EXPECT_EQ(Eval("halves"), Value(3));
}

TEST_F(ScriptHost, ProtoManagerNamesSchemasThatTheHostCanLoad) {
  Start({{"Lua/protoMap.lua", "function checkProtoFile(name) return name == 'Fight' and 'net/battle' or 'plain' end"},
         {"Pb/net/battle.proto", "syntax = 'proto3'; package battle; message Fight { int32 round = 1; }"},
         {"Pb/old/battle.proto", "syntax = 'proto3'; package old;"},
         {"Pb/more/plain.proto", "syntax = 'proto3';"}});
  // A message's prefix is the last part of its schema's path, so plain.proto, which declares no
  // package, still gives "plain.Other". In the encoded bytes 8 is the tag of field 1 as a varint,
  // (1 << 3) | 0, and 3 is the round.
  Run(R"(
    local pb, protos = require "pb", Client.Library.ProtoManager.instance
    assert(not pcall(protos.checkProtoFile, protos, "Fight"))
    protos:init()
    assert(protos:checkProtoMessage("Other") == "plain.Other")
    pb.load(host:loadPbFile(protos:checkProtoFile("Fight")))
    assert(pb.encode(protos:checkProtoMessage("Fight"), {round = 3}) == "\8\3")

    assert(#host:allPbNames() == 3 and host:allPbNames()[1] == "plain.pb" and host:loadPbFile("none.pb") == "")
    for _, name in ipairs(host:allPbNames()) do pb.load(host:loadPbFile(name)) end
  )");
}

}  // namespace
}  // namespace brenix
