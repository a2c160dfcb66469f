// The on/off control of the views. It shows its state by a check object and a graphic, and shares its debounce with all
// other toggles.
#pragma once

#include "engine/ui/image.h"
#include "widgets/controls/bouncing_control.h"
#include "widgets/controls/toggle_group_brenix.h"

namespace brenix {

class ToggleBrenix : public BouncingControl {
 public:
  using ClickDelegate = Delegate<void(SceneObject* sender)>;
  using OnTogDelegate = Delegate<void(bool isOn, int index, ToggleGroupBrenix* group)>;

  // Adds one when the object has none.
  static ToggleBrenix& Get(SceneObject& go) { return go.GetOrAddComponent<ToggleBrenix>(); }

  bool IsOn() const { return isOn_; }
  // The last toggle that is on stays on, unless its group allows switching off.
  void SetIsOn(bool isOn);
  // Unless one is set, its place among its siblings when it is first asked.
  int Index();
  void SetIndex(int index) { index_ = index; }
  ToggleGroupBrenix* Group() const { return group_.Get(); }
  void SetGroup(ToggleGroupBrenix* group);

  void OnPointerDown(PointerEvent& event) override;
  void OnPointerUp(PointerEvent& event) override;
  void OnSubmit(PointerEvent& event) override;
  void Fields(FieldList& fields) override;

  // Without it the player cannot switch the toggle.
  ClickDelegate onTogClick;
  // Called only in a group.
  OnTogDelegate onTogChange;
  Handle<SceneObject> check;
  Handle<Graphic> graphic;
  // Whether a click makes the target graphic and `SubImg` flash.
  bool ClickAnim = false;
  Handle<Image> SubImg;

 protected:
  void OnEnable() override;
  void OnStart() override { PlayEffect(); }
  void OnDisable() override;

 private:
  static constexpr int kSiblingIndex = -1;

  void ShowReleased() override;
  void Click();
  void PlayEffect();
  void ColourLabel() const;
  static void Flash(Graphic* target);

  Handle<ToggleGroupBrenix> group_;
  int index_ = kSiblingIndex;
  bool isOn_ = false;
};

}  // namespace brenix
