// Brings the content up to date at start-up: tells the server what is installed, and acts on its answer. The launcher
// destroys it afterwards.
#pragma once

#include <memory>
#include <string>

#include "core/callbacks.h"
#include "core/singleton.h"
#include "launch/unzip_hint.h"
#include "launch/update/update_download.h"
#include "net/http/http_adapter.h"

namespace brenix {

class CheckResourceResp;

class ResourceUpdateManager : public SingletonBehaviour<ResourceUpdateManager> {
 public:
  // `onFinished` is told whether anything was downloaded. It does not come when the player is sent to the store, nor
  // when the server refuses the check, which `onFailed` hears of. An update that fails shows a warning whose button
  // checks again.
  void checkUpdateResources(ActionBoolDelegate onFinished, OnRequestFailed onFailed = nullptr);

  // The content version. Content that is older than the application's own is deleted first.
  std::string checkVersion();

  bool hasBackUpdated() const;
  bool backUpdating() const;

 private:
  struct Check {
    ActionBoolDelegate onFinished;
    OnRequestFailed onFailed;
  };

  void AfterAwake() override;
  Routine SendCheck(Check check);
  void Dispatch(const CheckResourceResp& reply, const Check& check);
  void SendToStore(const std::string& text, const std::string& storeUrl);
  Routine downloadUpdateResource(CheckResourceResp reply, Check check);
  void Finish(const CheckResourceResp& reply, const Check& check, bool hasDownloaded);
  void downloadBackUpdateResource(const CheckResourceResp& reply) const;

  UnzipHint localVersionInfos_;
  std::shared_ptr<LanHintItem> hintItem_;
};

}  // namespace brenix
