/*
 * Sends pointer, touch, wheel and key input through the event system and checks which objects hear
 * of it and in what order. Handlers derived from Recorder write "name.event " to one shared
 * Journal, and Taken returns the text and empties it, so each check sees what happened since the
 * last. NameAt asks for the object under a point without sending an event.
 */
#include <string>

#include <SDL.h>

#include "engine/platform/device.h"
#include "engine/render/window.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/clip_mask.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/input.h"
#include "engine/ui/image.h"
#include "tests/support/engine_test.h"
#include "tests/support/pointer.h"

namespace brenix {
namespace {

using namespace Pointer;

// Kept apart from the handlers, so that the notes outlast a handler destroyed while an event is
// being delivered.
struct Journal {
  std::string text;
};

struct Recorder : Behaviour {
  void Note(std::string_view what) const { Shared<Journal>().text += fmt::format("{}.{} ", Name(), what); }
};

struct Presses : Recorder, PressHandler, ClickHandler {
  void OnPointerDown(PointerEvent&) override { Note("down"); }
  void OnPointerUp(PointerEvent& event) override {
    Note(event.dragging ? "dragged-up" : "up");
    // Comes last because the delegate may destroy this very object. Where a test has not set it,
    // calling it must do nothing.
    afterRelease();
  }
  void OnPointerClick(PointerEvent&) override { Note("click"); }

  Delegate<void()> afterRelease;
};

struct Drags : Recorder, DragHandler, DropHandler, ScrollHandler {
  void OnInitializePotentialDrag(PointerEvent&) override { Note("touch"); }
  void OnBeginDrag(PointerEvent&) override { Note("begin"); }
  // The delta is the way since the previous pointer event, not since the press.
  void OnDrag(PointerEvent& event) override { Note(fmt::format("drag{}", event.delta.x)); }
  void OnEndDrag(PointerEvent&) override { Note("end"); }
  void OnDrop(PointerEvent&) override { Note("drop"); }
  void OnScroll(PointerEvent& event) override { Note(fmt::format("wheel{}", event.scrollDelta.y)); }
};

class PointerEvents : public EngineTest {
 protected:
  static SceneObject& Pressable(std::string name, const SceneObject& parent, Vec2 position = {}) {
    return MakeTarget(std::move(name), parent, position).AddComponent<Presses>().Owner();
  }
  // The exchange leaves an empty string behind, ready for the next notes.
  static std::string Taken() { return std::exchange(Shared<Journal>().text, {}); }
  static std::string NameAt(Vec2 point) {
    PointerEvent event;
    event.position = point;
    const auto hit = Shared<EventSystem>().HitAt(event);
    return hit ? hit->sceneObject->Name() : "nothing";
  }

  const Vec2 middle{320, 568};
  SceneObject& canvas = MakeCanvas().Owner();
};

TEST_F(PointerEvents, BubbleToTheFirstHandlerAndClickOnlyWhereThePressWas) {
  SceneObject& button = Pressable("button", Pressable("outer", canvas));
  // The icon has no handler, so the press climbs to the button and stops there; outer hears
  // nothing.
  Tap(MakeTarget("icon", button));
  EXPECT_EQ(Taken(), "button.down button.up button.click ");
  // Released outside the button, the press still gets its up, but no click.
  Drag(button, {200, 0});
  EXPECT_EQ(Taken(), "button.down button.up ");
  // A disabled handler is passed over, and the search goes on to the next parent.
  button.GetComponent<Presses>()->SetEnabled(false);
  Tap(button);
  EXPECT_EQ(Taken(), "outer.down outer.up outer.click ");
}

TEST_F(PointerEvents, ADragTakesThePressAwayFromAButtonInsideAList) {
  SceneObject& list = MakeTarget("list", canvas).AddComponent<Drags>().Owner();
  MakeTarget("bin", canvas, {200, 0}).AddComponent<Drags>();
  SceneObject& row = Pressable("row", list);
  Press(middle);
  // Nine pixels are too few to start a drag, so the row keeps its press for now. The list has only
  // been told that a drag might come.
  Move(middle + Vec2(9, 0));
  EXPECT_EQ(Taken(), "row.down list.touch ");
  Move(middle + Vec2(20, 0));
  // At 20 the list takes over: the row gets its up early, with dragging set, and so no click
  // later. The first drag step counts from the last move, 20 - 9 = 11.
  EXPECT_EQ(Taken(), "list.begin row.dragged-up list.drag11 ");
  Release(middle + Vec2(200, 0));
  // The release moves on by 200 - 20 = 180, and the target under the pointer gets the drop before
  // the list gets its end.
  EXPECT_EQ(Taken(), "list.drag180 bin.drop list.end ");
  Wheel(row, {0, -2});
  EXPECT_EQ(Taken(), "list.wheel-2 ");
}

TEST_F(PointerEvents, SurviveAHandlerThatDestroysTheWholeCanvas) {
  SceneObject& button = Pressable("button", canvas);
  // The button is gone between its up and its click, so the click must be left out. The second tap
  // uses a bare point, as there is no object left to aim at.
  button.GetComponent<Presses>()->afterRelease = [this] { canvas.DestroyNow(); };
  Tap(button);
  Play(Gestures::Tap(middle));
  EXPECT_EQ(Taken(), "button.down button.up ");
}

TEST_F(PointerEvents, ASecondFingerCountsOnlyWithMultiTouch) {
  Pressable("a", canvas);
  Pressable("b", canvas, {200, 0});
  for (const bool multiTouch : {true, false}) {
    Device::Current().multiTouch = multiTouch;
    Press(middle, 0);
    // The second finger comes and goes while the first is down. Without multi-touch it must
    // neither reach b nor disturb the press on a.
    Press(middle + Vec2(200, 0), 1);
    Release(middle + Vec2(200, 0), 1);
    Release(middle, 0);
    EXPECT_EQ(Taken(), multiTouch ? "a.down b.down b.up b.click a.up a.click " : "a.down a.up a.click ");
  }
}

TEST_F(PointerEvents, GoToTheFrontCanvasByLayerThenOrderThenHierarchy) {
  MakeTarget("first", canvas);
  Canvas& other = MakeCanvas();
  MakeTarget("second", other.Owner());
  // The new sorting values below are expected to count at once, with no further frame.
  RunFrame();
  EXPECT_EQ(NameAt(middle), "second");
  canvas.GetComponent<Canvas>()->SetSortingOrder(1);
  EXPECT_EQ(NameAt(middle), "first");
  // The order of 1 on the other canvas no longer helps, since layers are compared first.
  other.SetSortingLayer(SortingLayer::UILayer);
  EXPECT_EQ(NameAt(middle), "second");
}

TEST_F(PointerEvents, PassThroughWhatCannotBeHit) {
  MakeTarget("back", canvas, {}, {400, 400});
  using Change = void (*)(SceneObject&);
  const Change changes[] = {
      [](SceneObject& front) { front.GetComponent<Image>()->SetRaycastTarget(false); },
      [](SceneObject& front) { front.AddComponent<CanvasGroup>().SetBlocksRaycasts(false); },
      [](SceneObject& front) { front.GetTransform().SetLocalScale(Vec3(0)); },
      [](SceneObject& front) { front.GetTransform().SetLocalEulerAngles({0, 180, 0}); },
      [](SceneObject& front) { front.GetTransform().SetLocalPosition({0, 0, -90000}); },
      [](SceneObject& front) { front.GetTransform().Parent()->Owner().AddComponent<ClipMask>(); },
  };
  for (const Change change : changes) {
    // The frame is much smaller than the front box inside it. A point 30 right and 30 up is thus
    // on the front box but off the frame, so the frame cannot be hit in its place, and a mask on
    // the frame cuts that point away.
    SceneObject& frame = MakeTarget("frame", canvas, {}, {10, 10});
    SceneObject& front = MakeTarget("front", frame);
    RunFrame();
    // Makes sure that the front box was in the way before the change.
    ASSERT_EQ(NameAt(middle + 30.0f), "front");
    change(front);
    EXPECT_EQ(NameAt(middle + 30.0f), "back");
    frame.DestroyNow();
  }
}

TEST_F(PointerEvents, ATouchIsNotCountedAgainAsTheMouseThatMirrorsIt) {
  Pressable("top", canvas, {0, 284});
  const auto& deliver = Shared<Window>().onEvent;
  for (const bool down : {true, false}) {
    // SDL gives finger positions as fractions of the window with y counting down, so (0.5, 0.25)
    // is pixel (320, 284) from the top. The box lies 284 above the centre, which is the same spot:
    // 568 - 284.
    deliver({.tfinger = {.type = down ? SDL_FINGERDOWN : SDL_FINGERUP, .x = 0.5f, .y = 0.25f}});
    // SDL can repeat a touch as a mouse event marked with this device id; counting both would note
    // every press twice.
    deliver({.button = {.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP,
                        .which = SDL_TOUCH_MOUSEID,
                        .button = SDL_BUTTON_LEFT,
                        .state = down,
                        .x = 320,
                        .y = 284}});
  }
  // Press and release arrive before a single frame and must both be handled in it, in order.
  RunFrame();
  EXPECT_EQ(Taken(), "top.down top.up top.click ");
}

TEST_F(PointerEvents, TheBackKeyCountsForTheFrameOfItsRelease) {
  // Pressing the key down does not count yet.
  Play({KeyInput{Key::Back, true}});
  EXPECT_FALSE(Shared<Input>().BackKeyReleased());
  Play({KeyInput{Key::Back, false}});
  EXPECT_TRUE(Shared<Input>().BackKeyReleased());
  RunFrame();
  EXPECT_FALSE(Shared<Input>().BackKeyReleased());
}

}  // namespace
}  // namespace brenix
