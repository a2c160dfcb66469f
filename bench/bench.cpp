/*
 * Runs the benchmark groups and turns their figures into an exit code. Groups add themselves to
 * one map while globals are set up, so `main` finds them there, runs the one named on the command
 * line or all of them, and prints each name first. A group's figures reach `Report`, which marks a
 * miss in `anyMissed`; `main` adds runs that failed. Allocations are counted by replacing the
 * global `operator new`.
 */
#include "bench/bench.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <map>
#include <new>

#include "engine/base/log.h"

namespace {

// Per thread, so allocations that other threads make meanwhile do not disturb a count.
thread_local size_t allocations = 0;
bool anyMissed = false;

// A local static is built on first use, so a `Group` in another source file can register before
// this file's globals are set up.
std::map<std::string, void (*)()>& Groups() {
  static std::map<std::string, void (*)()> groups;
  return groups;
}

}  // namespace

void* operator new(size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t) noexcept { std::free(memory); }

namespace brenix::Bench {

// A name that is already taken keeps its first function, since `emplace` does not overwrite.
Group::Group(const char* name, void (*measure)()) { Groups().emplace(name, measure); }

// A figure equal to its bound is met, so a bound of 0 asks for none at all. NaN compares false and
// counts as missed.
void Report(const std::string& what, double figure, double bound) {
  const bool met = figure <= bound;
  anyMissed |= !met;
  fmt::print("  {:<6} {:>8.2f}  at most {:<5}  {}\n", met ? "ok" : "MISSED", figure, bound, what);
}

double SecondsOf(const std::function<void()>& action) {
  const auto start = std::chrono::steady_clock::now();
  action();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Compare(const std::string& what, double bound, const std::function<void()>& subject,
             const std::function<void()>& baseline, int rounds) {
  double bestSubject = std::numeric_limits<double>::max(), bestBaseline = bestSubject;
  for (int round = 0; round < rounds; ++round) {
    bestSubject = std::min(bestSubject, SecondsOf(subject));
    bestBaseline = std::min(bestBaseline, SecondsOf(baseline));
  }
  Report(fmt::format("{} ({:.2f} ms against {:.2f} ms)", what, bestSubject * 1000, bestBaseline * 1000),
         bestSubject / bestBaseline, bound);
}

// Sorts its own copy, so the caller's order stays. The values must not be empty. {4, 1, 3, 2}
// sorts to 1, 2, 3, 4 and gives (2 + 3) / 2 = 2.5.
double Median(std::vector<double> values) {
  std::ranges::sort(values);
  const size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void CompareInPairs(const std::string& what, double bound, const std::function<void()>& subject,
                    const std::function<void()>& baseline, int rounds) {
  std::vector<double> subjects, baselines, ratios;
  for (int round = 0; round < rounds; ++round) {
    const bool subjectFirst = round % 2 == 0;
    const double first = SecondsOf(subjectFirst ? subject : baseline);
    const double second = SecondsOf(subjectFirst ? baseline : subject);
    subjects.push_back(subjectFirst ? first : second);
    baselines.push_back(subjectFirst ? second : first);
    // The judged figure is the median of these, not the ratio of the printed medians. Subjects 2,
    // 4, 9 over baselines 1, 4, 3 give ratios 2, 1, 3 and so 2, though the medians are 4 and 3.
    ratios.push_back(subjects.back() / baselines.back());
  }
  Report(fmt::format("{} (medians of {} rounds, {:.2f} ms against {:.2f} ms)", what, rounds, Median(subjects) * 1000,
                     Median(baselines) * 1000),
         Median(ratios), bound);
}

size_t AllocationsOf(const std::function<void()>& action) {
  const size_t before = allocations;
  action();
  return allocations - before;
}

ApplicationSettings FreshSettings() {
  const std::string root = BuildPath("bench-files/");
  std::filesystem::remove_all(root);
  for (const char* name : {"package", "data", "cache"}) std::filesystem::create_directories(root + name);
  return {.packageFolder = root + "package",
          .dataFolder = root + "data",
          .cacheFolder = root + "cache",
          .width = 640,
          .height = 1136,
          .manualClock = true};
}

}  // namespace brenix::Bench

int main(int argc, char** argv) {
  if (argc > 1 && !Groups().contains(argv[1])) {
    fmt::print(stderr, "There is no group \"{}\". The groups are:\n", argv[1]);
    for (const auto& group : Groups()) fmt::print(stderr, "  {}\n", group.first);
    return 2;
  }
  for (const auto& [name, measure] : Groups()) {
    if (argc > 1 && name != argv[1]) continue;
    fmt::print("{}\n", name);
    // `|=` evaluates its right side even after a miss, so later groups still run.
    anyMissed |= !brenix::RunLogged(measure);
  }
  return anyMissed ? 1 : 0;
}
