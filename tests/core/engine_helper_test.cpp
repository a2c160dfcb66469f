/*
 * Tests the general toolbox that scripts reach through Helper and through methods on objects and
 * transforms: searching, placing, graphics, text, numbers, preferences and time. Most checks run
 * as Lua inside the scene that the fixture supplies, with object as the root and rect as its
 * transform. C++ assertions cover what is easier to read from the engine side, such as outline
 * colours or the material hook. In fails, the first argument is a text that belongs to the
 * expected error.
 */
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <limits>

#include "core/toolbox/engine_extension.h"
#include "core/toolbox/engine_helper_values.h"
#include "core/upcalls.h"
#include "engine/base/scope_exit.h"
#include "engine/platform/preferences.h"
#include "engine/scene/layer.h"
#include "engine/ui/image.h"
#include "engine/ui/styled_text.h"
#include "engine/ui/text.h"
#include "tests/core/toolbox_test.h"

namespace brenix {
namespace {

using EngineToolbox = ToolboxTest;

// With true, a part of the name is enough for a direct child, so the nested MyItemBox is not found
// but the one directly under object is. Deeper down, "Item(Clone)" still matches "Item", and it
// wins over box because shelf is searched to its end first. The object that the search starts from
// is not a candidate.
TEST_F(EngineToolbox, FindsDepthFirstAndByPartOfANameOnlyAmongDirectChildren) {
  Run(R"lua(
    local shelf = make("shelf", object)
    make("MyItemBox", shelf)
    same(Helper.FindContain(object, "Item", true), nil)
    local box = make("MyItemBox", object)
    same(Helper.FindContain(object, "Item", true), box)
    same(Helper.FindContain(object, "Item", false), nil)
    local clone, image = make("Item(Clone)", shelf, "Image")
    same(Helper.FindContain(object, "Item", true), clone)
    same(Helper.FindContain(object, "object", true), nil)

    same(Helper.GetOrAddComponent(clone, "Engine.Image"), image)
    same(rect:GetComponentAtPath("shelf/Item(Clone)", "Image"), image)
    same(rect:GetGameObjectAtPath("shelf"), shelf)
    fails("shelf/none", rect.GetGameObjectAtPath, rect, "shelf/none")
    fails("Nonsense", Helper.GetOrAddComponent, clone, "Nonsense")

    rect:DestroyAllChildren()
    same(rect.childCount, 2)
    gone = box
  )lua");
  // Destruction takes effect with the next frame, which is why childCount was still 2 right after
  // the call. IsNull tells only nil apart: a reference to a destroyed object does not count as
  // null.
  After(0.01, "same(rect.childCount, 0); same(Helper.IsNull(gone), false); same(Helper.IsNull(nil), true)");
}

// SetUILocalScale multiplies: x and y of (2, 1) become (4, 2), and the reversal makes x -4. Moving
// far away shifts only the local depth, by -90000, and moving back undoes exactly that. Reading an
// axis that a vector does not have gives 0, and setting an anchored position resets the depth to
// 0. Angles are read from 0 upwards, so -30 comes back as 330.
TEST_F(EngineToolbox, PlacesAndScalesObjects) {
  Run(R"(
    Helper.SetUISizeDelta(rect, 300, 200)
    object:SetPosition(10, 20, 0)
    Helper.SetlocalScale(object, 2, 2, 5)
    local child = make("child", object)
    local inner = child.transform
    near(inner:CheckPosition(), 0, 0, 0)
    near(inner:CheckScale(), 2, 2, 5)

    object:SetScale(2, 2)
    near(rect:CheckLocalScale(), 2, 2, 5)
    object:SetScale(2, 1)
    Helper.SetUILocalScale(rect, 2)
    Helper.SetUIReverse(rect)
    near(rect:CheckLocalScale(), -4, 2, 2)
    Helper.SetUIVisible(object, true)

    Helper.SetAdaption(child)
    near(inner:CheckAnchoredMax(), 1, 1)
    near(inner:CheckOffsetMin(), 0, 0)
    child:SetPosition(0, 0, 9)
    child:SetGlobalPositionY(50)
    near(inner:CheckPosition(), 10, 50, 9)
    inner:MoveToFarAwayPos()
    same(Helper.GetLocalPosition(inner, 3), 9 - 90000)
    same(Helper.GetAnchoredPosition(inner, 3), 0)
    same(Helper.GetLocalPosition(inner, 4), 0)
    inner:MoveBackFromFarAwayPos()
    same(Helper.GetLocalPosition(inner, 3), 9)
    Helper.SetAnchoredPosition(child, 3, 4)
    near(inner:CheckAnchoredPosition3D(), 3, 4, 0)
    child:SetRotation(0, 0, -30)
    near(Helper.GetLocalEulerAngles(inner, 3), 330)

    fails("LayoutRect", object.SetScale, Engine.SceneObject("plain"), 1, 1)
    fails("GridLayoutGroup", Helper.SetGridSpacing, object, 1, 1)
  )");
}

// Each property is read from other with Check and written with Reset to a fresh object that has no
// parent. The parent's turn of 20 degrees makes local and world values differ, so a mix-up of the
// two would show: 20 + 70 = 90 degrees turns right into (0, 1, 0). ResetUp uses only the
// direction, so a vector of length 2 is fine. CheckColor returns a copy, which changes nothing
// until ResetColor.
TEST_F(EngineToolbox, SnapshotsRestoreWhatTheySaw) {
  Run(R"(
    local parent = make("parent")
    parent:SetRotation(0, 0, 20)
    local other = make("other", parent)
    other:SetRotation(0, 0, 70)
    other:SetPosition(1, 2, 3)
    other:SetScale(4, 5)
    for _, name in ipairs{"AnchoredMin", "AnchoredMax", "Pivot"} do
      other.transform["Reset" .. name](other.transform, {x = 0.25, y = 0.75})
    end
    Helper.SetUISizeDelta(other.transform, 6, 7)

    for name in ([[LocalPosition Position LocalScale LocalRotation Rotation Right Up AnchoredPosition AnchoredPosition3D
                   AnchoredMax AnchoredMin EulerAngles OffsetMax OffsetMin Pivot SizeDelta]]):gmatch("%w+") do
      local fresh = make(name).transform
      local seen = other.transform["Check" .. name](other.transform)
      fresh["Reset" .. name](fresh, seen)
      local restored = fresh["Check" .. name](fresh)
      near(restored, seen.x, seen.y)
      if name:find("Rotation") or name == "EulerAngles" then near(restored.z, seen.z) end
    end
    near(other.transform:CheckRight(), 0, 1, 0)
    rect:ResetUp(vec(0, -2, 0))
    near(rect:CheckRight(), -1, 0, 0)

    for _, typeName in ipairs{"Text", "Image", "RawImage"} do
      local _, graphic = make(typeName, nil, typeName)
      local color = graphic:CheckColor()
      color.g = 0.5
      near(graphic:CheckColor(), 1, 1, 1, 1)
      graphic:ResetColor(color)
      near(graphic:CheckColor(), 1, 0.5, 1, 1)
    end
  )");
}

// On an object without a graphic, SetAlpha and SetGradientColor pass silently, while SetImageAlpha
// raises an error. Colour channels are given as 0 to 255 and stored as 0 to 1, so 51 becomes 0.2.
// The size follows the text on a single line, hence wider than 100 and lower than 40.
TEST_F(EngineToolbox, ColoursAndSizesGraphics) {
  Run(R"(
    local color = Client.Library.ColorForLua.CreateColorForLua
    object:SetAlpha(0.5)
    object:SetGradientColor(color(1, 0, 0), color(0, 0, 1))
    fails("Image", object.SetImageAlpha, object, 0.5)

    local text = Helper.GetOrAddComponent(object, "StyledText")
    Helper.SetTextColor(object, 255, 51, 0)
    object:SetTextAlpha(0.5)
    near(text.color, 1, 0.2, 0, 0.5)
    Helper.SetOutlineColor(text, 1, 2, 3)
    object:SetGradientColor(color(1, 0, 0), color(0, 0, 1))
    text:SetTextWithSizeChange("a line that is wider than its box")
    near(rect:CheckSizeDelta(), text.preferredWidth, text.preferredHeight)
    assert(rect:CheckSizeDelta().x > 100 and rect:CheckSizeDelta().y < 40)
  )");
  const auto& text = *SceneObject::Find("object")->GetComponent<StyledText>();
  EXPECT_EQ(text.OutlineColor(), (Color32{1, 2, 3, 255}));
  EXPECT_TRUE(text.GradientEnabled());
  // The two colours are spread over four corners: the first colour fills the first two, the second
  // the last two.
  EXPECT_EQ(text.Gradient(), (CornerGradient{{1, 0, 0}, {1, 0, 0}, {0, 0, 1}, {0, 0, 1}}));

  auto& count = SceneObject::Create("count").AddComponent<Text>();
  UiExtension::SetItemCount(count, 2, 3);
  EXPECT_EQ(count.GetText(), "2/3");
  // The count is red while the first number is below the second, and black once it reaches it.
  EXPECT_EQ(count.GetColor(), (Color{1, 0, 0, 1}));
  UiExtension::SetItemCount(count, 3, 3);
  EXPECT_EQ(count.GetColor(), Color::Black());
}

// The hidden child gets neither a material nor a sorting order. Sorting by number alone keeps the
// layer name, and by name alone keeps the number, so the last state is WarnLayer with 4.
TEST_F(EngineToolbox, ReachesOnlyActiveDescendants) {
  std::string materials;
  // Records each material request in order; the empty name after "shown=" is the return from grey
  // to normal.
  Upcalls::Current().setImageMaterial = [&](Image& image, const std::string& name) {
    materials += fmt::format("{}={} ", image.Name(), name);
  };
  Run(R"(
    local shown, hidden = make("shown", object, "Image"), make("hidden", object, "Image")
    local renderer = Helper.GetOrAddComponent(shown, "Renderer")
    local unseen = Helper.GetOrAddComponent(hidden, "Renderer")
    hidden:SetSelfActive(false)
    object:SetSelfAndChildrenGray(true)
    object:SetSelfAndChildrenGray(false)
    object:ChangeAllChildrenLayer("UI")
    object:ChangeAllChildrenSorting("HintLayer", 3)
    object:ChangeAllChildrenSorting(4)
    same(renderer.sortingLayerName .. renderer.sortingOrder, "HintLayer4")
    object:ChangeAllChildrenSorting("WarnLayer")
    same(renderer.sortingLayerName .. renderer.sortingOrder, "WarnLayer4")
    same(unseen.sortingOrder, 0)
  )");
  EXPECT_EQ(materials, "shown=SpriteGray shown= ");
  EXPECT_EQ(SceneObject::Find("shown")->layer, static_cast<int>(Layer::UI));
}

// A rise of 0.015 is taken, the equal fall from 0.515 to 0.5 is ignored, and the fall to 0.4 is
// taken.
TEST_F(EngineToolbox, SliderTakesEveryRiseButNoTinyFall) {
  Run(R"(
    local slider = Helper.GetOrAddComponent(object, "Slider")
    for _, case in ipairs{{0.5, 0.5}, {0.515, 0.515}, {0.5, 0.515}, {0.4, 0.4}} do
      slider:SetSliderValue(case[1])
      near(slider.value, case[2])
    end
  )");
}

// Lengths and positions follow UTF-16 units: the emoji takes two, so the text after it starts at
// 2. GetStringLen counts a as 1, 英 as 2 and the emoji as 4. Start 2 with length 0 is allowed in
// "ab", start 3 is not, and the pair of largest integers would overflow if simply added.
// Abbreviations cut off and never round up: 9999999 gives 9999k. GetRandomInt includes both ends,
// even at the largest integer.
TEST_F(EngineToolbox, HandlesTextsAndNumbers) {
  Run(R"(
    same(table.concat(Helper.SplitString("::a::::b:c::", "::"), "|"), "a|b:c")
    same(Helper.ReplaceString([[a\nb]]), "a\nb")
    same(Helper.SpaceChange("a b"), "a\u{a0}b")
    same(Helper.GetStringLen("a英"), 3)
    same(Helper.GetStringLen("\u{1F600}"), 4)
    same(Helper.SubString("\u{1F600}英雄x", 2, 2), "英雄")
    same(Helper.SubString("ab", 2, 0), "")
    for _, range in ipairs{{-1, 1}, {1, 2}, {3, 0}, {0, -1}, {0x7fffffff, 0x7fffffff}} do
      fails("outside", Helper.SubString, "ab", range[1], range[2])
    end

    for value, text in pairs{[0] = "0", [9999] = "9999", [10000] = "10k", [9999999] = "9999k", [10000000] = "10m",
                             [999999999] = "999m", [1000000000] = "1b"} do
      same(Helper.ChangeFightNum(value), text)
    end
    same(Helper.ChangeFightNum(-1), nil)
    same(Helper.FloorToInt(-0.5), -1)
    same(Helper.GetRandomInt(0x7fffffff, 0x7fffffff), 0x7fffffff)
    local drawn = {}
    for _ = 1, 200 do drawn[Helper.GetRandomInt(1, 3)] = true end
    assert(#drawn == 3 and not drawn[0])
  )");
  EXPECT_EQ(EngineHelper::GetValueAbbreviation(std::numeric_limits<int64_t>::max()), "∞");
}

TEST_F(EngineToolbox, WritesPreferencesWithoutSaving) {
  Run(R"(
    Helper.SetString("name", "Ada")
    same(Helper.GetString("name", "nobody"), "Ada")
    Helper.RemoveString("name")
    same(Helper.HasKey("name"), false)
    same(Helper.GetString("name", "nobody"), "nobody")
  )");
  // Reading back works from memory, so a missing file is the proof that no setter saved.
  EXPECT_FALSE(std::filesystem::exists(Preferences::FilePath()));
}

TEST_F(EngineToolbox, TimesUseTheOffsetInForceAtTheirMoment) {
  setenv("TZ", "Europe/Berlin", 1);
  tzset();
  // The time zone belongs to the whole process, so it is cleared again however the test ends, and
  // tzset makes the C library notice.
  const ScopeExit restore([] {
    unsetenv("TZ");
    tzset();
  });
  // The summer moment is 12:25 UTC and reads 14:25, while moment 0 falls in winter and reads 1
  // o'clock. Half an hour before and after repeatedHour the clock shows 02:30 both times, yet each
  // converts back to its own timestamp, so a converted time must keep more than its clock reading.
  // Half a millisecond and a moment before 1970 survive the round trip too. The plain DateTime has
  // no milliseconds, hence summer - 250.
  Run(R"(
    local summer, repeatedHour = 1688300709250, 1698541200000
    same(Helper.FormatTime(summer, "yyyy-MM-ddTHH:mm:ss.fff"), "2023-07-02T14:25:09.250")
    same(Helper.FormatTime(summer, [[yy年M月d日 hh 'hrs' \m]]), "23年7月2日 02 hrs m")
    same(Helper.FormatTime(0, "H'"), "1")
    same(Helper.GetTimestamp(Engine.DateTime(2023, 7, 2, 14, 25, 9)), summer - 250)
    for _, moment in ipairs{summer + 0.5, repeatedHour - 1800000, repeatedHour + 1800000, -1} do
      same(Helper.GetTimestamp(Helper.ConvertTimestamp(moment)), moment)
    end
    same(Helper.ConvertTimestamp(summer).hour, 14)
    fails("outside", Helper.FormatTime, 0 / 0, "d")
    fails("there is no", Engine.DateTime, 2023, 2, 29, 0, 0, 0)
  )");
}

}  // namespace
}  // namespace brenix
