/*
 * Reads scripts through a cache of decrypted text, falling back to the bundles, both for `require`
 * and for direct runs in a given environment. AfterAwake connects it to the interpreter. Each
 * frame then reaches OnUpdate, which ticks the interpreter about once a second and starts a full
 * collection when enough ticks, enough memory and an idle object cache coincide.
 */
#include "content/scripts/lua_helper.h"

#include "content/bundles/res_manager.h"
#include "content/cache/object_cache.h"
#include "core/content_key.h"
#include "engine/base/strings.h"
#include "script/lua_state.h"
#include "script/pb/modules.h"

namespace brenix {
namespace {

const RegisterComponent<LuaHelper> kRegistered;

constexpr double kSecondsBetweenTicks = 1;
constexpr int kKilobytesWorthCollecting = 25000;

// A failed decryption is logged and becomes empty text, which callers treat like a missing file.
std::string Decrypted(const std::string& fileName, std::string_view bytes) {
  auto plain = Shared<ContentKey>().Decode(bytes);
  if (!plain) Log::Error("{} does not decrypt with the content key", fileName);
  return std::move(plain).value_or("");
}

}  // namespace

void LuaHelper::AfterAwake() {
  LuaState& lua = LuaState::Current();
  pb::RegisterModules(lua.Raw());
  lua.SetLoader([](std::string& fileName) { return instance().CustomLoaderMethod(fileName); });
  ObjectCache::instance();
}

LuaTable LuaHelper::NewTable() const { return LuaState::Current().NewTable(); }

LuaTable LuaHelper::Global() const { return LuaState::Current().Globals(); }

void LuaHelper::loadFile(const LuaTable& scriptEnv, const std::string& fileName, const FileAction& onFinished,
                         const std::string& chunkName) {
  const std::string script = readFile(fileName);
  // An empty file cannot be told from a missing one, so it too is reported as not run.
  if (script.empty()) return onFinished(false, std::nullopt);
  onFinished(true, LuaState::Current().Run(script, chunkName, scriptEnv));
}

std::string LuaHelper::CustomLoaderMethod(std::string& fileName) {
  // "ui.main.view" becomes "ui/main/view.lua". The name is changed in place, so the loader's
  // caller sees the file's name as well.
  fileName = ReplaceAll(fileName, ".", "/") + ".lua";
  return readFile(fileName);
}

// A copy, since the script may empty the cache while it runs.
std::string LuaHelper::readFile(const std::string& fileName) {
  if (const auto cached = luaCache_.find(fileName); cached != luaCache_.end()) return cached->second;
  std::string script = Decrypted(fileName, ResManager::instance().loadLua(fileName));
  // Empty results are not kept, so a file that was missing is looked for again the next time.
  if (!script.empty()) luaCache_[fileName] = script;
  return script;
}

std::vector<std::string> LuaHelper::allPbNames() const { return ResManager::instance().pbNames(); }

std::string LuaHelper::loadPbFile(const std::string& fileName) const {
  return Decrypted(fileName, ResManager::instance().loadPb(fileName));
}

void LuaHelper::OnUpdate() {
  if (GetClock().Time() - lastTickTime_ <= kSecondsBetweenTicks) return;
  lastTickTime_ = GetClock().Time();
  LuaState& lua = LuaState::Current();
  lua.Tick();
  const ObjectCache& cache = ObjectCache::instance();
  // With GCCount at 30, the thirtieth tick is the first that may collect. The count keeps growing
  // while memory is low or the cache is busy, so the collection comes at the first tick that
  // passes all the checks.
  if (++ticksSinceCollection_ < GCCount || lua.MemoryKilobytes() <= kKilobytesWorthCollecting) return;
  if (cache.InCaching() || !cache.CanGCCollect) return;
  ticksSinceCollection_ = 0;
  lua.CollectGarbage();
}

}  // namespace brenix
