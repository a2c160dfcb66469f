// Collects what has to be laid out or meshed again, and does it once a frame, before drawing. There is one,
// `Shared<CanvasUpdates>()`.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/application.h"
#include "engine/scene/layout_rect.h"

namespace brenix {

enum class RebuildStep { Layout, Graphics };

// A component that asks to be called during the update.
class CanvasElement {
 public:
  virtual void Rebuild(RebuildStep step) = 0;
  virtual void LayoutComplete() {}
  virtual void GraphicUpdateComplete() {}

 protected:
  ~CanvasElement() = default;

 private:
  friend class CanvasUpdates;

  bool waitsForLayout_ = false;
  bool waitsForGraphics_ = false;
};

class CanvasUpdates {
 public:
  CanvasUpdates();

  // Asking again before the update changes nothing. An element that is destroyed meanwhile is skipped.
  template <class T>
  void Register(T& element, RebuildStep step) {
    Enqueue({element, &element}, step);
  }
  void Unregister(CanvasElement& element);
  // The top of a tree of layout groups; see MarkLayoutForRebuild.
  void RegisterLayoutRoot(LayoutRect& root);

  // Does now what would be done before the next drawing. During an update it does nothing.
  void ForceUpdate();

  // Counted since the application started.
  int64_t LayoutRebuilds() const { return layoutRebuilds_; }
  int64_t GraphicRebuilds() const { return graphicRebuilds_; }

 private:
  struct Entry {
    Handle<Component> component;
    CanvasElement* element;
  };

  static bool& Waits(CanvasElement& element, RebuildStep step);
  void Enqueue(Entry entry, RebuildStep step);
  void RebuildLayoutRoots();
  int64_t RebuildElements(std::vector<Entry>& queue, RebuildStep step);

  std::vector<Handle<LayoutRect>> layoutRoots_;
  std::vector<Entry> layoutQueue_;
  std::vector<Entry> graphicQueue_;
  std::vector<Entry> batch_;
  Handle<LayoutRect> rootInProgress_;
  bool updating_ = false;
  int64_t layoutRebuilds_ = 0;
  int64_t graphicRebuilds_ = 0;
};

}  // namespace brenix
