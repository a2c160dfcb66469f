/*
 * Small operations by which a caller finds objects and components or changes one property of them.
 * Many setters fetch the component they need from the object, and a few first compare with the
 * current value and write only a change. Colours given as channels up to 255 pass through
 * FromChannels, reads of a single axis through AxisOf, and the three-part anchored position joins
 * two properties of the rectangle.
 */
#include "core/toolbox/engine_helper.h"

#include <utility>

#include <glm/gtc/quaternion.hpp>

#include "core/upcalls.h"
#include "engine/base/direction.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/grid_layout_group.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/styled_text.h"

namespace brenix::EngineHelper {
namespace {

constexpr std::string_view kCloneSuffix = "(Clone)";
constexpr float kFullChannel = 255;
constexpr float kSmallestSliderFall = 0.02f;
constexpr Vec3 kRight{1, 0, 0};
constexpr Vec3 kUp{0, 1, 0};

// Unless a part is enough, "Item" matches "Item" and "Item(Clone)", but not "Item2".
bool Matches(std::string_view candidate, std::string_view name, bool contain) {
  if (contain) return candidate.find(name) != std::string_view::npos;
  return candidate == name || (candidate.starts_with(name) && candidate.substr(name.size()) == kCloneSuffix);
}

// The alpha is always 1, so a colour made here does not carry over the transparency that was there
// before.
Color FromChannels(float r, float g, float b) { return {r / kFullChannel, g / kFullChannel, b / kFullChannel, 1}; }

// Types 1, 2 and 3 are x, y and z; any other gives 0 instead of reading outside the vector.
float AxisOf(Vec3 value, int type) { return type >= 1 && type <= 3 ? value[type - 1] : 0; }

}  // namespace

// Searches depth first: each child is tested, then everything below it, then the next child. The
// root itself is not tested, and `contain` applies only to its direct children, as deeper levels
// are searched with false. Returns null when nothing matches.
SceneObject* FindContain(const SceneObject& root, std::string_view name, bool contain) {
  for (const Transform* child : root.GetTransform().Children()) {
    if (Matches(child->Name(), name, contain)) return &child->Owner();
    if (SceneObject* found = FindContain(child->Owner(), name, false)) return found;
  }
  return nullptr;
}

Component& GetOrAddComponent(SceneObject& obj, std::string_view typeName) {
  const ComponentType& type = ComponentType::Named(typeName);
  Component* found = obj.GetComponent(type);
  return found ? *found : obj.AddComponent(type);
}

SceneObject& CreateNewUIGameObject(std::string name, Transform* parent) {
  SceneObject& object = SceneObject::Create(std::move(name));
  LayoutRect& rect = object.GetLayoutRect();
  rect.SetParent(parent, true);
  // Set after the parent, so that whatever scale the attachment left is replaced by 1.
  rect.SetLocalScale(Vec3(1));
  return object;
}

// A missing path fails in GetGameObjectAtPath, whereas a missing component comes back as null.
Component* GetComponentAtPath(Transform& target, std::string_view childPath, std::string_view componentType) {
  return GetGameObjectAtPath(target, childPath).GetComponent(ComponentType::Named(componentType));
}

SceneObject& GetGameObjectAtPath(Transform& target, std::string_view childPath) {
  const Transform* found = target.Find(childPath);
  if (!found) Fail("there is no \"{}\" below \"{}\"", childPath, target.Name());
  return found->Owner();
}

void SetSelfActive(SceneObject& obj, bool active) {
  // Compares the object's own switch, so the state of its parents plays no part.
  if (obj.ActiveSelf() != active) obj.SetActive(active);
}

void SetAdaption(SceneObject& obj) { obj.GetLayoutRect().Place(Vec2(0), Vec2(1), Vec2(0), Vec2(0)); }

void SetUIDefaultRectTransform(LayoutRect& rect) {
  rect.SetLocalScale(Vec3(1));
  SetAnchoredPosition3D(rect, Vec3(0));
}

void SetAnchoredPosition(SceneObject& obj, float x, float y) {
  auto& rect = RequireComponent<LayoutRect>(obj);
  // Must come before the position is set, as it moves the rectangle to 0. It also returns the
  // scale to 1 and the depth to 0, so a scale set earlier is lost.
  SetUIDefaultRectTransform(rect);
  rect.SetAnchoredPosition({x, y});
}

void SetGridSpacing(SceneObject& obj, float x, float y) { RequireComponent<GridLayoutGroup>(obj).SetSpacing({x, y}); }

void SetlocalScale(SceneObject& obj, float x, float y, float z) { obj.GetTransform().SetLocalScale({x, y, z}); }

// Multiplies the present scale, so calls add up: 0.5 twice leaves a quarter.
void SetUILocalScale(LayoutRect& rect, float scale) { rect.SetLocalScale(rect.LocalScale() * scale); }

void SetUILocalPosition(Transform& transform, float x, float y) { transform.SetLocalPosition({x, y, 0}); }

void SetUISizeDelta(LayoutRect& rect, float x, float y) { rect.SetSizeDelta({x, y}); }

// Hides by a scale of 0 while the object stays active. Showing sets the scale to 1, so an earlier
// scale or mirroring does not return.
void SetUIVisible(SceneObject& go, bool isVisible) { go.GetTransform().SetLocalScale(Vec3(isVisible ? 1 : 0)); }

// Flips the sign of x, so a second call undoes the first.
void SetUIReverse(Transform& tf) { tf.SetLocalScale(tf.LocalScale() * Vec3(-1, 1, 1)); }

void SetScale(SceneObject& obj, float xScale, float yScale) {
  auto& rect = RequireComponent<LayoutRect>(obj);
  // Only x and y are compared; when they already match, z keeps its value and is not set to 1.
  if (Vec2(rect.LocalScale()) != Vec2(xScale, yScale)) rect.SetLocalScale({xScale, yScale, 1});
}

void SetPosition(SceneObject& obj, float x, float y, float z) {
  auto& rect = RequireComponent<LayoutRect>(obj);
  if (rect.LocalPosition() != Vec3(x, y, z)) rect.SetLocalPosition({x, y, z});
}

void SetRotation(SceneObject& obj, float xRotate, float yRotate, float zRotate) {
  obj.GetTransform().SetLocalEulerAngles({xRotate, yRotate, zRotate});
}

void SetGlobalPosition(SceneObject& obj, float x, float y) {
  Transform& transform = obj.GetTransform();
  // The depth in the world is kept, and so is not compared.
  if (Vec2(transform.Position()) != Vec2(x, y)) transform.SetPosition({x, y, transform.Position().z});
}

void SetGlobalPositionY(SceneObject& obj, float y) { SetGlobalPosition(obj, obj.GetTransform().Position().x, y); }

// Rises show at once, but a fall of up to 0.02 is held back: from 0.50, a value of 0.49 changes
// nothing and 0.47 is set. As the comparison is with the slider's own value, small falls add up
// until they show.
void SetSliderValue(Slider& target, float val) {
  const float fall = target.GetValue() - val;
  if (fall < 0 || fall > kSmallestSliderFall) target.SetValue(val);
}

void SetRawImageUVRect(RawImage& image, float x, float y) { image.SetUvRect({x, y, 1, 1}); }

Vec3 AnchoredPosition3D(const LayoutRect& rect) { return {rect.AnchoredPosition(), rect.LocalPosition().z}; }

void SetAnchoredPosition3D(LayoutRect& rect, Vec3 position) {
  // Writes x and y back as they were, so this step changes only the depth; the anchored position
  // then sets the other two.
  rect.SetLocalPosition({Vec2(rect.LocalPosition()), position.z});
  rect.SetAnchoredPosition(position);
}

Vec3 Right(const Transform& transform) { return transform.Rotation() * kRight; }

// Builds the rotation from the axis alone and replaces the old one, so any earlier turn about that
// axis is lost.
void SetRight(Transform& transform, Vec3 direction) { transform.SetRotation(RotationBetween(kRight, direction)); }

Vec3 Up(const Transform& transform) { return transform.Rotation() * kUp; }

void SetUp(Transform& transform, Vec3 direction) { transform.SetRotation(RotationBetween(kUp, direction)); }

void SetTextColor(SceneObject& obj, float x, float y, float z) {
  RequireComponent<StyledText>(obj).SetColor(FromChannels(x, y, z));
}

void SetFontColor(StyledText& lab, int r, int g, int b) { lab.SetColor(FromChannels(r, g, b)); }

void SetOutlineColor(StyledText& target, float r, float g, float b) {
  target.SetOutlineColor(Color32::From(FromChannels(r, g, b)));
}

void SetAlpha(SceneObject& obj, float alpha) {
  // Without a CanvasGroup nothing happens.
  if (auto* group = obj.GetComponent<CanvasGroup>()) group->SetAlpha(alpha);
}

void SetImageAlpha(SceneObject& obj, float alpha) { RequireComponent<Image>(obj).SetAlpha(alpha); }

void SetRawImageAlpha(SceneObject& obj, float a) { RequireComponent<RawImage>(obj).SetAlpha(a); }

void SetTextAlpha(SceneObject& obj, float alpha) { RequireComponent<StyledText>(obj).SetAlpha(alpha); }

void SetGradientColor(SceneObject& obj, Color start, Color end) {
  auto* text = obj.GetComponent<StyledText>();
  if (!text) return;
  text->SetGradientEnabled(true);
  // The colours run from top to bottom, with both corners of an edge alike.
  text->SetGradient({.topLeft = start, .topRight = start, .bottomLeft = end, .bottomRight = end});
}

void SetSelfAndChildrenGray(SceneObject& obj, bool gray) {
  // Only images are visited, so texts in the tree keep their look.
  for (Image* image : obj.GetComponentsInChildren<Image>()) {
    Upcalls::Current().setImageMaterial(*image, gray ? "SpriteGray" : "");
  }
}

void SetTextWithSizeChange(StyledText& text, std::string val) {
  text.SetText(val);
  text.SetAutoSizeContainer(true);
  // Comes after the new text is set, as the preferred size is measured from it.
  text.GetLayoutRect().SetSizeDelta({text.PreferredWidth(), text.PreferredHeight()});
}

float GetLocalEulerAngles(const Transform& trans, int type) { return AxisOf(trans.LocalEulerAngles(), type); }

float GetLocalPosition(const Transform& trans, int type) { return AxisOf(trans.LocalPosition(), type); }

// An anchored position has no depth here, so type 3 gives 0.
float GetAnchoredPosition(const LayoutRect& trans, int type) { return AxisOf({trans.AnchoredPosition(), 0}, type); }

float GetMainCameraSize() { return Camera::Main().OrthographicSize(); }

}  // namespace brenix::EngineHelper
