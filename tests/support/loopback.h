// A bare TCP peer on the loopback address, for tests that must see or shape the very bytes. Every wait is bounded.
#pragma once

#include <functional>
#include <string>

namespace brenix {

// Asks until the answer is yes, for things that happen on other threads. False when they never do.
bool Eventually(const std::function<bool()>& condition);

class LoopbackPeer {
 public:
  // A port on which nobody listens yet, so that it refuses connections.
  LoopbackPeer();
  ~LoopbackPeer();

  int Port() const { return port_; }
  std::string Url() const;

  void Listen(int backlog = 8);
  // None of these three blocks.
  bool Accept();
  // All that has come since it was last cleared.
  std::string& Received();
  bool OtherSideClosed();

  void Send(const std::string& bytes);
  void Hangup();

 private:
  int listener_;
  int connection_ = -1;
  int port_ = 0;
  std::string received_;
  bool closed_ = false;
};

}  // namespace brenix
