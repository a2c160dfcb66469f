// A row of buttons, each with a panel. Only the selected tab's panel shows, and only the other tabs can be clicked.
#pragma once

#include <memory>
#include <vector>

#include "engine/ui/controls/button.h"

namespace brenix {

struct TabControlEntry : Object {
  void Fields(FieldList& fields);

  Handle<SceneObject> panel;
  Handle<Button> tab;
};

class TabControl : public Behaviour {
 public:
  // An index outside the list does nothing.
  void SelectTab(int tabIndex);
  // Only the entries that are there at the start answer clicks.
  void AddEntry(const TabControlEntry& entry) { entries_.push_back(entry); }

  void Fields(FieldList& fields) override;

  Delegate<void(std::shared_ptr<TabControlEntry> entry)> TabEntryClickCallback;

 protected:
  void OnStart() override;

 private:
  std::vector<TabControlEntry> entries_;
};

}  // namespace brenix
