// One gesture of a pointer, from press to release, and the roles in which components take part in it. An event goes to
// the object hit or, failing that, to its nearest ancestor with an enabled component in the role.
#pragma once

#include "engine/base/delegate.h"
#include "engine/base/object.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/events/input_event.h"

namespace brenix {

struct PointerEvent : Object {
  int pointerId = PointerInput::kMouse;
  PointerButton button = PointerButton::Primary;
  Vec2 position{0};
  Vec2 delta{0};
  Vec2 pressPosition{0};
  Vec2 scrollDelta{0};
  // The camera through which the press hit; none on an overlay canvas.
  Handle<Camera> pressCamera;
  Handle<SceneObject> pressedObject;
  Handle<SceneObject> draggedObject;
  bool dragging = false;

  bool IsPrimary() const { return button == PointerButton::Primary; }
};

// Whoever takes the press gets its release, wherever that happens. When a drag begins on another object the release
// comes at once, with `dragging` set.
class PressHandler {
 public:
  virtual void OnPointerDown(PointerEvent& event) = 0;
  virtual void OnPointerUp(PointerEvent& event) = 0;

 protected:
  ~PressHandler() = default;
};

// A press and its release on the same object.
class ClickHandler {
 public:
  virtual void OnPointerClick(PointerEvent& event) = 0;

 protected:
  ~ClickHandler() = default;
};

class DragHandler {
 public:
  // At the press, before it is known whether a drag follows.
  virtual void OnInitializePotentialDrag(PointerEvent&) {}
  virtual void OnBeginDrag(PointerEvent&) {}
  virtual void OnDrag(PointerEvent& event) = 0;
  virtual void OnEndDrag(PointerEvent&) {}

 protected:
  ~DragHandler() = default;
};

// A drag ended over this object.
class DropHandler {
 public:
  virtual void OnDrop(PointerEvent& event) = 0;

 protected:
  ~DropHandler() = default;
};

class ScrollHandler {
 public:
  virtual void OnScroll(PointerEvent& event) = 0;

 protected:
  ~ScrollHandler() = default;
};

// The enter key, while this object is the selected one.
class SubmitHandler {
 public:
  virtual void OnSubmit(PointerEvent& event) = 0;

 protected:
  ~SubmitHandler() = default;
};

// The selected object's view of the keyboard.
class KeyboardHandler {
 public:
  // Answers whether the key was used up, so that it does not submit as well.
  virtual bool OnKey(Key key) = 0;
  virtual void OnText(const TextInput& input) = 0;
  virtual void OnDeselect() = 0;

 protected:
  ~KeyboardHandler() = default;
};

}  // namespace brenix
