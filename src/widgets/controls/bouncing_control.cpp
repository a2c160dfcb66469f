/*
 * Judges pointer events for the derived controls and runs their scaling. A derived class asks
 * AcceptPress on pointer down, then AcceptRelease and IsClick on pointer up; the press position
 * and the held flag link the two. The debounces are only read here, so the caller must restart
 * them when it acts on an event.
 */
#include "widgets/controls/bouncing_control.h"

#include <utility>

#include "core/upcalls.h"
#include "engine/scene/fields.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "widgets/controls/debounce.h"

namespace brenix {
namespace {

constexpr float kScaleSeconds = 0.1f;
// A finger that has moved less than this has clicked, even if a drag began on the way.
constexpr float kTremor = 5;

bool InTransition() { return Upcalls::Current().isTransitionRunning(); }

}  // namespace

void BouncingControl::Fields(FieldList& fields) {
  Selectable::Fields(fields);
  fields("ClickSoundName", ClickSoundName);
  fields("distance", distance);
}

bool BouncingControl::AcceptPress(PointerEvent& event, const Debounce& presses) {
  if (!TakesInput() || InTransition() || !presses.HasWaited(Click_Interval)) return false;
  Selectable::OnPointerDown(event);
  pressPos_ = event.position;
  held_ = true;
  return true;
}

bool BouncingControl::AcceptRelease(PointerEvent& event, const Debounce& releases) {
  const int64_t frame = GetClock().FrameCount();
  // A second release within one frame does not count.
  const bool counts = TakesInput() && std::exchange(releaseFrame_, frame) != frame && !InTransition() &&
                      releases.HasWaited(Click_Interval);
  // The held flag is tested first so that it is cleared in either case. A control that was
  // switched off while held still loses its pressed look, though its release does not count.
  if (std::exchange(held_, false) || counts) {
    Selectable::OnPointerUp(event);
    ShowReleased();
  }
  return counts;
}

bool BouncingControl::IsClick(const PointerEvent& release) const {
  const float travel = glm::distance(release.position, pressPos_);
  // With a distance of 60, a travel of 3 clicks even during a drag, 30 clicks only without one,
  // and 60 never does.
  return travel < kTremor || (!release.dragging && travel < distance);
}

void BouncingControl::ScaleTo(Vec3 scale) { Play(Tweens::Scale(GetTransform(), scale, kScaleSeconds)); }

void BouncingControl::Bounce(Vec3 peak, Vec3 rest) {
  const SequencePtr bounce = Sequence::Create();
  bounce->Append(Tweens::Scale(GetTransform(), peak, kScaleSeconds));
  bounce->Append(Tweens::Scale(GetTransform(), rest, kScaleSeconds));
  Play(bounce);
}

void BouncingControl::Play(TweenPtr scaling) {
  // Two tweens running at once would pull the same scale in different directions.
  if (scaling_) scaling_->Kill();
  scaling_ = std::move(scaling);
}

void BouncingControl::ChangeMaterial(Graphic* graphic, const std::string& materialName) {
  if (!graphic) return;
  if (materialName.empty()) graphic->SetMaterial(nullptr);
  // Clearing is a request too, so that it overtakes a material that is still loading.
  if (auto* image = dynamic_cast<Image*>(graphic)) Upcalls::Current().setImageMaterial(*image, materialName);
}

}  // namespace brenix
