// A fixture whose interpreter has every binding, wired as the player's is. The global `Lib` is Client.Library.
#pragma once

#include <ostream>
#include <string>

#include "engine/base/value.h"
#include "tests/support/engine_test.h"

namespace brenix {

void PrintTo(const Value& value, std::ostream* out);

class ScriptTest : public EngineTest {
 protected:
  ScriptTest();
  void Restart() override;

  // A script error, such as a failed `assert`, is thrown and so fails the test.
  void Run(const std::string& source);
  // Tables come back as lists and maps.
  Value Eval(const std::string& expression);
  // Empty when the source runs.
  std::string ErrorOf(const std::string& source);
  void SetGlobal(const std::string& name, const Value& value);

 private:
  void Prepare();
};

}  // namespace brenix
