/*
 * Runs the unpacker on zips made in the test's folder and compares what lands under out with what
 * should be there. The tests go through Unpack, which starts a run, waits for its end and returns
 * the names of the finished zips; they then read the files, the progress or the failed zip. The
 * cases cover several threads, a run that follows a background one, and zips that are damaged or
 * point outside the folder.
 */
#include <filesystem>

#include "engine/base/strings.h"
#include "engine/platform/files.h"
#include "launch/update/file_infos.h"
#include "launch/update/unzip.h"
#include "tests/support/engine_test.h"
#include "tests/support/zips.h"

namespace brenix {
namespace {

class Unpacking : public EngineTest {
 protected:
  // Answers the names of those that were unpacked.
  std::string Unpack(const std::vector<std::string>& zips, int threads = 1, bool inBackground = false) {
    FileInfos unpacked;
    unzip.ThreadingUnzip(zips, folder / "out", unpacked, threads, inBackground);
    Await([&] { return unzip.Progress() >= 0 && unzip.IsDone(); });
    // Threads may finish in any order, so the names are sorted to make the answer comparable.
    std::ranges::sort(unpacked.fileNames);
    return Join(unpacked.fileNames, " ");
  }
  std::string Zip(const std::string& name, const ZipEntries& entries) { return MakeZip(folder / name, entries); }
  std::optional<std::string> Out(const std::string& name) { return ReadFile(folder / ("out/" + name)); }

  Unzip unzip;
};

TEST_F(Unpacking, WritesNestedFilesOverOldOnesOnSeveralThreads) {
  EXPECT_EQ(Unpack({}), "");
  folder.Write("out/top", "old");
  const std::string large(100'000, 'x');
  EXPECT_EQ(Unpack({Zip("a.zip", {{"top", "new"}, {"ui/deep/file", large}}), Zip("b.zip", {{"empty", ""}})}, 3),
            "a.zip b.zip");
  EXPECT_EQ(Out("top"), "new");
  EXPECT_EQ(Out("ui/deep/file"), large);
  EXPECT_EQ(Out("empty"), "");
  EXPECT_NEAR(unzip.Progress(), 0.5, 0.01);
}

TEST_F(Unpacking, LeavesAloneWhatABackgroundRunWrote) {
  Unpack({Zip("back.zip", {{"file", "background"}})}, 1, true);
  // The background run lists the full path of what it wrote, one per line; the next run skips the
  // paths on that list.
  EXPECT_EQ(Out("haveUpFileInfo.txt"), folder / "out/file\n");
  Unpack({Zip("front.zip", {{"file", "foreground"}, {"other", "foreground"}})});
  EXPECT_EQ(Out("file"), "background");
  EXPECT_EQ(Out("other"), "foreground");
}

TEST_F(Unpacking, ABadZipEndsTheRunAsFailedAndHarmsNothing) {
  // Edits the raw bytes of a zip. Both texts must be equally long (xxescape and ../scape have 8
  // characters), or the sizes and offsets inside the zip would no longer fit.
  const auto edited = [&](const std::string& name, const char* from, const char* to) {
    return folder.Write(name, ReplaceAll(*ReadFile(Zip(name, {{"file", "fresh bytes"}, {"xxescape", "!"}})), from, to));
  };
  std::filesystem::create_symlink("/etc", folder / "link");
  Process({"zip", "-qy", "link.zip", "link"}, folder.Path()).Wait();
  folder.Write("out/file", "old");
  const std::string later = Zip("later.zip", {{"later", ""}});

  for (const std::string& bad :
       {edited("up.zip", "xxescape", "../scape"), edited("root.zip", "xxescape", "/tmp/xx0"), folder / "link.zip",
        edited("crc.zip", "fresh", "stale"), folder.Write("page.zip", "<html>"), folder / "absent.zip",
        folder.Write("empty.zip", ""), folder.Write("cut.zip", ReadFile(later)->substr(0, 100))}) {
    // The bad zip comes first on a single thread, so the good one behind it must not be unpacked
    // either.
    EXPECT_EQ(Unpack({bad, later}), "") << bad;
    EXPECT_EQ(unzip.FailedZip(), bad);
    ExpectError("Cannot unpack " + bad);
    EXPECT_EQ(Out("file"), "old");
    // Only the old file is left: no half-written file, no link and nothing from later.zip.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "out"), {}), 1);
  }
  EXPECT_FALSE(FileExists(folder / "scape"));
}

}  // namespace
}  // namespace brenix
