// What the update's care costs over the `unzip` command, and whether a zip is really streamed.
#include "launch/update/unzip.h"

#include <algorithm>
#include <filesystem>
#include <random>
#include <thread>

#include <malloc.h>
#include <unistd.h>

#include "bench/bench.h"
#include "engine/base/error.h"
#include "engine/platform/files.h"
#include "launch/update/file_infos.h"
#include "tests/support/process.h"

namespace brenix {
namespace {

constexpr int kRounds = 7;
constexpr size_t kMegabyte = 1 << 20;

void Run(const std::vector<std::string>& command, const std::string& folder) {
  Process process(command, folder);
  if (process.Wait() != 0) Fail("{} failed: {}", command.front(), process.Output());
}

// Of sixteen letters at random, which pack to about half, as content does.
std::string MakeZip(const std::string& folder, int files, size_t totalBytes) {
  std::minstd_rand random;
  // The division drops the remainder: 40 MB over 1,000 files gives 41,943 bytes each, 40 bytes
  // short of the total.
  std::string bytes(totalBytes / files, 0);
  for (int i = 0; i < files; ++i) {
    std::ranges::generate(bytes, [&] { return static_cast<char>('a' + random() % 16); });
    AtomicFile file(fmt::format("{}/folder{}/file{}", folder, i % 20, i));
    file.Write(bytes);
    file.Commit(/*flushToDisk=*/false);
  }
  // Packs "." from inside the folder, so the entries have relative paths. The zip lies beside the
  // folder and outlives its removal.
  Run({"zip", "-qr1", folder + ".zip", "."}, folder);
  std::filesystem::remove_all(folder);
  // Writes out what is still pending, so that the disk work of this preparation does not fall into
  // a timed run.
  sync();
  return folder + ".zip";
}

// Unpacks on another thread while this one calls meanwhile about once a millisecond. The records
// are declared before the Unzip, so they are destroyed after it; if they name no file, the run
// counts as failed.
void Unpack(const std::string& zip, const std::string& target, const std::function<void()>& meanwhile) {
  FileInfos unpacked;
  Unzip unzip;
  unzip.ThreadingUnzip({zip}, target, unpacked, 1, false);
  while (!unzip.IsDone()) {
    meanwhile();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  if (unpacked.fileNames.empty()) Fail("{} was not unpacked", zip);
}

size_t HeapInUse() {
  const auto heap = mallinfo2();
  // The allocator maps large blocks separately and counts them in the second field, so the first
  // alone would miss a big buffer.
  return heap.uordblks + heap.hblkhd;
}

void Measure() {
  const std::string root = Bench::FreshSettings().cacheFolder;
  int targets = 0;
  // Each call names a new folder, so no run finds files of an earlier one.
  const auto newTarget = [&] { return fmt::format("{}/out{}", root, ++targets); };

  const std::string many = MakeZip(root + "/many", 1000, 40 * kMegabyte);
  Bench::Compare(
      "1,000 files and 40 MB / unzip -q and sync", 1.2, [&] { Unpack(many, newTarget(), [] {}); },
      [&] {
        Run({"unzip", "-q", many, "-d", newTarget()}, root);
        // The command may leave its data in the system's cache, so the baseline also pays for
        // getting it to the disk.
        Run({"sync"}, root);
      },
      kRounds);

  const std::string large = MakeZip(root + "/large", 1, 100 * kMegabyte);
  const size_t before = HeapInUse();
  // Starts at the first reading, so the unsigned difference below cannot wrap around.
  size_t peak = before;
  Unpack(large, newTarget(), [&] { peak = std::max(peak, HeapInUse()); });
  Bench::Report("MB of memory taken while a file of 100 MB is unpacked", static_cast<double>(peak - before) / kMegabyte,
                1);
  std::filesystem::remove_all(root);
}

const Bench::Group kGroup("unzip", Measure);

}  // namespace
}  // namespace brenix
