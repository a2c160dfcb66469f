// One TCP connection that carries length-prefixed frames. It connects, reads and writes on threads of its own; its
// owner only queues frames and takes events, and so never waits for the network. It is not reused after a close.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace brenix {

enum class ConnectState { ToConnect, Connected, ToClose, Closed };

// A frame is a 4-byte signed length, big-endian, and then that many bytes.
inline constexpr size_t kFrameHeaderSize = 4;
inline constexpr size_t kMaxFrameSize = 16 << 20;

void AppendFrame(std::string& out, std::string_view payload);
// Nothing when the length is negative or above kMaxFrameSize.
std::optional<size_t> ReadFrameLength(std::string_view header);

class RawTCP {
 public:
  // The connected event, a received frame or an error.
  struct Message {
    std::optional<std::string> err;
    std::optional<std::string> bytes;
    bool connectFlag = false;

    bool isSuccess() const { return !err; }
  };

  // The host is a numeric address. Nothing is thrown: a failure is queued as an error, and the state is Closed.
  RawTCP(const std::string& host, int port, int buffSize, int timeoutMillisec);
  RawTCP(const RawTCP&) = delete;
  RawTCP& operator=(const RawTCP&) = delete;
  // Asks for the close. The threads release the socket and end on their own.
  ~RawTCP();

  // False when construction failed, as opposed to the connect that followed it.
  bool Started() const { return started_; }
  bool connecting() const;
  bool connected() const;
  bool closed() const;

  // Queued while connecting; dropped once closing, and when empty.
  void SendAsync(std::string bytes);
  std::optional<Message> TryGet();
  // Any thread may call it.
  void CloseAsync();

 private:
  class Connection;

  std::shared_ptr<Connection> connection_;
  bool started_ = false;
};

}  // namespace brenix
