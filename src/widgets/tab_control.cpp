/*
 * Switches panels by walking the whole entry list on each selection, so that exactly one tab ends
 * up chosen whatever the state was before. A click selects first and then reports a copy of the
 * entry.
 */
#include "widgets/tab_control.h"

#include "engine/scene/fields.h"

namespace brenix {
namespace {

const RegisterComponent<TabControl> kRegistered;

}  // namespace

void TabControlEntry::Fields(FieldList& fields) {
  fields("panel", panel);
  fields("tab", tab);
}

void TabControl::SelectTab(int tabIndex) {
  if (tabIndex < 0 || tabIndex >= std::ssize(entries_)) return;
  for (int index = 0; index < std::ssize(entries_); ++index) {
    // A copy, because SetActive() may run code that calls AddEntry() and so moves the list's
    // storage.
    const TabControlEntry entry = entries_[index];
    if (entry.tab) entry.tab->SetInteractable(index != tabIndex);
    if (entry.panel) entry.panel->SetActive(index == tabIndex);
  }
}

void TabControl::Fields(FieldList& fields) {
  Behaviour::Fields(fields);
  fields("entries", entries_);
}

void TabControl::OnStart() {
  for (int index = 0; index < std::ssize(entries_); ++index) {
    if (!entries_[index].tab) continue;
    entries_[index].tab->onClick.AddListener(WhileAlive(this, [this, index] {
      SelectTab(index);
      TabEntryClickCallback(std::make_shared<TabControlEntry>(entries_[index]));
    }));
  }
  // This selection is no click, so TabEntryClickCallback is not called; an empty list is left
  // alone.
  SelectTab(0);
}

}  // namespace brenix
