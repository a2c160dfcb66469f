// Buttons, toggles, listeners, tabs and what takes the pointer for them.
#include "bindings/areas.h"
#include "widgets/controls/button_brenix.h"
#include "widgets/controls/listeners.h"
#include "widgets/controls/toggle_brenix.h"
#include "widgets/empty4_raycast.h"
#include "widgets/engine_helper_widgets.h"
#include "widgets/tab_control.h"
#include "widgets/ui_raycaster.h"

namespace brenix {
namespace {

void BindButtons(const LuaTable& library) {
  // Gray goes through SetGray when assigned, whereas onClick, onPress, ClickSoundName and
  // ClickAnim are plain fields. Assigning a new onClick therefore writes the field with no setter
  // run.
  Class<ButtonBrenix, Selectable>(library, "ButtonBrenix")
      .Static<&ButtonBrenix::Get>("Get")
      .Method<&ButtonBrenix::SetInitScale>("SetInitScale")
      .Method<&ButtonBrenix::StopRunningClickAnim>("StopRunningClickAnim")
      .Method<&ButtonBrenix::OnPointerDown>("OnPointerDown")
      .Method<&ButtonBrenix::OnPointerUp>("OnPointerUp")
      .Method<&ButtonBrenix::OnSubmit>("OnSubmit")
      .Property<&ButtonBrenix::Gray, &ButtonBrenix::SetGray>("Gray")
      .Field<&ButtonBrenix::onClick>("onClick")
      .Field<&ButtonBrenix::onPress>("onPress")
      .Field<&ButtonBrenix::ClickSoundName>("ClickSoundName")
      .Field<&ButtonBrenix::ClickAnim>("ClickAnim");
  // Lets a script set the initial scale from the scene object, without first fetching its
  // ButtonBrenix.
  Extend<SceneObject>(library).Method<&EngineHelper::SetButtonInitScale>("SetButtonInitScale");

  // Shares the names Get, onClick, onPress and ClickSoundName with ButtonBrenix, so script code
  // that uses only these can work with either class. Keep the names in step when changing one of
  // them.
  Class<ButtonEventTriggerListener, EventTrigger>(library, "ButtonEventTriggerListener")
      .Static<&ButtonEventTriggerListener::Get>("Get")
      .Field<&ButtonEventTriggerListener::onClick>("onClick")
      .Field<&ButtonEventTriggerListener::onPress>("onPress")
      .Field<&ButtonEventTriggerListener::ClickSoundName>("ClickSoundName");
  // This listener and the progress one below follow one pattern: a static Get and a single
  // onChanged callback field.
  Class<InputChangedListener, Behaviour>(library, "InputChangedListener")
      .Static<&InputChangedListener::Get>("Get")
      .Field<&InputChangedListener::onChanged>("onChanged");
  Class<ProgressChangedListener, Behaviour>(library, "ProgressChangedListener")
      .Static<&ProgressChangedListener::Get>("Get")
      .Field<&ProgressChangedListener::onChanged>("onChanged");
}

void BindToggles(const LuaTable& library) {
  // Mind the case of the names: the state is isOn and the group is group in Lua, but Index keeps
  // its capital. These three are properties, so assigning them runs SetIsOn, SetIndex or SetGroup;
  // writing isOn is thus a call into the toggle, not a bare change of a flag. The callbacks,
  // sound, animation and images are plain fields.
  Class<ToggleBrenix, Selectable>(library, "ToggleBrenix")
      .Static<&ToggleBrenix::Get>("Get")
      .Method<&ToggleBrenix::OnPointerDown>("OnPointerDown")
      .Method<&ToggleBrenix::OnPointerUp>("OnPointerUp")
      .Method<&ToggleBrenix::OnSubmit>("OnSubmit")
      .Property<&ToggleBrenix::IsOn, &ToggleBrenix::SetIsOn>("isOn")
      .Property<&ToggleBrenix::Index, &ToggleBrenix::SetIndex>("Index")
      .Property<&ToggleBrenix::Group, &ToggleBrenix::SetGroup>("group")
      .Field<&ToggleBrenix::onTogClick>("onTogClick")
      .Field<&ToggleBrenix::onTogChange>("onTogChange")
      .Field<&ToggleBrenix::ClickSoundName>("ClickSoundName")
      .Field<&ToggleBrenix::ClickAnim>("ClickAnim")
      .Field<&ToggleBrenix::SubImg>("SubImg")
      .Field<&ToggleBrenix::check>("check")
      .Field<&ToggleBrenix::graphic>("graphic");

  // ActiveToggles and GetActiveToggles are separate C++ functions, each bound under its own name;
  // neither is an alias made here.
  Class<ToggleGroupBrenix, Behaviour>(library, "ToggleGroupBrenix")
      .Method<&ToggleGroupBrenix::RegisterToggle>("RegisterToggle")
      .Method<&ToggleGroupBrenix::UnregisterToggle>("UnregisterToggle")
      .Method<&ToggleGroupBrenix::NotifyToggleOn>("NotifyToggleOn")
      .Method<&ToggleGroupBrenix::SetToggleOn>("SetToggleOn")
      .Method<&ToggleGroupBrenix::SetAllTogglesOff>("SetAllTogglesOff")
      .Method<&ToggleGroupBrenix::AnyTogglesOn>("AnyTogglesOn")
      .Method<&ToggleGroupBrenix::ActiveToggles>("ActiveToggles")
      .Method<&ToggleGroupBrenix::GetActiveToggles>("GetActiveToggles")
      .Method<&ToggleGroupBrenix::GetToggleByIndex>("GetToggleByIndex")
      .Field<&ToggleGroupBrenix::allowSwitchOff>("allowSwitchOff")
      .Field<&ToggleGroupBrenix::isSetTextColor>("isSetTextColor");
}

}  // namespace

void BindWidgetControls(const LuaTable& library) {
  BindButtons(library);
  BindToggles(library);

  // Both properties have only a getter, so scripts can look at an entry's panel and tab but are
  // given no way to replace them. The C++ fields are lowercase, the Lua names capitalized.
  Class<TabControlEntry>(library, "TabControlEntry")
      .Property("Panel", [](const TabControlEntry& entry) { return entry.panel; })
      .Property("Tab", [](const TabControlEntry& entry) { return entry.tab; });
  // TabEntryClickCallback is a field holding one value, so a script that assigns it replaces
  // whatever was set before.
  Class<TabControl, Behaviour>(library, "TabControl")
      .Method<&TabControl::SelectTab>("SelectTab")
      .Method<&TabControl::AddEntry>("AddEntry")
      .Field<&TabControl::TabEntryClickCallback>("TabEntryClickCallback");

  // This class and the next add no members of their own. Registering them gives scripts the type
  // names and ties each to its base class.
  Class<UIRaycaster, GraphicRaycaster>(library, "UIRaycaster");
  Class<Empty4Raycast, Graphic>(library, "Empty4Raycast");
}

}  // namespace brenix
