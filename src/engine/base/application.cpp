/*
 * Runs the program frame by frame: the steps registered for each phase in a fixed order, then the
 * destruction of doomed objects, then the steps between frames. It also holds the values shared
 * across the application, one to a slot, and destroys them in reverse order of creation.
 */
#include "engine/base/application.h"

#include "engine/base/error.h"
#include "engine/base/log.h"

namespace brenix {
namespace {

Application* current = nullptr;

}  // namespace

Application::Application(ApplicationSettings settings) : settings_(std::move(settings)), clock_(settings_.manualClock) {
  if (current) Fail("there is an application already");
  current = this;
}

Application::~Application() {
  shuttingDown_ = true;
  RunPhase(Phase::Shutdown);
  doomed_.clear();
  // A destructor may ask for a value that is already gone, which then comes last in the order.
  while (!creationOrder_.empty()) {
    // The value is moved out and its slot popped before it is destroyed at the end of the block. A
    // value that its destructor creates is thus appended after the pop and handled in the next
    // round.
    const auto last = std::move(shared_[creationOrder_.back()]);
    creationOrder_.pop_back();
  }
  steps_ = {};
  // Cleared last, so that the destructors and shutdown steps above can still call Current().
  current = nullptr;
}

Application& Application::Current() {
  if (!current) Fail("there is no application");
  return *current;
}

bool Application::Exists() { return current != nullptr; }

void Application::OnPhase(Phase phase, std::function<void()> step) {
  steps_[static_cast<size_t>(phase)].push_back(std::move(step));
}

void Application::RunFrame() {
  clock_.BeginFrame();
  for (const Phase phase : {Phase::Input, Phase::Start, Phase::Update, Phase::Routines, Phase::Animation,
                            Phase::LateUpdate, Phase::Layout, Phase::Draw, Phase::EndOfFrame}) {
    RunPhase(phase);
  }
  DestroyDoomed();
  RunPhase(Phase::BetweenFrames);
}

int Application::Run() {
  const auto runUntil = [this](const std::function<bool()>& done) {
    while (!done()) {
      RunFrame();
      clock_.AwaitNextFrame();
    }
  };
  runUntil([this] { return exitCode_.has_value(); });
  RunPhase(Phase::Quit);
  // Taken after the Quit phase, whose steps may still add conditions. They are awaited in turn,
  // but each deadline counts from its DelayExit call, so delays of 2 and 3 seconds requested
  // together take about 3, not 5.
  for (const auto& condition : std::exchange(exitConditions_, {})) runUntil(condition);
  return *exitCode_;
}

// The first request decides the exit code; later ones change nothing.
void Application::RequestQuit(int exitCode) { exitCode_ = exitCode_.value_or(exitCode); }

void Application::DelayExit(std::function<bool()> done, double seconds) {
  exitConditions_.emplace_back([this, done = std::move(done), deadline = clock_.RealTime() + seconds] {
    return done() || clock_.RealTime() >= deadline;
  });
}

void Application::SetFocused(bool focused) {
  if (std::exchange(focused_, focused) != focused) RunPhase(Phase::FocusChanged);
}

size_t Application::NewSlot() {
  static size_t count = 0;
  return count++;
}

void Application::Keep(size_t slot, std::shared_ptr<void> value) {
  if (shared_.size() <= slot) shared_.resize(slot + 1);
  shared_[slot] = std::move(value);
  creationOrder_.push_back(slot);
}

void Application::RunPhase(Phase phase) {
  const auto& steps = steps_[static_cast<size_t>(phase)];
  for (size_t i = 0; i < steps.size(); ++i) RunLogged(steps[i]);
}

void Application::DestroyDoomed() {
  // The size is read anew each time, so objects doomed during this pass are destroyed in it too.
  // Those already gone give null and are skipped.
  for (size_t i = 0; i < doomed_.size(); ++i) {
    if (Object* object = doomed_[i].Get()) RunLogged([&] { static_cast<EngineObject*>(object)->DestroyNow(); });
  }
  doomed_.clear();
}

}  // namespace brenix
