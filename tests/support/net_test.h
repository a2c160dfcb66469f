// The fixture of the tests that talk to the stand-in server, with the hooks set up as the launcher sets them. Warnings,
// the busy indicator, hints and the system's messages are noted.
#pragma once

#include <string>
#include <vector>

#include "core/callbacks.h"
#include "tests/support/library_test.h"
#include "tools/server/stand_in_server.h"

namespace brenix {

class NetTest : public LibraryTest {
 protected:
  static constexpr const char* kContentKey = "the content key!";

  NetTest();

  // Packs a package that has nothing but this built-in "config".
  void PackConfig(const std::string& json);
  void Connect();
  // Until every channel is idle or a warning is up.
  std::string Settle();
  void PressWarning() { std::exchange(warningAction, nullptr)(); }
  std::string Header(const std::string& name) const;

  StandInServer server{{.contentKey = kContentKey}};
  // Of each post, in the order they were sent.
  std::vector<HttpHeaders> posts;
  ActionDelegate warningAction;
};

}  // namespace brenix
