// How a view's controls reach its script, and how the tutorial works them.
#include "core/toolbox/engine_helper.h"
#include "engine/ui/layout/layout_group.h"
#include "ui/modules/module_manager.h"
#include "ui/views/view_base.h"
#include "widgets/controls/button_brenix.h"
#include "widgets/controls/listeners.h"
#include "widgets/controls/toggle_brenix.h"
#include "widgets/controls/toggle_group_brenix.h"
#include "widgets/drag/test_drag.h"
#include "widgets/list/item_slot.h"
#include "widgets/list/ui_item_grid.h"

namespace brenix {

// A view whose module is hidden, leaving or not yet current hears nothing.
template <class... Args>
void ViewBase::CallControlHook(const EngineObject* control, const std::string& suffix, const Args&... args) {
  // The hook's name is put together from the control's name, so renaming an object in the template
  // also renames the function that the script must define. A button "Buy" with the suffix "Click"
  // calls "OnBuyClick". A null control is turned away first, because its name is needed.
  if (!control || !ModuleManager::instance().isAvailable(this)) return;
  scriptEnv_.CallLogged("On" + control->Name() + suffix, args...);
}

void ViewBase::DoOnClick(SceneObject* sender) { CallControlHook(sender, "Click", sender); }
void ViewBase::DoOnPress(SceneObject* sender, bool isPressed) { CallControlHook(sender, "Pressed", sender, isPressed); }
void ViewBase::DoTogClick(SceneObject* sender) { CallControlHook(sender, "Click", sender); }
void ViewBase::DoOnBeginDrag(SceneObject* sender) { CallControlHook(sender, "BeginDrag", sender); }
void ViewBase::DoOnDrag(SceneObject* sender) { CallControlHook(sender, "Drag", sender); }
void ViewBase::DoOnEndDrag(SceneObject* sender) { CallControlHook(sender, "EndDrag", sender); }
void ViewBase::DoOnDrop(SceneObject* sender) { CallControlHook(sender, "Drop", sender); }

// The hook carries the group's name, not the toggle's. Toggles of a group "Tabs" thus share
// "OnTabsClick", and the script tells them apart by the index. It is called for a toggle that goes
// off as well as for one that goes on, so the script has to look at isOn.
void ViewBase::DoTogChange(bool isOn, int index, ToggleGroupBrenix* toggleGroup) {
  CallControlHook(toggleGroup, "Click", isOn, index);
}

void ViewBase::DoOnProgressChanged(SceneObject* sender, float progress) {
  CallControlHook(sender, "ValueChanged", sender, progress);
}

void ViewBase::DoOnInputChanged(SceneObject* sender, const std::string& progress) {
  CallControlHook(sender, "InputValChanged", sender, progress);
}

void ViewBase::OnItemButtonClick(SceneObject& sender, ItemSlot& slot, UIItemGrid& grid) {
  DoOnItemButtonClick(sender.Name(), &slot, grid);
}

// The grid's name comes before the button's, so that equal buttons in two grids reach different
// hooks: "Use" in the grid "Bag" calls "OnBagUseClick".
void ViewBase::DoOnItemButtonClick(const std::string& senderName, ItemSlot* slot, const EngineObject& grid) {
  CallControlHook(&grid, senderName + "Click", slot);
}

// Goes to the script directly, not through CallControlHook, so a slot can be filled even while the
// module is hidden or not yet current.
void ViewBase::BindValueItemSlot(ItemSlot& slot, const Value& val) {
  scriptEnv_.CallLogged("On" + slot.Name() + "BindValue", &slot, val);
}

void ViewBase::UnBindValueItemSlot(ItemSlot& slot) { scriptEnv_.CallLogged("On" + slot.Name() + "UnBindValue", &slot); }

bool ViewBase::GuideCondition(const std::string& funcName) {
  // Only a view with a script is reported for lacking the function. The call below is made in
  // either case.
  if (scriptEnv_.HasScript() && !scriptEnv_.HasHook(funcName)) Log::Error("condition function {} not exist", funcName);
  return scriptEnv_.Call<bool>(funcName);
}

void ViewBase::DoGuideEvent(const std::string& listName, int listIndex, const std::string& button,
                            ActionBoolDelegate endAction) {
  SceneObject* list = listName.empty() ? nullptr : &EngineHelper::RequireDescendant(Owner(), listName);
  SceneObject& scope = list ? list->GetTransform().GetChild(listIndex).Owner() : Owner();
  // With a list, an empty button name means the item itself. Without one, the button is looked up
  // in the whole view and has to be named.
  SceneObject& target = list && button.empty() ? scope : EngineHelper::RequireDescendant(scope, button);

  if (auto* field = target.GetComponent<InputField>()) {
    field->BeginEdit();
    // Removes the listeners of onEndEdit before it answers, so a later edit of the same field does
    // not answer the tutorial again.
    field->onEndEdit.AddListener([field, endAction](const std::string&) {
      field->onEndEdit.RemoveAllListeners();
      endAction(true);
    });
    return endAction(false);
  }
  if (auto* toggle = target.GetComponent<ToggleBrenix>()) {
    // A toggle in a group is switched through the group by its index, and only one without a group
    // is set directly.
    toggle->Group() ? toggle->Group()->SetToggleOn(toggle->Index()) : toggle->SetIsOn(true);
  } else if (list) {
    // Takes the path of a real click on an item, so the script sees the same hook name. The slot
    // is null if the item has no ItemSlot.
    DoOnItemButtonClick(target.Name(), scope.GetComponent<ItemSlot>(), *list);
  } else {
    // Passes over the button's own debounce and its check for a transition, but CallControlHook
    // still asks whether the module is available.
    DoOnClick(&target);
  }
  endAction(true);
}

void ViewBase::AddBaseScript() {
  for (const LayoutGroup* group : Owner().GetComponentsInChildren<LayoutGroup>(true)) {
    group->Owner().GetOrAddComponent<UIItemGrid>();
  }
}

// A button keeps the listeners that others gave it. Every other control has room for one.
void ViewBase::WireControls(bool attach) {
  const auto listen = [attach](auto& event, const auto& handler) {
    // Wiring can run again on controls that are already wired. Without this removal, one click
    // would then call the hook twice. It relies on two Binds of the same method and object being
    // equal, which two lambdas would not be.
    event.RemoveListener(handler);
    if (attach) event.AddListener(handler);
  };
  const auto assign = [attach](auto& callback, const auto& handler) {
    callback = nullptr;
    if (attach) callback = handler;
  };

  // Finds the controls that exist now. One that is added later stays unheard until the next
  // AttachEventListener.
  for (Behaviour* control : Owner().GetComponentsInChildren<Behaviour>(true)) {
    if (auto* button = dynamic_cast<ButtonBrenix*>(control)) {
      listen(button->onClick, Bind<&ViewBase::DoOnClick>(this));
      // ButtonBrenix restarts its press and release timers only if onPress has a listener, so this
      // wiring also switches that debounce on.
      listen(button->onPress, Bind<&ViewBase::DoOnPress>(this));
    } else if (auto* toggle = dynamic_cast<ToggleBrenix*>(control)) {
      // A toggle without onTogClick ignores clicks altogether. Detaching therefore also keeps the
      // player from switching it.
      assign(toggle->onTogClick, Bind<&ViewBase::DoTogClick>(this));
      assign(toggle->onTogChange, Bind<&ViewBase::DoTogChange>(this));
    } else if (auto* slider = dynamic_cast<Slider*>(control)) {
      assign(ProgressChangedListener::Get(*slider).onChanged, Bind<&ViewBase::DoOnProgressChanged>(this));
    } else if (auto* field = dynamic_cast<InputField*>(control)) {
      assign(InputChangedListener::Get(*field).onChanged, Bind<&ViewBase::DoOnInputChanged>(this));
    } else if (auto* handle = dynamic_cast<TestDrag*>(control)) {
      assign(handle->m_onBeginDrag, Bind<&ViewBase::DoOnBeginDrag>(this));
      assign(handle->m_onDrag, Bind<&ViewBase::DoOnDrag>(this));
      assign(handle->m_onEndDrag, Bind<&ViewBase::DoOnEndDrag>(this));
      assign(handle->m_onDrop, Bind<&ViewBase::DoOnDrop>(this));
    }
  }
}

}  // namespace brenix
