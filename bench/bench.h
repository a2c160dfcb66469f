// Speed is judged by ratios measured in one run, so that the bounds hold on any machine. Each source file here is one
// group: `const Bench::Group kGroup("script", Measure);`.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/application.h"
#include "tests/support/paths.h"

namespace brenix::Bench {

struct Group {
  Group(const char* name, void (*measure)());
};

// Prints the figure beside its bound. One that is above it makes the program fail.
void Report(const std::string& what, double figure, double bound);

double SecondsOf(const std::function<void()>& action);

// Times the two in turn, several times over, and reports the ratio of their best times.
void Compare(const std::string& what, double bound, const std::function<void()>& subject,
             const std::function<void()>& baseline, int rounds = 15);

// Of an even count, the mean of the middle two.
double Median(std::vector<double> values);

// Times the two back to back in each round, the subject first in every other round, and reports the median of the
// rounds' ratios. What disturbs a round, such as another program or the clock rate, then weighs on both sides of it,
// where a best time on each side may come from moments far apart.
void CompareInPairs(const std::string& what, double bound, const std::function<void()>& subject,
                    const std::function<void()>& baseline, int rounds);

// The calls of operator new that this thread makes during the action.
size_t AllocationsOf(const std::function<void()>& action);

// Headless, with a manual clock and empty folders under the build folder.
ApplicationSettings FreshSettings();

}  // namespace brenix::Bench
