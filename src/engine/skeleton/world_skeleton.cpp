/*
 * Draws a skeleton through a renderer's mesh, which OnPosed builds anew after a change of pose;
 * stepping runs between enabling and disabling.
 */
#include "engine/skeleton/world_skeleton.h"

namespace brenix {
namespace {

const RegisterComponent<WorldSkeleton> kRegistered;

}  // namespace

void WorldSkeleton::OnCreate() {
  if (!material) material = OwnMaterial();
  BuildIfPossible();
  OnPosed();
}

void WorldSkeleton::OnEnable() {
  Renderer::OnEnable();
  StartStepping(*this);
}

void WorldSkeleton::OnDisable() {
  StopStepping();
  Renderer::OnDisable();
}

void WorldSkeleton::OnPosed() {
  // Cleared first, since AddToMesh only adds quads.
  mesh.Clear();
  AddToMesh(mesh, Color::White());
}

void WorldSkeleton::Fields(FieldList& fields) {
  Renderer::Fields(fields);
  PlayerFields(fields);
}

}  // namespace brenix
