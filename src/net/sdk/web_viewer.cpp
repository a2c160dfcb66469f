/*
 * Has the device open a web address and holds one callback in a shared OpenPage, which listens for
 * focus changes from its first use on.
 */
#include "net/sdk/web_viewer.h"

#include "engine/base/application.h"
#include "engine/base/log.h"
#include "engine/platform/device.h"
#include "engine/web/web_address.h"

namespace brenix::BrenixWebViewer {
namespace {

struct OpenPage {
  OpenPage() {
    Application::Current().OnPhase(Phase::FocusChanged, [this] {
      // The slot is emptied before the callback runs, so a callback that opens another page keeps
      // the new onClose.
      if (Application::Current().IsFocused()) std::exchange(onClose, nullptr)();
    });
  }

  ActionDelegate onClose;
};

}  // namespace

void OpenURL(const std::string& url, ActionDelegate onClose) {
  if (!IsWebAddress(url)) return Log::Error("A page was not opened, since its address is not an http or https one");
  Shared<OpenPage>().onClose = std::move(onClose);
  Device::Current().openUrl(url);
}

}  // namespace brenix::BrenixWebViewer
