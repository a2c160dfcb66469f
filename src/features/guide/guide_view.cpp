/*
 * Lays out one tutorial hint at a time and reports the player's answer through three callbacks.
 * ShowHint replaces the running routines with Hint, which shows the speaker and the words first
 * and then either points the hand at one target or demonstrates a drag between two. While
 * isShowing_ is set, clicks on the mask and the button are dropped. Drags are made on the
 * overlay's own handles, which pass them to the real targets. OnCreate must have found the parts
 * before anything else is called.
 */
#include "features/guide/guide_view.h"

#include "engine/base/clock.h"
#include "engine/base/scope_exit.h"
#include "engine/scene/parts.h"
#include "engine/scene/signal.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/styled_text.h"
#include "widgets/controls/button_brenix.h"
#include "widgets/drag/test_drag.h"

namespace brenix {
namespace {

const RegisterComponent<GuideView> kRegistered;

constexpr float kPanelPadding = 40;
// Large enough for a finger.
constexpr float kLeastTouchSize = 100;
constexpr float kNoSize = 0.1f;
constexpr float kNoSpeed = 0.01f;

// Makes one of the overlay's handles act as the target that lies under the mask.
void StandInFor(const TestDrag& target, TestDrag& handle, Vec2 size, const ActionDelegate& afterDrag) {
  const Handle sender = target.Owner();
  // The handlers are copied at this moment, so one set on the target later is not picked up. They
  // receive the target's object as sender instead of the handle's.
  for (const auto stage : {&TestDrag::m_onBeginDrag, &TestDrag::m_onDrag, &TestDrag::m_onDrop}) {
    handle.*stage = [sender, handler = target.*stage](SceneObject*) { handler(sender.Get()); };
  }
  handle.m_onEndDrag = [sender, handler = target.m_onEndDrag, afterDrag](SceneObject*) {
    // The target deals with the end of the drag first; only then does afterDrag tell the tutorial.
    handler(sender.Get());
    afterDrag();
  };
  handle.dragObj = target.dragObj;
  handle.GetLayoutRect().SetSizeDelta(size);
  handle.GetTransform().SetPosition(target.GetTransform().Position());
  handle.Owner().SetActive(true);
}

}  // namespace

void GuideView::OnCreate() {
  const SceneObject& root = Owner();
  const auto panel = [&](const char* name, const char* speaker, bool fitsText) {
    SceneObject& object = PartOf(root, name);
    return Panel{object, PartOf<StyledText>(object, "text"), PartOf(object, "bg").GetLayoutRect(),
                 PartOf<SkeletonGraphic>(root, speaker), fitsText};
  };
  // Two panels share each speaker, which ShowOnlyPanel has to allow for. The order must match
  // GuideCharPosType from Left on, as the enum value is turned into an index.
  panels_ = {panel("left", "leftPerson", true), panel("right", "rightPerson", true),
             panel("bottomLeft", "leftPerson", false), panel("bottomRight", "rightPerson", false)};
  mask_ = PartOf(root, "mask");
  shadow_ = PartOf(root, "shadow");
  leftShadow_ = PartOf(*shadow_, "left").GetLayoutRect();
  rightShadow_ = PartOf(*shadow_, "right").GetLayoutRect();
  topShadow_ = PartOf(*shadow_, "top").GetLayoutRect();
  bottomShadow_ = PartOf(*shadow_, "bottom").GetLayoutRect();
  hole_ = PartOf(*shadow_, "hole").GetLayoutRect();
  hand_ = PartOf(root, "hand");
  button_ = PartOf(root, "hand/button");
  handSkeleton_ = PartOf(root, "hand/hand");
  startTestDrag_ = PartOf<TestDrag>(root, "hand/drag");
  endTestDrag_ = PartOf<TestDrag>(root, "hand/endDrag");
  dragHand_ = PartOf(root, "hand/dragHand");

  ButtonBrenix& mask = PartOf<ButtonBrenix>(root, "mask");
  mask.onPress = WhileAlive(this, [this](SceneObject*, bool isPressed) {
    if (isPressed) maskPressedAt_ = GetClock().FrameCount();
  });
  mask.onClick = WhileAlive(this, [this](SceneObject*) {
    // With a hint shown at frame 100, a press at frame 100 does not count and one at 101 does.
    // While the hand's button is visible, the mask does not answer for it.
    if (!isShowing_ && maskPressedAt_ > hintShownAt_ && !button_->ActiveInHierarchy()) OnMaskClickAction();
  });
  PartOf<ButtonBrenix>(root, "hand/button").onClick = WhileAlive(this, [this](SceneObject*) {
    if (!isShowing_) OnButtonClickAction();
  });
  // Comes last, so that a part missing above leaves it false.
  hasAllParts_ = true;
}

void GuideView::HideGuide() {
  // Stopped first, or a hint still waiting for its speaker would bring the hand back after it was
  // hidden.
  StopAllRoutines();
  hand_->SetActive(false);
  shadow_->SetActive(false);
  ShowOnlyPanel(GuideCharPosType::None);
}

void GuideView::StopGuide() {
  mask_->SetActive(false);
  HideGuide();
}

void GuideView::ShowHint(GuideAnimationType animType, GuideCharPosType posType, std::string content, int shadowable,
                         SceneObject* button, SceneObject* button2) {
  hintShownAt_ = GetClock().FrameCount();
  // Must come before StartRoutine, or it would stop the new hint as well.
  StopAllRoutines();
  StartRoutine(Hint(animType, posType, std::move(content), shadowable, button, button2));
}

Routine GuideView::Hint(GuideAnimationType animType, GuideCharPosType posType, std::string content, int shadowable,
                        Handle<SceneObject> button, Handle<SceneObject> button2) {
  isShowing_ = true;
  // Clears the flag however the routine ends, so clicks do not stay blocked.
  const ScopeExit shown([this] { isShowing_ = false; });
  ShowMask();
  if (const Panel* panel = ShowOnlyPanel(posType)) {
    panel->text->SetText(content);
    if (panel->fitsText) panel->background->SetSize(1, panel->text->PreferredHeight() + kPanelPadding);
    co_await Introduce(*panel, animType);
  }

  // The targets are looked at only after the introduction, which may have taken many frames.
  // Handles are passed because the routine outlives the call to ShowHint.
  if (!button) {
    hand_->SetActive(false);
    shadow_->SetActive(false);
  } else if (!button2) {
    PointAt(*button, shadowable == 1);
  } else if (auto* from = button->GetComponent<TestDrag>(), *to = button2->GetComponent<TestDrag>(); from && to) {
    ShowDrag(*from, *to);
  }
}

const GuideView::Panel* GuideView::ShowOnlyPanel(GuideCharPosType posType) {
  // None is 0, so subtracting Left wraps to a huge index and no panel is shown. LeftBottom is 3,
  // which gives index 2, the panel "bottomLeft".
  const size_t index = static_cast<size_t>(posType) - static_cast<size_t>(GuideCharPosType::Left);
  const Panel* shown = index < panels_.size() ? &panels_[index] : nullptr;
  for (const Panel& panel : panels_) {
    panel.object->SetActive(&panel == shown);
    // Compares speakers, not panels: with "left" shown, the later pass for "bottomLeft" would
    // otherwise switch off the speaker they share.
    panel.speaker->Owner().SetActive(shown && panel.speaker == shown->speaker);
  }
  return shown;
}

Routine GuideView::Introduce(Panel panel, GuideAnimationType animType) {
  const bool isBorn = animType == GuideAnimationType::Born;
  const auto showWords = [&](bool shown) {
    panel.text->Owner().SetActive(shown);
    panel.background->Owner().SetActive(shown);
  };
  // The words stay hidden until the "born" animation has raised its signal.
  if (isBorn) {
    showWords(false);
    const Signal born;
    panel.speaker->PlayAnimation("born", false, born);
    co_await born.Raised();
  }
  showWords(true);
  // After "born" the standing loop has to be started. Without it, a skeleton that begins with
  // "stand" is left alone.
  if (isBorn || panel.speaker->startingAnimation != "stand") panel.speaker->PlayAnimation("stand", true);
}

void GuideView::PointAt(const SceneObject& target, bool withShadow) {
  for (SceneObject* part : {&startTestDrag_->Owner(), &endTestDrag_->Owner(), &*dragHand_}) part->SetActive(false);
  for (SceneObject* part : {&*hand_, &*button_, &*handSkeleton_}) part->SetActive(true);
  // The minimum holds for each axis by itself: a target of 60 by 240 gets a button of 100 by 240.
  button_->GetLayoutRect().SetSizeDelta(glm::max(target.GetLayoutRect().Size(), kLeastTouchSize));
  hand_->GetTransform().SetPosition(target.GetTransform().Position());
  shadow_->SetActive(withShadow);
  if (withShadow) setHolePos(hand_->GetTransform().Position());
}

void GuideView::setHolePos(Vec3 position) {
  hole_->SetPosition(position);
  // Read back after the move, since the four shadow pieces are laid out in local coordinates. A
  // centre of (100, 50) and a size of 200 by 100 give min (0, 0) and max (200, 100): left ends at
  // x 0, right begins at 200, bottom ends at y 0 and top begins at 100. Nothing here resizes the
  // hole to suit the target.
  const Vec2 centre = hole_->LocalPosition();
  const Vec2 min = centre - hole_->Size() / 2.0f, max = centre + hole_->Size() / 2.0f;
  leftShadow_->SetOffsetMax({min.x, leftShadow_->OffsetMax().y});
  rightShadow_->SetOffsetMin({max.x, rightShadow_->OffsetMin().y});
  for (LayoutRect* side : {&*leftShadow_, &*rightShadow_})
    side->SetLocalPosition({side->LocalPosition().x, centre.y, 0});
  topShadow_->SetOffsetMin({topShadow_->OffsetMin().x, max.y});
  bottomShadow_->SetOffsetMax({bottomShadow_->OffsetMax().x, min.y});
}

void GuideView::ShowDrag(TestDrag& dragStart, TestDrag& dragEnd) {
  for (SceneObject* part : {&*shadow_, &*button_, &*handSkeleton_}) part->SetActive(false);
  // These must be active before MoveDragHand starts, as its loop ends as soon as the drag hand is
  // not.
  for (SceneObject* part : {&*hand_, &*dragHand_}) part->SetActive(true);
  Vec2 size = dragStart.GetLayoutRect().Size();
  // A start without a real extent on either axis gets a full touch square. Both handles take the
  // size of the start.
  if (size.x < kNoSize || size.y < kNoSize) size = Vec2(kLeastTouchSize);
  StandInFor(dragStart, *startTestDrag_, size, WhileAlive(this, [this] { OnDragEndAction(); }));
  StandInFor(dragEnd, *endTestDrag_, size, nullptr);
  StartRoutine(MoveDragHand(dragStart.GetTransform().Position(), dragEnd.GetTransform().Position()));
}

// One pass a second, over and over.
Routine GuideView::MoveDragHand(Vec3 start, Vec3 end) {
  const Vec3 speed = end - start;
  // One axis is enough to tell when the end is passed: x unless the two points are level in x,
  // then y.
  const int axis = std::abs(speed.x) > kNoSpeed ? 0 : 1;
  const float direction = speed[axis] > kNoSpeed ? 1 : -1;
  for (Vec3 position = start; dragHand_->ActiveInHierarchy(); position += speed * GetClock().DeltaTime()) {
    // Going from x 200 to 100 the direction is -1, so at x 99 the product is 1 and the hand jumps
    // back to the start. If both points coincide it just stays there.
    if ((position[axis] - end[axis]) * direction > 0) position = start;
    dragHand_->GetTransform().SetPosition(position);
    co_await NextFrame();
  }
}

}  // namespace brenix
