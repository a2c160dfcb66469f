// Stepping tweens costs in proportion to their number, and allocates nothing.
#include "bench/bench.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"

namespace brenix {
namespace {

constexpr int kSteps = 100;
constexpr double kStepSeconds = 1.0 / 60;
constexpr int kRounds = 40;

// Endless moves and scalings, each of an object of its own. No frame runs here, so nothing else steps them.
template <int Count>
struct Crowd : TweenPlayer {
  Crowd() {
    for (int i = 0; i < Count; ++i) {
      Transform& transform = SceneObject::Create("moving").GetTransform();
      const TweenPtr tween = i % 2 ? Tweens::MoveLocal(transform, Vec3(100), 1) : Tweens::Scale(transform, Vec3(2), 1);
      Add(tween->SetLoops(Tween::kEndless, LoopKind::Yoyo));
    }
  }
};

void Step(TweenPlayer& player) {
  for (int step = 0; step < kSteps; ++step) player.Step(kStepSeconds);
}

const Bench::Group kGroup("tween", [] {
  const Application application(Bench::FreshSettings());
  TweenPlayer& many = Shared<Crowd<10'000>>();
  TweenPlayer& few = Shared<Crowd<1'000>>();
  // In pairs, since the best time of each crowd alone may come from moments at which the machine ran at different
  // paces: one lucky round of the small crowd alone took the ratio past its bound.
  Bench::CompareInPairs("a step of 10,000 tweens / of 1,000", 11, [&] { Step(many); }, [&] { Step(few); }, kRounds);
  Bench::Report("allocations in those steps", static_cast<double>(Bench::AllocationsOf([&] { Step(many); })), 0);
});

}  // namespace
}  // namespace brenix
