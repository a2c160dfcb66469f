// A stand-in for the login, game, download and event-bus servers, on the loopback address only. It serves from the
// moment it is made until it is destroyed. The defaults suit a test.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "tools/server/bus_server.h"
#include "tools/server/game_service.h"

namespace brenix {

struct ServerOptions {
  // 0 picks a free port.
  int port = 0;
  int busPort = 0;
  std::string contentKey;
  // The sample's.
  HandshakeSettings handshake = {"7kq#", "RM_2", "ropeKNot", "Zq7#sLt"};
  // Off, requests and frames are kept for inspection and each connection serves one request, so that stopping never
  // waits for an idle client.
  bool longRunning = false;
  // A bad network, for as long as the server runs: one reply in five, downloads included, is dropped, delayed, cut
  // short or corrupted, and the event bus cuts every connection after each fifth frame. The seed decides which and
  // how, so that a run can be repeated.
  std::optional<uint32_t> faultSeed;
};

class StandInServer {
 public:
  // Throws when a port is taken.
  explicit StandInServer(const ServerOptions& options = {});
  ~StandInServer();

  // Requests are posted to it, under any path.
  const std::string& Url() const { return url_; }
  GameService& Game() { return game_; }
  BusServer& Bus() { return bus_; }

  // Offers the output of `brenix-pack update` to every client whose content version is another one.
  void OfferUpdate(const std::filesystem::path& folder);
  // Makes the files of a folder downloadable, and answers the address of the folder, which ends in "/".
  std::string ServeFolder(const std::filesystem::path& folder);
  // Answers the next download of a file of that name, ahead of the file. Several are used up in order.
  void ScriptDownload(const std::string& fileName, RawReply reply);
  // The names of the files asked for so far.
  std::vector<std::string> Downloads() const;

 private:
  class Web;

  GameService game_;
  BusServer bus_;
  std::unique_ptr<Web> web_;
  std::string url_;
};

}  // namespace brenix
