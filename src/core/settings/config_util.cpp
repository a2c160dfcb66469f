#include "core/settings/config_util.h"

#include "core/messages/msg_center.h"
#include "core/upcalls.h"

namespace brenix {

void ConfigUtil::init(ActionDelegate onFinished) {
  if (std::exchange(loaded_, true)) return onFinished();
  load(std::move(onFinished));
}

void ConfigUtil::Clear() {
  config_ = {};
  loaded_ = false;
}

void ConfigUtil::AfterCreate() {
  MsgCenter::Subscribe(SysMsgDef::Notify_ConfigChanged, Bind<&ConfigUtil::OnConfigChanged>(this));
}

void ConfigUtil::OnConfigChanged(const Value& payload) {
  load([onFinished = CallbackIn(payload)] { onFinished({}); });
}

void ConfigUtil::load(ActionDelegate onFinished) {
  Upcalls::Current().readTextAsset("config",
                                   WhileAlive(this, [this, onFinished](const std::optional<std::string>& json) {
                                     Take(json);
                                     onFinished();
                                   }));
}

void ConfigUtil::Take(const std::optional<std::string>& json) {
  try {
    if (!json) Fail("there is no such asset");
    config_ = Config::Parse(*json);
  } catch (const Error& error) {
    Log::Error("The content's \"config\" cannot be read, so the defaults hold: {}", error.what());
    // Not a blank one, since the player's --server still holds.
    config_ = Config::Parse("{}");
  }
}

}  // namespace brenix
