// An orthographic view of the scene, along its object's z axis.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/behaviour.h"

namespace brenix {

class RenderTexture;

struct Ray {
  Vec3 origin{0};
  Vec3 direction{0, 0, 1};
};

class Camera : public Behaviour {
 public:
  // How far in front of a camera its canvases lie.
  static constexpr float kCanvasDistance = 1000;

  // The first enabled camera. Where there is none, one is made that shows the reference screen around the origin, a
  // world unit to a pixel, and that is kept across scenes.
  static Camera& Main();
  // The enabled cameras, in the order in which they draw.
  static const std::vector<Camera*>& ByDepth();

  // Half the height of the view, in world units.
  float OrthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float size) { orthographicSize_ = size; }
  // Width and height of the view, in world units.
  Vec2 ViewSize() const;

  bool SeesLayer(int layer) const;

  // With one, the camera draws into it and not on the screen. Its view keeps the screen's shape.
  std::shared_ptr<RenderTexture> TargetTexture() const;
  void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { targetTexture_ = std::move(texture); }
  // Draws into the target texture now.
  void Render();

  // Screen points are pixels from the lower left corner; their z is the distance in front of the camera.
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Ray ScreenPointToRay(Vec2 screen) const;
  Vec3 Forward() const;
  Mat4 WorldToClip() const;

  void Fields(FieldList& fields) override;

  float nearClip = 0;
  float farClip = 2 * kCanvasDistance;
  // A camera draws over those of less depth.
  float depth = 0;
  // One bit for each layer of scene objects.
  int cullingMask = ~0;
  // The main camera's fills the screen; any other's only its target texture.
  Color backgroundColor = Color::Black();

 private:
  void OnEnable() override;
  void OnDisable() override;
  Vec3 ToViewSpace(Vec3 world) const;

  float orthographicSize_ = 568;
  std::shared_ptr<RenderTexture> targetTexture_;
};

}  // namespace brenix
