// The areas of what scripts can reach, one source file each. `engine` is the table Engine and `library` the table
// Client.Library. Their order does not matter.
#pragma once

#include "script/binder.h"

namespace brenix {

// engine/
void BindObjects(const LuaTable& engine);
void BindScene(const LuaTable& engine);
void BindAssets(const LuaTable& engine);
void BindDrawing(const LuaTable& engine);
void BindGraphics(const LuaTable& engine);
void BindLayout(const LuaTable& engine);
void BindControls(const LuaTable& engine);
void BindTweens(const LuaTable& engine);
void BindSkeletons(const LuaTable& engine);
void BindPlatform(const LuaTable& engine);
void BindWeb(const LuaTable& engine);

// script/
void BindValueTypes(const LuaTable& library);

// core/
void BindEngineHelper(const LuaTable& engine, const LuaTable& library);
void BindSnapshots(const LuaTable& library);
void BindTweenUtils(const LuaTable& library);
void BindMessages(const LuaTable& library);
void BindAppData(const LuaTable& library);
void BindFiles(const LuaTable& library);
void BindTime(const LuaTable& library);
void BindUtils(const LuaTable& library);

// content/
void BindAssetCache(const LuaTable& library);
void BindTables(const LuaTable& library);
void BindLocalisation(const LuaTable& library);
void BindAudio(const LuaTable& library);
void BindScriptHost(const LuaTable& library);

// net/
void BindHttp(const LuaTable& library);
void BindChat(const LuaTable& library);
void BindSdk(const LuaTable& library);

// widgets/
void BindWidgetControls(const LuaTable& library);
void BindLists(const LuaTable& library);
void BindScrolling(const LuaTable& library);
void BindRichText(const LuaTable& library);

// ui/
void BindModules(const LuaTable& library);
void BindViews(const LuaTable& library);
void BindOverlays(const LuaTable& library);
void BindCachedGraphics(const LuaTable& library);

// features/
void BindGuide(const LuaTable& library);
void BindBattle(const LuaTable& library);

// launch/
void BindLaunch(const LuaTable& library);

}  // namespace brenix
