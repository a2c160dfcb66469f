// Memory that the game lets go must go back to the system. Each play runs in a process of its own, which reports
// its resident memory; the group compares what is held after the game let go with what was held before.
#include <algorithm>
#include <sstream>

#include "bench/bench.h"
#include "engine/base/error.h"
#include "engine/platform/files.h"
#include "engine/render/bitmap.h"
#include "tests/support/process.h"
#include "tools/pack/packer.h"

namespace brenix {
namespace {

constexpr const char* kKey = "a key for benchmarks";
constexpr int kGroups = 12;
constexpr int kPicturesInAGroup = 3;
constexpr int kRounds = 40;
constexpr int kSmallestSide = 1000;
constexpr int kSideStep = 22;

// The play's "before" figure, and its "after" figures in order.
struct Figures {
  double before = 0;
  std::vector<double> after;
};

Figures Play(const std::vector<std::string>& arguments) {
  Process program(arguments);
  if (const int code = program.Wait(); code != 0) Fail("{} failed ({}): {}", arguments[1], code, program.Output());
  Figures figures;
  std::istringstream lines(program.Output());
  for (std::string word; lines >> word;) {
    double bytes = 0;
    if (word != "before" && word != "after") continue;
    lines >> bytes;
    if (word == "before") {
      figures.before = bytes;
    } else {
      figures.after.push_back(bytes);
    }
  }
  if (figures.before == 0 || figures.after.empty()) Fail("{} reported no figures: {}", arguments[1], program.Output());
  return figures;
}

std::string Megabytes(double bytes) { return fmt::format("{:.0f} MB", bytes / 1e6); }

// A dozen bundles of three pictures each, of 1,000 to 1,800 pixels a side.
void PackPictures(const std::string& content, const std::string& package) {
  WriteFileAtomically(content + "/Sources/Product/config.json", "{}");
  for (int group = 0; group < kGroups; ++group) {
    for (int picture = 0; picture < kPicturesInAGroup; ++picture) {
      const int side = kSmallestSide + (group * kPicturesInAGroup + picture) * kSideStep;
      Bitmap bitmap(side, side - picture * 100);
      for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
          bitmap.At(x, y) = {static_cast<uint8_t>(x), static_cast<uint8_t>(y), static_cast<uint8_t>(group * 20), 255};
        }
      }
      WriteFileAtomically(
          fmt::format("{}/Sources/Product/Pictures/Group{:02}/Picture{:02}{}.png", content, group, group, picture),
          EncodePng(bitmap));
    }
  }
  BuildPackage(content, package, kKey);
}

void Measure() {
  const ApplicationSettings folders = Bench::FreshSettings();
  PackPictures(folders.cacheFolder + "/content", folders.packageFolder);
  const Figures pictures = Play({ProgramPath("brenix-memory"), "pictures", folders.packageFolder, folders.dataFolder,
                                 std::to_string(kRounds), std::to_string(kGroups), std::to_string(kPicturesInAGroup)});
  for (const auto& [which, held] : {std::pair("the median round", Bench::Median(pictures.after)),
                                    std::pair("the last round", pictures.after.back())}) {
    Bench::Report(
        fmt::format("resident after releasing a group of pictures, {}, against before the first ({} against {})", which,
                    Megabytes(held), Megabytes(pictures.before)),
        held / pictures.before, 1.25);
  }

  const Figures script = Play({ProgramPath("brenix-memory"), "script"});
  Bench::Report(fmt::format("resident after a script let go of millions of objects, against before it ({} against {})",
                            Megabytes(script.after.back()), Megabytes(script.before)),
                script.after.back() / script.before, 2);
}

const Bench::Group kGroup("memory", Measure);

}  // namespace
}  // namespace brenix
