// The one test with a window on a real X server, worked from outside as a person would.
#include <cstdlib>

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/error.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/events/graphic_raycaster.h"
#include "engine/ui/events/input.h"
#include "tests/engine/render/pixel_test.h"

namespace brenix {
namespace {

class ScopedVariable {
 public:
  ScopedVariable(const char* name, const std::string& value) : name_(name) {
    if (const char* old = getenv(name)) previous_ = old;
    setenv(name, value.c_str(), true);
  }

  ~ScopedVariable() { previous_ ? setenv(name_, previous_->c_str(), true) : unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> previous_;
};

// A display of a laptop's size that lasts as long as this object.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    int ends[2];
    if (pipe(ends) != 0) Fail("cannot make a pipe");
    const std::string writeEnd = std::to_string(ends[1]);
    const char* command[] = {"Xvfb",      "-displayfd", writeEnd.c_str(), "-screen", "0", "1366x768x24",
                             "-nolisten", "tcp",        "-noreset",       nullptr};
    server_ = fork();
    if (server_ < 0) Fail("cannot start Xvfb");
    if (server_ == 0) {
      // A test that crashes must not leave its server behind.
      prctl(PR_SET_PDEATHSIG, SIGTERM);
      execvp(command[0], const_cast<char**>(command));
      _exit(EXIT_FAILURE);
    }
    close(ends[1]);
    // The server takes a display number that no other has, and writes it once it is ready.
    std::string name = ":";
    for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';) name += digit;
    close(ends[0]);
    if (name == ":") Fail("Xvfb is missing or did not start");
    display_.emplace("DISPLAY", name);
  }

  ~VirtualDisplay() {
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
  }

 private:
  pid_t server_ = 0;
  std::optional<ScopedVariable> display_;
  // Given a display, D-Bus would try to launch a session for it, and leaks when it cannot.
  ScopedVariable sessionBus_{"DBUS_SESSION_BUS_ADDRESS", "disabled:"};
};

// "%1" stands for our window.
void Xdotool(std::string_view actions) {
  ASSERT_EQ(std::system(fmt::format("xdotool search --name '^Brenix$' {}", actions).c_str()), 0);
}

bool RunUntil(const std::function<bool()>& done) {
  constexpr double kPatience = 30;
  const double deadline = GetClock().RealTime() + kPatience;
  while (!done() && GetClock().RealTime() < deadline) Application::Current().RunFrame();
  return done();
}

TEST(RealWindow, FitsTheDisplayFollowsAResizeAndTakesAClickAndTheBackKey) {
  const VirtualDisplay display;
  const Application application({.headless = false});
  Shared<Input>();
  Shared<Window>().Open();
  EXPECT_LT(Screen::Height(), 768);
  EXPECT_NEAR(Screen::Size().x / Screen::Size().y, 640.0 / 1136, 0.01);

  SceneObject& root = SceneObject::Create("Canvas");
  root.AddComponent<Canvas>();
  root.AddComponent<CanvasScaler>();
  root.AddComponent<GraphicRaycaster>();
  SceneObject& button = SceneObject::Create("button", &root.GetTransform());
  button.AddComponent<Image>().GetLayoutRect().SetAnchoredPosition({200, 400});
  int clicks = 0;
  button.AddComponent<Button>().onClick.AddListener([&] { ++clicks; });

  Xdotool("windowsize %1 320 568 windowfocus %1");
  ASSERT_TRUE(RunUntil([] { return Screen::Size() == Vec2(320, 568); }));
  Xdotool("mousemove --window %1 260 484 click 1 mousemove --window %1 260 84 click 1");
  EXPECT_TRUE(RunUntil([&] { return clicks > 0; }));
  ASSERT_EQ(std::system("xdotool key Escape"), 0);
  EXPECT_TRUE(RunUntil([] { return Shared<Input>().BackKeyReleased(); }));
  EXPECT_EQ(clicks, 1);
  EXPECT_GT(CaptureScreen().At(260, 484).r, 128);
}

}  // namespace
}  // namespace brenix
