// A transfer over the engine's web request. The launcher installs WWWPost as the `wwwPost` hook.
#pragma once

#include <memory>

#include "core/callbacks.h"
#include "core/messages/abstract_www_adapter.h"
#include "engine/web/web_request.h"

namespace brenix {

class WWWAdapter : public AbstractWWWAdapter {
 public:
  static std::shared_ptr<AbstractWWWAdapter> WWWPost(const std::string& url, const std::string& bytes,
                                                     const HttpHeaders& headers) {
    return std::make_shared<WWWAdapter>(WebRequest::Post(url, bytes, headers));
  }
  static std::shared_ptr<AbstractWWWAdapter> WWWGet(const std::string& url) {
    return std::make_shared<WWWAdapter>(WebRequest::Get(url));
  }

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
  std::shared_ptr<WebRequest> request_;
};

}  // namespace brenix
