/*
 * Answers game posts and file downloads on one HTTP port, and can spoil those replies on their way
 * out. Posts go to the game service; downloads take a scripted reply first and a file from a
 * served folder otherwise. Both kinds of reply leave through Respond, where the bad network may
 * wait or change the body. The game and the bus are made before the web side and outlive it,
 * because its threads call into the game.
 */
#include "tools/server/stand_in_server.h"

#include <array>
#include <atomic>
#include <chrono>
#include <random>
#include <set>
#include <thread>

#include <httplib.h>

#include "core/file_records.h"
#include "engine/base/error.h"
#include "engine/base/strings.h"
#include "engine/platform/files.h"
#include "net/http/request_names.h"
#include "proto/update.pb.h"

namespace brenix {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr int kStatusNotFound = 404;
constexpr int kStatusUnavailable = 503;
constexpr size_t kMaxRequestSize = 64 << 20;
constexpr int kFaultEvery = 5;
// Stopping waits for an idle connection's time to run out.
constexpr time_t kIdleConnectionSeconds = 5;
// Longer than a game request waits, shorter than the update check does.
constexpr auto kDropTime = std::chrono::seconds(12);
constexpr auto kDelayTime = std::chrono::seconds(2);

std::string ReadUpdateFile(const std::filesystem::path& folder, const char* name) {
  std::optional<std::string> text = ReadFile(folder / name);
  if (!text) Fail("{} is no output of \"brenix-pack update\": it lacks {}", folder.string(), name);
  return std::move(*text);
}

// Reads the folder once, so the offer doesn't follow later changes to it. `folderUrl` has to end
// in "/", since file names are appended as they are.
CheckResourceResp DescribeUpdate(const std::filesystem::path& folder, const std::string& folderUrl) {
  CheckResourceResp offer;
  offer.set_status(CheckResourceStatus::update);
  offer.set_version(std::string(Trim(ReadUpdateFile(folder, "version.txt"))));
  for (const FileRecord& record : ParseManifest(ReadUpdateFile(folder, "fileInfos.txt"))) {
    SavedFileInfo& file = *offer.add_updatesavedfiles();
    file.set_filepath(record.filePath);
    file.set_md5(record.md5);
    file.set_size(record.size);
  }
  // A directory is listed in no fixed order; the set sorts the paths, so the archives are offered
  // by name.
  for (const std::filesystem::path& path :
       std::set<std::filesystem::path>(std::filesystem::directory_iterator(folder), {})) {
    if (path.extension() != ".zip") continue;
    UrlInfo& zip = *offer.add_updatefiles();
    zip.set_url(folderUrl + path.filename().string());
    zip.set_size(static_cast<int64_t>(std::filesystem::file_size(path)));
  }
  return offer;
}

// Spoils one reply in five. Replies are counted in the order in which they are ready.
class BadNetwork {
 public:
  // The seed also picks which of each five replies is spoiled: seed 7 gives phase 2, hence the
  // 3rd, 8th, 13th and so on.
  explicit BadNetwork(uint32_t seed) : random_(seed), phase_(seed % kFaultEvery) {}

  // Returns the reply to send, after waiting as long as the fault wants. Each fault is told on the standard error.
  RawReply Pass(RawReply reply, const std::string& what) {
    enum Fault { kDrop, kDelay, kTruncate, kCorrupt, kFaultKinds };
    Fault fault = kFaultKinds;
    size_t place = 0;
    {
      // Held for counting and drawing only. The waits below happen outside it, so a dropped reply
      // doesn't hold up the others.
      const std::lock_guard lock(mutex_);
      if (count_++ % kFaultEvery != phase_) return reply;
      fault = static_cast<Fault>(random_() % kFaultKinds);
      // Drawn even for faults that don't use it, so each spoiled reply takes two numbers and the
      // sequence stays the same whatever the fault.
      place = random_();
    }
    constexpr std::array kNames = {"drops", "delays", "cuts short", "corrupts"};
    fmt::print(stderr, "brenix-server {} the reply to {}\n", kNames.at(fault), what);
    switch (fault) {
      // The client does get an answer in the end, an empty one with status 503, if it waits that
      // long.
      case kDrop: std::this_thread::sleep_for(kDropTime); return {.httpStatus = kStatusUnavailable};
      case kDelay: std::this_thread::sleep_for(kDelayTime); break;
      case kTruncate: reply.body.resize(reply.body.size() / 2); break;
      case kCorrupt:
        // Flips one bit and keeps the length: place 1234 in a body of 100 bytes changes byte 34.
        // An empty body has no byte to change, and the remainder would divide by zero.
        if (!reply.body.empty()) reply.body[place % reply.body.size()] ^= 0x20;
        break;
      case kFaultKinds: break;
    }
    return reply;
  }

 private:
  std::mutex mutex_;
  std::mt19937 random_;
  const uint32_t phase_;
  uint64_t count_ = 0;
};

}  // namespace

// The HTTP side, on threads of its own: posts go to the game service, and gets to the served folders.
class StandInServer::Web {
 public:
  Web(GameService& game, const ServerOptions& options) : keepDownloads_(!options.longRunning) {
    if (options.faultSeed) badNetwork_.emplace(*options.faultSeed);
    server_.Post(".*", [this, &game](const httplib::Request& request, httplib::Response& response) {
      // The map holds one value for each name, so a header sent twice loses one of them.
      const auto answer = game.Answer({request.headers.begin(), request.headers.end()}, request.body);
      if (const auto* reply = std::get_if<RawReply>(&answer))
        return Respond(response, *reply, request.get_header_value("URL"));
      // Silence holds this request's thread here until the destructor sets the flag.
      stopping_.wait(false);
    });
    // Six digits at most keep the folder number within what stoul can take. The name may contain
    // slashes: "/files/0/a/b.zip" gives 0 and "a/b.zip".
    server_.Get(R"(/files/(\d{1,6})/(.+))", [this](const httplib::Request& request, httplib::Response& response) {
      Respond(response, Download(std::stoul(request.matches[1]), request.matches[2]), request.matches[2]);
    });
    server_.Get("/pay", [](const httplib::Request&, httplib::Response& response) {
      response.set_content("This is the stand-in's payment page. Nothing is charged; go back to the game.",
                           "text/plain");
    });
    server_.set_tcp_nodelay(true);
    server_.set_payload_max_length(kMaxRequestSize);
    server_.set_keep_alive_max_count(options.longRunning ? SIZE_MAX : 1);
    // A client that reuses a connection just as the server gives up on it gets no answer. A second's patience made
    // that common, since a game often sends its requests about that far apart.
    server_.set_keep_alive_timeout(options.longRunning ? kIdleConnectionSeconds : 1);
    // The library's default would let two servers share one port.
    server_.set_socket_options([](socket_t socket) {
      // With this option a restarted server can take its port again while old connections to it
      // are still in TIME_WAIT.
      const int on = 1;
      setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });

    // A free port is bound right here, a fixed one in the condition below. Either way it happens
    // before the thread starts, so a failure leaves the constructor as an exception with no thread
    // to join.
    port_ = options.port == 0 ? server_.bind_to_any_port(kLoopback) : options.port;
    if (port_ < 0 || (options.port != 0 && !server_.bind_to_port(kLoopback, port_))) {
      Fail("The port {} is not free", options.port);
    }
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // Until it runs, it could not be stopped.
    while (!server_.is_running()) std::this_thread::yield();
  }

  // The flag has to come first: the join waits for running requests, and a silent one would never
  // end without it. A reply being dropped can still hold this up for its 12 seconds.
  ~Web() {
    stopping_ = true;
    stopping_.notify_all();
    server_.stop();
    thread_.join();
  }

  int Port() const { return port_; }

  // Its path in addresses.
  std::string AddFolder(const std::filesystem::path& folder) {
    const std::lock_guard lock(mutex_);
    // The index is part of addresses already given out, so folders are only ever appended. The
    // first one becomes "files/0/".
    folders_.push_back(folder);
    return fmt::format("files/{}/", folders_.size() - 1);
  }

  void Script(const std::string& fileName, RawReply reply) {
    const std::lock_guard lock(mutex_);
    scripted_[fileName].push_back(std::move(reply));
  }

  std::vector<std::string> Downloads() const {
    const std::lock_guard lock(mutex_);
    return downloads_;
  }

 private:
  // Runs without `mutex_`, which Download has released by then, so a delayed reply doesn't block
  // other downloads.
  void Respond(httplib::Response& response, RawReply reply, const std::string& what) {
    if (badNetwork_) reply = badNetwork_->Pass(std::move(reply), what);
    response.status = reply.httpStatus;
    response.set_content(reply.body, "application/octet-stream");
  }

  RawReply Download(size_t folder, const std::string& name) {
    const std::lock_guard lock(mutex_);
    // Noted before the lookup, so names that end in a 404 are listed too.
    if (keepDownloads_) downloads_.push_back(name);
    // Scripts go by name alone: one for "a.zip" answers it under any folder number, even one that
    // was never given out.
    if (const auto script = scripted_.find(name); script != scripted_.end() && !script->second.empty()) {
      RawReply reply = std::move(script->second.front());
      script->second.pop_front();
      return reply;
    }
    // An unknown folder number, a name that SafeJoin refuses and a file that can't be read all end
    // in the same 404.
    const auto path = folder < folders_.size() ? SafeJoin(folders_[folder], name) : std::nullopt;
    std::optional<std::string> bytes = path ? ReadFile(*path) : std::nullopt;
    return bytes ? RawReply{std::move(*bytes)} : RawReply{.httpStatus = kStatusNotFound};
  }

  const bool keepDownloads_;
  std::optional<BadNetwork> badNetwork_;
  httplib::Server server_;
  int port_ = 0;
  std::atomic<bool> stopping_ = false;
  std::thread thread_;

  // Guards the folders, the scripts and the download names, which request threads and the owner's
  // thread both use.
  mutable std::mutex mutex_;
  std::vector<std::string> folders_;
  std::map<std::string, std::deque<RawReply>> scripted_;
  std::vector<std::string> downloads_;
};

StandInServer::StandInServer(const ServerOptions& options)
    : game_(options.handshake, options.contentKey, !options.longRunning),
      bus_(options.busPort, !options.longRunning, options.faultSeed ? kFaultEvery : 0),
      web_(std::make_unique<Web>(game_, options)),
      url_(fmt::format("http://{}:{}/", kLoopback, web_->Port())) {
  // Its ports are free ones, so a game has to be told where the bus is.
  game_.On("busAddress", [address = fmt::format("{}:{}", kLoopback, bus_.Port())](const ReceivedRequest&) {
    return ReplyWithBytes(address);
  });
}

// Defined here because the unique_ptr needs the complete Web to delete it, and the header only
// declares that class.
StandInServer::~StandInServer() = default;

// Serves the folder first, as the offer contains its address. Versions are compared for equality
// only: with 1.4 on offer, 1.3 and 1.5 both get it, while 1.4 gets an empty reply.
void StandInServer::OfferUpdate(const std::filesystem::path& folder) {
  game_.On(RequestName::kCheckResource,
           [offer = DescribeUpdate(folder, ServeFolder(folder))](const ReceivedRequest& request) {
             const auto installed = ParseMessage<CheckResourceReq>(request.bytes);
             if (!installed) return ErrorReply(GameService::kBadRequest);
             return ReplyWith(installed->version() == offer.version() ? CheckResourceResp() : offer);
           });
}

std::string StandInServer::ServeFolder(const std::filesystem::path& folder) { return url_ + web_->AddFolder(folder); }

void StandInServer::ScriptDownload(const std::string& fileName, RawReply reply) {
  web_->Script(fileName, std::move(reply));
}

std::vector<std::string> StandInServer::Downloads() const { return web_->Downloads(); }

}  // namespace brenix
