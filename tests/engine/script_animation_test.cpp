// Skeletons and tweens as scripts drive them.
#include "tests/support/content_test.h"

namespace brenix {
namespace {

class AnimationFromScripts : public ContentTest {
 protected:
  void SetUp() override {
    // The arm moves 100 along x in one second, 25 for each quarter, and "hit" falls in the middle
    // at 50.
    StartContent({{"Models/knight.skeleton", R"({
      "bones": [{"name": "arm"}],
      "animations": [{"name": "reach", "events": [{"time": 0.5, "name": "hit"}],
        "bones": [{"name": "arm", "keys": [{"time": 0, "position": [0, 0]}, {"time": 1, "position": [100, 0]}]}]}]})"}});
    // Without local these names are global, which lets the later calls of Run use them.
    Run(R"(
      story = ""
      function tell(word) story = story .. word .. " " end
      function near(a, b) assert(math.abs(a - b) < 0.01, a) end
      object = Engine.SceneObject("object")
    )");
  }

  void After(int quartersOfASecond, const std::string& code) {
    while (quartersOfASecond-- > 0) RunFrame(0.25);
    Run(code);
  }
};

TEST_F(AnimationFromScripts, BothKindsOfSkeletonPlayReportAndCarryAFollower) {
  Cache({"knight"});
  for (const std::string kind : {"SkeletonGraphic", "WorldSkeleton"}) {
    SetGlobal("kind", kind);
    Run(R"(
      story = ""
      knight = Engine.SceneObject("knight"):AddComponent(kind)
      knight.skeleton = Lib.ObjectCache.instance:SharedObjectByType("knight", "SkeletonData")
      sword = Engine.SceneObject("sword"):AddComponent("BoneFollower")
      sword.skeleton, sword.boneName = knight.sceneObject, "arm"
      knight:AddEventListener(tell)
      assert(not pcall(knight.PlayAnimation, knight, "dance"))
      track = knight:PlayAnimation("reach", false, function() tell("done") end)
    )");
    After(2, "near(sword.transform.position.x, 50)  assert(story == 'hit ')  knight.freeze = true");
    // Four frozen quarters leave the bone at 50 and the track in its middle, so two more are
    // enough to finish it.
    After(4, "near(knight:FindBone('arm').worldX, 50)  knight.freeze = false  knight:RemoveEventListener(tell)");
    After(2, R"(
      assert(track.isFinished and story == "hit done ")
      knight:PlayAnimation("reach", true)
    )");
    // Six quarters take the loop past "hit" twice, but the listener is gone, and the loop was
    // given no action to report.
    After(6, "assert(story == 'hit done ' and knight:GetTrack(0).loop)");
  }
}

TEST_F(AnimationFromScripts, ASequenceRunsItsTweensWithEasesByNumberOrFunction) {
  Run(R"(
    local sequence = Engine.Sequence()
    sequence:Append(Engine.Tweens.MoveLocal(object.transform, {x = 100, y = 0}, 1):SetEase(Engine.Ease.Linear))
    sequence:AppendCallback(function() tell("moved") end)
    sequence:Append(Engine.Tweens.Number(0, 8, 1, function(value) number = value end)
      :SetEase(function(elapsed, duration) return (elapsed / duration) ^ 3 end))
    tween = sequence:OnComplete(function() tell("done") end)
  )");
  After(2, "near(object.transform.localPosition.x, 50)  assert(Engine.Tweens.IsTweening(object.transform))");
  // Half way through the second tween the ease gives 0.5 ^ 3 = 0.125, and 8 times that is 1. The
  // first tween took the sequence's first second.
  After(4, "near(number, 1)  assert(story == 'moved ')");
  After(2, "assert(story == 'moved done ' and tween.hasEnded)  tween:Restart()");
  // These two seconds would suffice for a whole second run, yet neither callback is heard again
  // after Restart.
  After(8, "assert(story == 'moved done ')");
}

TEST_F(AnimationFromScripts, ATweenEndsQuietlyWithItsTarget) {
  Run("tween = Engine.Tweens.Scale(object.transform, {x = 2, y = 2}, 1):OnComplete(function() tell('done') end)");
  // Destroying the target ends the tween after a quarter of its second, and the completion action
  // is not called.
  After(1, "Engine.Object.Destroy(object)");
  After(4, "assert(tween.hasEnded and story == '')");
}

}  // namespace
}  // namespace brenix
