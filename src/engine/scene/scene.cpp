/*
 * Drives the scene's behaviours and routines from the phases of the application. Between frames it
 * carries out a requested replacement of the scene and frees the destroyed objects, which wait in
 * the graveyard until then. Hooks may add or remove behaviours while a list is being run, so the
 * lists are walked by index and closed up afterwards.
 */
#include "engine/scene/scene.h"

namespace brenix {

Scene::Scene() {
  Application& application = Application::Current();
  application.OnPhase(Phase::Start, [this] { RunStartHooks(); });
  application.OnPhase(Phase::Update, [this] { updates_.Run(); });
  application.OnPhase(Phase::Routines, [this] { PollRoutines(false); });
  application.OnPhase(Phase::LateUpdate, [this] { lateUpdates_.Run(); });
  application.OnPhase(Phase::EndOfFrame, [this] { PollRoutines(true); });
  application.OnPhase(Phase::BetweenFrames, [this] { FinishFrame(); });
  application.OnPhase(Phase::FocusChanged, [this, &application] {
    ForEachCreatedBehaviour([&](Behaviour& behaviour) { behaviour.OnFocus(application.IsFocused()); });
  });
  application.OnPhase(Phase::Quit, [this] { ForEachCreatedBehaviour(&Behaviour::OnQuit); });
  application.OnPhase(Phase::Shutdown, [this] {
    // Dropped first, or FinishFrame below would fill a new scene during shutdown.
    replacement_ = nullptr;
    // A destruction hook may bring a singleton back.
    while (!roots_.empty()) DestroyRoots(true);
    routines_.clear();
    FinishFrame();
  });
}

Scene::~Scene() = default;

// Only stores the request, which FinishFrame carries out. A second call before then overwrites the
// first.
void Scene::Replace(std::string name, std::function<void()> populate) {
  replacement_ = [this, name = std::move(name), populate = std::move(populate)] {
    DestroyRoots(false);
    name_ = name;
    populate();
  };
}

void Scene::HookList::Add(Behaviour& behaviour) {
  Behaviour::FrameHook& entry = behaviour.*state;
  if (!entry.wanted || entry.position != Behaviour::FrameHook::kUnlisted) return;
  entry.position = static_cast<int>(members.size());
  members.push_back(&behaviour);
}

void Scene::HookList::Remove(Behaviour& behaviour) {
  const int position = std::exchange((behaviour.*state).position, Behaviour::FrameHook::kUnlisted);
  if (position == Behaviour::FrameHook::kUnlisted) return;
  // Leaves a gap, since erasing here would shift the members under a loop in Run.
  members[position] = nullptr;
  hasGaps = true;
}

void Scene::HookList::Run() {
  // One that joins on the way waits for the next frame.
  for (size_t i = 0, count = members.size(); i < count; ++i) {
    if (Behaviour* behaviour = members[i]) RunLogged([&] { (behaviour->*hook)(); });
  }
  if (!std::exchange(hasGaps, false)) return;
  std::erase(members, nullptr);
  // When a gap between A and C has closed, C's position goes from 2 to 1. Remove relies on these
  // positions.
  for (size_t i = 0; i < members.size(); ++i) (members[i]->*state).position = static_cast<int>(i);
}

void Scene::RunStartHooks() {
  // The size is read anew each time, so behaviours queued by a start hook are started in the same
  // pass.
  for (size_t i = 0; i < unstarted_.size(); ++i) {
    Behaviour* behaviour = unstarted_[i].Get();
    // One that is not running leaves the queue with started_ still false.
    if (!behaviour || !behaviour->running_ || std::exchange(behaviour->started_, true)) continue;
    updates_.Add(*behaviour);
    lateUpdates_.Add(*behaviour);
    RunLogged([&] { behaviour->OnStart(); });
  }
  unstarted_.clear();
}

void Scene::PollRoutines(bool atFrameEnd) {
  for (size_t i = 0, count = routines_.size(); i < count; ++i) routines_[i]->Poll(atFrameEnd);
  std::erase_if(routines_, [](const RoutineHandle& run) { return !run->IsRunning(); });
}

void Scene::ForEachCreatedBehaviour(const std::function<void(Behaviour&)>& visit) const {
  for (Behaviour* behaviour : FindAll<Behaviour>()) {
    // An earlier visit may have destroyed this one, so it is asked again.
    if (behaviour->IsAlive() && behaviour->created_) RunLogged([&] { visit(*behaviour); });
  }
}

// The newest first, as it is the likeliest to lean on an older one.
void Scene::DestroyRoots(bool includeKept) {
  for (const Transform* root : std::vector(roots_.rbegin(), roots_.rend())) {
    if (includeKept || !root->Owner().IsKeptAcrossScenes()) root->Owner().DestroyNow();
  }
}

void Scene::FinishFrame() {
  // Emptied before it runs, so that a replacement requested meanwhile is kept for the next call.
  if (replacement_) RunLogged(std::exchange(replacement_, nullptr));
  while (!graveyard_.empty()) std::exchange(graveyard_, {});
}

// The last object fills the hole: with slots 0 to 4, releasing slot 1 moves the object from slot 4
// there. The released one stays in memory until FinishFrame, as its own code may still be running.
void Scene::Release(SceneObject& object) {
  objects_.back()->slot_ = object.slot_;
  std::swap(objects_[object.slot_], objects_.back());
  graveyard_.push_back(std::move(objects_.back()));
  objects_.pop_back();
}

}  // namespace brenix
