// A fixture for tests of callbacks. Their scripts call `note(...)`, or hand `noting(name)` over as a callback, so that
// the test can tell what was called, with what and in which order.
#pragma once

#include <list>
#include <string>

#include <gmock/gmock.h>

#include "engine/platform/preferences.h"
#include "tests/support/script_test.h"

namespace brenix {

class LibraryTest : public ScriptTest {
 protected:
  LibraryTest() {
    Run(R"lua(
      notes = {}
      function note(...)
        local words = table.pack(...)
        for i = 1, words.n do words[i] = tostring(words[i]) end
        notes[#notes + 1] = table.concat(words, " ")
      end
      function noting(name) return function(...) note(name, ...) end end
    )lua");
  }

  void Note(const std::string& text) { Eval("note").AsCallback()({text}); }
  bool HasNotes() { return Eval("#notes > 0").AsFlag(); }

  // The notes since the last time, with ", " between them.
  std::string TakeNotes() {
    std::string notes = Eval("table.concat(notes, ', ')").AsText();
    Run("notes = {}");
    return notes;
  }

  // The store as a new run would find it on disk. The application owns the copy, since it will ask it to save.
  static const Preferences& SavedPreferences() { return Shared<std::list<Preferences>>().emplace_back(); }

  void RunFramesOf(int count, double secondsEach) {
    while (count-- > 0) RunFrame(secondsEach);
  }

  // No time passes in these frames, so nothing times out however slow the machine is.
  void StepUntil(const std::function<bool()>& done) { EXPECT_TRUE(RunUntil(done, 0)); }
};

}  // namespace brenix
