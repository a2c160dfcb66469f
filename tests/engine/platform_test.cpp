/*
 * Tests path joining, atomic writes and the preference store against real files. Restart stands
 * between storing and reading, so values have to survive in the file. A preference file that
 * cannot be read is kept under another name and reported as set aside, and the store goes on
 * without its content.
 */
#include <cmath>
#include <filesystem>

#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "tests/support/engine_test.h"

namespace brenix {
namespace {

using Files = EngineTest;
using PreferenceStore = EngineTest;

TEST_F(Files, AJoinedNameNeverLeavesItsFolder) {
  using namespace std::string_literals;
  // The s suffix keeps what follows the zero byte in the last name; a plain literal would end
  // there.
  for (const std::string& name : {""s, "/etc/passwd"s, ".."s, "a/../../b"s, "..\\b"s, "\\b"s, "a\0b"s}) {
    EXPECT_FALSE(SafeJoin("/game", name)) << name;
  }
  EXPECT_EQ(SafeJoin("/game", "ui/a..b"), "/game/ui/a..b");
  EXPECT_EQ(SafeJoin("/game/", "ui\\main"), "/game/ui/main");
}

TEST_F(Files, AnUnfinishedWriteLeavesTheOldFileAndNothingElse) {
  const std::string path = folder / "deep/er/save";
  WriteFileAtomically(path, "old");
  // The temporary dies at the end of this statement with just Write called on it, so the old text
  // must survive. The count of 1 below shows that no partial file remains either.
  AtomicFile(path).Write("new");
  EXPECT_EQ(ReadFile(path), "old");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "deep/er"), {}), 1);
  EXPECT_TRUE(Contains(FailureOf([&] { WriteFileAtomically(path + "/below", ""); }), "cannot write " + path));
}

TEST_F(PreferenceStore, KeepsEveryKindThroughQuittingInAPrivateFile) {
  const std::string bytes("\xff\0z", 3);
  Preferences::Current().SetInt("level", -7);
  Preferences::Current().SetFloat("volume", 2);
  Preferences::Current().SetString("bytes", bytes);
  Restart();
  const Preferences& store = Preferences::Current();
  EXPECT_EQ(store.GetInt("level"), -7);
  EXPECT_EQ(store.GetFloat("volume"), 2);
  EXPECT_EQ(store.GetString("bytes"), bytes);
  // volume was stored as a float, so even the whole number 2 is not returned as an int and the
  // fallback is used.
  EXPECT_EQ(store.GetInt("volume", 9), 9);
  using std::filesystem::perms;
  EXPECT_EQ(std::filesystem::status(store.FilePath()).permissions(), perms::owner_read | perms::owner_write);
}

TEST_F(PreferenceStore, IsSavedWhenTheFocusIsLost) {
  Preferences::Current().SetInt("level", 1);
  EXPECT_FALSE(FileExists(Preferences::FilePath()));
  application->SetFocused(false);
  EXPECT_TRUE(FileExists(Preferences::FilePath()));
}

TEST_F(PreferenceStore, SetsACorruptFileAsideInsteadOfOverwritingIt) {
  // In the second round .corrupt is taken, so the file must go to .corrupt2. It is written after
  // Restart and before the store is used, so that this run reads it.
  for (const char* suffix : {".corrupt", ".corrupt2"}) {
    Restart();
    WriteFileAtomically(Preferences::FilePath(), suffix);
    Preferences::Current().SetInt("level", 1);
    EXPECT_TRUE(Preferences::Current().Save());
    EXPECT_TRUE(Contains(TakeErrors(), "set aside"));
    EXPECT_EQ(ReadFile(Preferences::FilePath() + suffix), suffix);
  }
}

TEST_F(PreferenceStore, RefusesAForgedFileWithoutRecursingIntoIt) {
  // One key whose value is a list in a list in a list..., a million deep.
  const std::string forged = "\xa1\x61k" + std::string(1'000'000, '\x81') + '\x00';
  // Descending by recursion could exhaust the stack at such a depth. Nothing of a refused file is
  // kept, hence no key k.
  for (const std::string& bytes : {forged, std::string("\xa1\x61k\xf5"), std::string("\x07")}) {
    Restart();
    WriteFileAtomically(Preferences::FilePath(), bytes);
    EXPECT_FALSE(Preferences::Current().HasKey("k"));
    EXPECT_TRUE(Contains(TakeErrors(), "set aside"));
  }
}

}  // namespace
}  // namespace brenix
