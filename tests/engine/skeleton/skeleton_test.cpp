/*
 * Plays a small two-bone skeleton made from text and checks its bones, its events and, with a
 * window, its pixels. Load turns the text into data and supplies one-pixel sprites. In the
 * Skeletons fixture Play moves the clock and runs a frame, while events and completion actions go
 * into one list, so their order among each other is checked too. SkeletonPixels does without that
 * fixture and compares colours after Look.
 */
#include "engine/assets/asset_kind.h"
#include "engine/render/shader.h"
#include "engine/skeleton/bone_follower.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/skeleton/world_skeleton.h"
#include "tests/engine/render/pixel_test.h"

namespace brenix {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The arm sits 100 to the right of the body, so "swing" carries the hand round a circle: (0, 100)
// after half a second, (-100, 0) at the end. "reach" states its duration, as its single key at
// time 0 tells no length.
constexpr const char* kKnight = R"({
  "bones": [{"name": "body"}, {"name": "arm", "parent": "body", "position": [100, 0]}],
  "slots": [{"name": "body", "bone": "body", "sprite": "red", "size": [40, 40]},
            {"name": "hand", "bone": "arm", "sprite": "green", "size": [20, 20]}],
  "animations": [
    {"name": "swing",
     "bones": [{"name": "body", "keys": [{"time": 0, "rotation": 0}, {"time": 1, "rotation": 180}]}],
     "slots": [{"name": "hand", "keys": [{"time": 0, "sprite": "green"}, {"time": 0.5, "sprite": "red"}]}],
     "events": [{"time": 0, "name": "start"}, {"time": 0.5, "name": "hit"}, {"time": 1, "name": "end"}]},
    {"name": "reach", "duration": 1, "bones": [{"name": "arm", "keys": [{"time": 0, "position": [200, 0]}]}]}]
})";

std::shared_ptr<SkeletonData> Load(std::string file) {
  const auto findSprite = [](const std::string& name, ObjectFilter) {
    return std::make_shared<Sprite>(TextureOf(1, {name == "red" ? kRed : kGreen}));
  };
  // Decoding comes in two steps: the bytes give a function, and that one makes the assets with the
  // help of findSprite. The skeleton is the last of them.
  const AssetList assets = DecodeAsset({.bytes = std::move(file), .extension = ".skeleton"})(findSprite);
  return std::dynamic_pointer_cast<SkeletonData>(assets.back());
}

TEST(SkeletonFiles, SayWhatIsWrongWithThem) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"bones": [{"name": "a", "parent": "a"}]})", "the bone \"a\" is used before"},
      {R"({"bones": [{"name": "a"}, {"name": "a"}]})", "two bones named \"a\""},
      {R"({"slots": [{"name": "s", "bone": "b"}]})", "the bone \"b\""},
      {R"({"animations": [{"name": "x", "slots": [{"name": "s"}]}]})", "the slot \"s\""},
      {R"({"animations": [{"name": "x", "events": [{"time": 2}, {"time": 1}]}]})", "out of order"},
      {R"({"bones": [{"nmae": "a"}]})", "nmae"},
  };
  for (const auto& [file, message] : cases) {
    EXPECT_THAT([&] { Load(file); }, testing::ThrowsMessage<std::exception>(HasSubstr(message)));
  }
}

class Skeletons : public CanvasTest {
 protected:
  Skeletons() {
    knight.SetData(Load(kKnight));
    knight.State().onEvent.AddListener([this](const std::string& name) { heard.push_back(name); });
  }

  void Play(float seconds) {
    GetClock().Advance(seconds);
    Application::Current().RunFrame();
  }

  Delegate<void()> Note(std::string text) {
    return [this, text] { heard.push_back(text); };
  }

  Vec2 Hand() {
    const auto bone = knight.GetSkeleton().FindBone("arm");
    // Rounding removes the small errors of sines and cosines, so that positions compare exactly.
    return glm::round(Vec2(bone->WorldX(), bone->WorldY()));
  }

  SkeletonGraphic& knight = Add<SkeletonGraphic>(canvas);
  std::vector<std::string> heard;
};

TEST_F(Skeletons, PlayOnceRaiseEachEventAndHoldTheLastPose) {
  knight.PlayAnimation("swing", false, Note("done"));
  Play(0.25f);
  Play(0.25f);
  EXPECT_EQ(Hand(), Vec2(0, 100));
  for (int i = 0; i < 6; ++i) Play(0.25f);
  EXPECT_EQ(Hand(), Vec2(-100, 0));
  EXPECT_THAT(heard, ElementsAre("start", "hit", "end", "done"));
}

TEST_F(Skeletons, LoopWithoutFinishingAndStandStillWhileFrozen) {
  knight.PlayAnimation("swing", true, Note("done"));
  for (int i = 0; i < 6; ++i) Play(0.25f);
  knight.freeze = true;
  Play(0.25f);
  EXPECT_EQ(Hand(), Vec2(0, 100));
  // One and a half rounds: three events, then two of the next round. A loop does not complete, so
  // "done" is missing.
  EXPECT_THAT(heard, ElementsAre("start", "hit", "end", "start", "hit"));
}

TEST_F(Skeletons, StartFromTheSetupPoseAndRunEveryWaitingActionWhenTheLatestCompletes) {
  knight.PlayAnimation("swing", false, Note("first"));
  Play(0.25f);
  knight.PlayAnimation("reach", false, Note("second"));
  // This holds at once, before a frame. The body had turned by 45 degrees, and without the return
  // to the setup pose the hand would be at (141, 141).
  EXPECT_EQ(Hand(), Vec2(200, 0));
  EXPECT_THROW(knight.PlayAnimation("dance", false), std::exception);
  for (int i = 0; i < 8; ++i) Play(0.25f);
  EXPECT_THAT(heard, ElementsAre("start", "first", "second"));
}

TEST_F(Skeletons, LetAnActionPlayTheSameAnimationAgainOrDestroyThem) {
  const Handle alive(knight);
  knight.PlayAnimation("reach", false,
                       [this] { knight.PlayAnimation("reach", false, [this] { knight.Owner().DestroyNow(); }); });
  // Each run of "reach" takes four quarters and the second starts in the frame that ends the
  // first, so the eighth frame destroys the owner.
  for (int i = 0; i < 7; ++i) Play(0.25f);
  EXPECT_TRUE(alive);
  Play(0.25f);
  EXPECT_FALSE(alive);
}

TEST_F(Skeletons, CombineTracksAndCarryAFollower) {
  knight.GetLayoutRect().SetAnchoredPosition({10, 0});
  BoneFollower& follower = Add<BoneFollower>(knight);
  follower.boneName = "arm";
  knight.PlayAnimation("swing", false);
  knight.SetAnimation(1, "reach", true);
  Play(0.25f);
  Play(0.25f);
  // Track 0 turns the body by 90 degrees and track 1 puts the arm at 200, giving (0, 200); the
  // graphic's own offset adds 10.
  EXPECT_EQ(glm::round(follower.GetTransform().Position()), Vec3(10, 200, 0));
  EXPECT_NEAR(follower.GetTransform().EulerAngles().z, 90, 0.01);
}

using SkeletonPixels = PixelTest;

TEST_F(SkeletonPixels, ShowEachSlotsTextureThroughAMaterialOfTheirOwn) {
  SkeletonGraphic& upper = Add<SkeletonGraphic>(canvas, {0, 100});
  SkeletonGraphic& lower = Add<SkeletonGraphic>(canvas, {0, -100});
  upper.SetData(Load(kKnight));
  lower.SetData(upper.Data());
  upper.SetAlpha(0.5f);
  // The data is shared but not the material: the fill shader turns the lower hand white while the
  // upper one stays green.
  lower.MaterialForRendering()->SetShader(Shader::Find(kSkeletonFillShader));
  Look();
  EXPECT_THAT(At(0, 100), LooksLike(kRed * 0.5f));
  EXPECT_THAT(At(100, 100), LooksLike(kGreen * 0.5f));
  EXPECT_THAT(At(100, -100), LooksLike(Color::White()));
}

TEST_F(SkeletonPixels, SortAmongCanvasesInWorldSpace) {
  AddBox(canvas, kBlue);
  WorldSkeleton& knight = SceneObject::Create("knight").AddComponent<WorldSkeleton>();
  knight.SetData(Load(kKnight));
  Look();
  EXPECT_EQ(At(0, 0), kBlue);
  // The box ends 50 from the middle, so it hides the body there but not the hand at 100.
  EXPECT_EQ(At(100, 0), kGreen);
  knight.SetSortingLayer(SortingLayer::HintLayer);
  Look();
  EXPECT_EQ(At(0, 0), kRed);
}

}  // namespace
}  // namespace brenix
