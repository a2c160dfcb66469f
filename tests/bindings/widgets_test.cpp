// Scripts that call the widgets with anything at all, live and after they are gone.
#include "bindings/bindings.h"
#include "tests/widgets/widget_test.h"

namespace brenix {
namespace {

// Builds one screen that carries the widgets under test and defines the Lua functions that both
// tests use: members() lists what a class offers, and pester() calls it with unfit values and
// returns the failures.
class WidgetCalls : public WidgetTest {
 protected:
  WidgetCalls() {
    // Keys that begin with a slash are children, and the paths in kWidgets follow them, so a
    // rename here needs one there. References inside a widget, such as "viewport/content", start
    // from its own object. The Cell prefab is what the grid's refresh below makes its slots from.
    Show(R"({
      "anchor": "fill",
      "/list": {"size": 400, "Image": {}, "ScrollRectBrenix": {"content": "viewport/content", "viewport": "viewport",
                                                               "SlotParent": "pool", "verticalScrollbar": "bar"},
                "/viewport": {"anchor": "fill", "/content": {"anchor": "top-left", "size": 400, "UIItemGrid": {},
                                                             "VerticalLayoutGroup": {}}},
                "/pool": {}, "/bar": {"size": [20, 400], "Image": {}, "ScrollBar": {}}},
      "/button": {"size": 100, "Image": {}, "ButtonBrenix": {}},
      "/trigger": {"size": 100, "Image": {}, "ButtonEventTriggerListener": {}},
      "/input": {"InputField": {}}, "/slider": {"Slider": {}},
      "/toggles": {"ToggleGroupBrenix": {}, "/one": {"Image": {}, "ToggleBrenix": {"group": "..", "isOn": true}},
                   "/two": {"Image": {}, "ToggleBrenix": {"group": ".."}}},
      "/tabs": {"TabControl": {"entries": [{"tab": "a", "panel": "first"}]}, "/a": {"Image": {}, "Button": {}},
                "/first": {}},
      "/drag": {"size": 400, "DragView": {"content": "layer", "dragSlots": ["layer"]},
                "/layer": {"size": [400, 800], "DragSlot": {}}},
      "/handle": {"Image": {}, "TestDrag": {}},
      "/label": {"size": [200, 100], "InlineText": {}, "/sprites": {"SpriteGraphic": {}}},
      "/spriteLabel": {"InlineSpriteText": {}},
      "/drawer": {"SpriteGraphicManager": {}, "SpriteGraphic": {}},
      "/plain": {"Text": {}, "InlineSpriteManager": {}},
      "/blank": {"Empty4Raycast": {}, "UIRaycaster": {}}
    })",
         {{"UI/Cell.prefab", R"({"size": 100, "ItemSlot": {}, "/buy": {"Image": {}, "ButtonBrenix": {}}})"}});
    // members() reads this text each time it is called, so it has to be set before a test body
    // runs.
    SetGlobal("description", DescribeBindings());
    // The refresh creates the slot, and the two Get() calls provide the listeners, that kWidgets
    // looks for but the screen does not list. table.pack keeps the count of 11 in n, as # is
    // unreliable with a leading nil. pester() records at most one failure for a member and a
    // value: the call with one argument follows only if the one with five passed, and a field is
    // written only if it could be read. A method is looked up outside pcall, so the lookup must
    // work even on a destroyed widget.
    Run(R"lua(
      grid = part("list/viewport/content", "UIItemGrid")
      grid:RefreshItemSlots({1, 2, 3, 4, 5, 6, 7}, part("."), "Cell", false, 0)
      Lib.InputChangedListener.Get(part("input", "InputField"))
      Lib.ProgressChangedListener.Get(part("slider", "Slider"))
      dead = Engine.SceneObject("dead")
      Engine.Object.DestroyNow(dead)
      strangers = table.pack(nil, false, 7, -1, 0.5, "text", {}, {x = 1, y = 2}, print, dead, part("."))

      -- Each class, with what the description lists of its members and those of its bases up to the behaviour's.
      function members(className)
        local found, inside, base = {}, false, nil
        for line in description:gmatch("[^\n]+") do
          local name, parent = line:match("^[%w.]-([%w_]+) : ([%w_]+)$")
          if not name then name = line:match("^[%w.]-([%w_]+)$") end
          if name then
            inside = name == className
            if inside then base = parent end
          end
          local method, static = line:match("^  :([%w_]+)%(%)"), line:match("^  %.([%w_]+)%(%)")
          local field, flags = line:match("^  %.([%w_]+)(.*)$")
          if inside and method then found[#found + 1] = {name = method, method = true} end
          if inside and static then found[#found + 1] = {name = static, static = true, class = className} end
          if inside and not method and not static and field and not flags:find("static") then
            found[#found + 1] = {name = field}
          end
        end
        if base and base ~= "Behaviour" and base ~= "Component" then
          for _, member in ipairs(members(base)) do found[#found + 1] = member end
        end
        assert(#found > 0, className)
        return found
      end

      -- Calls every member with every stranger, and with several of them.
      function pester(className, object, withStatics)
        local failures = {}
        for _, member in ipairs(members(className)) do
          for i = 1, member.static and not withStatics and 0 or strangers.n do
            local stranger = strangers[i]
            local sound, message
            if member.static then
              local operation = Lib[member.class] and Lib[member.class][member.name] or Engine[member.class][member.name]
              sound, message = pcall(operation, stranger, stranger, stranger, stranger, stranger)
              if sound then sound, message = pcall(operation, stranger) end
            elseif member.method then
              sound, message = pcall(object[member.name], object, stranger, stranger, stranger, stranger, stranger)
              if sound then sound, message = pcall(object[member.name], object, stranger) end
            else
              sound, message = pcall(function() return object[member.name] end)
              if sound then sound, message = pcall(function() object[member.name] = stranger end) end
            end
            if not sound then failures[#failures + 1] = {member = member.name, message = message} end
          end
        end
        return failures
      end
    )lua");
  }
};

// Each class, and the object that carries it.
const std::pair<const char*, const char*> kWidgets[] = {
    {"ItemSlot", "list/viewport/content/Cell"},
    {"ScrollRectBrenix", "list"},
    {"UIItemGrid", "list/viewport/content"},
    {"ButtonBrenix", "button"},
    {"ButtonEventTriggerListener", "trigger"},
    {"InputChangedListener", "input"},
    {"ProgressChangedListener", "slider"},
    {"ToggleBrenix", "toggles/one"},
    {"ToggleGroupBrenix", "toggles"},
    {"TabControl", "tabs"},
    {"DragView", "drag"},
    {"DragSlot", "drag/layer"},
    {"TestDrag", "handle"},
    {"InlineText", "label"},
    {"InlineSpriteText", "spriteLabel"},
    {"SpriteGraphicManager", "drawer"},
    {"InlineSpriteManager", "plain"},
    {"UIRaycaster", "blank"},
};

// A refusal must hold the member's name between a dot and a colon, as in ".SelectTab: ".
TEST_F(WidgetCalls, AnyArgumentsGiveAnErrorThatNamesTheMemberOrNothingAtAll) {
  Run("screen, widgets = part('.'), {}");
  // The widgets are fetched before the first is pestered, because the calls can move, rename or
  // destroy what a later path leads through.
  for (const auto& [className, path] : kWidgets) Run(fmt::format("widgets.{0} = part('{1}', '{0}')", className, path));
  for (const auto& [className, path] : kWidgets) {
    // The messages are checked only if the widget still lives, since one of the calls may have
    // destroyed it on the way.
    Run(fmt::format(R"lua(
      local object = widgets.{0}
      for _, failure in ipairs(pester("{0}", object, true)) do
        if Engine.Object.IsAlive(object) then
          assert(failure.message:find("." .. failure.member .. ": ", 1, true), failure.message)
        end
      end
      -- A member may have been given the screen itself to switch off.
      screen:SetActive(true)
    )lua",
                    className, path));
    // What the calls left behind runs in the frames after them.
    RunFrames(3);
    // The frames above cover what waits for the next update; this further second reaches short
    // timers and fades.
    RunFor(1);
    // Only what scripts asked for by name may be missing: slot templates, and the gray material.
    for (const std::string& line : Split(TakeErrors(), "\n")) {
      const bool missing =
          line.find("DoCacheAssets") != std::string::npos || line.find("SpriteGray") != std::string::npos;
      // The text is split at line ends, so an empty piece stands for no error.
      EXPECT_TRUE(line.empty() || missing) << className << ": " << line;
    }
  }
  // ItemData is made by its constructor and hangs on no object, so it has no path in kWidgets.
  // Without the third argument pester() leaves out the statics, and the assertion demands that at
  // least one call was refused.
  Run(R"lua(
    local item = Lib.ItemData(nil, false)
    assert(#pester("ItemData", item) > 0)
  )lua");
}

TEST_F(WidgetCalls, EveryMemberOfAWidgetThatIsGoneFails) {
  for (const auto& [className, path] : kWidgets) {
    // Each instance member has to fail for each of the 11 values, so a class with 3 of them must
    // give 33 failures; a single success makes the count fall short. Statics need no object and
    // are left out on both sides. What is destroyed is the component, not the object that carries
    // it, which later paths may lead through.
    Run(fmt::format(R"lua(
      local object = part("{1}", "{0}")
      Engine.Object.DestroyNow(object)
      local failures = pester("{0}", object)
      local count = 0
      for _, member in ipairs(members("{0}")) do count = count + (member.static and 0 or strangers.n) end
      assert(#failures == count, "{0}: " .. #failures .. " of " .. count)
      for _, failure in ipairs(failures) do
        assert(failure.message:find("." .. failure.member .. ": ", 1, true), failure.message)
      end
    )lua",
                    className, path));
  }
  // Work that the widgets had put off gets its chance to run after they are gone.
  RunFrames(3);
}

}  // namespace
}  // namespace brenix
