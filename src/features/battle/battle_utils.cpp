/*
 * Plays battle effects on the rects and skeletons that a caller hands in: ray chains, straight and
 * arched flights, a white tint, a shake, and the animations that begin and end a state. The
 * flights read their timing from table constants and then run over later frames, so they return
 * before the effect is over and report through a callback. Objects may be destroyed in the
 * meantime, which is why the callbacks that touch one hold it through a handle or are tied to its
 * life. A component that places its object on a bone is registered here too.
 */
#include "features/battle/battle_utils.h"

#include "content/cache/object_cache.h"
#include "core/time/time_manager.h"
#include "core/toolbox/tween_utils.h"
#include "engine/base/direction.h"
#include "engine/base/strings.h"
#include "engine/scene/fields.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/tween/tweens.h"
#include "ui/engine_helper_ui.h"
#include "ui/graphics/skeleton_helper.h"

namespace brenix {
namespace {

const RegisterComponent<BoneFollowerSimple> kRegistered;

constexpr Vec3 kLeft{-1, 0, 0};
constexpr float kRayLinkLength = 75;
// Far more than fill a screen.
constexpr float kMostRayLinks = 1000;
// A share of the flight's length. Both control points stand this far off the straight line, and a
// cubic curve reaches three quarters of that: a flight of 400 units has them at 120 and peaks at
// 90.
constexpr float kArcHeight = 0.3f;
constexpr const char* kFillMaterial = "SkeletonFill";
constexpr float kShakeSeconds = 0.1f;
constexpr Tweens::Shake kShake{.strength = {10, 0}, .vibrato = 1, .randomness = 90};

float Constant(const std::string& key) {
  // Infinity and NaN are refused along with what does not parse, before they can reach a duration
  // or a position.
  const std::optional<double> number = ParseDouble(EngineHelper::GetConstToStr(key).value_or(""));
  if (!number || !std::isfinite(*number)) Fail("the table \"GameBaseInfo\" has no number for \"{}\"", key);
  return static_cast<float>(*number);
}

// The figures of one camp are mirrored, by an ancestor's negative scale.
float Facing(const Transform& transform, int generations) {
  // With 0 generations this is the transform itself, with 1 its parent. A chain that ends too
  // early counts as not mirrored.
  const Transform* ancestor = &transform;
  while (ancestor && generations-- > 0) ancestor = ancestor->Parent();
  return ancestor ? ancestor->LocalScale().x : 1;
}

// A skeleton whose data is absent counts as having no animation.
bool HasAnimation(const SkeletonGraphic& skeleton, std::string_view name) {
  return skeleton.Data() && skeleton.Data()->FindAnimation(name);
}

}  // namespace

namespace BattleUtils {

void SetSkeletonRay(const std::string& name, LayoutRect& rect, const LayoutRect& targetRect) {
  const Vec3 line = targetRect.Position() - rect.Position();
  const Quat rotation = RotationBetween(kLeft * Facing(rect, 1), line);
  // A line of 200 units gives 200 / 75 = 2.67, so two links, set 0 and 75 units along it. Below 75
  // units there are none, so the normalize in the loop never meets a line of no length.
  const int links = RoundToInt(std::min(std::floor(glm::length(line) / kRayLinkLength), kMostRayLinks));
  for (int i = 0; i < links; ++i) {
    SceneObject* link = ObjectCache::instance().CreateObject(name, true, &rect);
    if (!link) continue;
    if (const Handle skeleton = link->GetComponentInChildren<SkeletonGraphic>(true)) {
      SkeletonHelper::SetSkeletonDefaultRectTransform(*skeleton);
      // The link may be destroyed before its animation ends, and must not be recycled then.
      const auto recycle = WhileAlive(link, [link] { ObjectCache::instance().Recycle(link); });
      SkeletonHelper::PlayFirstAnim(*skeleton, false, nullptr, recycle);
    }
    link->GetTransform().SetRotation(rotation);
    link->GetTransform().SetPosition(rect.Position() + glm::normalize(line) * kRayLinkLength * static_cast<float>(i));
  }
}

void SetSkeletonMissile(LayoutRect& rect, const LayoutRect& targetRect, ActionDelegate onFinished) {
  const float longest = Constant("missileReachTime"), velocity = Constant("missileVelocity");
  const Vec3 line = targetRect.Position() - rect.Position();
  rect.SetRotation(RotationBetween(kLeft * Facing(rect, 2), line));
  // With a velocity of 1000 and a longest time of 0.5, 300 units take 0.3 seconds and 800 units
  // take 0.5 instead of 0.8. Depth does not count, and without a positive velocity the flight
  // takes the longest time.
  const float duration = velocity > 0 ? std::min(longest, glm::length(Vec2(line)) / velocity) : longest;
  Tweens::MoveWorld(rect, targetRect.Position(), std::max(duration, 0.0f))->OnComplete(std::move(onFinished));
}

void SetSkeletonParabola(LayoutRect& rect, const LayoutRect& targetRect, ActionDelegate onFinished) {
  const float duration = Constant("parabolaReachTime");
  const Vec2 p0 = rect.Position(), p3 = targetRect.Position(), line = p3 - p0;
  // From (0, 0) to (300, 0) with a facing of 1, p1 is (100, -90) and p2 is (200, -90). A facing of
  // -1 puts both at +90, so the arc of a mirrored figure bends the other way.
  const Vec2 p1 = p0 + line / 3.0f + Vec2(line.y, -line.x) * Facing(rect, 2) * kArcHeight;
  const Vec2 p2 = p1 + line / 3.0f;
  const auto step = [=, flier = Handle(rect)](float elapsed) {
    // Without a duration the step goes straight to the end of the curve.
    const float fraction = duration > 0 ? elapsed / duration : 1;
    flier->SetPosition({TweenUtils::CalculateCubicBezierPoint(p0, p1, p2, p3, fraction), 0});
    flier->SetRotation(RotationBetween(kLeft, {TweenUtils::BezierTangent(p0, p1, p2, p3, fraction), 0}));
  };
  const auto land = WhileAlive(&rect, [onFinished] { onFinished(); });
  // The step uses its handle unchecked, so it depends on the last argument to end the flight once
  // the rect is gone.
  TimeManager::instance().UpdateFrame(duration, step, land, [flier = Handle(rect)] { return !flier; });
}

// The fill material may come late, so the one in use is whitened meanwhile.
void AttackedMaterialShow(SkeletonGraphic& skeleton) {
  // Fetched before the change, while it is sure to be the material in use, and held so that it
  // outlives being replaced.
  const std::shared_ptr<Material> current = skeleton.MaterialForRendering();
  SkeletonHelper::ChangeMaterial(skeleton, kFillMaterial);
  current->SetColor("_FillColor", Color::White());
  current->SetFloat("_FillPhase", 1);
}

void PlayStateStartAinm(SkeletonGraphic& skeleton) {
  const ActionDelegate loop = WhileAlive(&skeleton, [&skeleton] {
    if (HasAnimation(skeleton, "loop")) skeleton.PlayAnimation("loop", true);
  });
  if (!HasAnimation(skeleton, "born")) return loop();
  skeleton.PlayAnimation("born", false, loop);
}

void PlayStateEndAinm(SkeletonGraphic& skeleton, OnSkeletonAction onFinished) {
  // Here the callback runs before this returns; otherwise it runs after the animation, and may be
  // given null if the skeleton was destroyed by then.
  if (!HasAnimation(skeleton, "end")) return onFinished(&skeleton);
  skeleton.PlayAnimation("end", false, [onFinished, ended = Handle(skeleton)] { onFinished(ended.Get()); });
}

void AttackShake(LayoutRect& rect) { Tweens::ShakeAnchored(rect, kShake, kShakeSeconds); }

}  // namespace BattleUtils

void BoneFollowerSimple::SetBonePos(const std::string& name) {
  bone = skeleton->GetSkeleton().FindBone(name);
  LayoutRect* rect = GetTransform().AsLayoutRect();
  // The bone's coordinates are in the skeleton's space, hence the conversion. If the bone is not
  // found, the object stays where it was.
  if (bone && rect) rect->SetPosition(skeleton->GetTransform().TransformPoint({bone->WorldX(), bone->WorldY(), 0}));
}

void BoneFollowerSimple::Fields(FieldList& fields) {
  Behaviour::Fields(fields);
  fields("skeleton", skeleton);
}

}  // namespace brenix
