/*
 * Opens, animates and closes views inside a running module and checks the order of their script
 * hooks, their states and where they end up, then turns to view-models and bindable properties.
 * The fixture puts module "A" on top of "Main" and leaves module and base as Lua globals for later
 * scripts. Play lets an animation finish and returns the notes made meanwhile, whereas Run
 * followed by counted frames stops in the middle of one. Several tests depend on that difference
 * to interrupt an opening or a closing.
 */
#include "core/upcalls.h"
#include "engine/ui/canvas_group.h"
#include "tests/support/module_test.h"
#include "ui/views/view_base.h"

namespace brenix {
namespace {

// Main is entered before A because a module whose last view closes falls back to it. Dark1 and
// Dark2 are declared here but stay closed until a test opens them.
class Views : public ModuleTest {
 protected:
  // In the module "A", whose view "Base" is open.
  void StartInModule(const ContentFiles& more = {}) {
    Start(Module("Main") + Module("A", {"Base", "Top", "Dark1", "Dark2"}) + more, "manager:ResetMainModule('Main')");
    Play("manager:ShowModule('A')");
    // Names are matched without regard to case: "base" finds "Base" here, and "UI.top" finds
    // "ui.Top" below.
    Run("module = manager.CurrentModule base = module:CheckView('base')");
  }
  ViewBase& View(const char* name) { return *Eval(fmt::format("module:CheckView('{}')", name)).AsObject<ViewBase>(); }
};

TEST_F(Views, HideAndRestoreEachOtherAndTheLastOneLeavesTheModule) {
  StartInModule();
  EXPECT_EQ(Play("top = module:OpenView('ui.Top', 'AModel', true, true)"), "Top.DoInit Base.Deactive Top.OnOpen");
  Run("assert(base.viewState == Lib.ViewState.Hided and top.Visible and top.BindingContext == base.BindingContext)");
  // Hiding Top gives Base back first and only then reports the close, the mirror of the opening
  // above.
  EXPECT_EQ(Play("top:HideView('UI.top', true)"), "Base.Active Top.OnClose");
  Run("assert(module:OpenView('ui.Top', 'AModel') == top and top.Visible)");
  Play("module:HideView(top, false) module:ShowView('Nothing')");
  ExpectLine("Nothing not exist!");

  // A failed open must leave nothing behind: the module still has its two children, Base and Top,
  // and no entry under the failed name.
  EXPECT_TRUE(Contains(ErrorOf("module:OpenView('Uncached', 'AModel')"), "the template \"Uncached\" is not cached"));
  Run("assert(module.transform.childCount == 2 and not module:CheckView('Uncached'))");
  // Top is already hidden, so this closes the last view and the module gives way to Main. The
  // callback is error, which would raise if it ran.
  Play("module:HideView('Base', true, error)");
  EXPECT_EQ(Eval("manager.CurrentModule.name"), "Main");
}

TEST_F(Views, OnlyTheTopShadowShowsAndAClickOnItClosesItsView) {
  const std::string shadowed = "function DoInit() self.Shadow = Lib.ShadowType.Shadow end";
  StartInModule({{"Lua/Dark1.lua", shadowed + " OnMaskClick = noting 'mask'"}, {"Lua/Dark2.lua", shadowed}});
  Play("module:OpenView('Dark1', 'AModel')");
  // Run leaves the animated opening unfinished, so the first tap on the shadow below falls into it
  // and must be ignored. The same tap after Play closes the view, and the shadow returns to Dark1,
  // whose script notes the click.
  Run("module:OpenView('ui.Dark2', 'AModel', true)");
  EXPECT_FALSE(SceneObject::Find("Dark1/ShadowView"));
  RunFrame();
  Pointer::Tap(Find("ui.Dark2/ShadowView"));
  Play("");
  EXPECT_TRUE(View("ui.Dark2").Visible());
  Tap("ui.Dark2/ShadowView");
  Tap("Dark1/ShadowView");
  EXPECT_TRUE(View("ui.Dark2").IsClosed());
  EXPECT_EQ(TakeNotes(), "mask");
}

TEST_F(Views, EachAnimationStartsAndEndsWhereItShould) {
  struct Case {
    ViewAnimantion kind;
    int distance;
    Vec2 start;
    float openSeconds, closeSeconds;
    Vec2 end;
  };
  using enum ViewAnimantion;
  // A nonzero distance starts the view 20 further out: 100 gives -120 and 30 gives -50. With 0 the
  // built-in distances apply, 320 sideways and 600 vertically. Sideways kinds leave by the way
  // they came, while the vertical ones stop at 200 whatever the distance.
  const Case cases[] = {
      {Common, 0, {0, 0}, 0.3f, 0.3f, {0, 0}},        {FastCommon, 0, {0, 0}, 0.15f, 0.15f, {0, 0}},
      {Fade, 0, {0, 0}, 0.2f, 0.2f, {0, 0}},          {LeftRight, 100, {-120, 0}, 0.2f, 0.2f, {-120, 0}},
      {RightLeft, 0, {320, 0}, 0.2f, 0.2f, {320, 0}}, {UpDown, 0, {0, 600}, 0.29f, 0.23f, {0, 200}},
      {DownUp, 30, {0, -50}, 0.29f, 0.23f, {0, -200}}};
  StartInModule();
  Run("module:BindViewAndModel('Top', 'AModel')");
  ViewBase& view = View("Top");
  // Counts steps of 0.01 seconds until the state is reached. The cap of 100 frames turns a stuck
  // animation into a result of 1 second, which fails the comparison instead of hanging. The
  // tolerance of 0.011 used below allows for one step more or less.
  const auto secondsUntil = [&](ViewState state) {
    int frames = 0;
    for (; view.viewState() != state && frames < 100; ++frames) RunFrame(0.01);
    return frames * 0.01;
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(static_cast<int>(each.kind));
    view.Anim = each.kind;
    view.MoveDistance = each.distance;
    Run("module:ShowView('Top', true)");
    // A pop is hidden from the start, and the others only once their sequence starts a frame later.
    const bool pops = each.kind == Common || each.kind == FastCommon;
    EXPECT_EQ(view.Owner().GetComponent<CanvasGroup>()->Alpha(), pops ? 0 : 1);
    // A frame of no length lets the sequence start without moving on, so the exact starting place
    // can be read.
    RunFrame(0);
    EXPECT_EQ(Vec2(view.GetTransform().LocalPosition()), each.start);
    EXPECT_FALSE(view.interactable());
    EXPECT_NEAR(secondsUntil(ViewState::Opened), each.openSeconds, 0.011);
    EXPECT_EQ(view.GetTransform().LocalPosition(), Vec3(0));
    Run("module:HideView('Top', true)");
    EXPECT_NEAR(secondsUntil(ViewState::Closed), each.closeSeconds, 0.011);
    EXPECT_EQ(Vec2(view.GetTransform().LocalPosition()), each.end);
  }
}

// Only a pop leaves its view deaf to input when it tells the caller that it has closed, and so does a view that closes
// at once. A kind that no enumeration has closes as the custom one does.
TEST_F(Views, AClosingGivesTheViewBackItsInputUnlessItPopsOrHasNoAnimation) {
  StartInModule();
  Run("module:BindViewAndModel('Top', 'AModel') top = module:CheckView('Top')");
  std::string closings;
  for (const int kind : {0, 1, 2, 3, 4, 5, 6, 7, 8, 99}) {
    Play(fmt::format("top.Anim = {} module:ShowView(top, true)", kind));
    // The callback reads interactable at the very moment the closing is reported; a check after
    // Play could see a later value. The unanimated hide then closes the view properly, so that the
    // next kind opens from the start.
    closings += Play("top:doBackAnimation(function() note(top.Anim, top.interactable) end)") + " ";
    Play("module:HideView(top, false)");
  }
  EXPECT_EQ(closings, "0:false 1:false 2:true 3:true 4:true 5:true 6:true 7:true 8:true 99:true ");
}

TEST_F(Views, ACustomOpeningEndsOnceAndAnInterruptedOneNever) {
  StartInModule(
      {{"Test/Top.prefab", R"({"ViewBase": {"anim": "Custom", "viewTweens": {"startAnim": ".", "endAnim": "."}},
                                         "TweenComponent": {"from": [0, 0], "to": [1, 1], "duration": 0.2}})"},
       {"Lua/Top.lua", "OnAnimationFinished = noting 'opened'"}});
  // One tween serves both opening and closing, and each round reopens the view while it is still
  // closing. Handlers that piled up, or the end of the interrupted closing, would give more than
  // one "opened".
  for (int round = 0; round < 3; ++round) {
    EXPECT_EQ(Play("top = module:OpenView('Top', 'AModel', true)"), "opened");
    Run("module:HideView(top, true)");
  }
  Run("top.Anim = Lib.ViewAnimantion.Common module:ShowView(top, true)");
  RunFrames(3);
  EXPECT_EQ(Play("module:HideView(top, true, noting 'closed')"), "closed");
  EXPECT_TRUE(View("Top").IsClosed());
}

TEST_F(Views, AViewThatShrankAwayComesBackAtFullSizeWithoutAnAnimationToo) {
  StartInModule();
  Play("top = module:OpenView('Top', 'AModel') module:HideView(top, true)");
  // No tween runs here to undo the shrinking, so the view itself has to restore its scale.
  Run("module:ShowView(top, false)");
  EXPECT_EQ(View("Top").GetTransform().LocalScale(), Vec3(1));
}

// Nothing puts a view that keeps its own anchors back over its parent, so each closing would take it further away. A
// place that its script gives it meanwhile stands.
TEST_F(Views, AViewWithItsOwnAnchorsOpensWhereItWasBeforeItClosed) {
  StartInModule({{"Lua/Top.lua", "function IsSetAnchor() return true end"}});
  Play("top = module:OpenView('Top', 'AModel', true)");
  Transform& top = View("Top").GetTransform();
  for (int kind = 0; kind <= static_cast<int>(ViewAnimantion::FastCommon); ++kind) {
    for (const bool animated : {true, false}) {
      SCOPED_TRACE(fmt::format("{} {}", kind, animated));
      Play(fmt::format("top.Anim = {} module:HideView(top, true)", kind));
      Play(fmt::format("module:ShowView(top, {})", animated));
      EXPECT_EQ(top.LocalPosition(), Vec3(0));
      EXPECT_EQ(top.LocalScale(), Vec3(1));
    }
  }
  // This closing leaves the view away from its place. The position set while it is closed must win
  // over the remembered one, or the view would return to 0, 0.
  Play("top.Anim = Lib.ViewAnimantion.RightLeft module:HideView(top, true)");
  top.SetLocalPosition({10, 20, 0});
  Play("module:ShowView(top, false)");
  EXPECT_EQ(top.LocalPosition(), Vec3(10, 20, 0));
}

TEST_F(Views, TheEndTweenOfACustomOpeningDoesNotReopenAViewThatWasClosedMeanwhile) {
  // The end tween plays by itself as soon as the view is enabled and, at 0.3 seconds, outlasts the
  // 0.1 of the opening. It is therefore already running when the close comes, and its finish must
  // not count as the end of an opening.
  StartInModule(
      {{"Test/Top.prefab", R"({"ViewBase": {"anim": "Custom", "viewTweens": {"startAnim": ".", "endAnim": "end"}},
      "TweenComponent": {"duration": 0.1}, "/end": {"TweenComponent": {"duration": 0.3, "playOnEnable": true}}})"}});
  Run("top = module:OpenView('Top', 'AModel', true)");
  RunFrames(3);
  Play("module:HideView(top, true)");
  EXPECT_TRUE(View("Top").IsClosed());
}

TEST_F(Views, ControlsReachHooksNamedAfterThemWhileTheirModuleIsCurrent) {
  StartInModule({{"Test/Base.prefab", R"({"anchor": "fill",
      "/Go": {"at": [0, 400], "Image": {}, "ButtonBrenix": {}},
      "/Tabs": {"at": [0, 200], "ToggleGroupBrenix": {},
                "/One": {"at": [-100, 0], "Image": {}, "ToggleBrenix": {"group": "..", "isOn": true}},
                "/Two": {"at": [100, 0], "Image": {}, "ToggleBrenix": {"group": "..", "isOn": false}}},
      "/Volume": {"Image": {}, "Slider": {"fill": "fill"}, "/fill": {"anchor": "fill"}},
      "/Name": {"at": [0, -200], "Image": {}, "InputField": {"label": "text"}, "/text": {"anchor": "fill", "Text": {}}},
      "/Card": {"at": [0, -400], "Image": {}, "TestDrag": {}}})"},
                 {"Lua/Base.lua", R"(
      for _, hook in ipairs{"GoClick", "GoPressed", "TwoClick", "VolumeValueChanged", "NameInputValChanged",
                            "CardBeginDrag", "CardEndDrag"} do
        _ENV["On" .. hook] = function(_, ...) note(hook, ...) end
      end
      OnTabsClick = noting "Tabs")"}});
  // Switching the view off and on must not attach the hooks twice; the single GoClick below shows
  // it.
  Play("base.sceneObject:SetActive(false) base.sceneObject:SetActive(true)");
  Tap("Go");
  EXPECT_EQ(Play(""), "GoPressed:true GoPressed:false GoClick");
  Tap("Two");
  EXPECT_THAT(Play(""), testing::AllOf(testing::HasSubstr("Tabs:true:1"), testing::HasSubstr("TwoClick")));
  Tap("Volume");
  Tap("Name");
  Pointer::Play(Gestures::Type("a"));
  Pointer::Drag(Find("Card"), {80, 0});
  EXPECT_EQ(TakeNotes(), "VolumeValueChanged:0.5 NameInputValChanged:a CardBeginDrag CardEndDrag");

  // Without a current module the tap reaches no hook, so the only trace left is the error about
  // the absent condition.
  Run("manager.CurrentModule = nil");
  Tap("Go");
  EXPECT_EQ(Play("assert(not base:GuideCondition('Ready'))"), "");
  ExpectError("condition function Ready not exist");
}

TEST_F(Views, AGridReportsItsSlotsAndTheirButtonsToTheScript) {
  StartInModule(
      {{"Test/Base.prefab", R"({"anchor": "fill", "/Goods": {"size": [200, 400], "VerticalLayoutGroup": {}}})"},
       {"Test/Row.prefab", R"({"size": [200, 100], "/Buy": {"size": 80, "Image": {}, "ButtonBrenix": {}}})"},
       {"Lua/Base.lua", R"(
      function OnRowBindValue(slot, value) note("bind", slot.m_index, value.name) end
      function OnRowUnBindValue(slot) note("unbind", slot.m_index) end
      function OnGoodsBuyClick(slot) note("buy", slot.m_data.name) end
      function OnGoodsRowClick(slot) note("row", slot.m_data.name) end)"}});
  Cache({"Row"});
  EXPECT_EQ(Play(R"(grid = base:GetComponentAtPath("Goods", "UIItemGrid")
                    grid:RefreshItemSlots({{name = "axe"}, {name = "bow"}}, base.sceneObject, "Row", false, 0))"),
            "bind:0:axe bind:1:bow");
  SceneObject& secondButton = Find("Goods").GetTransform().GetChild(1).GetChild(0).Owner();
  Pointer::Tap(secondButton);
  EXPECT_EQ(Play(""), "buy:bow");
  // Slots are counted from 0, so index 1 is bow. With an empty button name the event clicks the
  // row itself, and the callback gets true after the hook has run.
  EXPECT_EQ(Play("base:DoGuideEvent('Goods', 0, 'Buy', note) base:DoGuideEvent('Goods', 1, '', note)"),
            "buy:axe true row:bow true");

  // Only the clicks are for the current module alone.
  Run("manager.CurrentModule = nil");
  Pointer::Tap(secondButton);
  // The Lua list counts from 1, so entry 2 is the slot with index 1. Binding and unbinding still
  // reach the script, while the tap just before adds no note.
  EXPECT_EQ(Play("grid:GetAllItems()[2]:UnBindValue() grid:RefreshSlot({name = 'club'}, 0)"), "unbind:1 bind:0:club");
}

TEST_F(Views, ThePaymentViewOpensInTheCurrentModuleAndPassesItsChoiceOn) {
  const auto pay = [this] {
    Upcalls::Current().openPaymentView([this](int choice) { Run(fmt::format("note('chose', {})", choice)); });
    return Play("");
  };
  StartInModule(Module("Pay", {"PayTypeView", "WebPayView"}) + ContentFiles{{"Lua/PayTypeView.lua", R"(
      function SetParamDataList(list) _G.choose = list[1] note(self.BindingContext.ModelName, list[2]) end)"}});
  // The view opens in module A with its own PayModel, although the Pay module was never shown. The
  // "nil" is list[2]: the choosing function is the only parameter.
  EXPECT_EQ(pay(), "PayModel.DoInit PayModel:nil");
  EXPECT_TRUE(View("PayTypeView").Visible() && View("Base").Visible());
  EXPECT_TRUE(Contains(ErrorOf("choose()"), "needs its number"));
  EXPECT_EQ(Play("choose(2)"), "chose:2");
  Play("manager:Clear()");
  EXPECT_EQ(pay(), "");
}

TEST_F(Views, TalkToTheirViewModelAndMoveToAnother) {
  StartInModule({{"Lua/AModel.lua", R"(
      function OnCommand_Add(terms) self:SendNotification("Sum", {terms[1] + terms[2]}) end
      function Update() _G.updates = (updates or 0) + 1 end)"},
                 {"Lua/Other.lua", "InitProperties = noting 'init'"},
                 {"Lua/Base.lua", R"(
      function OnNotification_Sum(values) note(values[1]) end
      function OnBindValue(model) note(model.ModelName) end
      OnChanged_Gold = noting "gold")"}});
  // Add makes the model send Sum with 1 + 2, hence the 3, and the unknown command is passed over.
  // Moving to Other notes its name and then its init, while nil is refused with an error. The old
  // model no longer reaches the view, so its 9 is lost and its Update stops. Halves round to the
  // even neighbour: 2.5 to 2 and 3.5 to 4.
  Run(R"(local first = base.BindingContext
         base:SendCommand("Add", {1, 2})
         base:SendCommand("Unknown")
         base:OnPropertyChanged("Gold", 1, 2)
         base.BindingContext = module:CreateModel("Other")
         base.BindingContext = nil
         first:SendNotification("Sum", {9})
         assert(updates > 0 and base:round(2.5) == 2 and first:round(3.5) == 4)
         updates = 0)");
  EXPECT_EQ(Play(""), "3 gold:1:2 Other init");
  EXPECT_EQ(Eval("updates"), 0);
  ExpectError("BindContext不允许为空!");
  // Removing a listener that was never added is harmless. Text is no view-model, so the assignment
  // logs two errors and the context then reads as nil.
  Run("base.ViewModelProperty:RemoveListener(print) base.ViewModelProperty.Value = 'text' assert(not "
      "base.BindingContext)");
  ExpectError("赋值类型错误！将string类型的值赋给了ViewModelBase");
  ExpectError("设值错误");
}

// A listener that refers to its own property, as the sample's hero screen has, pins the view-model for good unless the
// view-model's end takes it off. Listeners of other scripts stay where they are.
TEST_F(Views, AViewModelThatExitedCanBeCollectedWithThePropertiesItListenedTo) {
  // The table kept holds its values weakly, so it can watch the model and its property without
  // keeping them alive. The global shared outlives the model, which makes a listener left on it
  // visible later.
  Start(Module("Main") + Module("A", {"Base"}) +
            ContentFiles{
                {"Lua/AModel.lua", R"(
      local level = Lib.BindableProperty("int")
      level:AddListener(function(_, _, new) self:SendNotification("Level", {new, level:GetInt()}) end)
      shared:AddListener(function(_, _, new) note("model", new) end)
      kept.level, kept.model = level, self
      function OnCommand_Train() level.Value = level:GetInt() + 1 end)"},
                {"Lua/Base.lua", "function OnNotification_Level(values) note('view', values[1], values[2]) end"}},
        R"(kept = setmetatable({}, {__mode = "v"})
           shared = Lib.BindableProperty("int")
           shared:AddListener(function(_, _, new) note("other", new) end)
           manager:ResetMainModule("Main"))");
  Play("manager:ShowModule('A')");
  EXPECT_EQ(Play("manager.CurrentModule:CheckView('Base'):SendCommand('Train') shared.Value = 1"),
            "view:1:1 other:1 model:1");

  // Closing the only view leaves the module, which ends its view-model.
  Play("manager.CurrentModule:HideView('Base', false)");
  ASSERT_EQ(Eval("manager.CurrentModule.name"), "Main");
  RunFrames(2);
  // The second collection picks up what finalizers released during the first. Only "other" answers
  // afterwards, so the model's listener was removed from shared and the foreign one kept.
  EXPECT_EQ(Play("collectgarbage() collectgarbage() assert(not kept.level and not kept.model) shared.Value = 2"),
            "other:2");
}

TEST_F(Views, APropertyTellsItsListenersOfChanges) {
  Start({});
  // Adding the listener twice still gives one note a change, and assigning an equal value gives
  // none. Reset notifies even when nothing changes: 5 gives "5:5", and nil keeps the value, giving
  // "2.5:2.5". After the removal Sync is silent. GetInt cuts 2.5 to 2, while GetLong does not
  // parse the text "7" and returns 0.
  EXPECT_EQ(Play(R"(local gold = Lib.BindableProperty("int")
                    local function listener(_, old, new) note(old, new) end
                    gold:AddListener(listener)
                    gold:AddListener(listener)
                    gold.Value = 5
                    gold.Value = 5
                    gold:Reset(5)
                    gold.Value = 2.5
                    assert(gold:GetInt() == 2 and gold:GetString() == nil and tostring(gold) == "2.5")
                    gold:Reset(nil)
                    gold.Value = nil
                    gold:RemoveListener(listener)
                    gold:Sync()
                    local name = Lib.BindableProperty("string")
                    name.Value = "7"
                    assert(name:GetLong() == 0 and gold:ToString() == "null"))"),
            "nil:5 5:5 5:2.5 2.5:2.5 2.5:nil");

  // Numbers, flags and structures all pass for each other; a table is no number.
  Run(R"(local place = Lib.BindableProperty("Vector3")
         place.Value = {x = 1, y = 2}
         place.Value = 3
         Lib.BindableProperty("bool").Value = 1)");
  EXPECT_EQ(TakeErrors(), "");
  Run("Lib.BindableProperty('int').Value = {}");
  ExpectError("赋值类型错误！将table类型的值赋给了int");
}

}  // namespace
}  // namespace brenix
