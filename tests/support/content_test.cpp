/*
 * Builds a package from a test's files and brings the game's content managers up on it. Packing
 * lays the files over an optional base and encrypts nothing by itself but hands the packer the
 * test key, which starting then sets for the reader. Loading is asynchronous, so each stage is
 * awaited by stepping frames before the next begins.
 */
#include "tests/support/content_test.h"

#include <filesystem>

#include "content/bundles/res_manager.h"
#include "content/cache/object_cache.h"
#include "content/scripts/lua_helper.h"
#include "content/tables/res_table_container.h"
#include "core/content_key.h"
#include "core/settings/config_util.h"
#include "engine/platform/files.h"
#include "tests/support/paths.h"
#include "tools/pack/packer.h"

namespace brenix {

std::string ContentTest::ContentFolder() { return CacheFolder() + "/content"; }

void ContentTest::Pack(const ContentFiles& files, Base base) {
  // Without this, files from an earlier packing in the same test would end up in the new package.
  std::filesystem::remove_all(ContentFolder());
  WriteContent(ContentFolder(), {{"config.json", "{}"}});
  if (base == Base::Sample) {
    using Copy = std::filesystem::copy_options;
    std::filesystem::copy(SourcePath("sample/content"), ContentFolder(), Copy::recursive | Copy::overwrite_existing);
    for (const char* game : {"Screens", "Tables", "Pb", "Lua/game", "Lua/hooks", "Lua/screens", "Lua/launcher.lua"}) {
      std::filesystem::remove_all(ContentFolder() + "/Sources/Product/" + game);
    }
    // The copy may have replaced the empty configuration with the sample's, so it is written
    // again. The test's files come last and win over both.
    WriteContent(ContentFolder(), {{"config.json", "{}"}});
  }
  WriteContent(ContentFolder(), files);
  BuildPackage(ContentFolder(), PackageFolder(), kTestContentKey);
}

void ContentTest::StartContent(const ContentFiles& files, Base base) {
  Pack(files, base);
  // The key has to be in place before anything opens the package.
  Shared<ContentKey>().Set(kTestContentKey);
  Await(ResManager::instance().Init());
  Await(ResManager::instance().InitLoadLua());
  LuaHelper::instance().Init();
  ConfigUtil::instance().init(nullptr);
  bool loaded = false;
  ResTableContainer::instance().initTables([&] { loaded = true; });
  Await([&] { return loaded; });
  // Their assets are released a frame later.
  RunFrame();
}

void ContentTest::Cache(const std::vector<std::string>& assetNames, const std::string& group) {
  bool cached = false;
  ObjectCache::instance().CacheAssets(false, group, nullptr, [&] { cached = true; }, assetNames);
  Await([&] { return cached; });
}

// The handle is kept so that the end of the routine can be polled between frames.
void ContentTest::Await(Routine routine) {
  const RoutineHandle run = ResManager::instance().StartRoutine(std::move(routine));
  Await([&] { return !run->IsRunning(); });
}

}  // namespace brenix
