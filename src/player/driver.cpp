/*
 * Plays a Lua script against the running application, one step at the end of each frame. The
 * script is a coroutine that yields while it waits or while its input is being played, and the
 * function that the prelude returns resumes it. Gestures go into a shared queue, from which one
 * event is posted per step.
 */
#include "player/driver.h"

#include <cstdlib>
#include <deque>

#include "engine/platform/files.h"
#include "engine/render/drawing.h"
#include "engine/ui/events/input.h"
#include "player/gestures.h"
#include "script/binder.h"
#include "script/lua_state.h"

namespace brenix {
namespace {

// Waiting means yielding, so these are written in Lua. It answers the function that takes the next step.
constexpr std::string_view kPrelude = R"(
local Time, PATIENCE = Engine.Time, 30
local script = {screenshot = Driver.Screenshot}

local function await(subject, seconds)
  local deadline = Time.realTime + (seconds or PATIENCE)
  while true do
    local found
    if type(subject) == "function" then found = subject() else found = Engine.SceneObject.Find(subject) end
    if found then return found end
    if Time.realTime > deadline then
      error("gave up waiting for " .. (type(subject) == "function" and "a condition" or subject), 3)
    end
    coroutine.yield()
  end
end

local function perform()
  while Driver.PostNextEvent() do coroutine.yield() end
end

function script.wait(seconds)
  local deadline = Time.realTime + seconds
  repeat coroutine.yield() until Time.realTime >= deadline
end
function script.wait_for(subject, seconds) return (await(subject, seconds)) end
function script.tap(path) Driver.Tap(await(path)) perform() end
function script.drag(path, dx, dy) Driver.Drag(await(path), dx, dy) perform() end
function script.type_text(text) Driver.Type(text) perform() end
function script.back() Driver.Back() perform() end
function script.quit(code) Driver.Quit(code or 0) coroutine.yield() end

local play = coroutine.create(assert(load(source, "@" .. chunkName, "t",
                                          setmetatable(script, {__index = _G, __newindex = _G}))))
return function()
  local sound, failure = coroutine.resume(play)
  if not sound then error(debug.traceback(play, tostring(failure)), 0) end
  return coroutine.status(play) ~= "dead"
end
)";

struct PendingEvents {
  std::deque<InputEvent> events;
};

// Replaces whatever is still queued. The prelude's perform empties the queue before a gesture
// returns, so gestures of one script follow each other whole.
void Queue(const Gestures::Events& events) { Shared<PendingEvents>().events.assign(events.begin(), events.end()); }

bool PostNextEvent() {
  std::deque<InputEvent>& events = Shared<PendingEvents>().events;
  // False ends the loop in perform. A gesture of three events yields after each one, and the
  // fourth call finds the queue empty and lets the script go on.
  if (events.empty()) return false;
  Shared<Input>().Post(events.front());
  events.pop_front();
  return true;
}

void Screenshot(const std::string& file) { WriteFileAtomically(file, EncodePng(CaptureScreen(), PngChannels::Rgb)); }

}  // namespace

void StartDriver(const std::string& source, const std::string& chunkName) {
  using namespace Gestures;
  const LuaTable environment = LuaState::Current().NewEnvironment();
  // Both must be in place before Run, because the prelude reads them as globals while it loads the
  // script.
  environment.Set("source", source);
  environment.Set("chunkName", chunkName);
  Toolbox(environment, "Driver")
      .Static("Tap", [](SceneObject& target) { Queue(Tap(CentreOf(target))); })
      .Static("Drag", [](SceneObject& target, float dx, float dy) { Queue(Drag(CentreOf(target), {dx, dy})); })
      .Static("Type", [](const std::string& text) { Queue(Type(text)); })
      .Static("Back", [] { Queue(Back()); })
      .Static("Quit", [](int code) { Application::Current().RequestQuit(code); })
      .Static<&PostNextEvent>("PostNextEvent")
      .Static<&Screenshot>("Screenshot");
  // This loads the script without starting it. A syntax error therefore comes up here, through the
  // prelude's assert, and a runtime error only in a later step.
  ValueCallback step = LuaState::Current().Run(kPrelude, "driver", environment).front().Snapshot().AsCallback();

  Application& application = Application::Current();
  application.OnPhase(Phase::EndOfFrame, [&application, step]() mutable {
    // Once there is an exit code, the script stays where it last yielded. That is why script.quit
    // yields right after its request.
    if (!step || application.ExitCode()) return;
    bool goesOn = false;
    // A step that throws leaves goesOn false, so a failed script is not resumed.
    if (!RunLogged([&] { goesOn = step({}).AsFlag(); })) application.RequestQuit(EXIT_FAILURE);
    if (goesOn) return;
    // A finished coroutine cannot be resumed, so the empty step makes later frames return at the
    // top.
    step = nullptr;
    // With a window the application stays open after the script; a headless one has to end by
    // itself.
    if (application.Settings().headless) application.RequestQuit();
  });
}

}  // namespace brenix
