/*
 * Plays pointer, key and text input to real controls and checks the values, tints and callbacks
 * that come out. The Controls fixture sets up a canvas with one 200 by 40 object, to which each
 * test adds the control it needs; InputFields builds on it with a text field, its label and a
 * placeholder. Callbacks append to lists, so a repeated or missing report shows up as well as a
 * wrong value.
 */
#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_bar.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/events/input.h"
#include "engine/ui/text.h"
#include "tests/support/engine_test.h"
#include "tests/support/pointer.h"

namespace brenix {
namespace {

using namespace Pointer;
using testing::ElementsAre;

class Controls : public EngineTest {
 protected:
  static Color TintOf(const SceneObject& object) { return object.GetComponent<CanvasRenderer>()->Tint(); }

  SceneObject& canvas = MakeCanvas().Owner();
  SceneObject& object = MakeTarget("control", canvas, {}, {200, 40});
};

TEST_F(Controls, ButtonTintsInRealTimeAndClicksOnlyWhileInteractable) {
  auto& button = object.AddComponent<Button>();
  int clicks = 0;
  button.onClick = [&] { ++clicks; };
  // With game time stopped, the tint can only fade if it counts real time.
  GetClock().SetTimeScale(0);
  Press(CentreOf(object));
  RunFrames(8);
  EXPECT_EQ(TintOf(object), button.pressedColor);
  Release(CentreOf(object));
  // The newline makes the second click without any pointer.
  Play(Gestures::Type("\n"));
  RunFrames(16);
  EXPECT_EQ(TintOf(object), button.normalColor);
  EXPECT_EQ(clicks, 2);

  auto& group = canvas.AddComponent<CanvasGroup>();
  // The group and the button's own flag are tried one at a time, since either alone must stop the
  // click.
  group.SetInteractable(false);
  Tap(object);
  group.SetInteractable(true);
  button.SetInteractable(false);
  Tap(object);
  RunFrames(8);
  EXPECT_EQ(TintOf(object), button.disabledColor);
  EXPECT_EQ(clicks, 2);
}

TEST_F(Controls, ToggleShowsItsCheckWhileOn) {
  auto& toggle = object.AddComponent<Toggle>();
  SceneObject& check = MakeTarget("check", object);
  toggle.SetGraphic(check.GetComponent<Graphic>());
  std::vector<float> seen{TintOf(check).a};
  // The tint is read inside the callback, so the check must already have changed when listeners
  // are told. SetIsOn(true) on a toggle that is on reports nothing, hence one entry fewer than the
  // calls.
  toggle.onValueChanged = [&](bool) { seen.push_back(TintOf(check).a); };
  Tap(object);
  toggle.SetIsOn(true);
  Tap(object);
  EXPECT_THAT(seen, ElementsAre(0, 1, 0));
}

TEST_F(Controls, SliderFollowsThePointerWithinItsLimits) {
  auto& slider = object.AddComponent<Slider>();
  LayoutRect& fill = MakeTarget("fill", object, {}, {}).GetLayoutRect();
  slider.SetFillRect(&fill);
  slider.SetMaxValue(10);
  slider.SetWholeNumbers(true);
  std::vector<float> values;
  slider.onValueChanged = [&](float value) { values.push_back(value); };

  // The pointer is 143 of 200 along: 7.15, rounded to 7, and the fill then covers 140.
  Press(CentreOf(object) + Vec2(43, 0));
  EXPECT_FLOAT_EQ(fill.Size().x, 140);
  Release(CentreOf(object) + Vec2(300, 0));
  // 11 is limited to 10, the present value, so it is not reported; NAN falls back to 0, which is.
  slider.SetValue(11);
  slider.SetValue(NAN);
  slider.SetDirection(TrackDirection::TopToBottom);
  // From the top, 12 above the centre is 8 of 40, or 2 out of 10. The fill is then 8 high, and its
  // centre lies at 20 - 4 = 16.
  Play(Gestures::Tap(CentreOf(object) + Vec2(0, 12)));
  EXPECT_THAT(values, ElementsAre(7, 10, 0, 2));
  EXPECT_FLOAT_EQ(fill.LocalPosition().y, 16);
}

TEST_F(Controls, ScrollBarHandleDoesNotJumpUnderThePointer) {
  auto& bar = object.AddComponent<ScrollBar>();
  SceneObject& handle = MakeTarget("handle", object, {}, {});
  bar.SetHandleRect(&handle.GetLayoutRect());
  bar.SetSize(0.5f);
  // The handle is 100 wide and 40 off its centre is still on it, so the press alone must not move
  // it. Its free travel is 200 - 100 = 100, which turns 25 pixels into 0.25.
  const Vec2 offCentre = CentreOf(handle) + Vec2(40, 0);
  Press(offCentre);
  EXPECT_EQ(bar.GetValue(), 0);
  Release(offCentre + Vec2(25, 0));
  EXPECT_NEAR(bar.GetValue(), 0.25, 1e-4);
  bar.SetValue(1.5f);
  EXPECT_FLOAT_EQ(handle.GetLayoutRect().AnchorMax().x, 1);
}

// Field and label exist before the constructor body runs, as members are initialised first, so the
// body can join them. The callbacks hold the fixture's address and write to its lists.
class InputFields : public Controls {
 protected:
  InputFields() {
    label.GetLayoutRect().SetSizeDelta({200, 40});
    field.SetLabel(&label);
    field.SetPlaceholder(MakeTarget("hint", object).GetComponent<Graphic>());
    field.onValueChanged = [this](const std::string& text) { changes.push_back(text); };
    field.onEndEdit = [this](const std::string& text) { ended.push_back(text); };
  }

  static void Strike(Key key) { Play({KeyInput{key}}); }
  // The caret is a child of the label that exists only during an edit, so this must not be called
  // outside one.
  float CaretX() const { return label.GetTransform().Find("caret")->LocalPosition().x; }

  InputField& field = object.AddComponent<InputField>();
  Text& label = SceneObject::Create("label", &object.GetTransform()).AddComponent<Text>();
  std::vector<std::string> changes, ended;
};

TEST_F(InputFields, EditWholeCharactersAtTheCaretUpToTheLimit) {
  field.SetCharacterLimit(4);
  Play(Gestures::Type("unheard"));
  Tap(object);
  // Characters are counted, not bytes: one backspace removes the whole of 雄, which takes three
  // bytes in UTF-8.
  Play(Gestures::Type("a英雄\b"));
  Strike(Key::Left);
  // The caret is behind the a. The tab is dropped, x and y make four characters with 英, and z is
  // over the limit.
  Play(Gestures::Type("x\tyz"));
  Strike(Key::Home);
  // Backspace at the very start changes nothing and reports nothing; Delete then takes the a.
  Strike(Key::Backspace);
  Strike(Key::Delete);
  Play(Gestures::Type("\nunheard"));
  EXPECT_THAT(changes, ElementsAre("a英雄", "a英", "axy英", "xy英"));
  EXPECT_THAT(ended, ElementsAre("xy英"));
}

TEST_F(InputFields, ShowComposedTextWithoutCountingIt) {
  Tap(object);
  const float emptyX = CaretX();
  // During a composition, Enter belongs to the composed text and does not end the edit.
  Play({TextInput{"ni", true}, KeyInput{Key::Enter}});
  EXPECT_EQ(label.GetText(), "ni");
  EXPECT_GT(CaretX(), emptyX);
  EXPECT_FALSE(field.Placeholder()->Enabled());
  Play({TextInput{"你"}, TextInput{"hao", true}});
  EXPECT_EQ(label.GetText(), "你hao");

  // The field uses up the back key to end its edit, so the rest of the program does not see it.
  // Text still being composed is dropped.
  Play(Gestures::Back());
  EXPECT_FALSE(Shared<Input>().BackKeyReleased());
  EXPECT_EQ(label.GetText(), "你");
  EXPECT_THAT(changes, ElementsAre("你"));
  EXPECT_THAT(ended, ElementsAre("你"));
}

TEST_F(InputFields, KeepTheirTextWhileAGroupShutsThemOffAndEndWithTheirObject) {
  Tap(object);
  Play(Gestures::Type("ab"));
  // Shutting the group off and then the canvas yields one report of "ab" in total. Destroying the
  // canvas in mid-edit still reports "abd".
  canvas.AddComponent<CanvasGroup>().SetInteractable(false);
  Play(Gestures::Type("c\b"));
  canvas.GetComponent<CanvasGroup>()->SetInteractable(true);
  canvas.SetActive(false);
  canvas.SetActive(true);
  Tap(object);
  Play(Gestures::Type("d"));
  canvas.DestroyNow();
  Play(Gestures::Type("unheard"));
  EXPECT_THAT(ended, ElementsAre("ab", "abd"));
}

TEST_F(InputFields, SlideALongLineToTheCaretAndEndOnAPressElsewhere) {
  Tap(object);
  Play(Gestures::Type("<b>first</b> of many more words than fit, last"));
  EXPECT_TRUE(label.GetText().ends_with("last"));
  // The label is 200 wide around its centre, so 100 is its right edge. Tags stay visible as typed
  // characters.
  EXPECT_LE(CaretX(), 100);
  Tap(object);
  // The tap hits the centre, and the caret goes to a gap between characters near it, hence the
  // tolerance.
  EXPECT_NEAR(CaretX(), 0, 12);

  Play(Gestures::Tap({5, 5}));
  EXPECT_EQ(ended.size(), 1);
  EXPECT_TRUE(label.GetText().starts_with("<b>first"));
  EXPECT_EQ(label.GetTransform().ChildCount(), 0);
}

}  // namespace
}  // namespace brenix
