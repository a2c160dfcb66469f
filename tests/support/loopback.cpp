/*
 * Plays one end of a TCP connection on a port that the system picks. It holds one connection at a
 * time, accepted on demand by whichever call first needs it, and gathers incoming bytes until the
 * test clears them.
 */
#include "tests/support/loopback.h"

#include <chrono>
#include <thread>

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace brenix {

bool Eventually(const std::function<bool()>& condition) {
  using namespace std::chrono_literals;
  const auto deadline = std::chrono::steady_clock::now() + 30s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(200us);
  }
  return true;
}

LoopbackPeer::LoopbackPeer() : listener_(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {
  // The port is left at zero, so bind picks a free one and getsockname tells which.
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  EXPECT_EQ(bind(listener_, reinterpret_cast<sockaddr*>(&address), size), 0);
  EXPECT_EQ(getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size), 0);
  port_ = ntohs(address.sin_port);
}

LoopbackPeer::~LoopbackPeer() {
  Hangup();
  close(listener_);
}

std::string LoopbackPeer::Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

void LoopbackPeer::Listen(int backlog) { EXPECT_EQ(listen(listener_, backlog), 0); }

bool LoopbackPeer::Accept() {
  // A negative descriptor means no connection. While one is held, further callers stay in the
  // backlog until Hangup.
  if (connection_ < 0) connection_ = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
  return connection_ >= 0;
}

std::string& LoopbackPeer::Received() {
  char buffer[4096];
  // recv gives 0 when the other side has closed and -1 when nothing is waiting. Starting at -1
  // keeps a missing connection from looking closed.
  ssize_t count = -1;
  while (Accept() && (count = recv(connection_, buffer, sizeof buffer, MSG_DONTWAIT)) > 0)
    received_.append(buffer, count);
  closed_ = count == 0;
  return received_;
}

bool LoopbackPeer::OtherSideClosed() {
  // Reading first brings closed_ up to date.
  Received();
  return closed_;
}

void LoopbackPeer::Send(const std::string& bytes) {
  ASSERT_TRUE(Eventually([this] { return Accept(); }));
  // Without MSG_NOSIGNAL, writing to a closed connection would raise SIGPIPE and end the whole
  // test process.
  EXPECT_EQ(send(connection_, bytes.data(), bytes.size(), MSG_NOSIGNAL), std::ssize(bytes));
}

void LoopbackPeer::Hangup() {
  // Resetting to -1 lets Accept take the next caller and keeps the destructor from closing twice.
  if (connection_ >= 0) close(std::exchange(connection_, -1));
}

}  // namespace brenix
