#include "launch/wiring.h"

#include "content/cache/object_cache.h"
#include "content/localisation/localization_helper.h"
#include "content/scripts/lua_helper.h"
#include "core/upcalls.h"
#include "engine/assets/asset_kind.h"

namespace brenix {
namespace {

void WireContent(Upcalls& upcalls) {
  upcalls.translate = [](const std::string& key) { return LocalizationHelper::instance().getStr(key); };
  upcalls.runScriptFile = [](const LuaTable& environment, const std::string& fileName, const std::string& chunkName) {
    bool ran = false;
    LuaHelper::instance().loadFile(environment, fileName, [&](bool hasRun, const auto&) { ran = hasRun; }, chunkName);
    return ran;
  };
  upcalls.readTextAsset = [](const std::string& assetName, Delegate<void(const std::optional<std::string>&)> onRead) {
    ObjectCache::instance().ReadOnce(assetName, [assetName, onRead] {
      const auto asset = ObjectCache::instance().SharedTextAsset(assetName);
      onRead(asset ? std::optional(asset->Text()) : std::nullopt);
    });
  };
}

}  // namespace

void WireUpcalls() { WireContent(Upcalls::Current()); }

}  // namespace brenix
