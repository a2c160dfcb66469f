/*
 * Joins a canvas graphic to the skeleton player: stepping starts after the graphic is enabled and
 * stops before it is disabled.
 */
#include "engine/skeleton/skeleton_graphic.h"

namespace brenix {
namespace {

const RegisterComponent<SkeletonGraphic> kRegistered;

}  // namespace

void SkeletonGraphic::OnEnable() {
  Graphic::OnEnable();
  StartStepping(*this);
}

void SkeletonGraphic::OnDisable() {
  StopStepping();
  Graphic::OnDisable();
}

void SkeletonGraphic::Fields(FieldList& fields) {
  Graphic::Fields(fields);
  PlayerFields(fields);
}

}  // namespace brenix
