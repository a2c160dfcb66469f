/*
 * Packs small games into a temporary folder and checks the packages, the updates between them and
 * the two text parsers that packing relies on. Each Pack rewrites the content from kGame plus that
 * call's changes, and Records and Zips read the result back from disk. Several tests pack twice
 * into the same folder name, since replacing or keeping an earlier package is part of what they
 * check.
 */
#include "tools/pack/packer.h"

#include <gmock/gmock.h>

#include "core/file_records.h"
#include "engine/assets/bundle_file.h"
#include "engine/base/base64.h"
#include "engine/base/md5.h"
#include "engine/platform/files.h"
#include "tests/support/content_files.h"
#include "tests/support/paths.h"
#include "tools/pack/sources.h"
#include "tools/pack/tables.h"

namespace brenix {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// "a secret" stands in both a script and a table, for the first test to look for in the bundles.
// Box names its sprite `gem` without a folder, and the picture is in UI/Icons.
const ContentFiles kGame = {
    {"builtin/config.json", R"({"server": "http://localhost", "motto": "é"})"},
    {"builtin/UnzipHint.json", R"({"version": "1.0.0.0", "desp": []})"},
    {"config.json", "{}"},
    {"Lua/launcher.lua", "return 'a secret'"},
    {"Pb/a.proto", "syntax = 'proto2'; message A { optional int32 x = 1; }"},
    {"Tables/Constant.csv", "id,value\n1,a secret\n"},
    {"UI/Box.prefab", R"({"Image": {"sprite": "gem"}})"},
    {"UI/Icons/gem.svg", SvgPicture()},
};

class Packer : public testing::Test {
 protected:
  std::string Path(const std::string& name) const { return folder_.Path() + "/" + name; }

  // Packs the game, with some files changed or added, into a folder of that name.
  void Pack(const std::string& name, const ContentFiles& changes = {}) {
    // Clearing first keeps the changes of an earlier Pack out of this one. The changes are written
    // after kGame, so they win where the paths are equal.
    std::filesystem::remove_all(Path("content"));
    WriteContent(Path("content"), kGame);
    WriteContent(Path("content"), changes);
    BuildPackage(Path("content"), Path(name), kTestContentKey);
  }

  std::vector<FileRecord> Records(const std::string& name) const {
    return ParseManifest(ReadFile(Path(name + "/fileInfos.txt")).value());
  }

  std::vector<std::string> Zips(const std::string& name) const {
    std::vector<std::string> zips;
    for (const auto& [path, bytes] : ReadSources(folder_.Path(), name)) {
      if (path.ends_with(".zip")) zips.push_back(bytes);
    }
    return zips;
  }

  TemporaryFolder folder_;
};

TEST_F(Packer, RecordsEveryBundleAndHidesScriptsAndTables) {
  Pack("package");
  std::vector<std::string> names;
  // The digest and the size are those of the bundle file as it lies on disk, not of the sources in
  // it.
  for (const auto& [name, md5, size] : Records("package")) {
    const std::string bytes = ReadFile(Path("package/" + name)).value();
    EXPECT_EQ(Md5Hex(bytes), md5);
    EXPECT_EQ(std::ssize(bytes), size);
    const BundleFile bundle(bytes);
    // Entries are read through BundleFile, so the check covers what a reader of the bundle gets
    // and not just the raw file.
    for (const BundleEntry& entry : bundle.Entries()) EXPECT_THAT(bundle.Read(entry), Not(HasSubstr("a secret")));
    names.push_back(bundle.Name());
  }
  // The names come from inside the bundles, in the manifest's order, and are in lower case. The
  // prefab has a bundle to itself, while the picture goes into one named after its folder.
  // `builtin` has no record, so it is read separately below.
  EXPECT_THAT(names, ElementsAre("Android", "sources/product/config.json", "sources/product/globalconfig",
                                 "sources/product/lua", "sources/product/pb", "sources/product/tables",
                                 "sources/product/ui/box.prefab", "sources/product/ui/icons"));

  const BundleFile builtIn(ReadFile(Path("package/builtin")).value());
  EXPECT_EQ(Base64Decode(builtIn.Read(*builtIn.Find("config"))), R"({"server":"http://localhost","motto":"\u00e9"})");
}

TEST_F(Packer, GivesTheSameBytesInAnyTimeZoneAndLeavesNothingOfAnEarlierPackage) {
  Pack("package");
  const Files first = ReadSources(folder_.Path(), "package");
  // This package holds one more file, of which the next must keep no trace. The third Pack also
  // runs in another time zone and names its folder with a trailing slash, so the one comparison at
  // the end covers all three.
  Pack("package", {{"Old/gone.txt", "x"}});
  setenv("TZ", "Asia/Tokyo", 1);
  Pack("package/");
  unsetenv("TZ");
  EXPECT_TRUE(ReadSources(folder_.Path(), "package") == first);
}

TEST_F(Packer, StopsAtAFaultSayingWhereAndKeepsThePreviousPackage) {
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"Lua/ui/bad.lua", "local a = 1\nlocal = 2", "line 2"},
      {"Lua/notes.txt", "", "only .lua"},
      {"Lua/LAUNCHER.lua", "", "used twice"},
      {"Pb/bad.proto", "syntax = 'proto2';\nmessage B { optional Missing x = 1; }", "line 2"},
      {"Tables/bad.csv", "id,a\n1,\"two\nlines\"\n2,x,y\n", "line 4"},
      {"Tables/bad.csv", "id,a,a\n", "used twice"},
      {"Tables/bad.csv", "id\n\"open", "never closed"},
      {"Tables/more/Constant.csv", "id\n", "used twice"},
      {"UI/Bad.prefab", "{\n\"size\" [1, 2]}", "line 2"},
      {"UI/Bad.prefab", R"({"/a": {"Imagine": {}}})", "Imagine"},
      {"UI/Bad.prefab", R"({"/a": {"Image": {"sprit": "gem"}}})", "sprit"},
      {"UI/Bad.prefab", R"({"/a": {"Image": {"sprite": "ruby"}}})", "ruby"},
      {"UI/Bad.prefab", R"({"/a": {"Image": {"sprite": "config"}}})", "config"},
      {"UI/Bad.prefab", R"({"/a": {"/b": {"anchor": "middle"}}})", "/a/b"},
      {"UI/Bad.prefab", R"({"/a": {}, "/a": {}})", "used twice"},
      {"UI/Bad.prefab", R"({"/a": {"use": "Bad"}})", "uses itself"},
      {"UI/Bad.prefab", R"({"use": "gem"})", "no template"},
      {"builtin/Prefabs/start.prefab", R"({"Image": {"sprite": "gem"}})", "gem"},
      {"builtin/config.json", "[]", "object"},
      {"Other/GEM.png", "", "used twice"},
      {"UI/bad.png", "no picture", ""},
      {"UI/bad.wav", "no sound", "sound"},
      {"UI/bad.material", R"({"shader": "none"})", "no shader"},
      {"UI/a,b.txt", "", "comma"},
      {"GlobalConfig/asset_mapping.txt", "", "reserved"},
  };
  // The faulty packages all go to the folder of this good one, so a single comparison after the
  // loop shows whether any of them touched it.
  Pack("package");
  const Files before = ReadSources(folder_.Path(), "package");
  for (const auto& [path, bytes, where] : cases) {
    const ContentFiles fault = {{path, bytes}};
    // Many cases share a path, so the content is printed to tell which one failed.
    EXPECT_THAT([&] { Pack("package", fault); }, ThrowsMessage<Error>(AllOf(HasSubstr(path), HasSubstr(where))))
        << bytes;
  }
  EXPECT_TRUE(ReadSources(folder_.Path(), "package") == before);
}

TEST_F(Packer, DoesNotReplaceAFolderThatIsNoPackage) {
  // The folder holds a file but no package, so packing into it must throw before anything is
  // removed.
  WriteFileAtomically(Path("documents/letter.txt"), "dear");
  EXPECT_THROW(Pack("documents"), Error);
  EXPECT_EQ(ReadFile(Path("documents/letter.txt")), "dear");
}

TEST_F(Packer, AnUpdateHoldsExactlyTheChangedBundles) {
  Pack("old");
  // Two sources change, but the update records just the script bundle: the built-in files have no
  // place in the manifest. The new version reaches the update through version.txt instead.
  Pack("new", {{"Lua/launcher.lua", "return 2"}, {"builtin/UnzipHint.json", R"({"version": "1.0.0.1"})"}});
  BuildUpdate(Path("old"), Path("new"), Path("update"));

  const std::string scripts = ReadFile(Path("new/sources/product/lua")).value();
  EXPECT_THAT(Records("update"), ElementsAre(FileRecord{"sources/product/lua", Md5Hex(scripts), std::ssize(scripts)}));
  // The record describes the bundle, while the zip holds that bundle's bytes under the same path.
  EXPECT_EQ(ZipReader(Zips("update").at(0)).Read("sources/product/lua"), scripts);
  EXPECT_EQ(ReadFile(Path("update/version.txt")), "1.0.0.1");

  // A package compared with itself leaves nothing to send, and the zip of the earlier update must
  // be gone from the folder.
  BuildUpdate(Path("new"), Path("new"), Path("update"));
  EXPECT_TRUE(Records("update").empty());
  EXPECT_TRUE(Zips("update").empty());

  // Three refusals: an update written over one of its own inputs, an old package that does not
  // exist, and a new one whose script bundle no longer matches its record.
  EXPECT_THROW(BuildUpdate(Path("old"), Path("new"), Path("old")), Error);
  EXPECT_THROW(BuildUpdate(Path("none"), Path("new"), Path("update")), Error);
  WriteFileAtomically(Path("new/sources/product/lua"), "tampered");
  EXPECT_THROW(BuildUpdate(Path("old"), Path("new"), Path("update")), Error);
}

TEST(Csv, ReadsQuotesLineEndsAndEmptyCells) {
  std::vector<std::vector<std::string>> rows;
  // The byte order mark is dropped and the blank line skipped. Quotes keep a comma and a line feed
  // inside a cell, and a doubled quote stands for one. A lone carriage return ends a row, "," is a
  // row of two empty cells, and in the last row the leading space and the quote after 5 stay as
  // they are.
  for (const CsvRow& row : ParseCsv("\xEF\xBB\xBFid,b\r\n\n\"1,2\",\"say \"\"hi\"\"\nthere\"\r,\n x,5\"")) {
    rows.push_back(row.cells);
  }
  EXPECT_THAT(rows, ElementsAre(ElementsAre("id", "b"), ElementsAre("1,2", "say \"hi\"\nthere"), ElementsAre("", ""),
                                ElementsAre(" x", "5\"")));
}

TEST(FileRecords, ParsingStopsAtTheFirstLineThatIsNoRecord) {
  // The blank line is skipped, the fourth field ignored, and a lone carriage return ends a line.
  // 5000000000 does not fit in 32 bits. The size "many" is no number, so parsing stops there and d
  // is not read, although its line is well formed.
  EXPECT_THAT(ParseManifest("a,1f,10\r\n\nb,2f,5000000000,extra\rc,3f,many\nd,4f,1"),
              ElementsAre(FileRecord{"a", "1f", 10}, FileRecord{"b", "2f", 5000000000}));
  // The first line lacks a size, so the good second line is not reached.
  EXPECT_TRUE(ParseManifest("a,1f\nb,2f,1").empty());
}

}  // namespace
}  // namespace brenix
