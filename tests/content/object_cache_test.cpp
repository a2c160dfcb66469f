/*
 * Tests how the cache loads assets for named groups, hands them to scripts, pools clones and lets
 * go of what no group holds. Loading takes frames, so a test waits through Cache() or Await()
 * before it looks. What stays in memory is judged by IsCached() and by the number of loaded
 * bundles, where each folder of the content makes a bundle of its own.
 */
#include "content/cache/object_cache.h"

#include <gmock/gmock.h>

#include "content/bundles/res_manager.h"
#include "core/messages/sys_delegate.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "tests/support/content_test.h"

namespace brenix {
namespace {

using testing::ElementsAre;
using testing::FloatEq;

class AssetCache : public ContentTest {
 protected:
  void SetUp() override {
    StartContent({{"UI/Box.prefab", R"({"Image": {"sprite": "gem"}})"},
                  {"UI/Blink.prefab", R"({"Animation": {"clip": {"loop": true}}})"},
                  {"Icons/gem.svg", SvgPicture()},
                  {"Icons/coin.svg", SvgPicture()},
                  {"Atlas/Faces/smile.svg", SvgPicture()},
                  {"Atlas/Faces/frown.svg", SvgPicture()},
                  {"Textures/sky.svg", SvgPicture()},
                  {"Texts/a.txt", "first"},
                  {"Texts/b.txt", "second"}});
    Run("cache = Client.Library.ObjectCache.instance");
    bundlesAtStart_ = ResManager::instance().bundleCount();
  }

  static ObjectCache& Cached() { return ObjectCache::instance(); }
  // Counted from the end of the set-up, since starting the content may itself leave bundles
  // loaded.
  int BundlesLoaded() const { return ResManager::instance().bundleCount() - bundlesAtStart_; }
  static int Pooled() { return SceneObject::Find("WarmUpRoot")->GetTransform().ChildCount(); }

  int bundlesAtStart_ = 0;
};

TEST_F(AssetCache, JobsTakeTurnsBehindTheBlockerAndSurviveAFailingCompletion) {
  std::string story;
  SysDelegate::Current().showLoadCollider = [&] { story += "("; };
  SysDelegate::Current().hideLoadCollider = [&] { story += ")"; };
  std::vector<float> progress;
  const auto failing = [&] {
    story += Cached().InCaching() ? "1" : "?";
    Fail("a broken completion");
  };
  Cached().CacheAssets(false, "one", [&](float step) { progress.push_back(step); }, failing, {"a", "", "sky", "a"});
  // A name that cannot be found is logged as an error, and the job still completes.
  Cached().CacheAssets(false, "two", nullptr, [&] { story += "2"; }, {"a", "misspelt"});
  // "(1)(2)" has 6 characters, so the wait ends once the second job's blocker is hidden.
  Await([&] { return story.size() == 6; });
  // What this job wants is cached already, so it completes within the call and shows no blocker.
  Cached().CacheAssets(false, "three", nullptr, [&] { story += "3"; }, {"a"});

  // The parentheses are the blocker shown and hidden; the one that closes after 1 comes although
  // that completion failed.
  EXPECT_EQ(story, "(1)(2)3");
  EXPECT_THAT(progress, ElementsAre(FloatEq(0.1), FloatEq(0.4), FloatEq(0.7), FloatEq(0.85), 1, 1));
  ExpectError("a broken completion");
  ExpectError("加载AssetBundle失败：");
}

TEST_F(AssetCache, ScriptsReadAssetsByNameAndKind) {
  Cache({"gem", "smile", "sky", "a", "Blink"});
  // The picture files are alike, so it is the folder that makes gem a sprite and sky a texture.
  // frown was not asked for and comes along with smile, whereas coin, in the same folder as gem,
  // stays out.
  Run(R"(
    assert(cache:SharedSprite("gem").name == "gem" and cache:SharedTexture2D("gem") == nil)
    assert(cache:SharedSprite("sky") == nil and cache:SharedObjectByType("sky") == cache:SharedTexture2D("sky"))
    assert(cache:SharedTextAsset("a").text == "first")
    assert(cache:SharedAnimationClip("Blink") and not cache:SharedAnimationClip("a"))
    assert(cache:SharedSprite("frown"), "an atlas is loaded whole")
    assert(cache:SharedSprite("coin") == nil and cache:SharedSprite(nil) == nil)
  )");
  ExpectLine("Object coin is not found.");
  ExpectLine("null name Asset");
}

TEST_F(AssetCache, ReleasingAGroupSparesWhatOthersHoldWithAllThatItNeeds) {
  Cache({"Box", "a"}, "first");
  Cache({"Box"}, "second");
  // The release is asked for while sky is loading, so it is put off until that job ends, and sky
  // itself survives it.
  Run("cache:CacheAssets(true, 'first', nil, nil, {'sky'})  cache:ClearGroup('first', true)");
  EXPECT_TRUE(Cached().IsCached("a")) << "a release waits for the running job";
  Await([] { return !Cached().IsCached("a"); });

  EXPECT_TRUE(Cached().IsCached("sky"));
  EXPECT_NE(Cached().CreateObject("Box", true)->GetComponent<Image>()->GetSprite(), nullptr);
  // The bundles of Box, of the gem that it needs, and of sky. Once the second group lets go of
  // Box, just that of sky is left.
  EXPECT_EQ(BundlesLoaded(), 3);
  Cached().ClearGroup("second", true);
  EXPECT_EQ(BundlesLoaded(), 1);
}

TEST_F(AssetCache, AnAssetWhoseBundleWasUnloadedIsLoadedAgain) {
  Cache({"a", "b"}, "group");
  // With false the assets stay cached though no group holds them; ForceClearUseless() then drops
  // them and their shared bundle.
  Run("cache:ClearGroup('group', false)");
  EXPECT_TRUE(Cached().IsCached("b"));
  Run("cache:ForceClearUseless()");
  EXPECT_EQ(BundlesLoaded(), 0);
  Cache({"b"});
  Run("assert(cache:SharedTextAsset('b').text == 'second')");
}

TEST_F(AssetCache, ClonesAreReusedAndPooledOnce) {
  Cache({"Box", "a"}, "group");
  // The component passed along with the box is removed from it, and the second Recycle() adds
  // nothing to the pool. A clone that is taken out again has its scale back at 1. Warming up fills
  // the pool to a number instead of adding to it: with one clone pooled, 3 makes 3 and 2 changes
  // nothing. The stranger is no clone of the cache, so it is destroyed.
  Run(R"(
    local parent = Engine.SceneObject("parent").transform
    local box = cache:CreateObject("Box", true, parent)
    box.transform.localScale = {x = 2, y = 2, z = 2}
    cache:Recycle(box, box:GetComponent("Image"))
    cache:Recycle(box)
    assert(not box.activeSelf and box.transform.parent.name == "WarmUpRoot" and not box:GetComponent("Image"))

    assert(cache:CreateObject("Box", true, parent) == box)
    assert(box.activeSelf and box.transform.parent == parent and box.transform.localScale.x == 1)
    local other = cache:CreateObject("Box", false)
    assert(other ~= box and other.name == "Box" and not other.activeSelf)

    cache:Recycle(other)
    cache:WarmupGameObject("Box", 3)
    cache:WarmupGameObject("Box", 2)
    stranger = Engine.SceneObject("stranger")
    cache:Recycle(stranger)
    assert(cache:CreateObject("a", true) == nil and cache:CreateObject("Nothing", true) == nil)
  )");
  ExpectError("没有找到资源Nothing");
  RunFrame();
  Run("assert(not Engine.Object.IsAlive(stranger))  cache:Recycle(stranger)");
  EXPECT_EQ(Pooled(), 3);

  // Destroys the pool's last clone behind the cache's back; the next CreateObject() comes upon it
  // and answers null.
  SceneObject::Find("WarmUpRoot")->GetTransform().GetChild(2).Owner().DestroyNow();
  EXPECT_EQ(Cached().CreateObject("Box", true), nullptr);
  Cached().ClearGroup("group", false);
  RunFrame();
  EXPECT_EQ(Pooled(), 0);
}

TEST_F(AssetCache, AClonesTransformIsRecycledAsTheCloneWouldBe) {
  Cache({"Box"}, "group");
  Run(R"(
    box = cache:CreateObject("Box", true)
    cache:Recycle(box.transform)
    assert(not box.activeSelf and box.transform.parent.name == "WarmUpRoot")
  )");
  // A destruction that Recycle() had put off would come to light in this frame.
  RunFrame();
  Run("assert(cache:CreateObject('Box', true) == box and box.activeSelf)");
}

TEST_F(AssetCache, ThePoolRootAndWhatHoldsItAreRefusedAndThePoolStaysVisible) {
  Cache({"Box"}, "group");
  // The image is passed to Recycle() as the component to remove, so finding it alive afterwards
  // shows that the refusal came before any change.
  Run(R"(
    cache:WarmupGameObject("Box", 2)
    root = Engine.SceneObject.Find("WarmUpRoot")
    holder = Engine.SceneObject("holder")
    image = holder:AddComponent("Image")
  )");
  // The root itself, its transform, then an object that the root has been moved under.
  for (const auto& [setUp, recycled, name] :
       {std::tuple{"", "root", "WarmUpRoot"}, std::tuple{"", "root.transform", "WarmUpRoot"},
        std::tuple{"root.transform:SetParent(holder.transform)", "holder", "holder"}}) {
    Run(setUp);
    const std::string error = ErrorOf(fmt::format("cache:Recycle({}, image)", recycled));
    EXPECT_TRUE(Contains(error, fmt::format("ObjectCache.Recycle: \"{}\" is the pool root or holds it", name)));
    // A box created without a parent stays under the pool root, so it is visible only while the
    // root is active.
    Run(R"(
      assert(root.activeInHierarchy and holder.activeSelf and Engine.Object.IsAlive(image))
      local box = cache:CreateObject("Box", true)
      assert(box.activeInHierarchy and box.transform.parent == root.transform)
      cache:Recycle(box)
    )");
  }
}

TEST_F(AssetCache, ThePeriodicPassReleasesOneOldAssetAtATimeAndOnlyWhenAllowed) {
  const auto left = [] { return Cached().IsCached("a") + Cached().IsCached("sky"); };
  // The jump of the clock ages the assets, and the run that follows gives the periodic pass time
  // to come round.
  const auto pass = [&](double seconds = 5.5) {
    GetClock().Advance(seconds);
    RunFor(5.5);
  };
  Cache({"a", "sky"}, "group");
  Cache({"gem"}, "kept");
  // Three assets are cached, fewer than the count of 4, so nothing may go yet. gem is held by its
  // own group and must outlive the passes below.
  Run("cache:ClearGroup('group', false)  cache.clearAssetCount = 4  cache.clearBundleCount = 0");
  pass(200);
  EXPECT_EQ(left(), 2) << "too few are cached";
  Run("cache.clearAssetCount = 1  cache.CanGCCollect = false");
  pass(200);
  EXPECT_EQ(left(), 2) << "a transition is showing";
  Run("cache.CanGCCollect = true");
  pass();
  pass();
  EXPECT_EQ(left(), 1) << "the next is not due";
  EXPECT_EQ(BundlesLoaded(), 2);
  // The asset that is left and gem make two, which is over this maximum, so the unheld one goes
  // without another long wait.
  Run("cache.clearAssetMaxCount = 1");
  pass();
  pass();
  EXPECT_EQ(left(), 0);
  EXPECT_TRUE(Cached().IsCached("gem"));
}

TEST_F(AssetCache, ARelaunchCallsOffTheJobsThatWaitButNotTheOneThatRuns) {
  std::string story;
  Cached().CacheAssets(false, "running", nullptr, [&] { story += "running"; }, {"a"});
  Cached().CacheAssets(false, "waiting", nullptr, [&] { story += " waiting"; }, {"b"});
  // The running job still reports its completion, the waiting one is dropped, and a job added
  // afterwards is taken as usual.
  Cached().Clear();
  ResManager::instance().Clear();
  Cached().CacheAssets(false, "later", nullptr, [&] { story += " later"; }, {"a"});
  Await([&] { return !Cached().InCaching(); });
  // Gives the dropped job time to show itself, were it still queued.
  RunFor(1);
  EXPECT_EQ(story, "running later");
  EXPECT_FALSE(Cached().IsCached("b"));
}

TEST_F(AssetCache, ForceGcSweepsAtMostOnceASecond) {
  // Clear() ends the cache's hold, but the asset lives on until a sweep. The weak pointer tells
  // when it goes without keeping it alive.
  const auto orphan = [&] {
    Cache({"a"}, "group");
    const std::weak_ptr asset = Cached().SharedObject("a");
    Cached().Clear();
    return asset;
  };
  // Puts any earlier sweep more than a second back, so that the first ForceGC() is not held off.
  RunFor(1.5);
  const auto first = orphan();
  Cached().ForceGC();
  EXPECT_TRUE(first.expired());
  const auto second = orphan();
  Cached().ForceGC();
  EXPECT_FALSE(second.expired());
}

}  // namespace
}  // namespace brenix
