/*
 * Starts the content, gives Lua a prelude that collects notes in one global table, and then drives
 * the modules step by step. Each Play runs its source, lets frames pass until caching is over, and
 * empties the notes, so its answer holds what was noted since they were last taken. Start has to
 * come before Play, TakeNotes or a script from Module, because the prelude defines `notes`, `spy`
 * and `manager`.
 */
#include "tests/support/module_test.h"

#include "content/cache/object_cache.h"
#include "engine/base/strings.h"

namespace brenix {
namespace {

// `table.pack` keeps the count in `n`, so a nil argument is noted too: note("a", nil) adds
// "a:nil".
constexpr const char* kPrelude = R"(
  notes = {}
  function note(...)
    local words = table.pack(...)
    for i = 1, words.n do words[i] = tostring(words[i]) end
    notes[#notes + 1] = table.concat(words, ":")
  end
  function noting(name) return function(...) note(name, ...) end end
  function spy(environment, name)
    for hook in ([[DoInit DoEnable Disable OnDoHide OnDoUnhide OnExit DoExit DoOnExit forceClear ResourceIds OnOpen
                   OnClose Active Deactive BeoforeReturnBack PermanentAsset OnPermanent]]):gmatch("%a+") do
      environment[hook] = function() note(name .. "." .. hook) end
    end
  end
  manager = Lib.ModuleManager.instance
  manager.Parent = Lib.RootManager.instance:CreateCanvasRoot("UIRoot", "UILayer").transform
)";

}  // namespace

void ModuleTest::Start(const ContentFiles& files, const std::string& source) {
  StartContent(files, Base::Sample);
  Cache({"sound_hint", "MessageView", "MessageBtn", "ShadowView", "ConsiderView"});
  Run(kPrelude);
  // The answer is dropped, but the call still empties the notes, so a test's first Play does not
  // show the hooks of the start.
  Play(source);
}

ContentFiles ModuleTest::Module(const std::string& name, const std::vector<std::string>& views) {
  ContentFiles files{{"Lua/" + name + "Model.lua", fmt::format("spy(_ENV, '{}Model')", name)}};
  // fmt turns doubled braces into single ones: the views {"AView"} give `local views = {'AView'}`,
  // and no views give `{}`, where views[1] is nil and nothing is opened. AssetNames and OnEnter
  // note themselves, as they are not among the hooks that `spy` replaces.
  files["Lua/" + name + ".lua"] = fmt::format(R"(spy(_ENV, "{0}")
    local views = {{{1}}}
    function AssetNames() note("{0}.AssetNames") return views end
    function OnEnter(_, entered)
      note("{0}.OnEnter")
      if views[1] then self:OpenView(views[1], "{0}Model", false) end
      entered()
    end)",
                                              name, views.empty() ? "" : "'" + Join(views, "', '") + "'");
  for (const std::string& view : views) {
    files["Test/" + view + ".prefab"] = R"({"anchor": "fill"})";
    files["Lua/" + view + ".lua"] = fmt::format("spy(_ENV, '{}')", view);
  }
  return files;
}

std::string ModuleTest::Play(const std::string& source) {
  Run(source);
  Await([] { return !ObjectCache::instance().InCaching(); });
  RunFor(0.5);
  return TakeNotes();
}

std::string ModuleTest::TakeNotes() {
  std::string notes = Eval("table.concat(notes, ' ')").AsText();
  Run("notes = {}");
  return notes;
}

SceneObject& ModuleTest::Find(const std::string& path) {
  SceneObject* object = SceneObject::Find(path);
  if (!object) Fail("{} is not showing", path);
  return *object;
}

void ModuleTest::Tap(const std::string& path) {
  // The wait comes before Find, so the path is looked up, and the centre taken, as the scene
  // stands at the tap.
  RunFor(0.5);
  Pointer::Tap(Find(path));
}

}  // namespace brenix
