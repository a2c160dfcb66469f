/*
 * Finds the front-most hit under a pointer and calls the nearest object, from there upwards, that
 * has a component for the role in question. A press opens a gesture, kept by pointer and button,
 * which fixes the objects to be pressed, dragged and clicked; moves and the release then go to
 * those, wherever the pointer is by then. What lies under it at the release only decides on a
 * click or a drop. Text and keys go to the selected object instead.
 */
#include "engine/ui/events/event_system.h"

#include <algorithm>

#include "engine/platform/device.h"

namespace brenix {
namespace {

// Disabled components answer null, so a search passes over them to the ancestors.
template <class Role>
Role* InRole(Component& component) {
  const auto* behaviour = dynamic_cast<const Behaviour*>(&component);
  return behaviour && behaviour->IsActiveAndEnabled() ? dynamic_cast<Role*>(&component) : nullptr;
}

// The object itself or its nearest ancestor with a component in the role.
template <class Role>
SceneObject* NearestInRole(SceneObject* object) {
  for (Transform* node = object ? &object->GetTransform() : nullptr; node; node = node->Parent()) {
    for (const auto& component : node->Owner().Components()) {
      if (InRole<Role>(*component)) return &node->Owner();
    }
  }
  return nullptr;
}

template <class Role, class Call>
void ForEachInRole(const SceneObject* object, const Call& call) {
  if (!object) return;
  for (Component* component : object->GetComponents<Component>()) {
    // The role is checked right before each call, so a component that an earlier handler has
    // disabled is left out.
    if (Role* handler = InRole<Role>(*component)) RunLogged([&] { call(*handler); });
  }
}

template <class Role>
void Send(const SceneObject* object, void (Role::*handle)(PointerEvent&), PointerEvent& event) {
  ForEachInRole<Role>(object, [&](Role& handler) { (handler.*handle)(event); });
}

}  // namespace

void EventSystem::HandlePointer(const PointerInput& input) {
  // One pointer may hold several buttons, each with its own gesture, and all of them move.
  for (auto& [key, gesture] : gestures_) {
    if (key.first == input.pointerId && input.action != PointerInput::Action::Press) Move(gesture, input.position);
  }
  if (input.action == PointerInput::Action::Move) return;

  // Leaves the map before its handlers run, and lives on in the node until they are done.
  if (auto ended = gestures_.extract({input.pointerId, input.button})) {
    // A second press means that the release got lost, and nobody can say where it was.
    if (input.action == PointerInput::Action::Press) ended.mapped().clickTarget = nullptr;
    Release(ended.mapped());
  }
  if (input.action == PointerInput::Action::Press) Press(input);
}

void EventSystem::HandleWheel(const WheelInput& input) {
  const auto event = std::make_shared<PointerEvent>();
  event->position = input.position;
  event->scrollDelta = input.steps;
  Send(NearestInRole<ScrollHandler>(ObjectAt(*event)), &ScrollHandler::OnScroll, *event);
}

void EventSystem::HandleText(const TextInput& input) {
  ForEachInRole<KeyboardHandler>(Selected(), [&](KeyboardHandler& handler) { handler.OnText(input); });
}

bool EventSystem::HandleKey(Key key) {
  bool used = false;
  // With `|=` each handler hears the key, even after another has used it.
  ForEachInRole<KeyboardHandler>(Selected(), [&](KeyboardHandler& handler) { used |= handler.OnKey(key); });
  // The answer stays false even when the enter key was sent on as a submit.
  if (!used && key == Key::Enter) Send(Selected(), &SubmitHandler::OnSubmit, *std::make_shared<PointerEvent>());
  return used;
}

std::optional<RaycastHit> EventSystem::HitAt(const PointerEvent& event) const {
  std::vector<RaycastHit> hits;
  for (const Handle<GraphicRaycaster>& raycaster : raycasters_) raycaster->Raycast(event, hits);
  if (hits.empty()) return std::nullopt;
  return *std::ranges::min_element(hits, IsInFront);
}

void EventSystem::Select(SceneObject* object) {
  if (selected_ == object) return;
  // The selection changes before the old object hears of it, so its handlers already see the new
  // one, and selecting that again ends at the check above.
  const Handle<SceneObject> previous = std::exchange(selected_, object);
  ForEachInRole<KeyboardHandler>(previous.Get(), [](KeyboardHandler& handler) { handler.OnDeselect(); });
}

void EventSystem::Press(const PointerInput& input) {
  const auto isOtherPointer = [&](const auto& entry) { return entry.first.first != input.pointerId; };
  // Further buttons of the same pointer still get through.
  if (!Device::Current().multiTouch && std::ranges::any_of(gestures_, isOtherPointer)) return;

  const auto event = std::make_shared<PointerEvent>();
  event->pointerId = input.pointerId;
  event->button = input.button;
  event->position = event->pressPosition = input.position;
  SceneObject* hitObject = nullptr;
  if (const std::optional<RaycastHit> hit = HitAt(*event)) {
    hitObject = hit->sceneObject.Get();
    event->pressCamera = hit->raycaster->EventCamera();
  }
  // The searches are separate: on a toggle inside a draggable list, the toggle is pressed and the
  // list is dragged.
  event->pressedObject = NearestInRole<PressHandler>(hitObject);
  event->draggedObject = NearestInRole<DragHandler>(hitObject);

  // A control that takes the press shields the click handlers around it.
  SceneObject* clickTarget = NearestInRole<ClickHandler>(hitObject);
  // For a slider on a clickable panel, the slider is pressed and the panel would be clicked; as
  // the panel is not inside the slider, there is no click.
  if (clickTarget && event->pressedObject &&
      !clickTarget->GetTransform().IsChildOf(event->pressedObject->GetTransform())) {
    clickTarget = nullptr;
  }
  gestures_[{input.pointerId, input.button}] = {event, clickTarget};

  // The old selection hears OnDeselect before the pressed control reacts. A press on the selected
  // object keeps it selected.
  if (selected_ != event->pressedObject) Select(nullptr);
  Send(event->pressedObject.Get(), &PressHandler::OnPointerDown, *event);
  Send(event->draggedObject.Get(), &DragHandler::OnInitializePotentialDrag, *event);
}

void EventSystem::Move(Gesture& gesture, Vec2 position) {
  PointerEvent& event = *gesture.event;
  if (position == event.position) return;
  event.delta = position - event.position;
  event.position = position;
  if (!event.draggedObject) return;

  if (!event.dragging) {
    // Measured from the press, so small steps add up: moves of 4 pixels in one direction begin the
    // drag at the third.
    if (glm::distance(position, event.pressPosition) < kDragThreshold) return;
    event.dragging = true;
    Send(event.draggedObject.Get(), &DragHandler::OnBeginDrag, event);
    // When something else than the click target is dragged, such as the list around a toggle, the
    // click is off.
    if (gesture.clickTarget != event.draggedObject) gesture.clickTarget = nullptr;
    if (event.pressedObject != event.draggedObject) {
      Send(event.pressedObject.Get(), &PressHandler::OnPointerUp, event);
      // Cleared so that Release does not send OnPointerUp a second time.
      event.pressedObject = nullptr;
    }
  }
  Send(event.draggedObject.Get(), &DragHandler::OnDrag, event);
}

void EventSystem::Release(const Gesture& gesture) {
  PointerEvent& event = *gesture.event;
  // The targets are settled before any handler runs, since a handler may move or hide what is
  // under the pointer.
  SceneObject* under = ObjectAt(event);
  const bool isClick = gesture.clickTarget && gesture.clickTarget == NearestInRole<ClickHandler>(under);
  const Handle<SceneObject> dropTarget = event.dragging ? NearestInRole<DropHandler>(under) : nullptr;

  Send(event.pressedObject.Get(), &PressHandler::OnPointerUp, event);
  if (isClick) Send(gesture.clickTarget.Get(), &ClickHandler::OnPointerClick, event);
  Send(dropTarget.Get(), &DropHandler::OnDrop, event);
  // OnDrop goes out before OnEndDrag, so the dragged object can tidy up after the drop has been
  // dealt with.
  if (event.dragging) Send(event.draggedObject.Get(), &DragHandler::OnEndDrag, event);
}

SceneObject* EventSystem::ObjectAt(const PointerEvent& event) const {
  const std::optional<RaycastHit> hit = HitAt(event);
  return hit ? hit->sceneObject.Get() : nullptr;
}

}  // namespace brenix
