// The Check and Reset pairs of the EngineHelper toolbox: a property copied out into a value object, and written back.
#include <functional>

#include "bindings/areas.h"
#include "core/toolbox/engine_helper.h"
#include "engine/ui/graphic.h"
#include "script/value_types.h"

namespace brenix {
namespace {

template <class R, class Subject>
Subject& SubjectOf(R (Subject::*)() const);
template <class R, class Subject>
Subject& SubjectOf(R (*)(const Subject&));

template <class ValueObject, auto Read>
ValueObject Snapshot(decltype(SubjectOf(Read)) subject) {
  return ValueObject(std::invoke(Read, subject));
}

}  // namespace

void BindSnapshots(const LuaTable& library) {
  Extend<Transform>(library)
      .Method<&Snapshot<Vector3ForLua, &Transform::LocalPosition>>("CheckLocalPosition")
      .Method<&Transform::SetLocalPosition>("ResetLocalPosition")
      .Method<&Snapshot<Vector3ForLua, &Transform::Position>>("CheckPosition")
      .Method<&Transform::SetPosition>("ResetPosition")
      .Method<&Snapshot<Vector3ForLua, &Transform::LocalScale>>("CheckLocalScale")
      .Method<&Transform::SetLocalScale>("ResetLocalScale")
      .Method<&Snapshot<Vector3ForLua, &Transform::WorldScale>>("CheckScale")
      .Method<&Snapshot<QuaternionForLua, &Transform::LocalRotation>>("CheckLocalRotation")
      .Method<&Transform::SetLocalRotation>("ResetLocalRotation")
      .Method<&Snapshot<QuaternionForLua, &Transform::Rotation>>("CheckRotation")
      .Method<&Transform::SetRotation>("ResetRotation")
      .Method<&Snapshot<Vector3ForLua, &EngineHelper::Right>>("CheckRight")
      .Method<&EngineHelper::SetRight>("ResetRight")
      .Method<&Snapshot<Vector3ForLua, &EngineHelper::Up>>("CheckUp")
      .Method<&EngineHelper::SetUp>("ResetUp");

  Extend<LayoutRect>(library)
      .Method<&Snapshot<Vector2ForLua, &LayoutRect::AnchoredPosition>>("CheckAnchoredPosition")
      .Method<&LayoutRect::SetAnchoredPosition>("ResetAnchoredPosition")
      .Method<&Snapshot<Vector3ForLua, &EngineHelper::AnchoredPosition3D>>("CheckAnchoredPosition3D")
      .Method<&EngineHelper::SetAnchoredPosition3D>("ResetAnchoredPosition3D")
      .Method<&Snapshot<Vector2ForLua, &LayoutRect::AnchorMax>>("CheckAnchoredMax")
      .Method<&LayoutRect::SetAnchorMax>("ResetAnchoredMax")
      .Method<&Snapshot<Vector2ForLua, &LayoutRect::AnchorMin>>("CheckAnchoredMin")
      .Method<&LayoutRect::SetAnchorMin>("ResetAnchoredMin")
      .Method<&Snapshot<Vector3ForLua, &Transform::EulerAngles>>("CheckEulerAngles")
      .Method<&Transform::SetEulerAngles>("ResetEulerAngles")
      .Method<&Snapshot<Vector2ForLua, &LayoutRect::OffsetMax>>("CheckOffsetMax")
      .Method<&LayoutRect::SetOffsetMax>("ResetOffsetMax")
      .Method<&Snapshot<Vector2ForLua, &LayoutRect::OffsetMin>>("CheckOffsetMin")
      .Method<&LayoutRect::SetOffsetMin>("ResetOffsetMin")
      .Method<&Snapshot<Vector2ForLua, &LayoutRect::Pivot>>("CheckPivot")
      .Method<&LayoutRect::SetPivot>("ResetPivot")
      .Method<&Snapshot<Vector2ForLua, &LayoutRect::SizeDelta>>("CheckSizeDelta")
      .Method<&LayoutRect::SetSizeDelta>("ResetSizeDelta");

  Extend<Graphic>(library)
      .Method<&Snapshot<ColorForLua, &Graphic::GetColor>>("CheckColor")
      .Method<&Graphic::SetColor>("ResetColor");
}

}  // namespace brenix
