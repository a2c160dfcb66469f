// Keeps at most one of its toggles on. Toggles register themselves for as long as they are enabled.
#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace brenix {

class ToggleBrenix;

class ToggleGroupBrenix : public Behaviour {
 public:
  void RegisterToggle(ToggleBrenix& toggle);
  void UnregisterToggle(ToggleBrenix& toggle);

  // Switches the others off. Fails for a toggle that is not registered.
  void NotifyToggleOn(ToggleBrenix* toggle);
  // Fails when no toggle has the index.
  void SetToggleOn(int index);
  void SetAllTogglesOff();

  bool AnyTogglesOn() const { return GetActiveToggles() != nullptr; }
  // Those that are on, and the first of them.
  std::vector<ToggleBrenix*> ActiveToggles() const;
  ToggleBrenix* GetActiveToggles() const;
  ToggleBrenix* GetToggleByIndex(int index) const;

  void Fields(FieldList& fields) override;

  bool allowSwitchOff = false;
  // Whether the toggles colour their labels by their state.
  bool isSetTextColor = false;

 private:
  bool IsRegistered(const ToggleBrenix* toggle) const;
  void SwitchOffAllBut(const ToggleBrenix* kept);

  std::vector<Handle<ToggleBrenix>> toggles_;
};

}  // namespace brenix
