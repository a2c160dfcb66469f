#include "engine/web/web_request.h"

#include <algorithm>

#include <curl/curl.h>

#include "engine/base/application.h"
#include "engine/base/error.h"
#include "engine/base/maths.h"
#include "engine/base/strings.h"
#include "engine/platform/files.h"
#include "engine/web/web_address.h"

namespace brenix {
namespace {

constexpr int kStatusOk = 200;
constexpr int kStatusNotFound = 404;
constexpr long kMaxRedirects = 16;
// A transfer moves only once a frame, so it takes large bites.
constexpr long kReceiveBufferSize = 256 << 10;
// A transfer on which nothing moves for this long fails, so that its owner can try again.
constexpr long kStallSeconds = 120;

constexpr unsigned char kDelete = 0x7f;

// The characters of a token, the only ones that a header's name may hold: a server reads any other as the end of the
// name or as a fault, and may refuse the whole request.
bool IsTokenCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

bool IsToken(std::string_view name) { return !name.empty() && std::ranges::all_of(name, IsTokenCharacter); }

// A tab is the one control character that a value may hold. Others end the line or are refused.
bool IsControl(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return (byte < ' ' && c != '\t') || byte == kDelete;
}

std::optional<std::string> FaultOf(const std::string& url, const WebRequest::Headers& headers) {
  if (!IsWebAddress(url)) return "The address is not an http or https one";
  for (const auto& [name, value] : headers) {
    if (!IsToken(name)) return fmt::format("The header {:?} has a name that HTTP cannot carry", name);
    if (std::ranges::any_of(value, IsControl)) {
      return fmt::format("The header {:?} has a value that HTTP cannot carry", name);
    }
  }
  return std::nullopt;
}

}  // namespace

// All transfers of an application, and the connections that they leave open for the next. Each transfer holds a share
// in it, since a script may hold a request for longer than the application holds this.
class WebRequest::Client {
 public:
  static std::shared_ptr<Client> Current() { return Shared<Record>().client; }

  Client() {
    // Once for the process and never undone, since a name lookup may outlive its transfer.
    static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (initialised == CURLE_OK) multi_ = curl_multi_init();
    if (!multi_) Fail("libcurl cannot start");
  }
  ~Client() { curl_multi_cleanup(multi_); }

  void Add(CURL* easy) {
    curl_multi_add_handle(multi_, easy);
    ++count_;
  }

  void Remove(CURL* easy) {
    curl_multi_remove_handle(multi_, easy);
    --count_;
  }

  void Advance();

 private:
  struct Record {
    Record() {
      Application::Current().OnPhase(Phase::Input, [this] { client->Advance(); });
    }
    std::shared_ptr<Client> client = std::make_shared<Client>();
  };

  CURLM* multi_ = nullptr;
  int count_ = 0;
};

class WebRequest::Transfer {
 public:
  Transfer(WebRequest& request, std::optional<std::string> body, const Headers& headers)
      : client_(Client::Current()), request_(request), body_(std::move(body)) {
    if (!easy_) Fail("libcurl cannot start a transfer");
    Set(CURLOPT_URL, request.url_.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_PRIVATE, this);
    Set(CURLOPT_WRITEFUNCTION, &Receive);
    Set(CURLOPT_WRITEDATA, &request.bytes_);
    Set(CURLOPT_BUFFERSIZE, body_ ? CURL_MAX_WRITE_SIZE : kReceiveBufferSize);
    Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    Set(CURLOPT_LOW_SPEED_TIME, kStallSeconds);
    Set(CURLOPT_NOSIGNAL, 1L);
    // Otherwise an abort waits for a name lookup that is still under way.
    Set(CURLOPT_QUICK_EXIT, 1L);
    SetHeaders(headers);
    if (body_) {
      Set(CURLOPT_POSTFIELDS, body_->data());
      Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body_->size()));
    } else {
      // Only downloads follow redirects: a post would carry its session header to wherever it was sent.
      Set(CURLOPT_FOLLOWLOCATION, 1L);
      Set(CURLOPT_MAXREDIRS, kMaxRedirects);
      Set(CURLOPT_REDIR_PROTOCOLS_STR, ToLower(request.url_).starts_with("https") ? "https" : "http,https");
    }
    client_->Add(easy_);
  }

  ~Transfer() {
    client_->Remove(easy_);
    curl_easy_cleanup(easy_);
    curl_slist_free_all(headers_);
  }

  // Finishing the request destroys the transfer, so nothing of it may be touched after that.
  static void Complete(CURL* easy, CURLcode result) {
    Transfer* transfer = nullptr;
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_PRIVATE, &transfer);
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    std::optional<std::string> error;
    if (result != CURLE_OK) error = curl_easy_strerror(result);
    transfer->request_.Finish(static_cast<int>(status), std::move(error));
  }

  // Negative while unknown.
  curl_off_t AnnouncedLength() const {
    curl_off_t length = -1;
    curl_easy_getinfo(easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    return length;
  }

 private:
  static size_t Receive(const char* bytes, size_t, size_t count, void* body) {
    try {
      static_cast<std::string*>(body)->append(bytes, count);
      return count;
    } catch (const std::bad_alloc&) {
      return CURL_WRITEFUNC_ERROR;
    }
  }

  void Set(CURLoption option, auto value) { curl_easy_setopt(easy_, option, value); }

  void SetHeaders(const Headers& headers) {
    for (const auto& [name, value] : headers) {
      // To libcurl, "name:" takes a header away and "name;" sends it empty.
      const std::string line = Trim(value).empty() ? name + ";" : fmt::format("{}: {}", name, value);
      headers_ = curl_slist_append(headers_, line.c_str());
    }
    // Asking leave to send a large body costs a round trip.
    headers_ = curl_slist_append(headers_, "Expect:");
    Set(CURLOPT_HTTPHEADER, headers_);
  }

  const std::shared_ptr<Client> client_;
  WebRequest& request_;
  const std::optional<std::string> body_;
  CURL* const easy_ = curl_easy_init();
  curl_slist* headers_ = nullptr;
};

void WebRequest::Client::Advance() {
  if (count_ == 0) return;
  int remaining = 0;
  curl_multi_perform(multi_, &remaining);
  while (const CURLMsg* message = curl_multi_info_read(multi_, &remaining)) {
    if (message->msg == CURLMSG_DONE) Transfer::Complete(message->easy_handle, message->data.result);
  }
}

std::shared_ptr<WebRequest> WebRequest::Get(const std::string& url, const Headers& headers) {
  auto request = std::make_shared<WebRequest>(url);
  request->Send(std::nullopt, headers);
  return request;
}

std::shared_ptr<WebRequest> WebRequest::Post(const std::string& url, std::string body, const Headers& headers) {
  auto request = std::make_shared<WebRequest>(url);
  request->Send(std::move(body), headers);
  return request;
}

std::shared_ptr<WebRequest> WebRequest::GetPackageFile(const std::string& name) {
  auto request = std::make_shared<WebRequest>(name);
  const std::optional<std::string> path = SafeJoin(PackageFolder(), name);
  if (std::optional<std::string> bytes = path ? ReadFile(*path) : std::nullopt) {
    request->bytes_ = std::move(*bytes);
    request->Finish(kStatusOk, std::nullopt);
  } else {
    request->Finish(kStatusNotFound, "The package has no such file");
  }
  return request;
}

WebRequest::WebRequest(std::string url) : url_(std::move(url)) {}
WebRequest::~WebRequest() = default;

bool WebRequest::IsDone() const { return !transfer_; }

float WebRequest::Progress() const {
  if (IsDone()) return 1;
  const curl_off_t length = transfer_->AnnouncedLength();
  return length > 0 ? Clamp01(static_cast<float>(bytes_.size()) / static_cast<float>(length)) : 0;
}

void WebRequest::Dispose() {
  if (!IsDone()) Finish(0, "The request was aborted");
  TakeBytes();
}

void WebRequest::Send(std::optional<std::string> body, const Headers& headers) {
  if (std::optional<std::string> fault = FaultOf(url_, headers)) return Finish(0, std::move(fault));
  transfer_ = std::make_unique<Transfer>(*this, std::move(body), headers);
  Client::Current()->Advance();
}

void WebRequest::Finish(int statusCode, std::optional<std::string> error) {
  transfer_.reset();
  statusCode_ = statusCode;
  error_ = std::move(error);
}

}  // namespace brenix
