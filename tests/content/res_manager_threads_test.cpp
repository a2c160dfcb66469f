/*
 * Tests how ResManager finds, downloads, shares and drops asset bundles. The fixture packs a few
 * assets and defines Lua helpers; a test can then take a bundle out of the package with Withhold
 * and let BundleServer offer it over local HTTP from another thread. The Lua global loaded carries
 * a load's result back to C++, and added() counts the bundle records beyond those that start-up
 * left.
 */
#include <atomic>
#include <filesystem>
#include <thread>

#include <httplib.h>

#include "content/bundles/res_manager.h"
#include "content/bundles/resource_settings.h"
#include "content/cache/object_cache.h"
#include "engine/assets/bundle_file.h"
#include "engine/platform/files.h"
#include "tests/support/content_test.h"

namespace brenix {
namespace {

constexpr const char* kTexts = "sources/product/my texts";

// Serves a folder, after failing in the given ways.
class BundleServer {
 public:
  // With failures {200, 500}, request 0 gets an HTML page under status 200, request 1 a good
  // bundle under 500, and request 2 the plain answer: 200 with the file, or 404 if there is none.
  BundleServer(const std::string& folder, const std::vector<int>& failures) {
    server_.Get(".*", [this, folder, failures](const httplib::Request& request, httplib::Response& reply) {
      const size_t attempt = requests++;
      const auto file = ReadFile(folder + request.path);
      reply.status = attempt < failures.size() ? failures[attempt] : file ? 200 : 404;
      // An error status comes with a good bundle, so that only the status tells.
      reply.body = attempt < failures.size() && reply.status == 200 ? "<html>Sorry</html>" : file.value_or("");
    });
    server_.set_keep_alive_max_count(1);
    url = fmt::format("http://127.0.0.1:{}", server_.bind_to_any_port("127.0.0.1"));
    // The port is bound before the thread starts, so url is already valid. The constructor then
    // waits for the server to run, because stop() has no effect on one that is not yet running,
    // and the destructor would wait for the thread without end.
    thread_ = std::jthread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
  }
  ~BundleServer() { server_.stop(); }

  std::string url;
  std::atomic<int> requests = 0;

 private:
  httplib::Server server_;
  // Declared after server_ so that it is destroyed first: its destructor joins the listening
  // thread while the server still exists.
  std::jthread thread_;
};

class BundleLoading : public ContentTest {
 protected:
  void SetUp() override {
    StartContent({{"A/a.prefab", R"({"Image": {"sprite": "gem"}})"},
                  {"B/b.prefab", R"({"Image": {"sprite": "gem"}})"},
                  {"Icons/gem.svg", SvgPicture()},
                  {"My Texts/text.txt", "packaged"},
                  {"Lua/main.lua", "return 1"}});
    // loaded has three states: nil while the load is pending, false when it ended without a
    // bundle, otherwise the bundle.
    Run(R"(
      res = Client.Library.ResManager.instance
      function added() return res:bundleCount() - atStart end
      function load(name, group, permanent)
        loaded = nil
        res:StartRoutine(res:LoadBundle(name, group, permanent, function(bundle) loaded = bundle or false end))
      end
      atStart = res:bundleCount()
    )");
  }

  void AwaitLoaded() {
    Await([this] { return !Eval("loaded").IsNothing(); });
  }

  // Moves a bundle out of the package, to the folder that is returned.
  static std::string Withhold(const std::string& name) {
    // The copy keeps its relative name, so a server on the returned folder answers the same path.
    // It has to be made before the removal, which deletes its source.
    WriteFileAtomically(CacheFolder() + "/" + name, ReadFile(PackageFolder() + "/" + name).value());
    std::filesystem::remove(PackageFolder() + "/" + name);
    return CacheFolder();
  }
};

TEST_F(BundleLoading, TheMappingAnswersUntilARelaunchAndAgainAfterIt) {
  const char* mapped = R"(
    assert(res.Initialized and res:BundlePathByAssetName("GEM") == "sources/product/icons")
    assert(res:AssetPathByAssetName("gem") == "Sources/Product/Icons/gem.svg" and #res:loadLua("main.lua") > 0)
    assert(res:BundlePathByAssetName("Other") == "Other" and res:AssetPathByAssetName("Other") == "")
    assert(res:loadLua("other.lua") == "" and res:loadPb("main.lua") == "")
  )";
  Run(mapped);
  Run("res:Clear()  assert(not res.Initialized and res:bundleCount() == 0 and res:loadLua('main.lua') == '')");
  Await(ResManager::instance().Init());
  Await(ResManager::instance().InitLoadLua());
  Run(mapped);
}

TEST_F(BundleLoading, InitEndsUninitialisedWithoutTheGlobalConfiguration) {
  ResManager::instance().Clear();
  Withhold("sources/product/globalconfig");
  Await(ResManager::instance().Init());
  EXPECT_FALSE(ResManager::instance().Initialized());
  ExpectError("bundle下载地址有误,请检查");
  ExpectError("bundle name:[sources/product/globalconfig]");
  ExpectError("The global configuration");
}

TEST_F(BundleLoading, AnUpdatedBundleComesBeforeThePackagedOne) {
  WriteFileAtomically(ResourceSettings::GetBundlePath(kTexts), BundleFile::Write(kTexts, {{{"text.txt"}, "updated"}}));
  Run("load('Sources/Product/My Texts', 'group', false)");
  AwaitLoaded();
  Run("assert(res:LoadTextAsset('Some/text.txt', loaded).text == 'updated' and not res:LoadTextAsset('text', loaded))");
  ExpectError("LoadAsset路径错误");
}

// Three bundles are asked for but four records appear, since both prefabs use the sprite gem from
// the icons bundle. Releasing "many" with true drops only b: "one" still holds a, and "for ever"
// holds the texts. A release with false leaves a in place until it is cleared as idle. The icons
// go next, and the permanently loaded texts are the one record that remains.
TEST_F(BundleLoading, RoutinesThatAskAtOnceShareOneRecordWhichEachGroupHolds) {
  Run(R"(
    output, steps = {}, {}
    res:StartRoutine(res:LoadBundles({"sources/product/a", "sources/product/b", "sources/product/my texts"}, output,
                                     function(step) steps[#steps + 1] = step end, false, "many"))
    load("sources/product/a", "one", false)
  )");
  RunFor(0.3);
  Run(R"(
    assert(#output == 3 and output[1] == loaded and output[2].name == "sources/product/b" and added() == 4)
    assert(steps[1] == 0.25 and steps[#steps] == 1)
    load("sources/product/my texts", "for ever", true)
    assert(loaded == output[3], "a loaded bundle is given at once")

    res:UnloadBundleInModule("many", true)
    assert(added() == 3)
    res:UnloadBundleInModule("for ever", true)
    res:UnloadBundleInModule("one", false)
    res:ClearUselessBundles{"sources/product/a"}
    assert(added() == 3, "it has not been idle for long enough")
    res.CanClearSince = 0.1
    res:ClearUselessBundles{"sources/product/a", "unknown"}
    assert(added() == 2)
    res:clearUselessBundle()
    assert(added() == 1)
  )");
}

TEST_F(BundleLoading, ADownloadIsRepeatedUntilABundleComesAndOnlyThatIsKept) {
  BundleServer server(Withhold(kTexts), {200, 500});
  ResManager::instance().SetDownBundlePath(server.url);
  Run("assert(res.DownBundlePath:find('%d/$'))  load('sources/product/my texts', 'group', false)");
  Await([&] { return server.requests == 2; });
  EXPECT_FALSE(FileExists(ResourceSettings::GetBundlePath(kTexts)));
  AwaitLoaded();

  EXPECT_EQ(server.requests, 3);
  // This is the test's own clock: the two repeats are spaced out, and do not follow a failure at
  // once.
  EXPECT_GE(GetClock().Time(), 10);
  EXPECT_EQ(ReadFile(ResourceSettings::GetBundlePath(kTexts)), ReadFile(CacheFolder() + "/" + kTexts));
  Run("assert(loaded and added() == 1)");
}

TEST_F(BundleLoading, AMissingManifestIsDownloaded) {
  BundleServer server(Withhold("Android"), {});
  ResManager::instance().Clear();
  ResManager::instance().SetDownBundlePath(server.url);
  Await(ResManager::instance().Init());
  EXPECT_TRUE(ResManager::instance().Initialized());
  ExpectError("The bundle manifest");
}

// A 404 is final, unlike the replies in the test of repeated downloads, and the second "misspelt"
// does not ask again. A real bundle lies at "../outside", so that name fails because it is
// refused, not because nothing is there.
TEST_F(BundleLoading, AMisspeltNameHasOneDownloadAndANameThatLeadsOutsideNone) {
  BundleServer server(PackageFolder(), {});
  ResManager::instance().SetDownBundlePath(server.url);
  WriteFileAtomically(DataFolder() + "/outside", ReadFile(PackageFolder() + "/" + kTexts).value());
  for (const char* name : {"misspelt", "misspelt", "../outside"}) {
    Cache({name});
    ExpectError("加载AssetBundle失败：");
  }
  EXPECT_EQ(server.requests, 1);
  Run("assert(added() == 0)");
}

TEST_F(BundleLoading, ADownloadThatCannotBeKeptIsStillUsed) {
  BundleServer server(Withhold(kTexts), {});
  ResManager::instance().SetDownBundlePath(server.url);
  // A plain file where the folder belongs makes creating the folder fail, so the bundle can only
  // be used from memory.
  WriteFileAtomically(ResourceSettings::ResRoot(), "a file in the folder's place");
  Cache({"text"});
  EXPECT_TRUE(ObjectCache::instance().IsCached("text"));
  ExpectError("创建目标目录失败：");
}

}  // namespace
}  // namespace brenix
