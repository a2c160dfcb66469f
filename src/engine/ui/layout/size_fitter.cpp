/*
 * Sets its own rectangle, one axis at a time, to the minimum or preferred size its object's
 * sources agree on; an axis set to None keeps its size.
 */
#include "engine/ui/layout/size_fitter.h"

#include "engine/scene/fields.h"

namespace brenix {
namespace {

const RegisterComponent<SizeFitter> kRegistered;

}  // namespace

void SizeFitter::Arrange(int axis) {
  if (fit_[axis] == SizeFit::None) return;
  LayoutRect& rect = GetLayoutRect();
  rect.SetSize(axis, fit_[axis] == SizeFit::Min ? MinSize(rect, axis) : PreferredSize(rect, axis));
}

void SizeFitter::Fields(FieldList& fields) {
  Behaviour::Fields(fields);
  fields("width", fit_[0]);
  fields("height", fit_[1]);
}

}  // namespace brenix
