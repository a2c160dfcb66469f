/*
 * Works out the pixels to a canvas unit, from a fixed factor or from the screen's ratio to a
 * reference resolution.
 */
#include "engine/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/fields.h"
#include "engine/ui/canvas.h"

namespace brenix {
namespace {

const RegisterComponent<CanvasScaler> kRegistered;

// Keeps a factor of zero or less from reaching Canvas::Fit, which divides by the scale.
constexpr float kMinScale = 0.01f;

}  // namespace

float CanvasScaler::ScaleFor(Vec2 screenSize) const {
  if (scaleMode_ == ScaleMode::ConstantPixelSize) return std::max(scaleFactor_, kMinScale);
  // A screen of 1280 by 1704 against 640 by 1136 gives 2 and 1.5. Expand takes 1.5 for a canvas
  // about 853 by 1136, and Shrink takes 2 for 640 by 852.
  const Vec2 ratio = screenSize / glm::max(referenceResolution_, 1.0f);
  switch (matchMode_) {
    case ScreenMatchMode::Expand: return std::min(ratio.x, ratio.y);
    case ScreenMatchMode::Shrink: return std::max(ratio.x, ratio.y);
    // The geometric mean, so that twice as wide and half as high is no change.
    default: return std::pow(ratio.x, 1 - Clamp01(match_)) * std::pow(ratio.y, Clamp01(match_));
  }
}

void CanvasScaler::FitCanvas() {
  if (auto* canvas = Owner().GetComponent<Canvas>()) canvas->Fit();
}

void CanvasScaler::Fields(FieldList& fields) {
  Behaviour::Fields(fields);
  fields("scaleMode", scaleMode_);
  fields("scaleFactor", scaleFactor_);
  fields("referenceResolution", referenceResolution_);
  fields("matchMode", matchMode_);
  fields("matchWidthOrHeight", match_);
}

}  // namespace brenix
