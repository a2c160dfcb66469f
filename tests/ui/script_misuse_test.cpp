#include "bindings/bindings.h"
#include "tests/support/module_test.h"

namespace brenix {
namespace {

using ScriptMisuse = ModuleTest;

// The operations of a module in play, of its view and view-model, which a bare object cannot stand for, and every
// writable field of the module, view, overlay and content classes, given values that are missing, of the wrong kind or
// destroyed. Each either works or raises an error that names it; none may crash. A destroyed view or flow light
// refuses every member, by name.
TEST_F(ScriptMisuse, NoValueBreaksAModuleInPlayOrAFieldOfTheUiOrContent) {
  Start(Module("Main", {"MainView"}) + ContentFiles{{"Tables/Items.csv", "id,name\n1,one\n"}},
        "manager:ResetMainModule('Main')");
  SetGlobal("description", DescribeBindings());
  Run(R"lua(
    local dead = Engine.SceneObject("dead")
    Engine.Object.DestroyNow(dead)
    module = manager.CurrentModule
    view = module:CheckView("MainView")
    local live = {ModuleBase = module, ViewBase = view, ViewModelBase = view.BindingContext,
                  BindableProperty = Lib.BindableProperty("int"), TableRec = Lib.ResTableContainer.instance:GetTable("Items")}
    live.IResTable = live.TableRec
    local effects = Engine.SceneObject("effects")
    effects:AddComponent("Image")
    live.SetFlowTexMaterial = effects:AddComponent("SetFlowTexMaterial")
    live.HueEditor = effects:AddComponent("HueEditor")
    live.ViewTweens = Lib.ViewTweens()
    -- On these, every member is an error that names it.
    local doomed = Engine.SceneObject("doomed")
    local gone = {ViewBase = doomed:AddComponent("ViewBase"), SetFlowTexMaterial = doomed:AddComponent("SetFlowTexMaterial")}
    Engine.Object.DestroyNow(doomed)
    local function refused(class, member, call)
      local sound, message = pcall(call)
      if sound or not tostring(message):find(member, 1, true) then
        unnamed[#unnamed + 1] = "destroyed " .. class .. " " .. member .. ": " .. tostring(message)
      end
      tried = tried + 1
    end
    local ours = {}
    for name in ([[ModuleManager ModuleBase ViewBase ViewModelBase BindableProperty ViewTweens RootManager ComUIBGMgr
                   MessageManager MessageView MessageBtn HintUILayer HintBox Marquee MoneyBanner ShadowManager ShadowView
                   ConsiderView ResourceManager ResourceTopView IconData SkeletonHelper Localize SetFlowTexMaterial
                   HueEditor ObjectCache ResManager ResTableContainer IResTable TableRec LuaHelper LuaBehaviour
                   LuaComponent ProtoManager LocalizationHelper LanHintItem AudioManager]]):gmatch("%a+") do
      ours[name] = true
    end
    local skipped = {Clear = true, ResetMainModule = true, Exit = true}
    local kinds = {{}, {nil, nil, nil, nil}, {7, 7, 7, 7}, {"x", "x", "x", "x"}, {{}, {}, {}, {}}, {dead, dead, dead}}
    unnamed, tried = {}, 0
    local class, instance, name
    for line in description:gmatch("[^\n]+") do
      local path = line:match("^Client%.Library%.([%w_]+)")
      if path or line:match("^%S") then
        name = path
        class = ours[path] and Lib[path]
        local ok, single = pcall(function() return class and class.instance end)
        instance = live[path] or (ok and single) or nil
      end
      local field, static = line:match("^  %.([%w_]+)(.*)$")
      if gone[name] and field and not static:find("static") then
        refused(name, field, function() return gone[name][field] end)
      end
      if class and field and not static:find("read-only") and not static:find("static") and instance then
        for _, value in ipairs{7, -1, 99, 2.5, "x", {}, dead, false} do
          local sound, message = pcall(function() instance[field] = value end)
          if not sound and not tostring(message):find(field, 1, true) then
            unnamed[#unnamed + 1] = name .. "." .. field .. " = " .. tostring(value) .. ": " .. tostring(message)
          end
          tried = tried + 1
        end
      end
      local form, operation = line:match("^  ([:.])([%w_]+)%(%)")
      if gone[name] and form == ":" then
        refused(name, operation, function() return gone[name][operation](gone[name]) end)
      end
      if live[name] and operation and not skipped[operation] then
        for _, arguments in ipairs(kinds) do
          local sound, message = pcall(function()
            if form == ":" then return instance[operation](instance, table.unpack(arguments, 1, 4)) end
            return class[operation](table.unpack(arguments, 1, 4))
          end)
          if not sound and not tostring(message):find(operation, 1, true) then
            unnamed[#unnamed + 1] = name .. form .. operation .. ": " .. tostring(message)
          end
          tried = tried + 1
        end
      end
    end)lua");
  // Kinds that no enumeration has, on a view that opens and closes with them.
  Run(R"(for _, kind in ipairs{-1, 99} do
                     view.Anim, view.Shadow, module.moduleState, view.viewState = kind, kind, kind, kind
                     module:ShowView("MainView", true) module:HideView("MainView", true) view:OnOpen(true)
                   end)");
  RunFor(2);
  EXPECT_GT(Eval("tried").AsInteger(), 500);
  // What they started runs its course.
  RunFor(3);
  EXPECT_EQ(Eval("table.concat(unnamed, '\\n')").AsText(), "");
  // What the calls logged on the way does not matter here.
  TakeErrors();
  TakeWarnings();
}

}  // namespace
}  // namespace brenix
