// Keeps events of one kind apart in real time.
#pragma once

#include <limits>

#include "engine/base/clock.h"

namespace brenix {

class Debounce {
 public:
  bool HasWaited(double seconds) const { return Elapsed() >= seconds - kTolerance; }
  bool HasWaitedLongerThan(double seconds) const { return Elapsed() > seconds + kTolerance; }
  void Restart() { last_ = GetClock().RealTime(); }

 private:
  // The difference of two times misses an exact interval by a rounding error.
  static constexpr double kTolerance = 1e-6;

  double Elapsed() const { return GetClock().RealTime() - last_; }

  double last_ = -std::numeric_limits<double>::infinity();
};

// What all controls of one class share, as `Shared<PressTimes<Control>>()`.
template <class Control>
struct PressTimes {
  Debounce press;
  Debounce release;
  Debounce click;
};

}  // namespace brenix
