// brenix-server: serves until it is interrupted. Its first line of output is its address.
#include <csignal>
#include <cstdio>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "core/files/file_stream.h"
#include "core/settings/config.h"
#include "tools/server/stand_in_server.h"

// Returns 0 after SIGINT or SIGTERM, and 1 with a message on the standard error when setting up or
// serving throws.
int main(int argc, char** argv) {
  using namespace brenix;
  constexpr int kHighestPort = 65535;

  ServerOptions options{.longRunning = true};
  std::string keyFile, configFile, updateFolder;
  CLI::App app("A stand-in for the login, game, download and event-bus servers, on the loopback address.");
  app.add_option("--port", options.port, "The HTTP port; 0, the default, picks a free one")
      ->check(CLI::Range(0, kHighestPort));
  app.add_option("--bus-port", options.busPort, "The event bus's port, likewise")->check(CLI::Range(0, kHighestPort));
  app.add_option("--key-file", keyFile, "The content key, as given to brenix-pack")
      ->required()
      ->check(CLI::ExistingFile);
  app.add_option("--config", configFile, "A builtin/config.json whose handshake texts are not the sample's")
      ->check(CLI::ExistingFile);
  // Without the option the seed stays empty and no reply is spoiled; 0 is a seed like any other.
  app.add_option("--faults", options.faultSeed,
                 "Play a bad network, as this seed decides: spoil one reply in five and cut the event bus");
  app.add_option("--update", updateFolder, "The output of \"brenix-pack update\", to offer to older clients")
      ->check(CLI::ExistingDirectory);
  // Returns from main for --help and for a bad option, before a port is taken.
  CLI11_PARSE(app, argc, argv);

  // Blocked before any thread starts, so that only the wait below takes them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  try {
    options.contentKey = ReadWholeFile(keyFile);
    if (!configFile.empty()) options.handshake = HandshakeSettings::From(Config::Parse(ReadWholeFile(configFile)));
    // The constructor returns once the HTTP port is listening, so the address printed below can be
    // used at once.
    StandInServer server(options);
    // Comes before the address is printed, so a client that waits for that line finds the offer in
    // place.
    if (!updateFolder.empty()) server.OfferUpdate(updateFolder);
    fmt::print("{}\nevent bus on port {}\n", server.Url(), server.Bus().Port());
    // Output into a pipe is buffered, and a parent process waiting for the address would otherwise
    // not see it while the server runs.
    std::fflush(stdout);
    int received = 0;
    // Returning after this wait leaves the block, which destroys the server and ends its threads.
    sigwait(&stopSignals, &received);
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "brenix-server: {}\n", error.what());
    return 1;
  }
}
