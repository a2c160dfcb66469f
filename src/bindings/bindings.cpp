/*
 * Builds the global tables through which scripts reach the program: Engine, and Library inside
 * Client. InstallBindings creates them in the current interpreter, which must therefore exist, and
 * hands them to one function for each area, which adds its own entries.
 */
#include "bindings/bindings.h"

#include "bindings/areas.h"
#include "script/lua_state.h"

namespace brenix {
namespace {

// Returns the same table that it has just stored in the parent, so entries added later show up for
// scripts, and calls can nest.
LuaTable AddTable(const LuaTable& parent, std::string_view name) {
  LuaTable table = LuaState::Current().NewTable();
  parent.Set(name, table);
  return table;
}

}  // namespace

void InstallBindings() {
  const LuaTable globals = LuaState::Current().Globals();
  const LuaTable engine = AddTable(globals, "Engine");
  // The inner call makes Client, and the outer one puts Library into it.
  const LuaTable library = AddTable(AddTable(globals, "Client"), "Library");

  // engine/
  BindObjects(engine);
  BindScene(engine);
  BindAssets(engine);
  BindDrawing(engine);
  BindGraphics(engine);
  BindLayout(engine);
  BindControls(engine);
  BindTweens(engine);
  BindSkeletons(engine);
  BindPlatform(engine);
  BindWeb(engine);

  // script/
  BindValueTypes(library);

  // core/
  BindEngineHelper(engine, library);
  BindSnapshots(library);
  BindTweenUtils(library);
  BindMessages(library);
  BindAppData(library);
  BindFiles(library);
  BindTime(library);
  BindUtils(library);

  // content/
  BindAssetCache(library);
  BindTables(library);
  BindLocalisation(library);
  BindAudio(library);
  BindScriptHost(library);

  // net/
  BindHttp(library);
  BindChat(library);
  BindSdk(library);

  // widgets/
  BindWidgetControls(library);
  BindLists(library);
  BindScrolling(library);
  BindRichText(library);

  // ui/
  BindModules(library);
  BindViews(library);
  BindOverlays(library);
  BindCachedGraphics(library);

  // features/
  BindGuide(library);
  BindBattle(library);

  // launch/
  BindLaunch(library);
}

}  // namespace brenix
