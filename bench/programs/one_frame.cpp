// The least that any game must do to start: open the window and draw a frame. The group "start" measures against it.
#include "engine/base/application.h"
#include "engine/base/log.h"
#include "engine/render/window.h"

int main() {
  using namespace brenix;
  Application application({.headless = true});
  Shared<Window>().Open();
  application.RunFrame();
  Log::Info("started");
}
