/*
 * Tests the game tables and the localisation that translates their cells. The fixture packs CSV
 * tables, a Lua translator that answers "language:key", and a configuration. Reload loads the
 * tables again and waits; message 22 then delivers the decoded root to the Lua global broadcast.
 * ReplaceAsset puts other bytes in the place of the packed tables, and takes effect with the next
 * Reload.
 */
#include <gmock/gmock.h>

#include "content/bundles/res_manager.h"
#include "content/cache/object_cache.h"
#include "content/localisation/lan_hint_item.h"
#include "content/localisation/localization_helper.h"
#include "content/tables/res_table_container.h"
#include "core/content_key.h"
#include "core/settings/config_util.h"
#include "engine/assets/bundle_file.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "proto/tables.pb.h"
#include "tests/support/content_test.h"

namespace brenix {
namespace {

class Tables : public ContentTest {
 protected:
  void SetUp() override {
    StartContent({{"Tables/Constant.csv", "id,title,number\nhero,local_hero,7\nnumber,,1.5\nblank,plain,\n"},
                  {"Tables/test.csv", "id,value\nlogin,yes\n"},
                  {"Lua/LocalizeHelper.lua", "function GetLocalStr(key) return self.Language .. ':' .. key end"},
                  {"config.json", R"({"lan_French": "fr", "defaultLanguage": "en"})"}});
    Run(R"(
      tables = Client.Library.ResTableContainer.instance
      localisation = Client.Library.LocalizationHelper.instance
      function joined(list) return table.concat(list, "|") end
      Client.Library.MsgCenter.Subscribe(22, function(root) broadcast = root end)
    )");
  }

  // Resets broadcast and finished first, so that values from an earlier load cannot satisfy the
  // wait or a later assertion. Waiting for the callback alone is not enough, as the object cache
  // may still be busy; one more frame then runs before the test looks.
  void Reload() {
    ResTableContainer::instance().Clear();
    Run("broadcast, finished = nil, false  tables:initTables(function() finished = true end)");
    Await([this] { return Eval("finished").AsFlag() && !ObjectCache::instance().InCaching(); });
    RunFrame();
  }

  // As a content update would.
  void ReplaceAsset(const std::string& bytes) {
    // The file goes to the data folder under the packaged bundle's own name, where it takes
    // precedence over the package. The bytes are encrypted with the test key, so a test can supply
    // content that decrypts but does not parse.
    const std::string name = ResManager::instance().BundlePathByAssetName("resTable");
    WriteFileAtomically(DataFolder() + "/Android/" + name,
                        BundleFile::Write(name, {{{"resTable.bytes"}, XxteaEncrypt(bytes, kTestContentKey)}}));
  }
};

// Reading a column leaves out empty cells, while reading a row keeps them: title gives two values
// for three rows, but row "number" gives "|1.5". The key column is not a cell of its row, so
// Get("hero", "id") is nil. GetInt gives 0 for an empty cell but raises an error for "1.5". A
// failed GetRowAll leaves the lists passed in untouched, and a successful one replaces all three
// old entries with two.
TEST_F(Tables, ScriptsReadCellsRowsAndColumns) {
  Run(R"(
    localisation:init()
    local constant = tables:GetTable("Constant")
    assert(tables:GetTable("test") == nil)
    assert(constant:Get("hero", "title") == "en:local_hero" and constant:Get("blank", "title") == "plain")
    assert(constant:Get("hero", "id") == nil and constant:Get("nobody", "title") == nil and constant:Get(nil, "title") == nil)
    assert(constant:GetInt("hero", "number") == 7 and constant:GetFloat("number", "number") == 1.5)
    assert(constant:GetInt("blank", "number") == 0 and constant:GetFloat("nobody", "number") == 0)
    assert(not pcall(constant.GetInt, constant, "number", "number"))
    assert(joined(constant:GetCol("title")) == "en:local_hero|plain" and constant:GetCol("none") == nil)
    assert(joined(constant:GetCol("id")) == "hero|number|blank")
    assert(joined(constant:GetRow("hero", {"number", "none", "title"})) == "7||en:local_hero")
    assert(joined(constant:GetRowAll("number")) == "|1.5" and constant:GetRowAll("nobody") == nil)
    assert(constant:isLocalStr("local_hero") and not constant:isLocalStr("local_other"))
    assert(constant:HasKey("hero") and not constant:HasKey(nil))

    local row, names = {1, 2, 3}, {}
    assert(not constant:GetRowAll("nobody", row, names) and #row == 3)
    assert(constant:GetRowAll("blank", row, names) and joined(row) == "plain|" and joined(names) == "title|number")
  )");
  ExpectError("columnName none is not existed.");
  ExpectError("key is null.");
}

// Localisation is initialised first, so "local_a" would be translated in an ordinary table; the
// name local_en exempts this one. The repeated key 2 costs every row its index entry, even the
// unique key 1, while whole columns stay readable.
TEST_F(Tables, ALocalisationTableIsNotTranslatedAndADuplicateKeyLeavesNoRows) {
  LocalizationHelper::instance().init();
  TableRec table("local_en");
  table.AssignCol("id", TextColumn(IResTable::Cells{"1", "2", "2"}));
  table.AssignCol("text", TextColumn(IResTable::Cells{"local_a", "", "b"}));
  table.SetIndexCol("id");
  EXPECT_THAT(*table.GetCol("text"), testing::ElementsAre("local_a", "b"));
  EXPECT_FALSE(table.HasKey("1"));
  ExpectError("local_en has the row key 2 twice");
}

TEST_F(Tables, EveryTableIsBroadcastAndTheAssetIsReleased) {
  Reload();
  Run(R"(
    assert(joined(broadcast.fileNames) == "Constant|test")
    local column = broadcast.files[2].items[2]
    assert(column.key == "value" and joined(column.value) == "yes")
  )");
  // Once decoded, the tables no longer need the asset they came from.
  EXPECT_FALSE(ObjectCache::instance().IsCached("resTable"));
}

TEST_F(Tables, MalformedTablesAreSkippedByName) {
  ResRoot root;
  for (const char* name : {"Guide", "BGM", "sound"}) root.add_filenames(name);
  // Names and files are paired by position. Guide gets columns of 1 and 2 cells and is rejected,
  // BGM gets 1 and 1 and is kept, and sound has a name but no file. Constant is gone because the
  // replacement does not contain it.
  for (const int secondLength : {2, 1}) {
    ResFile& file = *root.add_files();
    for (const int length : {1, secondLength}) {
      ResItem& column = *file.add_items();
      column.set_key("column" + std::to_string(file.items_size()));
      for (int i = 0; i < length; ++i) column.add_value("x");
    }
  }
  ReplaceAsset(root.SerializeAsString());
  Reload();
  Run(R"(assert(joined(broadcast.fileNames) == "BGM" and tables:GetTable("BGM"):Get("x", "column2") == "x"))");
  Run(R"(assert(not tables:GetTable("Guide") and not tables:GetTable("Constant")))");
  ExpectError("Guide has columns of unequal length");
  ExpectError("sound has no columns");
}

TEST_F(Tables, AnUnreadableAssetIsLoggedAndTheCallerStillHearsBack) {
  ReplaceAsset("\xFF not a message");
  Reload();
  ExpectError("resTable does not hold");
  // The asset stays as it is and the key changes, so this load fails one step earlier, at
  // decryption. Reload returns only if finished was called, which shows that the caller hears back
  // in both cases.
  Shared<ContentKey>().Set("another key");
  Reload();
  ExpectError("resTable does not decrypt");
  ExpectError("从resTable读取Pb失败");
  Run("assert(broadcast == nil)");
}

TEST_F(Tables, TheLanguageComesFromThePreferenceThenTheConfiguration) {
  // Clear makes the language be worked out afresh on each call. The steps go from the configured
  // default "en", to "fr" through lan_French, to the built-in "zh-hans" without a configuration,
  // and last to the stored preference, which beats them all.
  const auto language = [] {
    LocalizationHelper::instance().Clear();
    return LocalizationHelper::instance().Language();
  };
  EXPECT_EQ(language(), "en");
  Device::Current().systemLanguage = "French";
  EXPECT_EQ(language(), "fr");
  ConfigUtil::instance().Clear();
  EXPECT_EQ(language(), "zh-hans");
  Preferences::Current().SetString("language", "de");
  EXPECT_EQ(language(), "de");
}

// Message 4 comes before the tables' message 22 and message 2 after it. The second assignment of
// "fr" changes nothing, so the sequence is heard once. Until init, and again after Clear, getStr
// returns the key itself, though the chosen language survives Clear.
TEST_F(Tables, ChangingTheLanguageReloadsThemBetweenTwoMessages) {
  Run(R"(
    heard = {}
    for _, id in ipairs{2, 4, 22} do Client.Library.MsgCenter.Subscribe(id, function() heard[#heard + 1] = id end) end
    assert(localisation:getStr("local_a") == "local_a")
    localisation:init()
    localisation.Language = "fr"
    localisation.Language = "fr"
  )");
  RunFor(0.2);
  Run(R"(
    assert(joined(heard) == "4|22|2" and localisation:getStr("local_a") == "fr:local_a")
    localisation:Clear()
    assert(localisation:getStr("local_a") == "local_a" and localisation.Language == "fr")
  )");
}

TEST(LanHints, ServeTheListedLanguagesExactly) {
  LanHintItem hints;
  hints.lan = "zh-hans,zh-cn";
  EXPECT_TRUE(hints.hasLan("zh-cn"));
  // Entries are compared whole and with case, so "zh" does not match as a prefix of "zh-cn".
  EXPECT_FALSE(hints.hasLan("ZH-HANS") || hints.hasLan("zh"));
}

}  // namespace
}  // namespace brenix
