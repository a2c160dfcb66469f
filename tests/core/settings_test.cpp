/*
 * Checks the configuration read from a text asset and the preferences saved by scripts. The
 * configuration tests stand in for the asset reader and decide themselves when a read finishes,
 * which lets them look at the state before, during and after loading.
 */
#include "core/upcalls.h"
#include "tests/support/library_test.h"

namespace brenix {
namespace {

using testing::HasSubstr;

class Configuration : public LibraryTest {
 protected:
  Configuration() {
    // Keeps the callback and does not answer, so the read stays pending until a test calls
    // deliver. A later read replaces the callback.
    Upcalls::Current().readTextAsset = [this](const std::string& name, auto onRead) {
      EXPECT_EQ(name, "config");
      deliver = onRead;
    };
    Run("config = Lib.ConfigUtil.instance");
  }

  Delegate<void(const std::optional<std::string>&)> deliver;
};

TEST_F(Configuration, AnswersDefaultsUntilLoadedAndForValuesOfAnotherKind) {
  // The second init finds a read under way and calls back at once, while the first waits for the
  // text. Hence the order second, 5, first.
  Run("config:init(noting('first')); config:init(noting('second')); note(config:loadIntValue('timeout', 5))");
  deliver(R"({"timeout": 8, "ratio": 0.5, "noHint": true, "server": "s", "gone": null, "huge": 5000000000})");
  EXPECT_EQ(TakeNotes(), "second, 5, first");
  // A whole number also serves as a float, but 0.5 is no int and 5000000000 exceeds 32 bits, so
  // both give the default. A null string is returned as nil, whereas a null int gives the default.
  Run(R"(
    note(config:loadIntValue("timeout", 5), config:loadFloatValue("timeout", 1), config:loadFloatValue("ratio", 1))
    note(config:loadBoolValue("noHint", false), config:loadStrValue("server", "d"), config:loadStrValue("gone", "d"))
    note(config:loadIntValue("ratio", 1), config:loadIntValue("huge", 2), config:loadIntValue("gone", 3),
         config:loadStrValue("timeout", "d"), config:loadBoolValue("server", true), config:loadStrValue("absent", nil))
  )");
  EXPECT_EQ(TakeNotes(), "8 8.0 0.5, true s nil, 1 2 3 d true nil");
}

// The message's payload is a function, called once the new text has arrived. Clear forgets the
// values, so 0 is read until the next init has been answered.
TEST_F(Configuration, IsReadAgainOnItsMessageAndAfterClear) {
  Run("config:init()");
  deliver(R"({"n": 1})");
  Run("Lib.MsgCenter.Broadcast(Lib.SysMsgDef.Notify_ConfigChanged, function() note(config:loadIntValue('n', 0)) end)");
  deliver(R"({"n": 2})");
  Run("config:Clear(); note(config:loadIntValue('n', 0)); config:init(function() note(config:loadIntValue('n', 0)) "
      "end)");
  deliver(R"({"n": 3})");
  EXPECT_EQ(TakeNotes(), "2, 0, 3");
}

TEST_F(Configuration, StillCallsBackWhenMissingOrBroken) {
  // The three cases are no text, malformed JSON, and valid JSON that is not an object. Clear in
  // the loop makes init read again each time.
  for (const std::optional<std::string>& text : {std::optional<std::string>(), {"{"}, {"[1]"}}) {
    Run("config:Clear(); config:init(function() note(config:loadIntValue('n', 4)) end)");
    deliver(text);
    EXPECT_EQ(TakeNotes(), "4");
    EXPECT_THAT(TakeErrors(), HasSubstr("\"config\" cannot be read"));
  }
}

using Prefs = LibraryTest;

// A flag is stored as the text "True". Reading it ignores case and surrounding white space, so "
// tRUE\n" counts as true, while "yes" and an absent key are false.
TEST_F(Prefs, AreOnDiskAfterEveryWriteWithFlagsAsText) {
  Run(R"(
    prefs = Lib.PrefHelper.instance
    prefs:saveBool("flag", true)
    prefs:saveString("loose", " tRUE\n")
    prefs:saveString("other", "yes")
    prefs:saveInt("count", 3)
    note(prefs:checkBool("flag"), prefs:checkBool("loose"), prefs:checkBool("other"), prefs:checkBool("absent"))
    note(prefs:checkInt("count"), prefs:checkInt("absent"), prefs:checkString("absent") == "")
  )");
  EXPECT_EQ(TakeNotes(), "true true false false, 3 0 true");
  EXPECT_EQ(SavedPreferences().GetString("flag"), "True");
  EXPECT_EQ(SavedPreferences().GetInt("count"), 3);
  Run("prefs:DeleteKey('count')");
  EXPECT_FALSE(SavedPreferences().HasKey("count"));
}

}  // namespace
}  // namespace brenix
