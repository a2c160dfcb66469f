#include "tools/server/bus_server.h"

#include <future>
#include <list>
#include <set>
#include <thread>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>

#include "net/bus/bridge_msg.h"
#include "net/bus/raw_tcp.h"

namespace brenix {
namespace {

using asio::ip::tcp;

struct Peer {
  tcp::socket socket;
  std::set<std::string> addresses;
  std::string incoming;
  std::string writing;
  std::string waiting;
  // Once all is written.
  bool closing = false;
};

using PeerPointer = std::shared_ptr<Peer>;

void Write(const PeerPointer& peer, std::string_view bytes) {
  peer->waiting += bytes;
  if (!peer->writing.empty() || peer->waiting.empty()) return;
  peer->writing.swap(peer->waiting);
  // A failure needs no handling here: the pending read fails too, and drops the peer.
  asio::async_write(peer->socket, asio::buffer(peer->writing), [peer](std::error_code, size_t) {
    peer->writing.clear();
    Write(peer, {});
    if (peer->closing && peer->writing.empty()) peer->socket.close();
  });
}

std::string Framed(std::string_view payload) {
  std::string bytes;
  AppendFrame(bytes, payload);
  return bytes;
}

std::string Delivery(const BridgeMsg& sent, const std::string& address, BusHeaders headers) {
  return Framed(EncodeBridgeMsg({.type = "message", .address = address, .body = sent.body, .headers = headers}));
}

}  // namespace

// Everything in it belongs to the server's thread; other threads go through Call.
class BusServer::Hub {
 public:
  Hub(int port, bool keepFrames, int cutEvery)
      : acceptor(context, {asio::ip::address_v4::loopback(), static_cast<uint16_t>(port)}),
        keepFrames_(keepFrames),
        cutEvery_(cutEvery) {
    Accept();
    thread_ = std::thread([this] { context.run(); });
  }

  ~Hub() {
    context.stop();
    thread_.join();
  }

  auto Call(auto function) {
    std::packaged_task<decltype(function())()> task(std::move(function));
    auto result = task.get_future();
    asio::post(context, [task = std::move(task)]() mutable { task(); });
    return result.get();
  }

  asio::io_context context;
  tcp::acceptor acceptor;
  std::list<PeerPointer> peers;
  std::vector<std::string> frames;
  bool silent = false;

 private:
  void Accept() {
    acceptor.async_accept([this](std::error_code error, tcp::socket socket) {
      if (!error) {
        // Without the option the peer is served all the same, only later.
        [[maybe_unused]] const auto ignored = socket.set_option(tcp::no_delay(true), error);
        ReadHeader(peers.emplace_back(std::make_shared<Peer>(std::move(socket))));
      }
      Accept();
    });
  }

  void Read(const PeerPointer& peer, size_t count, void (Hub::*next)(const PeerPointer&)) {
    peer->incoming.resize(count);
    asio::async_read(peer->socket, asio::buffer(peer->incoming), [this, peer, next](std::error_code error, size_t) {
      error ? void(peers.remove(peer)) : (this->*next)(peer);
    });
  }

  void ReadHeader(const PeerPointer& peer) { Read(peer, kFrameHeaderSize, &Hub::ReadBody); }

  void ReadBody(const PeerPointer& peer) {
    const std::optional<size_t> length = ReadFrameLength(peer->incoming);
    length ? Read(peer, *length, &Hub::TakeFrame) : void(peers.remove(peer));
  }

  void TakeFrame(const PeerPointer& peer) {
    if (peer->closing) return;
    if (keepFrames_) frames.push_back(peer->incoming);
    if (const auto frame = DecodeBridgeMsg(peer->incoming); frame && !silent) Route(peer, *frame);
    if (cutEvery_ > 0 && ++taken_ % cutEvery_ == 0) return Cut();
    ReadHeader(peer);
  }

  // What has been routed still arrives; anything later needs a new connection.
  void Cut() {
    for (const PeerPointer& peer : std::exchange(peers, {})) {
      peer->closing = true;
      if (peer->writing.empty()) peer->socket.close();
    }
  }

  void Route(const PeerPointer& sender, const BridgeMsg& frame) {
    if (frame.type == "register") sender->addresses.insert(frame.address);
    if (frame.type == "unregister") sender->addresses.erase(frame.address);
    if (frame.type != "send" && frame.type != "publish") return;

    for (const PeerPointer& peer : peers) {
      if (!peer->addresses.contains(frame.address)) continue;
      Write(peer, Delivery(frame, frame.address, frame.headers.value_or(BusHeaders())));
      if (frame.type == "send") break;
    }
    if (frame.replyAddress) Write(sender, Delivery(frame, *frame.replyAddress, {{kPingHeader, frame.address}}));
  }

  const bool keepFrames_;
  const int cutEvery_;
  int taken_ = 0;
  std::thread thread_;
};

BusServer::BusServer(int port, bool keepFrames, int cutEvery)
    : hub_(std::make_unique<Hub>(port, keepFrames, cutEvery)) {}
BusServer::~BusServer() = default;

int BusServer::Port() const {
  return hub_->Call([this] { return hub_->acceptor.local_endpoint().port(); });
}

size_t BusServer::ConnectionCount() const {
  return hub_->Call([this] { return hub_->peers.size(); });
}

std::vector<std::string> BusServer::Frames() const {
  return hub_->Call([this] { return hub_->frames; });
}

void BusServer::SetSilent(bool silent) {
  hub_->Call([&] { hub_->silent = silent; });
}

void BusServer::SendRaw(const std::string& bytes) {
  hub_->Call([&] {
    for (const PeerPointer& peer : hub_->peers) Write(peer, bytes);
  });
}

void BusServer::SendFrame(const std::string& payload) { SendRaw(Framed(payload)); }

void BusServer::DropConnections() {
  hub_->Call([this] {
    for (const PeerPointer& peer : std::exchange(hub_->peers, {})) peer->socket.close();
  });
}

}  // namespace brenix
