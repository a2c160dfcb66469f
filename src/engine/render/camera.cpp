/*
 * Keeps the enabled cameras in a shared list, in the order in which they were enabled, and
 * converts between world, view and screen space. Main takes the front of that list, and ByDepth
 * sorts it anew at each call. The point conversions and the drawing matrix share ToViewSpace or
 * its reverse, and ViewSize, so a point converts to the pixel where it is drawn on the screen.
 */
#include "engine/render/camera.h"

#include <algorithm>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/base/if_alive.h"
#include "engine/render/drawable.h"
#include "engine/render/painter.h"
#include "engine/render/window.h"
#include "engine/scene/fields.h"

namespace brenix {
namespace {

const RegisterComponent<Camera> kRegistered;

constexpr unsigned kLayerCount = 32;

// Each camera takes itself out when it is disabled.
struct Cameras {
  std::vector<Camera*> enabled;
  std::vector<Camera*> byDepth;
};

}  // namespace

Camera& Camera::Main() {
  const auto& enabled = Shared<Cameras>().enabled;
  if (!enabled.empty()) return *enabled.front();
  SceneObject& object = SceneObject::Create("Main Camera");
  object.tag = "MainCamera";
  object.KeepAcrossScenes();
  // With the default clip range of 0 to 2000, this puts the plane z = 0 in the middle of what is
  // seen.
  object.GetTransform().SetLocalPosition({0, 0, -kCanvasDistance});
  return object.AddComponent<Camera>();
}

const std::vector<Camera*>& Camera::ByDepth() {
  auto& [enabled, byDepth] = Shared<Cameras>();
  byDepth.clear();
  for (Camera* camera : enabled) {
    // upper_bound places a camera behind those of equal depth, so ties keep the order of enabling:
    // depths 1, 0, 1 give the second, the first, the third. The result is one shared vector that
    // the next call refills, so a loop over it must not call ByDepth again.
    byDepth.insert(std::ranges::upper_bound(byDepth, camera->depth, {}, &Camera::depth), camera);
  }
  return byDepth;
}

void Camera::OnEnable() { Shared<Cameras>().enabled.push_back(this); }

void Camera::OnDisable() { std::erase(Shared<Cameras>().enabled, this); }

Vec2 Camera::ViewSize() const {
  const Vec2 screen = Screen::Size();
  // With the default size of 568, a screen of 1280 by 2272 pixels shows 640 by 1136 units.
  return screen * (2 * orthographicSize_) / screen.y;
}

bool Camera::SeesLayer(int layer) const {
  // The remainder keeps the shift within the 32 bits of the mask, so layer 33 tests bit 1.
  return (static_cast<unsigned>(cullingMask) >> (static_cast<unsigned>(layer) % kLayerCount) & 1) != 0;
}

std::shared_ptr<RenderTexture> Camera::TargetTexture() const { return IfAlive(targetTexture_); }

void Camera::Render() {
  const auto target = TargetTexture();
  if (!target) Fail("the camera \"{}\" has no target texture", Name());
  Painter& painter = Shared<Window>().GetPainter();
  painter.SetTarget(target.get());
  painter.Clear(backgroundColor);
  painter.SetView(WorldToClip());
  Drawable::DrawAll(painter, this);
  painter.Flush();
}

Vec3 Camera::ToViewSpace(Vec3 world) const {
  return glm::inverse(GetTransform().Rotation()) * (world - GetTransform().Position());
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  const Vec3 seen = ToViewSpace(world);
  // On that same screen a unit is 2 pixels, so a point 10 units right of the centre lands at x =
  // 640 + 20 = 660.
  return {Vec2(seen) * (Screen::Size() / ViewSize()) + Screen::Size() / 2.0f, seen.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  const Vec3 seen((Vec2(screen) - Screen::Size() / 2.0f) * (ViewSize() / Screen::Size()), screen.z);
  return GetTransform().Position() + GetTransform().Rotation() * seen;
}

// The view is orthographic, so all rays run parallel to the camera's axis and differ only in their
// origin on the near plane.
Ray Camera::ScreenPointToRay(Vec2 screen) const { return {ScreenToWorldPoint({screen, nearClip}), Forward()}; }

Vec3 Camera::Forward() const { return GetTransform().Rotation() * Vec3(0, 0, 1); }

Mat4 Camera::WorldToClip() const {
  Mat4 view = glm::mat4_cast(glm::inverse(GetTransform().Rotation()));
  // The cast yields a pure rotation. Its last column is the translation, which is where the
  // world's origin lies as the camera sees it: (0, 0, 1000) for an unrotated camera at z = -1000.
  view[3] = Vec4(ToViewSpace(Vec3(0)), 1);
  const Vec2 half = ViewSize() / 2.0f;
  return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip) * view;
}

void Camera::Fields(FieldList& fields) {
  Behaviour::Fields(fields);
  fields("orthographicSize", orthographicSize_);
  fields("nearClip", nearClip);
  fields("farClip", farClip);
  fields("depth", depth);
  fields("cullingMask", cullingMask);
  fields("backgroundColor", backgroundColor);
}

}  // namespace brenix
