// The toolbox for finding, creating and adjusting scene objects and UI elements. Its texts, numbers and times are in
// engine_helper_values.h and its animations in engine_helper_animations.h; the few operations that name a widget or a
// cached asset are on the floors that have those.
//
// An operation that needs a component fails on an object without it, unless it says otherwise.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/error.h"
#include "engine/base/maths.h"
#include "engine/scene/scene_object.h"

namespace brenix {

class RawImage;
class Slider;
class StyledText;

namespace EngineHelper {

// Depth first below `root`, for the name as it is or as a clone bears it. With `contain`, a direct child also matches
// when the name is a part of its own.
SceneObject* FindContain(const SceneObject& root, std::string_view name, bool contain);

inline SceneObject& RequireDescendant(const SceneObject& root, std::string_view name) {
  SceneObject* found = FindContain(root, name, false);
  if (!found) Fail("there is no \"{}\" below \"{}\"", name, root.Name());
  return *found;
}

template <class T>
T& RequireComponent(const SceneObject& obj) {
  T* component = obj.GetComponent<T>();
  if (!component) Fail("\"{}\" has no {}", obj.Name(), TypeNameOf(typeid(T)));
  return *component;
}

Component& GetOrAddComponent(SceneObject& obj, std::string_view typeName);
SceneObject& CreateNewUIGameObject(std::string name, Transform* parent);
// Both fail when the path names no descendant. The first answers null when that lacks the component.
Component* GetComponentAtPath(Transform& target, std::string_view childPath, std::string_view componentType);
SceneObject& GetGameObjectAtPath(Transform& target, std::string_view childPath);

void SetSelfActive(SceneObject& obj, bool active);
// Stretches the object over its parent; it gains a layout rectangle when it has none.
void SetAdaption(SceneObject& obj);
void SetUIDefaultRectTransform(LayoutRect& rect);
// Resets the scale as well.
void SetAnchoredPosition(SceneObject& obj, float x, float y);
void SetGridSpacing(SceneObject& obj, float x, float y);
void SetlocalScale(SceneObject& obj, float x, float y, float z);
// Multiplies.
void SetUILocalScale(LayoutRect& rect, float scale);
void SetUILocalPosition(Transform& transform, float x, float y);
void SetUISizeDelta(LayoutRect& rect, float x, float y);
// By scale, leaving the object active.
void SetUIVisible(SceneObject& go, bool isVisible);
void SetUIReverse(Transform& tf);
void SetScale(SceneObject& obj, float xScale, float yScale);
void SetPosition(SceneObject& obj, float x, float y, float z);
void SetRotation(SceneObject& obj, float xRotate, float yRotate, float zRotate);
void SetGlobalPosition(SceneObject& obj, float x, float y);
void SetGlobalPositionY(SceneObject& obj, float y);
// Ignores a fall too small to see.
void SetSliderValue(Slider& target, float val);
void SetRawImageUVRect(RawImage& image, float x, float y);

Vec3 AnchoredPosition3D(const LayoutRect& rect);
void SetAnchoredPosition3D(LayoutRect& rect, Vec3 position);
// The object's axes in the world. Setting one turns the object.
Vec3 Right(const Transform& transform);
void SetRight(Transform& transform, Vec3 direction);
Vec3 Up(const Transform& transform);
void SetUp(Transform& transform, Vec3 direction);

// Channels run from 0 to 255.
void SetTextColor(SceneObject& obj, float x, float y, float z);
void SetFontColor(StyledText& lab, int r, int g, int b);
void SetOutlineColor(StyledText& target, float r, float g, float b);
// Does nothing without a canvas group.
void SetAlpha(SceneObject& obj, float alpha);
void SetImageAlpha(SceneObject& obj, float alpha);
void SetRawImageAlpha(SceneObject& obj, float a);
void SetTextAlpha(SceneObject& obj, float alpha);
// From top to bottom. Does nothing without a styled text.
void SetGradientColor(SceneObject& obj, Color start, Color end);
void SetSelfAndChildrenGray(SceneObject& obj, bool gray);
void SetTextWithSizeChange(StyledText& text, std::string val);

// `type` 1 is x, 2 y and 3 z. An axis that the value does not have reads as 0.
float GetLocalEulerAngles(const Transform& trans, int type);
float GetLocalPosition(const Transform& trans, int type);
float GetAnchoredPosition(const LayoutRect& trans, int type);
float GetMainCameraSize();

}  // namespace EngineHelper
}  // namespace brenix
