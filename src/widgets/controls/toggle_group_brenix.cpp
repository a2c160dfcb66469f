/*
 * Switching one toggle on means switching the other registered ones off through their own SetIsOn,
 * so each toggle applies its own rules and reports its own change. Entries are handles and are
 * tested before each use. Registration order decides which toggle a search answers when several
 * would fit.
 */
#include "widgets/controls/toggle_group_brenix.h"

#include <algorithm>
#include <utility>

#include "engine/base/scope_exit.h"
#include "engine/scene/fields.h"
#include "widgets/controls/toggle_brenix.h"

namespace brenix {
namespace {

const RegisterComponent<ToggleGroupBrenix> kRegistered;

}  // namespace

void ToggleGroupBrenix::RegisterToggle(ToggleBrenix& toggle) {
  if (!IsRegistered(&toggle)) toggles_.emplace_back(toggle);
}

void ToggleGroupBrenix::UnregisterToggle(ToggleBrenix& toggle) { std::erase(toggles_, &toggle); }

void ToggleGroupBrenix::NotifyToggleOn(ToggleBrenix* toggle) {
  if (!IsRegistered(toggle)) Fail("Toggle {0} is not part of ToggleGroup {1}", toggle ? toggle->Name() : "nil", Name());
  SwitchOffAllBut(toggle);
}

void ToggleGroupBrenix::SetToggleOn(int index) {
  const Handle toggle = GetToggleByIndex(index);
  // An index without a toggle arrives here as null and fails. The handle is tested again
  // afterwards, since switching the others off can run listeners that destroy this toggle.
  NotifyToggleOn(toggle.Get());
  if (toggle) toggle->SetIsOn(true);
}

void ToggleGroupBrenix::SetAllTogglesOff() {
  // The last toggle that is on would refuse to go off, so the permission is lent for this pass and
  // its former value put back on leaving.
  const ScopeExit restore([this, allowed = std::exchange(allowSwitchOff, true)] { allowSwitchOff = allowed; });
  SwitchOffAllBut(nullptr);
}

std::vector<ToggleBrenix*> ToggleGroupBrenix::ActiveToggles() const {
  std::vector<ToggleBrenix*> active;
  for (const auto& toggle : toggles_) {
    if (toggle && toggle->IsOn()) active.push_back(toggle.Get());
  }
  return active;
}

ToggleBrenix* ToggleGroupBrenix::GetActiveToggles() const {
  const std::vector<ToggleBrenix*> active = ActiveToggles();
  return active.empty() ? nullptr : active.front();
}

ToggleBrenix* ToggleGroupBrenix::GetToggleByIndex(int index) const {
  for (const auto& toggle : toggles_) {
    if (toggle && toggle->Index() == index) return toggle.Get();
  }
  return nullptr;
}

void ToggleGroupBrenix::Fields(FieldList& fields) {
  Behaviour::Fields(fields);
  fields("allowSwitchOff", allowSwitchOff);
  fields("isSetTextColor", isSetTextColor);
}

bool ToggleGroupBrenix::IsRegistered(const ToggleBrenix* toggle) const {
  return toggle && std::find(toggles_.begin(), toggles_.end(), toggle) != toggles_.end();
}

void ToggleGroupBrenix::SwitchOffAllBut(const ToggleBrenix* kept) {
  // Walks a copy, because a listener may register or unregister toggles meanwhile, which would
  // invalidate the iteration.
  for (const auto& toggle : std::vector(toggles_)) {
    if (toggle && toggle != kept) toggle->SetIsOn(false);
  }
}

}  // namespace brenix
