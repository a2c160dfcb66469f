// One HTTP transfer, sent when it is made and moved on by the application's frames, which it never blocks. The body is
// kept in memory. Connections are reused and certificates verified. Letting go of a request aborts it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/object.h"

namespace brenix {

class WebRequest : public Object {
 public:
  // Sent in their order.
  using Headers = std::vector<std::pair<std::string, std::string>>;

  // None of the three throws. An address that does not begin with "http://" or "https://", or a header that HTTP
  // cannot carry (a name that is not a token, a value with a control character other than a tab), gives a request
  // that has already failed, and whose error names the header.
  static std::shared_ptr<WebRequest> Get(const std::string& url, const Headers& headers = {});
  static std::shared_ptr<WebRequest> Post(const std::string& url, std::string body, const Headers& headers = {});
  // Reads a file of the package, by its path inside it, and answers as a download would.
  static std::shared_ptr<WebRequest> GetPackageFile(const std::string& name);

  explicit WebRequest(std::string url);
  ~WebRequest() override;

  const std::string& Url() const { return url_; }
  bool IsDone() const;
  // Of the download, from 0 to 1. It stays 0 until the end when the server announces no length.
  float Progress() const;
  // Nothing unless the transfer itself failed: an HTTP error status is an ordinary reply.
  const std::optional<std::string>& GetError() const { return error_; }
  // 0 until the server has answered.
  int StatusCode() const { return statusCode_; }
  const std::string& Bytes() const { return bytes_; }
  std::string TakeBytes() { return std::exchange(bytes_, {}); }

  // Aborts a transfer that still runs, and frees the body.
  void Dispose();

 private:
  class Client;
  class Transfer;

  void Send(std::optional<std::string> body, const Headers& headers);
  void Finish(int statusCode, std::optional<std::string> error);

  std::string url_;
  std::string bytes_;
  std::optional<std::string> error_;
  int statusCode_ = 0;
  // Null once done.
  std::unique_ptr<Transfer> transfer_;
};

}  // namespace brenix
