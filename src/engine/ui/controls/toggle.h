// The plain check box: a click flips it, and its graphic shows while it is on.
#pragma once

#include "engine/ui/controls/selectable.h"

namespace brenix {

class Toggle : public Selectable, public ClickHandler, public SubmitHandler {
 public:
  bool IsOn() const { return isOn_; }
  void SetIsOn(bool isOn);
  Graphic* GetGraphic() const { return graphic_.Get(); }
  void SetGraphic(Graphic* graphic);

  void OnPointerClick(PointerEvent& event) override;
  void OnSubmit(PointerEvent& event) override;
  void Fields(FieldList& fields) override;

  Event<bool> onValueChanged;

 protected:
  void OnEnable() override;

 private:
  void ShowCheck();

  Handle<Graphic> graphic_;
  bool isOn_ = false;
};

}  // namespace brenix
