#include "bindings/areas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/event_trigger.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_bar.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/events/graphic_raycaster.h"

namespace brenix {
namespace {

std::vector<SceneObject*> Raycast(GraphicRaycaster& raycaster, const PointerEvent& event) {
  std::vector<RaycastHit> hits;
  raycaster.Raycast(event, hits);
  std::vector<SceneObject*> objects;
  objects.reserve(hits.size());
  for (const RaycastHit& hit : hits) objects.push_back(hit.sceneObject.Get());
  return objects;
}

void BindPointers(const LuaTable& engine) {
  Enum<PointerButton>(engine, "PointerButton");

  Class<PointerEvent>(engine, "PointerEvent")
      .Constructor<>()
      .Field<&PointerEvent::pointerId>("pointerId")
      .Field<&PointerEvent::button>("button")
      .Field<&PointerEvent::position>("position")
      .Field<&PointerEvent::delta>("delta")
      .Field<&PointerEvent::pressPosition>("pressPosition")
      .Field<&PointerEvent::scrollDelta>("scrollDelta")
      .Field<&PointerEvent::pressCamera>("pressCamera")
      .Field<&PointerEvent::pressedObject>("pressedObject")
      .Field<&PointerEvent::draggedObject>("draggedObject")
      .Field<&PointerEvent::dragging>("dragging");

  Class<GraphicRaycaster, Behaviour>(engine, "GraphicRaycaster")
      .Method<&Raycast>("Raycast")
      .Property<&GraphicRaycaster::SortOrderPriority>("sortOrderPriority")
      .Property<&GraphicRaycaster::EventCamera>("eventCamera")
      .Field<&GraphicRaycaster::ignoreReversedGraphics>("ignoreReversedGraphics");

  Class<EventTrigger, Behaviour>(engine, "EventTrigger")
      .Method<&EventTrigger::OnPointerDown>("OnPointerDown")
      .Method<&EventTrigger::OnPointerUp>("OnPointerUp")
      .Method<&EventTrigger::OnPointerClick>("OnPointerClick")
      .Field<&EventTrigger::onPointerDown>("onPointerDown")
      .Field<&EventTrigger::onPointerUp>("onPointerUp")
      .Field<&EventTrigger::onPointerClick>("onPointerClick");
}

}  // namespace

void BindControls(const LuaTable& engine) {
  BindPointers(engine);
  Enum<Transition>(engine, "Transition");
  Enum<TrackDirection>(engine, "TrackDirection");

  Class<Selectable, Behaviour>(engine, "Selectable")
      .Method<&Selectable::Select>("Select")
      .Method<&Selectable::IsInteractable>("IsInteractable")
      .Method<&Selectable::OnPointerDown>("OnPointerDown")
      .Method<&Selectable::OnPointerUp>("OnPointerUp")
      .Property<&Selectable::Interactable, &Selectable::SetInteractable>("interactable")
      .Property<&Selectable::GetTransition, &Selectable::SetTransition>("transition")
      .Property<&Selectable::TargetGraphic, &Selectable::SetTargetGraphic>("targetGraphic");

  Class<Button, Selectable>(engine, "Button").Field<&Button::onClick>("onClick");

  Class<Toggle, Selectable>(engine, "Toggle")
      .Property<&Toggle::IsOn, &Toggle::SetIsOn>("isOn")
      .Property<&Toggle::GetGraphic, &Toggle::SetGraphic>("graphic")
      .Field<&Toggle::onValueChanged>("onValueChanged");

  Class<TrackControl, Selectable>(engine, "TrackControl")
      .Property<&TrackControl::Direction, &TrackControl::SetDirection>("direction")
      .Property<&TrackControl::HandleRect, &TrackControl::SetHandleRect>("handle")
      .Field<&TrackControl::onValueChanged>("onValueChanged");

  Class<Slider, TrackControl>(engine, "Slider")
      .Property<&Slider::GetValue, &Slider::SetValue>("value")
      .Property<&Slider::MinValue, &Slider::SetMinValue>("minValue")
      .Property<&Slider::MaxValue, &Slider::SetMaxValue>("maxValue")
      .Property<&Slider::WholeNumbers, &Slider::SetWholeNumbers>("wholeNumbers")
      .Property<&Slider::Fraction, &Slider::SetFraction>("fraction")
      .Property<&Slider::FillRect, &Slider::SetFillRect>("fill");

  Class<ScrollBar, TrackControl>(engine, "ScrollBar")
      .Property<&ScrollBar::GetValue, &ScrollBar::SetValue>("value")
      .Property<&ScrollBar::Size, &ScrollBar::SetSize>("size");

  Class<InputField, Selectable>(engine, "InputField")
      .Method<&InputField::BeginEdit>("BeginEdit")
      .Method<&InputField::EndEdit>("EndEdit")
      .Property<&InputField::IsEditing>("isEditing")
      .Property<&InputField::GetText, &InputField::SetText>("text")
      .Property<&InputField::CharacterLimit, &InputField::SetCharacterLimit>("characterLimit")
      .Property<&InputField::CaretPosition, &InputField::SetCaretPosition>("caretPosition")
      .Property<&InputField::GetLabel, &InputField::SetLabel>("label")
      .Property<&InputField::Placeholder, &InputField::SetPlaceholder>("placeholder")
      .Field<&InputField::onValueChanged>("onValueChanged")
      .Field<&InputField::onEndEdit>("onEndEdit");
}

}  // namespace brenix
