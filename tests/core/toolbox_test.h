// The fixture of the tests that call the engine and tween toolboxes as scripts do.
#pragma once

#include "engine/base/maths.h"
#include "tests/support/script_test.h"

namespace brenix {

// The constructor defines its Lua helpers as globals, so that code passed to later Run and After
// calls can use them. near accepts a difference below 0.01 and compares only as many fields as it
// is given numbers. note returns a function that appends its mark to notes, so a test can check
// the order and number of callbacks in one string.
class ToolboxTest : public ScriptTest {
 protected:
  ToolboxTest() {
    Run(R"(
      Helper, Tweens = Client.Library.EngineHelper, Client.Library.TweenUtils
      vec = Client.Library.Vector3ForLua.CreateVector3ForLua

      -- A UI object, and its component of the given type.
      function make(name, parent, typeName)
        local object = Helper.CreateNewUIGameObject(name, parent and parent.transform)
        return object, typeName and Helper.GetOrAddComponent(object, typeName)
      end
      -- Compares a number, a vector or a colour with its leading numbers.
      function near(value, ...)
        if type(value) == "number" then value = {x = value} end
        local keys = pcall(function() assert(value.r) end) and {"r", "g", "b", "a"} or {"x", "y", "z"}
        for i, expected in ipairs{...} do
          local actual = value[keys[i]]
          if not (math.abs(actual - expected) < 0.01) then error(("%s is %s, not %s"):format(keys[i], actual, expected), 2) end
        end
      end
      function same(actual, expected)
        if actual ~= expected then error(("%s is not %s"):format(actual, expected), 2) end
      end
      function fails(words, ...)
        local ok, message = pcall(...)
        if ok or not message:find(words, 1, true) then error(("no error with '%s': %s"):format(words, message), 2) end
      end
      notes = ""
      function note(mark) return function() notes = notes .. mark end end

      object = make("object")
      rect = object.transform
    )");
  }

  // In frames of a hundredth of a second, on which the stock animations' times all fall.
  void Pass(double seconds) {
    // Rounding keeps the frame count right where the product falls just short: 0.29 * 100 is a
    // little under 29 in binary and would lose a frame if cut off.
    for (int frame = 0; frame < RoundToInt(seconds * 100); ++frame) RunFrame(0.01);
  }

  // Waits first and then runs the code, so times in successive calls add up.
  void After(double seconds, const std::string& code) {
    Pass(seconds);
    Run(code);
  }
};

}  // namespace brenix
