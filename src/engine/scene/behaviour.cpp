/*
 * Decides when a behaviour's hooks run and keeps its routines. SetEnabled and BeginDestruction
 * only change a flag and then call SyncWithOwner, which compares the flags and the owner's state
 * with what is running and calls the hooks that are due. The same step enters the behaviour in the
 * scene's frame lists and takes it out.
 */
#include "engine/scene/behaviour.h"

#include "engine/scene/fields.h"
#include "engine/scene/scene.h"

namespace brenix {
namespace {

const RegisterComponent<Behaviour> kRegistered;

}  // namespace

// Needs an owner, so it cannot be called in a constructor. Called from OnCreate, it only sets the
// flag, which is read once that hook returns.
void Behaviour::SetEnabled(bool enabled) {
  enabled_ = enabled;
  SyncWithOwner();
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
  return StartRoutine(std::make_shared<RoutineRun>(std::move(routine)));
}

RoutineHandle Behaviour::StartRoutine(RoutineHandle run) {
  if (!run || run->IsStarted()) Fail("only a routine that has not run yet can be started");
  if (destroying_ || !Owner().ActiveInHierarchy()) {
    // Whatever is on its way out has nothing left to wait for.
    if (!destroying_) Log::Error("A routine of {} cannot start: \"{}\" is inactive", TypeName(), Name());
    run->Stop();
    return run;
  }
  std::erase_if(routines_, [](const RoutineHandle& other) { return !other->IsRunning(); });
  // Listed before its first step runs, so that a step which deactivates the owner also stops this
  // routine.
  routines_.push_back(run);
  Owner().GetScene().routines_.push_back(run);
  run->Poll(false);
  return run;
}

void Behaviour::StopRoutine(const RoutineHandle& run) {
  if (run) run->Stop();
}

void Behaviour::StopAllRoutines() {
  // The list is emptied first, so whatever Stop sets off cannot change the list being walked.
  for (const RoutineHandle& run : std::exchange(routines_, {})) run->Stop();
}

void Behaviour::Fields(FieldList& fields) { fields("enabled", enabled_); }

// Reached only when a class does not override the hook. The first call takes the behaviour off the
// list.
void Behaviour::OnUpdate() {
  update_.wanted = false;
  Owner().GetScene().updates_.Remove(*this);
}

void Behaviour::OnLateUpdate() {
  lateUpdate_.wanted = false;
  Owner().GetScene().lateUpdates_.Remove(*this);
}

// Any hook may change what should happen next, so every condition is read afresh, and a repeated call does no harm.
void Behaviour::SyncWithOwner() {
  if (creating_) return;
  if (!created_ && !destroying_ && Owner().ActiveInHierarchy()) {
    created_ = creating_ = true;
    RunLogged([this] { OnCreate(); });
    creating_ = false;
  }

  const bool shouldRun = enabled_ && !destroying_ && Owner().ActiveInHierarchy();
  Scene& scene = Owner().GetScene();
  if (shouldRun != running_) {
    // Set before the hook runs, so that a call made from within the hook sees the new state and
    // does not run it again.
    running_ = shouldRun;
    ++scene.hierarchyVersion_;
    if (!running_) {
      scene.updates_.Remove(*this);
      scene.lateUpdates_.Remove(*this);
    } else if (started_) {
      scene.updates_.Add(*this);
      scene.lateUpdates_.Add(*this);
    } else {
      scene.unstarted_.emplace_back(this);
    }
    RunLogged([this] { running_ ? OnEnable() : OnDisable(); });
  }
  // Being disabled is not enough to stop routines; only the owner's state or destruction counts.
  if (destroying_ || !Owner().ActiveInHierarchy()) StopAllRoutines();
}

void Behaviour::BeginDestruction() {
  if (std::exchange(destroying_, true)) return;
  SyncWithOwner();
  // Still needed after SyncWithOwner, which returns at once when the destruction comes from within
  // OnCreate.
  StopAllRoutines();
  if (created_) RunLogged([this] { OnDestroy(); });
}

}  // namespace brenix
