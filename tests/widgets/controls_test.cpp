/*
 * Drives buttons, toggles, tabs, listeners and drag widgets with simulated pointer gestures and
 * Lua snippets, and checks what their callbacks report. A scene is shown from JSON, the Lua
 * function note is hooked to the callbacks, and TakeNotes returns the notes joined by commas and
 * empties the record. Time is advanced by hand between gestures, because bounces, flashes and the
 * shared debounce depend on it. Pointer::Tap serves where a tap must follow the last one at once.
 */
#include "engine/render/material.h"
#include "engine/ui/styled_text.h"
#include "tests/widgets/widget_test.h"
#include "widgets/controls/button_brenix.h"
#include "widgets/controls/listeners.h"
#include "widgets/controls/toggle_brenix.h"

namespace brenix {
namespace {

class Buttons : public WidgetTest {
 protected:
  Buttons() {
    // Later siblings lie in front: a covers behind, and veil covers a but lets the pointer through
    // because its raycastTarget is false. The button b has no Image and is hit through
    // Empty4Raycast. The button c lies in a panel that handles drags itself.
    Show(R"({
      "anchor": "fill",
      "/behind": {"size": 200, "Image": {}, "ButtonBrenix": {}},
      "/a": {"size": 200, "scale": 2, "Image": {}, "ButtonBrenix": {}},
      "/veil": {"size": 200, "Image": {"raycastTarget": false}},
      "/b": {"at": [0, 400], "Empty4Raycast": {}, "ButtonBrenix": {"ClickSoundName": ""}},
      "/panel": {"at": [0, -400], "TestDrag": {}, "/c": {"Image": {}, "ButtonBrenix": {}}}
    })");
    Run(R"lua(
      for _, path in ipairs {"behind", "a", "b", "panel/c"} do
        local button = Lib.ButtonBrenix.Get(part(path))
        button.onPress = note
        button.onClick:AddListener(function(sender) note(sender, "click") end)
      end
    )lua");
  }

  float Scale() const { return Part("a").GetTransform().LocalScale().x; }
};

TEST_F(Buttons, TheFrontOneReportsAndBouncesAboutItsOwnScale) {
  Pointer::Press(CentreOf("a"));
  RunFor(0.2);
  // Pressed, the button shrinks to nine tenths of its own scale: 2 * 0.9 = 1.8.
  EXPECT_FLOAT_EQ(Scale(), 1.8f);
  Pointer::Release(CentreOf("a"));
  EXPECT_EQ(TakeNotes(), "a true, a false, a click");
  RunFor(0.3);
  EXPECT_FLOAT_EQ(Scale(), 2);

  Run("part('a'):SetButtonInitScale(3, 3) part('a', 'ButtonBrenix'):StopRunningClickAnim()");
  RunFor(0.3);
  EXPECT_FLOAT_EQ(Scale(), 3);
}

// The tap on a also holds back b, not even letting its press be noted. Two frames later the same
// tap on b gets all three notes.
TEST_F(Buttons, ShareOneDebounceWhichEndsAtExactlyItsInterval) {
  Tap("a");
  TakeNotes();
  Pointer::Tap(Part("b"));
  EXPECT_EQ(TakeNotes(), "");
  RunFrames(2);
  Pointer::Tap(Part("b"));
  EXPECT_EQ(TakeNotes(), "b true, b false, b click");
}

// Button a still clicks after a travel of 59 but not at 60, so the limit itself counts as a drag.
// For c, whose parent takes drags, the click is already lost at 30.
TEST_F(Buttons, TellAClickFromADragByTheTravel) {
  const std::tuple<const char*, float, bool> cases[] = {
      {"a", 59, true}, {"a", 60, false}, {"panel/c", 4, true}, {"panel/c", 30, false}};
  for (const auto& [path, travel, clicks] : cases) {
    // A whole second passes, so that the debounce of the previous case cannot swallow this press.
    RunFrame(1);
    Pointer::Drag(Part(path), {travel, 0});
    EXPECT_EQ(TakeNotes().ends_with("click"), clicks) << path << " " << travel;
  }
}

// The press comes before the transition and is noted. The release and the tap on b fall into it
// and are not, yet a still returns to scale 2.
TEST_F(Buttons, KeepQuietInATransitionButDoNotStayPressed) {
  Pointer::Press(CentreOf("a"));
  inTransition = true;
  Pointer::Release(CentreOf("a"));
  Tap("b");
  EXPECT_EQ(TakeNotes(), "a true");
  EXPECT_FLOAT_EQ(Scale(), 2);
}

TEST_F(Buttons, TurnGrayAndDeafWhenSwitchedOff) {
  std::vector<std::string> materials;
  Upcalls::Current().setImageMaterial = [&](Image&, const std::string& name) { materials.push_back(name); };
  Run("button = part('a', 'ButtonBrenix') button.interactable = false assert(button.Gray)");
  Tap("a");
  EXPECT_EQ(TakeNotes(), "");
  Run("button.interactable = true");
  EXPECT_EQ(materials, (std::vector<std::string>{"SpriteGray", ""}));
}

TEST_F(Buttons, MayBeDestroyedByTheirOwnCallbacks) {
  // The release destroys the whole scene in the middle of the button's own event. The Lua callback
  // has noted it by then, and the click that would follow is dropped.
  Part<ButtonBrenix>("a").onPress.AddListener([&](SceneObject*, bool down) { down ? void() : root->DestroyNow(); });
  Tap("a");
  RunFor(0.3);
  EXPECT_EQ(TakeNotes(), "a true, a false");
}

class Toggles : public WidgetTest {
 protected:
  Toggles() {
    // The tabs share one group, with a on at the start; c carries the index 7, by which the group
    // reports and finds it. The toggle lone is on without a group.
    Show(R"({
      "anchor": "fill",
      "/tabs": {
        "ToggleGroupBrenix": {"isSetTextColor": true},
        "/a": {"use": "Tab", "at": [-200, 0], "ToggleBrenix": {"group": "..", "isOn": true}},
        "/b": {"use": "Tab", "ToggleBrenix": {"group": "..", "ClickAnim": true}},
        "/c": {"use": "Tab", "at": [200, 0], "ToggleBrenix": {"group": "..", "index": 7}}
      },
      "/lone": {"use": "Tab", "at": [0, 300], "ToggleBrenix": {"isOn": true}}
    })",
         {{"UI/Tab.prefab", R"({"size": 100, "Image": {}, "ToggleBrenix": {"check": "check"}, "/check": {},
                                "/label": {"StyledText": {}}})"}});
    Run(R"lua(
      group = part("tabs", "ToggleGroupBrenix")
      for _, path in ipairs {"tabs/a", "tabs/b", "tabs/c", "lone"} do
        local toggle = Lib.ToggleBrenix.Get(part(path))
        toggle.onTogClick, toggle.onTogChange, _G[toggle.name] = note, note, toggle
      end
    )lua");
  }
};

TEST_F(Toggles, OfAGroupKeepExactlyOneOn) {
  Tap("tabs/c");
  // The click is noted first, then a going off under index 0, then c going on under 7.
  EXPECT_EQ(TakeNotes(), "c, false 0 tabs, true 7 tabs");
  EXPECT_TRUE(Part("tabs/c/check").ActiveSelf());
  EXPECT_FALSE(Part("tabs/a/check").ActiveSelf());
  EXPECT_FLOAT_EQ(Part<StyledText>("tabs/a/label").GetColor().r, 209 / 255.0f);

  // This tap follows too soon and is dropped. The next one hits c, which is already on, and so
  // notes a click but no change.
  Pointer::Tap(Part("tabs/a"));
  Tap("tabs/c");
  EXPECT_EQ(TakeNotes(), "c");
  // The last toggle that is on refuses to go off by itself. SetAllTogglesOff overrides that and
  // still leaves allowSwitchOff false. Deactivating c takes it out of the group, so looking up 7
  // fails afterwards.
  Run(R"lua(
    c.isOn = false
    assert(group:GetActiveToggles() == c)
    group:SetToggleOn(0)
    assert(a.isOn and #group:ActiveToggles() == 1)
    lone.group = group
    assert(lone.isOn and not a.isOn)
    group:SetAllTogglesOff()
    assert(not group:AnyTogglesOn() and not group.allowSwitchOff)
    c.sceneObject:SetActive(false)
  )lua");
  EXPECT_TRUE(Contains(ErrorOf("group:SetToggleOn(7)"), "is not part of ToggleGroup tabs"));
}

TEST_F(Toggles, FlipOnlyWithAClickCallbackAndReportChangesOnlyInAGroup) {
  Tap("lone");
  EXPECT_EQ(TakeNotes(), "lone");
  Run("assert(not lone.isOn) lone.onTogClick = nil");
  Tap("lone");
  Run("assert(not lone.isOn)");
}

TEST_F(Toggles, FlashAndThenDropTheMaterial) {
  const auto material = std::make_shared<Material>();
  // The material is handed over for SpriteClick alone, so the test can watch its brightness and
  // then see the image let go of it.
  Upcalls::Current().setImageMaterial = [&](Image& image, const std::string& name) {
    if (name == "SpriteClick") image.SetMaterial(material);
  };
  Tap("tabs/b");
  RunFrames(11);
  EXPECT_NEAR(material->GetFloat("_Bright"), 0.8, 0.01);
  RunFor(0.3);
  EXPECT_EQ(Part<Image>("tabs/b").GetMaterial(), nullptr);
}

TEST_F(WidgetTest, ListenersNameTheirControlAndSubscribeOnce) {
  Show(R"({"/input": {"InputField": {}}, "/slider": {"Slider": {}},
           "/plain": {"Image": {}, "ButtonEventTriggerListener": {}}})");
  // The second round must find the listeners of the first one again. Were others added, each
  // change below would be noted twice.
  Run(R"lua(
    local input, slider = part("input", "InputField"), part("slider", "Slider")
    for _ = 1, 2 do
      Lib.InputChangedListener.Get(input).onChanged = note
      Lib.ProgressChangedListener.Get(slider).onChanged = note
    end
    slider.value = 0.5
    input.text = "hi"
    Lib.ButtonEventTriggerListener.Get(part("plain")).onClick = note
  )lua");
  EXPECT_EQ(TakeNotes(), "slider 0.5, input hi");
  Tap("plain");
  RunFrames(4);
  Pointer::Tap(Part("plain"));
  EXPECT_EQ(TakeNotes(), "plain");
}

TEST_F(WidgetTest, TabsShowOnePanelAndReportClicksOnly) {
  Show(R"({
    "TabControl": {"entries": [{"tab": "a", "panel": "first"}, {"tab": "b", "panel": "second"}]},
    "/a": {"Image": {}, "Button": {}}, "/b": {"at": [200, 0], "Image": {}, "Button": {}}, "/first": {}, "/second": {}
  })");
  Run("tabs = part('.', 'TabControl') tabs.TabEntryClickCallback = function(entry) note(entry.Panel) end");
  EXPECT_FALSE(Part("second").ActiveSelf());
  // The first tab is already selected, so tapping a reports nothing, and neither does the second
  // tap on b. The indices 2 and -1 lie outside the two entries and leave b selected.
  for (const char* tab : {"a", "b", "b"}) Tap(tab);
  Run("tabs:SelectTab(2) tabs:SelectTab(-1)");
  EXPECT_EQ(TakeNotes(), "second");
  EXPECT_FALSE(Part("first").ActiveSelf());
  EXPECT_TRUE(Part("second").ActiveSelf());
}

TEST_F(WidgetTest, ADragHandleMovesSidewaysWithinReachOrSendsItsProxy) {
  Show(R"({"/handle": {"Image": {}, "TestDrag": {}}, "/proxy": {"size": 10},
           "/goal": {"at": [0, 300], "Image": {}, "TestDrag": {}}})");
  Run(R"lua(
    handle = part("handle", "TestDrag")
    handle.m_onBeginDrag, handle.m_onEndDrag, part("goal", "TestDrag").m_onDrop = note, note, note
  )lua");
  Pointer::Drag(Part("handle"), {300, 100});
  EXPECT_EQ(Vec2(Part("handle").GetTransform().Position()), Vec2(284 - 25, 0));
  EXPECT_EQ(TakeNotes(), "handle, handle");

  // Now the proxy travels in the handle's place and is hidden at the end. The drop on goal is
  // noted between the handle's begin and end.
  Run("handle.dragObj = part('proxy')");
  Pointer::Drag(Part("handle"), CentreOf("goal") - CentreOf("handle"));
  EXPECT_NEAR(Part("proxy").GetTransform().Position().y, 300 - 25, 0.01);
  EXPECT_FALSE(Part("proxy").ActiveSelf());
  EXPECT_EQ(TakeNotes(), "handle, goal, handle");
}

TEST_F(WidgetTest, ADragViewMovesItsLayersAtTheirRatesAndCoastsToTheEdge) {
  Show(R"({
    "size": 400, "Image": {}, "DragView": {"content": "near", "dragSlots": ["near", "far"]},
    "/near": {"anchor": "top", "size": [400, 700], "DragSlot": {}}, "/far": {"size": 9, "DragSlot": {"velocityRate": 0.5}}
  })");
  const auto height = [&](const char* layer) { return Part(layer).GetLayoutRect().AnchoredPosition().y; };
  // The layer near is 700 high in a view of 400, so it can move by 300 at most. It starts at one
  // edge, where dragging down moves nothing. After the upward drag it coasts on to 300, and far
  // follows at half the rate to 150.
  Pointer::Drag(*root, {0, -120});
  EXPECT_EQ(height("near"), 0);
  Pointer::Drag(*root, {0, 180});
  EXPECT_LT(height("near"), 200);
  RunFor(2);
  EXPECT_NEAR(height("near"), 300, 0.01);
  EXPECT_NEAR(height("far"), 150, 0.01);
}

}  // namespace
}  // namespace brenix
