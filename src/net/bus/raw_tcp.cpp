/*
 * Runs a framed TCP connection on background threads and hands its events to the owner through a
 * queue. The constructor opens the socket on the owner's thread, then a detached thread connects,
 * starts a reader and a writer, and waits for the state to reach closing. Frames to send and
 * received messages each have a queue with its own lock, while the state has a third. Every
 * failure goes through Fail, whose state change also stops the other threads.
 */
#include "net/bus/raw_tcp.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>

#include <fmt/chrono.h>
#include <netdb.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace brenix {
namespace {

using Milliseconds = std::chrono::milliseconds;

constexpr int kHighestPort = 65535;
// Must not be zero, since Receive grows its buffer by doubling.
constexpr size_t kFirstBufferSize = 16384;
// How soon a pending connect notices that it is no longer wanted.
constexpr Milliseconds kConnectSlice(50);

// A failed call on the socket. The name of the call stands in for a stack trace.
struct SocketError : std::system_error {
  // The code is an errno value. Only the pointer to the call's name is kept, so the name should be
  // a string literal.
  SocketError(int code, const char* call) : std::system_error(code, std::generic_category()), call(call) {}
  const char* call;
};

int Checked(int result, const char* call) {
  if (result < 0) throw SocketError(errno, call);
  return result;
}

std::string Describe(const std::exception& error) {
  const std::string time = fmt::format("{:%F %T}", fmt::localtime(std::time(nullptr)));
  if (const auto* failure = dynamic_cast<const SocketError*>(&error)) {
    return fmt::format("msg :{0}\nerrCode: {1}\nstacktrace: {2}\ntime: {3}", error.what(), failure->code().value(),
                       failure->call, time);
  }
  return fmt::format("msg: {0}\nstacktrace: {1}\ntime: {2}", error.what(), "RawTCP", time);
}

}  // namespace

// Appends without clearing, so the caller empties the buffer between frames. A payload of 5 bytes
// adds 00 00 00 05 and then the bytes.
void AppendFrame(std::string& out, std::string_view payload) {
  const uint32_t length = htonl(static_cast<uint32_t>(payload.size()));
  out.append(reinterpret_cast<const char*>(&length), kFrameHeaderSize).append(payload);
}

std::optional<size_t> ReadFrameLength(std::string_view header) {
  // The header must hold at least 4 bytes. 00 00 01 00 gives 256; FF FF FF FF gives 4294967295,
  // which is over the bound of 16777216 and so gives nothing.
  uint32_t bigEndian = 0;
  header.copy(reinterpret_cast<char*>(&bigEndian), kFrameHeaderSize);
  // Read without its sign, a negative length is above the bound too.
  const size_t length = ntohl(bigEndian);
  return length <= kMaxFrameSize ? std::optional(length) : std::nullopt;
}

// What the owner and the three threads share. The connect thread keeps it alive until the other two have ended.
class RawTCP::Connection {
 public:
  explicit Connection(Milliseconds timeout) : timeout_(timeout) {}

  ConnectState State() const { return state_; }

  // Runs in the constructor, before there is another thread, and so needs no lock. What it throws
  // is turned into a queued error there.
  void Open(const std::string& host, int port, int bufferSize) {
    if (port < 0 || port > kHighestPort) throw std::invalid_argument(fmt::format("{} is no port", port));
    if (bufferSize < 0) throw std::invalid_argument(fmt::format("{} is no buffer size", bufferSize));
    // With numeric host and service, getaddrinfo only parses, so the owner's thread never waits
    // for a name lookup.
    const addrinfo hints{.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
    addrinfo* address = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &address) != 0) {
      throw std::invalid_argument(fmt::format("\"{}\" is no numeric IP address", host));
    }
    address_.reset(address);
    // Non-blocking so that AwaitConnect can poll the connect in slices; Connect switches it back
    // to blocking afterwards.
    socket_ = Checked(socket(address->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0), "socket");

    // Splits the timeout for timeval: 2500 ms becomes 2 s and 500000 µs.
    const std::chrono::hh_mm_ss<std::chrono::microseconds> split(timeout_);
    SetOption(IPPROTO_TCP, TCP_NODELAY, 1);
    // Bounds how long a send may block once the peer stops reading. Receiving has no such bound:
    // an idle reader waits until bytes arrive or Serve shuts the socket down.
    SetOption(SOL_SOCKET, SO_SNDTIMEO, timeval{timeout_ / std::chrono::seconds(1), split.subseconds().count()});
    // The buffer sizes are set before the connect because TCP settles its window scaling in the
    // handshake.
    SetOption(SOL_SOCKET, SO_RCVBUF, bufferSize);
    SetOption(SOL_SOCKET, SO_SNDBUF, bufferSize);
  }

  // The whole life of the connect thread.
  void Run() {
    try {
      // Serve returns only after the reader and the writer have been joined. ReleaseSocket below
      // therefore closes a descriptor that no other thread still uses.
      if (Connect()) Serve();
    } catch (const std::exception& error) {
      Fail(Describe(error));
    }
    ReleaseSocket();
  }

  void Send(std::string bytes) {
    const std::lock_guard lock(sendMutex_);
    // Once closing, the writer takes nothing more from the queue, so the bytes are dropped here.
    if (bytes.empty() || Closing()) return;
    toSend_.push_back(std::move(bytes));
    sendable_.notify_one();
  }

  std::optional<Message> Take() {
    const std::lock_guard lock(receiveMutex_);
    if (received_.empty()) return std::nullopt;
    Message message = std::move(received_.front());
    received_.pop_front();
    return message;
  }

  void RequestClose() {
    const std::lock_guard lock(stateMutex_);
    // The check keeps a connection that is already Closed from going back to ToClose.
    if (!Closing()) SetState(ConnectState::ToClose);
  }

  // Only the first failure is reported, and none that a close causes. The state changes first, so that whoever takes
  // the error no longer sees the connection as connecting.
  void Fail(std::string text) {
    const std::lock_guard lock(stateMutex_);
    if (Closing()) return;
    // While connecting there is no reader or writer to stop, so the state goes straight to Closed.
    // Once connected, ToClose wakes Serve, which ends both.
    SetState(state_ == ConnectState::ToConnect ? ConnectState::Closed : ConnectState::ToClose);
    Deliver({.err = std::move(text)});
  }

  void ReleaseSocket() {
    // Uses Deliver, since Fail would drop the message once the state is closing. The -1 below
    // makes a second call do nothing.
    if (socket_ >= 0 && close(socket_) != 0) Deliver({.err = "socket: 未能正常关闭连接"});
    socket_ = -1;
  }

 private:
  // Relies on the order of ConnectState: ToClose and Closed come last.
  bool Closing() const { return state_ >= ConnectState::ToClose; }

  // The caller holds stateMutex_. Otherwise the change could fall between Serve's check and its
  // wait, and the wake-up would be lost.
  void SetState(ConnectState state) {
    state_ = state;
    stateChanged_.notify_all();
  }

  // The size passed on is that of the argument's type, so the caller must give the type the option
  // expects: int for a flag or a size, timeval for a timeout.
  void SetOption(int level, int name, const auto& value) {
    Checked(setsockopt(socket_, level, name, &value, sizeof value), "setsockopt");
  }

  void Deliver(Message message) {
    const std::lock_guard lock(receiveMutex_);
    received_.push_back(std::move(message));
  }

  bool Connect() {
    if (connect(socket_, address_->ai_addr, address_->ai_addrlen) != 0 && errno != EINPROGRESS) {
      throw SocketError(errno, "connect");
    }
    if (!AwaitConnect()) return false;
    // A socket polls as ready when the connect has failed as well; SO_ERROR tells the two apart.
    int error = 0;
    socklen_t size = sizeof error;
    Checked(getsockopt(socket_, SOL_SOCKET, SO_ERROR, &error, &size), "getsockopt");
    if (error != 0) throw SocketError(error, "connect");
    int nonBlocking = 0;
    Checked(ioctl(socket_, FIONBIO, &nonBlocking), "ioctl");

    // A close requested during the connect wins here. State and event change under one lock, so no
    // failure can be queued ahead of the connected event.
    const std::lock_guard lock(stateMutex_);
    if (Closing()) return false;
    SetState(ConnectState::Connected);
    Deliver({.connectFlag = true});
    return true;
  }

  bool AwaitConnect() {
    const auto deadline = std::chrono::steady_clock::now() + timeout_;
    while (!Closing()) {
      // Rounded up, so that a remaining 0.4 ms is still waited for as 1 ms. With 120 ms left, the
      // polls last about 50, 50 and 20 ms, and Closing is checked before each.
      const auto left = std::chrono::ceil<Milliseconds>(deadline - std::chrono::steady_clock::now());
      pollfd watched{.fd = socket_, .events = POLLOUT};
      if (poll(&watched, 1, static_cast<int>(std::clamp(left, Milliseconds(0), kConnectSlice).count())) > 0)
        return true;
      if (left <= Milliseconds(0)) {
        // Fail sets the state to Closed, which ends the loop.
        Fail(fmt::format("Socket: 建立连接超时, TimeOut = {0}秒", std::chrono::duration<double>(timeout_).count()));
      }
    }
    return false;
  }

  void Serve() {
    // Both threads are joined by their destructors when this method ends, the writer first.
    const std::jthread reader = Launch(&Connection::ReadFrames);
    const std::jthread writer = Launch(&Connection::WriteFrames);
    {
      std::unique_lock lock(stateMutex_);
      stateChanged_.wait(lock, [this] { return Closing(); });
    }
    // Wakes whichever of the two is blocked on the socket. It fails when the peer is gone, and then neither is.
    shutdown(socket_, SHUT_RDWR);
    // Taking the lock keeps the notification from falling between the writer's check and its wait.
    // It is declared after the threads and so released before they are joined; the writer needs it
    // to leave its wait.
    const std::lock_guard lock(sendMutex_);
    sendable_.notify_all();
  }

  std::jthread Launch(void (Connection::*loop)()) {
    return std::jthread([this, loop] {
      try {
        (this->*loop)();
      } catch (const std::exception& error) {
        // The failure also moves the state to closing, so that Serve wakes the other loop. Errors
        // that the shutdown itself provokes are ignored by Fail.
        Fail(Describe(error));
      }
    });
  }

  void ReadFrames() {
    std::string buffer(kFirstBufferSize, '\0');
    while (!Closing()) {
      // The view points into the buffer, which the next Receive overwrites, so the length is
      // decoded first and the body is copied before it is queued.
      const std::optional<size_t> length = ReadFrameLength(Receive(buffer, kFrameHeaderSize));
      if (!length) throw std::length_error("The peer announced a frame of an impossible length");
      const std::string_view body = Receive(buffer, *length);
      if (!Closing()) Deliver({.bytes = std::string(body)});
    }
  }

  std::string_view Receive(std::string& buffer, size_t count) {
    while (buffer.size() < count) buffer.resize(2 * buffer.size());
    // recv may return fewer bytes than asked for, so it is repeated until count is reached. An
    // interrupted call is simply tried again, and a count of 0 reads nothing.
    for (size_t done = 0; done < count;) {
      const ssize_t got = recv(socket_, buffer.data() + done, count - done, 0);
      if (got == 0) throw std::runtime_error("The peer closed the connection");
      if (got < 0 && errno != EINTR) throw SocketError(errno, "recv");
      if (got > 0) done += static_cast<size_t>(got);
    }
    return {buffer.data(), count};
  }

  void WriteFrames() {
    std::string buffer;
    buffer.reserve(kFirstBufferSize);
    while (const std::optional<std::string> payload = AwaitPayload()) {
      buffer.clear();
      // Header and payload share one buffer; with TCP_NODELAY, a header sent by itself could leave
      // as a packet of its own.
      AppendFrame(buffer, *payload);
      for (std::string_view rest = buffer; !rest.empty();) {
        // Without MSG_NOSIGNAL, writing to a connection the peer has closed would raise SIGPIPE,
        // which by default ends the process. A partial send continues with the rest; a timed-out
        // one throws and ends the connection.
        const ssize_t sent = send(socket_, rest.data(), rest.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno != EINTR) throw SocketError(errno, "send");
        if (sent > 0) rest.remove_prefix(static_cast<size_t>(sent));
      }
    }
  }

  std::optional<std::string> AwaitPayload() {
    std::unique_lock lock(sendMutex_);
    sendable_.wait(lock, [this] { return Closing() || !toSend_.empty(); });
    // Checked before the queue, so payloads still waiting when the close comes are not sent.
    if (Closing()) return std::nullopt;
    std::string payload = std::move(toSend_.front());
    toSend_.pop_front();
    return payload;
  }

  const Milliseconds timeout_;
  std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> address_{nullptr, freeaddrinfo};
  // Set before the connect thread starts; after that, only that thread changes it.
  int socket_ = -1;

  // The only lock under which another, the receive queue's, is taken.
  std::mutex stateMutex_;
  std::condition_variable stateChanged_;
  // Atomic because it is also read without stateMutex_; it is changed only under that lock.
  std::atomic<ConnectState> state_ = ConnectState::ToConnect;

  std::mutex sendMutex_;
  std::condition_variable sendable_;
  std::deque<std::string> toSend_;

  std::mutex receiveMutex_;
  std::deque<Message> received_;
};

RawTCP::RawTCP(const std::string& host, int port, int buffSize, int timeoutMillisec)
    : connection_(std::make_shared<Connection>(Milliseconds(std::max(timeoutMillisec, 0)))) {
  try {
    connection_->Open(host, port, buffSize);
    // Detached, so that destroying the owner never waits for the network. The thread's copy of the
    // pointer keeps the connection alive.
    std::thread(&Connection::Run, connection_).detach();
    started_ = true;
  } catch (const std::exception& error) {
    // A failure to start the thread lands here as well. The state becomes Closed and the error is
    // ready for the first TryGet.
    connection_->Fail(Describe(error));
    connection_->ReleaseSocket();
  }
}

RawTCP::~RawTCP() { CloseAsync(); }

bool RawTCP::connecting() const { return connection_->State() == ConnectState::ToConnect; }
bool RawTCP::connected() const { return connection_->State() == ConnectState::Connected; }
bool RawTCP::closed() const { return connection_->State() == ConnectState::Closed; }

void RawTCP::SendAsync(std::string bytes) { connection_->Send(std::move(bytes)); }
std::optional<RawTCP::Message> RawTCP::TryGet() { return connection_->Take(); }
void RawTCP::CloseAsync() { connection_->RequestClose(); }

}  // namespace brenix
