// What cameras draw: canvases and renderers. They go back to front by sorting layer, then sorting order, then their
// place in the hierarchy.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/behaviour.h"

namespace brenix {

class Camera;
class Painter;

// Back to front.
enum class SortingLayer { Default, UILayer, HintLayer, GuideLayer, WarnLayer };

class Drawable : public Behaviour {
 public:
  // Those that `camera` sees; with a null camera, the overlays.
  static void DrawAll(Painter& painter, const Camera* camera);

  // These answer the values that are in force, which for a nested canvas may be an outer canvas's.
  SortingLayer GetSortingLayer() const { return SortedAs().layer_; }
  std::string SortingLayerName() const;
  int SortingOrder() const { return SortedAs().order_; }
  // Its place among all enabled drawables: the greater is drawn in front.
  int DrawRank() const;

  void SetSortingLayer(SortingLayer layer);
  // Fails when no layer has that name.
  void SetSortingLayerName(std::string_view name);
  void SetSortingOrder(int order);

  void Fields(FieldList& fields) override;

 protected:
  Drawable() = default;

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Queue;

  virtual const Drawable& SortedAs() const { return *this; }
  // Draws nothing when it is not meant for this camera.
  virtual void Draw(Painter& painter, const Camera* camera) = 0;

  SortingLayer layer_ = SortingLayer::Default;
  int order_ = 0;
  int rank_ = 0;
};

}  // namespace brenix
