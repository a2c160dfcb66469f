// The stand-in's event bus, on a thread of its own and on the loopback address. "publish" reaches every connection
// that registered the address and "send" the first of them; a "send" with a reply address is answered with its own
// body. Every operation may be called from any thread.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace brenix {

class BusServer {
 public:
  // Port 0 picks a free one. `keepFrames` is for tests: a server that runs for long should not. With `cutEvery`, every
  // connection is closed after each such number of frames, once what they were sent has gone out.
  explicit BusServer(int port = 0, bool keepFrames = true, int cutEvery = 0);
  ~BusServer();

  int Port() const;
  size_t ConnectionCount() const;
  // The payloads received so far, from all connections.
  std::vector<std::string> Frames() const;

  // While silent, frames are taken in and nothing is answered or passed on.
  void SetSilent(bool silent);
  // To every connection, as the bytes stand: without a length in front.
  void SendRaw(const std::string& bytes);
  void SendFrame(const std::string& payload);
  void DropConnections();

 private:
  class Hub;

  std::unique_ptr<Hub> hub_;
};

}  // namespace brenix
