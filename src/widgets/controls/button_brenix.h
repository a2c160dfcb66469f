// The button of the views. It reports presses, releases and clicks, keeps quiet during a module transition, and shares
// its debounce with all other buttons.
#pragma once

#include <string_view>

#include "widgets/controls/bouncing_control.h"

namespace brenix {

class ButtonBrenix : public BouncingControl {
 public:
  using ClickDelegate = Delegate<void(SceneObject* sender)>;
  using PressDelegate = Delegate<void(SceneObject* sender, bool isPressed)>;

  // Adds one when the object has none.
  static ButtonBrenix& Get(SceneObject& go) { return go.GetOrAddComponent<ButtonBrenix>(); }

  bool Gray() const { return gray_; }
  void SetGray(bool gray);
  // A button that is switched off turns gray.
  void SetInteractable(bool interactable) override;

  // The scale at rest, which is otherwise the one that the button was created with.
  void SetInitScale(float xScale, float yScale);
  // Bounces back to the scale at rest.
  void StopRunningClickAnim();

  void OnPointerDown(PointerEvent& event) override;
  void OnPointerUp(PointerEvent& event) override;
  // Only looks pressed.
  void OnSubmit(PointerEvent& event) override;
  void Fields(FieldList& fields) override;

  Event<SceneObject*> onClick;
  Event<SceneObject*, bool> onPress;
  bool ClickAnim = true;

 protected:
  void OnCreate() override;

 private:
  void ShowReleased() override;
  // False when the target graphic is no skeleton.
  bool SetSkeletonShader(std::string_view shaderName) const;

  Vec3 initScale_{1};
  bool gray_ = false;
};

}  // namespace brenix
