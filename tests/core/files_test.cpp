/*
 * Drives the file and JSON helpers through Lua and checks the outcome from C++. A test executes
 * script code with Run, then reads the written files directly, takes what the script passed to
 * note, or matches the message that ErrorOf returns for failing code. Notes come back as one
 * string, with a space between the values of one call and a comma between calls.
 */
#include "engine/platform/files.h"

#include "core/content_key.h"
#include "core/files/text_files.h"
#include "tests/support/library_test.h"

namespace brenix {
namespace {

using testing::HasSubstr;

class Files : public LibraryTest {
 protected:
  // Both names are Lua globals on purpose: a local would be gone by the next Run.
  Files() { Run("saves = Lib.FileOperator.Instance; root = Lib.FileOperator.SaveRoot"); }

  static std::string Saved(const std::string& name) { return DataFolder() + "/Saved/" + name; }
};

// The first text has a byte order mark and mixes "\r\n" with "\r". Saving drops the mark and ends
// each line with "\n". The empty line between the two "\r" counts too, so one, two, empty, four
// and five just fill the limit of 5.
TEST_F(Files, KeepOnlyTheNewestLines) {
  WriteFileAtomically(Saved("ids"), "\xEF\xBB\xBFone\r\ntwo\r\rfour");
  Run("saves:SaveLimitedLineData('ids', 'five', 5)");
  EXPECT_EQ(ReadFile(Saved("ids")), "one\ntwo\n\nfour\nfive\n");
  // Adding a sixth line under a limit of 2 removes 6 - 2 = 4 lines from the front, the number the
  // log has to give.
  Run("saves:SaveLimitedLineData('ids', 'six', 2)");
  EXPECT_EQ(ReadFile(Saved("ids")), "five\nsix\n");
  EXPECT_THAT(TakeLog(), HasSubstr("Verbose:sessionId超出上限，需要删除的数量为4"));
}

TEST_F(Files, AreReplacedWholeSoThatAnOpenReaderKeepsTheOldText) {
  for (const char* write : {"Lib.Utils.SaveText('ab', root .. 'f')", "Lib.Utils.WriteJson({1}, root .. 'f')",
                            "saves:SaveLimitedLineData('f', 'ab', 1)"}) {
    WriteFileAtomically(Saved("f"), "before");
    // The stream must be open before the write. It still reads "before" only if the write puts a
    // new file in place and leaves the old one's bytes alone.
    FileStream old(Saved("f"), FileMode::Open);
    Run(write);
    EXPECT_EQ(old.Read(100), "before");
    // The new texts are "ab", "[1]" and "ab\n", so more than three bytes would mean a byte order
    // mark or a rest of the old text.
    EXPECT_LE(ReadFile(Saved("f"))->size(), 3u);
  }
}

// Each write meets what the last one left. Open overwrites from the start without shortening, so
// "X" turns "abc" into "Xbc", while CreateNew accepts the existing file and replaces its text.
// Creating a reader for the deleted file makes it again, empty: ReadLine gives nil and the file
// then exists.
TEST_F(Files, OpenInEachMode) {
  Run(R"(
    local function write(mode, text)
      local writer, stream = saves:CreateFileStreamWriter("a.txt", mode)
      writer:Write(text)
      stream:Close()
      note(saves:ReadFileBytes("a.txt"))
    end
    write(Lib.FileMode.OpenOrCreate, "abc")
    write(Lib.FileMode.Open, "X")
    write(Lib.FileMode.Append, "d")
    write(Lib.FileMode.CreateNew, "new")
    write(Lib.FileMode.Truncate, "t")
    saves:DeleteFile("a.txt")
    note(saves:HasSavedFile("a.txt"), saves:CreateFileStreamReader("a.txt"):ReadLine(), saves:HasSavedFile("a.txt"))

    saves:CreateFileBinWriter("b", Lib.FileMode.Create):WriteInt32(-2)
    reader = saves:CreateFileBinReader("b", Lib.FileMode.Open)
    note(reader:ReadInt32())
  )");
  EXPECT_EQ(TakeNotes(), "abc, Xbc, Xbcd, new, t, false nil true, -2");
  // The file holds one four-byte number, already read, so a second read must raise an error and
  // not return a made-up value.
  EXPECT_THAT(ErrorOf("reader:ReadInt32()"), HasSubstr("ends before"));
  EXPECT_THAT(ErrorOf("reader:Close(); reader:ReadBytes(1)"), HasSubstr("is closed"));
}

// The two text readers answer nil or an empty string for an absent file. The calls in the loop
// raise an error that names the path, and SaveText does so when the folder is absent.
TEST_F(Files, TellAnAbsentFileFromAFailure) {
  Run("note(Lib.Utils.LoadText(root .. 'none'), Lib.MyStrHelper.ReadStr(root .. 'none', true) == '')");
  EXPECT_EQ(TakeNotes(), "nil true");
  for (const char* code :
       {"saves:ReadFileBytes('none')", "Lib.Utils.LoadJson(root .. 'none')",
        "saves:CreateFileStreamWriter('none', Lib.FileMode.Open)", "Lib.Utils.SaveText('x', root .. 'none/f')"}) {
    EXPECT_THAT(ErrorOf(code), HasSubstr("none")) << code;
  }
}

TEST_F(Files, DecryptWithTheContentKeyAndAreListedWithoutTheirFolders) {
  Shared<ContentKey>().Set("key");
  WriteFileAtomically(Saved("secret.bin"), XxteaEncrypt("plain", "key"));
  WriteFileAtomically(Saved("inner/other"), "not encrypted");
  Run(R"(Lib.Utils.ForeachFile(root, function(file)
    note(file.Name, file.Extension, file.Length, Lib.MyStrHelper.ReadStr(file.FullName, true))
  end))");
  // Only secret.bin is noted, so the listing does not go down into inner. Length is the size on
  // disk, 12 bytes for the encrypted form of the five in "plain".
  EXPECT_EQ(TakeNotes(), "secret.bin .bin 12 plain");
  EXPECT_THAT(ErrorOf("Lib.MyStrHelper.ReadStr(root .. 'inner/other', true)"), HasSubstr("does not decrypt"));
}

using Json = LibraryTest;

// Lists count from 0 here, unlike Lua tables. In resetListVal index 0 appends, index 2 replaces
// the third item, and index 4, just past the four items then present, appends again. The
// dictionary inner is filled after it was added to map, so the map must hold that same object and
// not a copy.
TEST_F(Json, IsEditedInPlaceAndKeepsItsOrder) {
  Run(R"(
    local Json = Lib.JsonUtil
    local map = Json.Deserialize('{"z": [1, 2.5, "三"], "a": null, "TypeName": "a key"}')
    local list = Json.getJsonValue(map, "z")
    note(#list, list[0], map.z[2], math.type(list[0]), Json.getJsonValue(map, "absent"), map.TypeName)
    Json.addToDictionary(map, "TypeName", nil)
    Json.resetListVal(list, "appended", 0)
    Json.resetListVal(list, "replaced", 2)
    Json.resetListVal(list, true, 4)
    local inner = Json.createDictionary()
    Json.addToDictionary(map, "a", inner)
    Json.addToDictionary(inner, "table", { k = { "\"" } })
    note(Json.Serialize(map))
  )");
  EXPECT_EQ(TakeNotes(),
            R"(3 1 三 integer nil a key, {"z":[1,2.5,"replaced","appended",true],"a":{"table":{"k":["\""]}},)"
            R"("TypeName":null})");
}

TEST_F(Json, TakesTablesAndRecordsAndGivesTables) {
  // FromJson gives plain Lua tables, which count from 1, so names[2] is "b".
  Run(R"(note(jsonHelper.JsonUtil.FromJson(Lib.Utils.ToJson({ names = { "a", "b" } })).names[2]))");
  Run("note(Lib.Utils.ToJson({ Lib.Vector2ForLua.CreateVector2ForLua(1, 2.5) }))");
  EXPECT_EQ(TakeNotes(), R"(b, [{"x":1.0,"y":2.5}])");
}

TEST_F(Json, RefusesBadInputWithoutCrashing) {
  // Each script is paired with words its error must contain. The million brackets and the 50000
  // lists inside each other need a depth limit, since unbounded recursion would exhaust the stack
  // and end the whole test program.
  const std::pair<const char*, const char*> cases[] = {
      {"Lib.JsonUtil.Deserialize('{\"a\":')", "malformed"},
      {"Lib.JsonUtil.Deserialize('1 2')", "malformed"},
      {"Lib.JsonUtil.Deserialize(('['):rep(1e6))", "nested"},
      {"Lib.JsonUtil.addToList(Lib.JsonUtil.createDictionary(), 1)", "addToList"},
      {"Lib.JsonUtil.Serialize(print)", "no JSON form"},
      {"Lib.JsonUtil.Serialize({task = coroutine.create(print)})", "no JSON form"},
      {"Lib.JsonUtil.Serialize(Engine.SceneObject('its transform leads back to it'))", "holds itself"},
      {R"(local outer = Lib.JsonUtil.createList()
          for _ = 1, 50000 do
            local inner = outer
            outer = Lib.JsonUtil.createList()
            Lib.JsonUtil.addToList(outer, inner)
          end
          collectgarbage()
          Lib.JsonUtil.Serialize(outer))",
       "nested"},
  };
  for (const auto& [code, error] : cases) EXPECT_THAT(ErrorOf(code), HasSubstr(error)) << code;
}

}  // namespace
}  // namespace brenix
