/*
 * Empties a renderer, and reports the depth that the listing of its sorting canvas wrote into it.
 */
#include "engine/ui/canvas_renderer.h"

#include "engine/ui/canvas.h"

namespace brenix {
namespace {

const RegisterComponent<CanvasRenderer> kRegistered;

}  // namespace

void CanvasRenderer::Clear() {
  mesh_.Clear();
  material_.reset();
  texture_.reset();
}

int CanvasRenderer::Depth() const {
  Canvas* canvas = Owner().GetComponentInParent<Canvas>();
  if (!canvas || !Owner().ActiveInHierarchy()) return kNotDrawn;
  // The stored depth is outdated once the hierarchy has changed, so the list is renewed first.
  canvas->RefreshContent();
  return depth_;
}

}  // namespace brenix
