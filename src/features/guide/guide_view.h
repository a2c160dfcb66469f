// The tutorial's overlay: a mask that swallows touches, a shadow with a hole, a hand that is itself the button to
// press, a hand that shows a drag, and two speakers with their panels. It lives on the clone of "GuideChat".
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/callbacks.h"
#include "engine/scene/behaviour.h"
#include "features/guide/guide_model.h"

namespace brenix {

class SkeletonGraphic;
class StyledText;
class TestDrag;

class GuideView : public Behaviour {
 public:
  // False, after a logged error, when the template lacks a part.
  bool HasAllParts() const { return hasAllParts_; }

  void ShowMask() { mask_->SetActive(true); }
  // All but the mask.
  void HideGuide();
  void StopGuide();

  // With two targets that can be dragged it shows a drag; with one, the hand on it, in a hole when `shadowable` is 1.
  void ShowHint(GuideAnimationType animType, GuideCharPosType posType, std::string content, int shadowable,
                SceneObject* button, SceneObject* button2);

  ActionDelegate OnMaskClickAction;
  ActionDelegate OnButtonClickAction;
  ActionDelegate OnDragEndAction;

 private:
  struct Panel {
    Handle<SceneObject> object;
    Handle<StyledText> text;
    Handle<LayoutRect> background;
    Handle<SkeletonGraphic> speaker;
    // The background grows with the text.
    bool fitsText = false;
  };

  void OnCreate() override;

  Routine Hint(GuideAnimationType animType, GuideCharPosType posType, std::string content, int shadowable,
               Handle<SceneObject> button, Handle<SceneObject> button2);
  const Panel* ShowOnlyPanel(GuideCharPosType posType);
  Routine Introduce(Panel panel, GuideAnimationType animType);
  void PointAt(const SceneObject& target, bool withShadow);
  void setHolePos(Vec3 position);
  void ShowDrag(TestDrag& dragStart, TestDrag& dragEnd);
  Routine MoveDragHand(Vec3 start, Vec3 end);

  // In the order of GuideCharPosType.
  std::array<Panel, 4> panels_;
  Handle<SceneObject> mask_;
  Handle<SceneObject> shadow_;
  Handle<LayoutRect> leftShadow_, rightShadow_, topShadow_, bottomShadow_, hole_;
  Handle<SceneObject> hand_;
  Handle<SceneObject> button_;
  Handle<SceneObject> handSkeleton_;
  Handle<TestDrag> startTestDrag_, endTestDrag_;
  Handle<SceneObject> dragHand_;
  bool hasAllParts_ = false;
  // A hint is being laid out, and taps do not count yet.
  bool isShowing_ = false;
  // Frames. A tap whose press came before the hint, such as the one that ended the text entry of the step before, is
  // not an answer to it.
  int64_t hintShownAt_ = 0;
  int64_t maskPressedAt_ = -1;
};

}  // namespace brenix
