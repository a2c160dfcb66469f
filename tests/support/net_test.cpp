/*
 * Sets up the HTTP client against an in-process server and turns what the player would see into
 * notes. The constructor packs the configuration, installs the hooks, points both server addresses
 * at `server` and defines the Lua helper `ask`. Connect performs the handshake and must precede
 * requests that need a session; Settle then steps frames until the traffic rests and answers the
 * notes. A warning's action waits in `warningAction` until PressWarning runs it.
 */
#include "tests/support/net_test.h"

#include "content/localisation/lan_hint_item.h"
#include "core/messages/sys_delegate.h"
#include "core/upcalls.h"
#include "engine/platform/files.h"
#include "net/http/http_behaviour.h"
#include "net/http/www_adapter.h"
#include "tests/support/content_files.h"
#include "tools/pack/packer.h"

namespace brenix {

NetTest::NetTest() {
  PackConfig(R"({"keyPrefix": "7kq#", "ivPrefix": "RM_2", "passPhrase": "ropeKNot", "certificateSalt": "Zq7#sLt"})");
  SysDelegate& hooks = SysDelegate::Current();
  // Headers are recorded before the post goes on to the real adapter, so `posts` also holds
  // requests that fail later.
  hooks.wwwPost = [this](const std::string& url, const std::string& body, const HttpHeaders& headers) {
    posts.push_back(headers);
    return WWWAdapter::WWWPost(url, body, headers);
  };
  hooks.showWarning = [this](const auto& title, const auto& text, const auto& button, ActionDelegate action) {
    Note(fmt::format("{}: {} [{}]", title, text, button));
    warningAction = std::move(action);
  };
  // A translated text shows as its key in angle brackets, so a note tells whether a text went
  // through translation.
  Upcalls::Current().translate = [](const std::string& key) { return "<" + key + ">"; };
  Upcalls::Current().showHint = [this](const std::string& text, int type) {
    Note(fmt::format("hint {} {}", text, type));
  };

  const auto hints = std::make_shared<LanHintItem>();
  hints->netError = "Error";
  hints->netErrorDesp = "no network";
  hints->retry = "Retry";
  hints->sure = "OK";
  HttpBehaviour::instance().SetHintItem(hints);
  // `server` is a member, so it is already constructed, and its address known, when this body
  // runs.
  HttpBehaviour::instance().SetServerURL(server.Url());
  HttpBehaviour::instance().SetGameHttpServerURL(server.Url());
  // `channel` is the name of a method of `http`, such as 'HttpRequest', so one helper serves each
  // kind of request.
  Run(R"(
    http = Lib.HttpBehaviour.instance
    Lib.SysDelegate.showLoading, Lib.SysDelegate.hideLoading = noting("show"), noting("hide")
    for _, id in ipairs({ 6, 17, 19, 23 }) do Lib.MsgCenter.Subscribe(id, function() note("message", id) end) end
    function ask(channel, name, showLoading, retry)
      local function onReply(reply) note("reply", reply.bytes) end
      http[channel](http, name, Lib.LuaHttpParam.CreateHttpParam(name), onReply, showLoading, retry)
    end
  )");
}

void NetTest::PackConfig(const std::string& json) {
  // The package is built with the key that `server` also gets. A later call overwrites the
  // configuration and packs again, which lets a test change the texts after the constructor has
  // run.
  const std::string content = CacheFolder() + "/content";
  WriteContent(content, {{"builtin/config.json", json}, {"config.json", "{}"}});
  BuildPackage(content, PackageFolder(), kContentKey);
}

void NetTest::Connect() {
  Run("http:ConnectServer(note)");
  StepUntil([this] { return HasNotes(); });
  ASSERT_EQ(TakeNotes(), "true");
  // The handshake's own posts are dropped, so `posts` starts with the test's first request.
  posts.clear();
}

std::string NetTest::Settle() {
  const HttpBehaviour& http = HttpBehaviour::instance();
  int quietFrames = 0;
  // More than one, since a request that waits for its turn goes out in the frame after its channel fell idle.
  StepUntil([&] {
    const bool busy = http.Http().IsInRequest() || http.InfoHttp().IsInRequest() || http.GameHttp().IsInRequest();
    // A warning counts as quiet even while a channel is busy, since a request may be waiting for
    // its button. A busy frame without one sets the count back to 0, so three quiet frames in a
    // row are needed.
    quietFrames = busy && !warningAction ? 0 : quietFrames + 1;
    return quietFrames > 2;
  });
  return TakeNotes();
}

std::string NetTest::Header(const std::string& name) const {
  // Looks at the last post, so at least one must have been sent. The name must match in case too.
  for (const auto& [key, value] : posts.back()) {
    if (key == name) return value;
  }
  return "(absent)";
}

}  // namespace brenix
