// The renderers that one canvas draws, as a flat list, so that a frame need not walk the hierarchy. The list is made
// anew whenever the hierarchy has changed, which is what makes its plain pointers safe. Owned by its canvas.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/maths.h"

namespace brenix {

class Canvas;
class CanvasGroup;
class CanvasRenderer;
class ClipMask;
class Graphic;
class Painter;
class Transform;

class CanvasContent {
 public:
  void Refresh(Canvas& canvas);
  void Invalidate() { listedAt_.reset(); }
  void Draw(Painter& painter);

 private:
  // A part of the hierarchy under one more group or mask than its outer scope, which comes earlier in the list.
  struct Scope {
    size_t outer = 0;
    const CanvasGroup* group = nullptr;
    const ClipMask* mask = nullptr;
    float alpha = 1;
    std::optional<Rect> clip;
  };

  struct Item {
    const CanvasRenderer* renderer;
    const Transform* transform;
    size_t scope;
  };

  size_t AddGroupsAbove(const Transform* node);
  void AddTree(const Transform& node, Canvas& canvas, size_t scope, bool shown);
  void ResolveScopes();

  std::vector<Scope> scopes_;
  std::vector<Item> items_;
  std::optional<uint64_t> listedAt_;
};

}  // namespace brenix
