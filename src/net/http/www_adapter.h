// A transfer over the engine's web request. The launcher installs WWWPost as the `wwwPost` hook.
#pragma once

#include <memory>

#include "core/callbacks.h"
#include "core/messages/abstract_www_adapter.h"
#include "engine/base/log.h"
#include "engine/web/web_request.h"

namespace brenix {

class WWWAdapter : public AbstractWWWAdapter {
 public:
  static std::shared_ptr<AbstractWWWAdapter> WWWPost(const std::string& url, const std::string& bytes,
                                                     const HttpHeaders& headers) {
    return Over(WebRequest::Post(url, bytes, headers));
  }
  static std::shared_ptr<AbstractWWWAdapter> WWWGet(const std::string& url) { return Over(WebRequest::Get(url)); }

  explicit WWWAdapter(std::shared_ptr<WebRequest> request) : request_(std::move(request)) {}

  void Dispose() override { request_->Dispose(); }
  bool isDone() const override { return request_->IsDone(); }
  float progress() const override { return request_->Progress(); }
  std::string bytes() const override { return request_->Bytes(); }
  // Every failure of the network reads as the one code. An HTTP error status is delivered as an ordinary body.
  std::optional<std::string> error() const override {
    return request_->GetError() ? std::optional<std::string>("800") : std::nullopt;
  }

 private:
  // The channel hears only the one code, so the log keeps the reason why a request was refused before it was sent.
  static std::shared_ptr<AbstractWWWAdapter> Over(std::shared_ptr<WebRequest> request) {
    if (request->IsDone() && request->GetError()) {
      Log::Warning("Nothing was sent to {}: {}", request->Url(), *request->GetError());
    }
    return std::make_shared<WWWAdapter>(std::move(request));
  }

  std::shared_ptr<WebRequest> request_;
};

}  // namespace brenix
