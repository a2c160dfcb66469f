/*
 * Turns a pointer position into an ordered list of hits on one canvas. GraphicsAt filters a copy
 * of the canvas's graphics through TakesPointer and sorts it by depth; AppendHit then drops those
 * that face away or lie behind the camera and records the rest. IsInFront ranks hits, also those
 * of different raycasters. A raycaster is registered with the event system only while it is
 * enabled.
 */
#include "engine/ui/events/graphic_raycaster.h"

#include <algorithm>
#include <tuple>

#include <glm/gtc/quaternion.hpp>

#include "engine/render/window.h"
#include "engine/scene/fields.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/input.h"
#include "engine/ui/graphic.h"
#include "engine/ui/screen_space.h"

namespace brenix {
namespace {

const RegisterComponent<GraphicRaycaster> kRegistered;

constexpr Vec3 kForward{0, 0, 1};

bool TakesPointer(const Graphic& graphic, Vec2 position, const Camera* camera) {
  if (!graphic.RaycastTarget() || graphic.GetCanvasRenderer().IsCulled()) return false;
  if (!ContainsScreenPoint(graphic.GetLayoutRect(), position, camera)) return false;
  // Measured at the object's own position, not at the point under the pointer, so a tilted graphic
  // is kept or dropped as a whole.
  if (camera && camera->WorldToScreenPoint(graphic.GetTransform().Position()).z > camera->farClip) return false;
  return graphic.Depth() != CanvasRenderer::kNotDrawn && graphic.Raycast(position, camera);
}

}  // namespace

bool IsInFront(const RaycastHit& a, const RaycastHit& b) {
  // Tuples compare from left to right, so an overlay canvas beats the others whatever their layer,
  // and depth decides only when all else is equal. Equal hits are not in front of each other, as
  // sorting requires. Both raycasters must still have their canvas, for it is dereferenced
  // unchecked.
  const auto rank = [](const RaycastHit& hit) {
    const Canvas& canvas = *hit.raycaster->GetCanvas();
    return std::tuple(canvas.GetRenderMode() == RenderMode::Overlay, hit.sortingLayer,
                      hit.raycaster->SortOrderPriority(), canvas.DrawRank(), hit.depth);
  };
  return rank(a) > rank(b);
}

void GraphicRaycaster::Raycast(const PointerEvent& event, std::vector<RaycastHit>& hits) {
  for (const Graphic* graphic : GraphicsAt(event.position)) AppendHit(*graphic, event.position, hits);
}

int GraphicRaycaster::SortOrderPriority() const {
  const Canvas* canvas = GetCanvas();
  return canvas ? canvas->SortingOrder() : 0;
}

Camera* GraphicRaycaster::EventCamera() {
  const Canvas* canvas = GetCanvas();
  return canvas ? canvas->GetCamera() : nullptr;
}

void GraphicRaycaster::Fields(FieldList& fields) {
  Behaviour::Fields(fields);
  fields("ignoreReversedGraphics", ignoreReversedGraphics);
}

void GraphicRaycaster::OnEnable() {
  // From the first raycaster on there is somebody to listen to the window for.
  Shared<Input>();
  Shared<EventSystem>().Register(*this);
}

void GraphicRaycaster::OnDisable() { Shared<EventSystem>().Unregister(*this); }

std::vector<Graphic*> GraphicRaycaster::GraphicsAt(Vec2 position) {
  Canvas* canvas = GetCanvas();
  const Vec2 screen = Screen::Size();
  // Both edges count: on a screen 1920 wide, x = 1920 is still on it.
  const bool onScreen = position.x >= 0 && position.y >= 0 && position.x <= screen.x && position.y <= screen.y;
  if (!canvas || !canvas->IsActiveAndEnabled() || !onScreen) return {};

  const Camera* camera = EventCamera();
  std::vector<Graphic*> found = canvas->Graphics();
  std::erase_if(found, [&](const Graphic* graphic) { return !TakesPointer(*graphic, position, camera); });
  std::ranges::sort(found, std::greater(), &Graphic::Depth);
  return found;
}

void GraphicRaycaster::AppendHit(const Graphic& graphic, Vec2 position, std::vector<RaycastHit>& hits) {
  const Camera* camera = EventCamera();
  const Transform& transform = graphic.GetTransform();
  // A graphic turned 180 degrees gives a dot product of -1 and is passed through, as is one seen
  // exactly edge-on at 0; one turned 60 degrees gives 0.5 and stays.
  const Vec3 facing = transform.Rotation() * kForward;
  if (ignoreReversedGraphics && glm::dot(camera ? camera->Forward() : kForward, facing) <= 0) return;

  float distance = 0;
  if (camera) {
    const Ray ray = camera->ScreenPointToRay(position);
    // Where the ray meets the graphic's plane, in multiples of the ray's direction: with direction
    // (0, 0, 1), an unturned graphic 10 ahead gives 10 and one 5 behind gives -5, which is
    // dropped.
    distance = glm::dot(facing, transform.Position() - ray.origin) / glm::dot(facing, ray.direction);
    if (distance < 0) return;
  }
  const Canvas& canvas = *GetCanvas();
  hits.push_back({.sceneObject = graphic.Owner(),
                  .raycaster = this,
                  .distance = distance,
                  .screenPosition = position,
                  .index = static_cast<int>(hits.size()),
                  .depth = graphic.Depth(),
                  .sortingLayer = canvas.GetSortingLayer(),
                  .sortingOrder = canvas.SortingOrder()});
}

}  // namespace brenix
