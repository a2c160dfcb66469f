// What a channel adds to a round trip, and whether the event bus keeps up with a flood.
#include <filesystem>

#include <curl/curl.h>

#include "bench/bench.h"
#include "core/messages/sys_delegate.h"
#include "engine/base/scope_exit.h"
#include "engine/platform/files.h"
#include "net/bus/chat_manager.h"
#include "net/http/http_behaviour.h"
#include "net/http/www_adapter.h"
#include "tools/pack/packer.h"
#include "tools/server/stand_in_server.h"

namespace brenix {
namespace {

// The label in `MeasureRequests` spells this number out, as the one in `MeasureBus` does the next;
// change them together.
constexpr int kRequests = 1000;
constexpr int kBusMessages = 100'000;
constexpr int kPatienceSeconds = 60;
constexpr const char* kPayload = "a request of about the size that a game's requests have";

// Returns in the same way when the patience runs out, so callers must check for themselves what
// was reached.
void RunUntil(const std::function<bool()>& done) {
  const double deadline = GetClock().RealTime() + kPatienceSeconds;
  while (!done() && GetClock().RealTime() < deadline) Application::Current().RunFrame();
}

void OpenSession(const StandInServer& server) {
  const HandshakeSettings texts = ServerOptions().handshake;
  const std::string content = CacheFolder() + "/content";
  WriteFileAtomically(
      content + "/builtin/config.json",
      fmt::format(R"({{"keyPrefix": "{}", "ivPrefix": "{}", "passPhrase": "{}", "certificateSalt": "{}"}})",
                  texts.keyPrefix, texts.ivPrefix, texts.passPhrase, texts.certificateSalt));
  std::filesystem::create_directories(content + "/Sources/Product");
  // The key must equal the `contentKey` that `Measure` gives the server.
  BuildPackage(content, PackageFolder(), "key");

  SysDelegate::Current().wwwPost = WWWAdapter::WWWPost;
  HttpBehaviour& http = HttpBehaviour::instance();
  http.SetServerURL(server.Url());
  http.ConnectServer(nullptr);
  RunUntil([&] { return http.IsServerConnected(); });
}

void AskInTurn(int count) {
  int answered = 0;
  for (int sent = 1; sent <= count; ++sent) {
    HttpBehaviour::instance().Request(
        "echo", kPayload, [&](const std::string& reply) { answered += reply == kPayload; }, false, false);
    RunUntil([] { return !HttpBehaviour::instance().Http().IsInRequest(); });
    // Only a reply equal to the payload counts. If the third differs, `answered` is 2 against 3
    // and the group stops, so failed requests are not timed as quick ones.
    if (answered != sent) Fail("Request {} got no answer", sent);
  }
}

void MeasureRequests(const StandInServer& server) {
  OpenSession(server);

  // The baseline posts the very headers and body that the channel does.
  std::string body;
  curl_slist* headers = nullptr;
  CURL* easy = curl_easy_init();
  // Captures by reference, so it frees the list as it stands at the end, after the handle that
  // uses it.
  const ScopeExit release([&] {
    curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
  });
  // Records one real post and passes it on. The body is replaced at each call but headers pile up,
  // so just one request may go through before the plain function is put back.
  SysDelegate::Current().wwwPost = [&](const std::string& url, const std::string& bytes, const HttpHeaders& sent) {
    body = bytes;
    for (const auto& [name, value] : sent) headers = curl_slist_append(headers, (name + ": " + value).c_str());
    return WWWAdapter::WWWPost(url, bytes, sent);
  };
  AskInTurn(1);
  SysDelegate::Current().wwwPost = WWWAdapter::WWWPost;
  curl_easy_setopt(easy, CURLOPT_URL, server.Url().c_str());
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
  // libcurl keeps this pointer without copying, so `body` must stay unchanged until the last post.
  // The explicit size below lets it hold zero bytes.
  curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body.data());
  curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
  // The plus turns the lambda into a plain function pointer, which a variadic call needs.
  // Returning the full count tells libcurl that the data was taken; it is dropped.
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, +[](char*, size_t, size_t count, void*) { return count; });

  const auto postInTurn = [easy] {
    for (int sent = 1; sent <= kRequests; ++sent) {
      if (curl_easy_perform(easy) != CURLE_OK) Fail("Post {} got no answer", sent);
    }
  };
  Bench::Compare(
      "1,000 requests in turn / the same posts from bare libcurl", 2, [] { AskInTurn(kRequests); }, postInTurn, 7);
}

void MeasureBus(const BusServer& server) {
  ChatManager& chat = ChatManager::instance();
  chat.init();
  chat.Connect("127.0.0.1", server.Port(), 65536, kPatienceSeconds * 1000, 0, 0, 0, nullptr);
  int arrived = 0, inOrder = 0;
  // Message number n must carry the text n. Arrivals 0, 2, 1, 3 leave two in order, and after a
  // lost message all later ones are off by one. The handler refers to locals, so it must not be
  // called once this method has returned.
  chat.Register("flood", [&](const std::optional<std::string>& text) { inOrder += text == std::to_string(arrived++); });
  const double seconds = Bench::SecondsOf([&] {
    for (int i = 0; i < kBusMessages; ++i) chat.Publish("flood", std::nullopt, std::to_string(i));
    RunUntil([&] { return arrived >= kBusMessages; });
  });
  chat.close();
  // The time is only shown; what is judged is the count, where a single bad message is a miss.
  Bench::Report(fmt::format("of 100,000 bus messages ({:.1f} s), lost or out of order", seconds),
                kBusMessages - inOrder, 0);
}

void Measure() {
  StandInServer server({.contentKey = "key", .longRunning = true});
  ApplicationSettings settings = Bench::FreshSettings();
  // Nothing here advances the clock by hand, unlike in the list group.
  settings.manualClock = false;
  Application application(settings);
  MeasureRequests(server);
  MeasureBus(server.Bus());
}

const Bench::Group kGroup("http", Measure);

}  // namespace
}  // namespace brenix
