// Says how many screen pixels one unit of the root canvas on its object takes.
#pragma once

#include "engine/scene/behaviour.h"

namespace brenix {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

enum class ScreenMatchMode {
  MatchWidthOrHeight,
  // The canvas is never smaller than the reference resolution.
  Expand,
  // It is never larger.
  Shrink,
};

// Each setter fits the canvas at once.
class CanvasScaler : public Behaviour {
 public:
  ScaleMode GetScaleMode() const { return scaleMode_; }
  void SetScaleMode(ScaleMode mode) { Set(scaleMode_, mode); }
  // For a constant pixel size.
  float ScaleFactor() const { return scaleFactor_; }
  void SetScaleFactor(float factor) { Set(scaleFactor_, factor); }
  Vec2 ReferenceResolution() const { return referenceResolution_; }
  void SetReferenceResolution(Vec2 resolution) { Set(referenceResolution_, resolution); }
  ScreenMatchMode MatchMode() const { return matchMode_; }
  void SetMatchMode(ScreenMatchMode mode) { Set(matchMode_, mode); }
  // 0 matches the width and 1 the height.
  float MatchWidthOrHeight() const { return match_; }
  void SetMatchWidthOrHeight(float match) { Set(match_, match); }

  float ScaleFor(Vec2 screenSize) const;

  void Fields(FieldList& fields) override;

 private:
  void OnEnable() override { FitCanvas(); }
  void FitCanvas();

  template <class T>
  void Set(T& field, T value) {
    field = value;
    FitCanvas();
  }

  ScaleMode scaleMode_ = ScaleMode::ScaleWithScreenSize;
  float scaleFactor_ = 1;
  Vec2 referenceResolution_{640, 1136};
  ScreenMatchMode matchMode_ = ScreenMatchMode::Expand;
  float match_ = 1;
};

}  // namespace brenix
