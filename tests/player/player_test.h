// A fixture that runs the player itself, as a process of its own, on the test's package and against its server.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/files.h"
#include "tests/support/game_test.h"
#include "tests/support/process.h"

namespace brenix {

class PlayerTest : public GameTest {
 protected:
  // With no splash screen, and no question before a download.
  void PackQuickGame(ContentFiles files = {}) {
    const HandshakeSettings texts = ServerOptions().handshake;
    files.emplace("builtin/config.json",
                  fmt::format(R"({{"keyPrefix": "{}", "ivPrefix": "{}", "passPhrase": "{}", "certificateSalt": "{}"}})",
                              texts.keyPrefix, texts.ivPrefix, texts.passPhrase, texts.certificateSalt));
    PackGame(std::move(files));
  }

  // The screen is small, since it is drawn without a GPU.
  std::vector<std::string> Command() const {
    return {ProgramPath("brenix"), "--package",  PackageFolder(), "--data",
            DataFolder(),          "--headless", "--size",        "160x284"};
  }

  Process Drive(const std::string& script) {
    std::vector<std::string> command = Command();
    command.insert(command.end(), {"--server", server.Url(), "--drive", folder.Write("drive.lua", script)});
    return Process(command, folder.Path());
  }
};

}  // namespace brenix
