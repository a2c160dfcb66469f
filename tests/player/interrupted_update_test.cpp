/*
 * Kills the player at chosen points of an update, starts it again on what the kill left behind,
 * and checks that the second run installs precisely what the server offers. The constructor builds
 * the update and, beside it, a map from path to MD5, so that the outcome is compared as a whole. A
 * path appearing on disk triggers the kill.
 */
#include <filesystem>
#include <thread>

#include "content/bundles/resource_settings.h"
#include "core/file_records.h"
#include "engine/base/md5.h"
#include "tests/player/player_test.h"
#include "tests/support/zips.h"

namespace brenix {
namespace {

namespace fs = std::filesystem;
using namespace ResourceSettings;

constexpr int kZips = 3;
constexpr int kFilesInAZip = 40;
constexpr size_t kFileSize = 32 << 10;

class InterruptedUpdate : public PlayerTest {
 protected:
  // Every zip has its own "shared", of which the last must hold.
  InterruptedUpdate() {
    PackQuickGame();
    ZipEntries files;
    for (int zip = 0; zip < kZips; ++zip) {
      ZipEntries entries{{"shared", std::to_string(zip)}};
      for (int file = 0; file < kFilesInAZip; ++file) {
        entries[fmt::format("part{}/{:02}", zip, file)] = std::string(kFileSize, static_cast<char>(zip + file));
      }
      MakeZip(update / fmt::format("{}.zip", zip), entries);
      // Zips 0, 1 and 2 overwrite one another here in that order, so the digest expected for
      // "shared" is that of the text 2.
      for (const auto& [path, bytes] : entries) files[path] = bytes;
    }
    std::vector<FileRecord> records;
    for (const auto& [path, bytes] : files) {
      records.push_back({path, Md5Hex(bytes), static_cast<int64_t>(bytes.size())});
      expected[path] = records.back().md5;
    }
    // The manifest holds no record of itself, yet it is installed with the rest, so its digest is
    // added apart.
    expected[FileInfoConf] = Md5Hex(FormatManifest(records));
    update.Write(FileInfoConf, FormatManifest(records));
    update.Write("version.txt", "1.0.0.7");
    server.OfferUpdate(update.Path());
  }

  // A download that has come and gone unseen is followed by the manifest, which stays.
  void KillAtTheSightOf(const std::string& path) {
    Process player = Drive("tap('start/tap') wait(120)");
    while (!fs::exists(path) && !fs::exists(GetBundlePath(FileInfoConf))) {
      ASSERT_TRUE(player.IsRunning()) << player.Output();
      std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    player.Kill();
  }

  static std::map<std::string, std::string> InstalledDigests() {
    std::map<std::string, std::string> digests;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(ResRoot())) {
      if (entry.is_regular_file())
        digests[entry.path().lexically_relative(ResRoot())] = Md5Hex(*ReadFile(entry.path()));
    }
    return digests;
  }

  TemporaryFolder update;
  std::map<std::string, std::string> expected;
};

TEST_F(InterruptedUpdate, TheNextStartEndsWithExactlyTheServersFilesAndVersion) {
  for (const std::string& point :
       {DownloadPath(), DownloadPath() + "/1.zip", DownloadPath() + "/2.zip", GetBundlePath("part0/05"),
        GetBundlePath("part1/20"), GetBundlePath("part2/39"), GetBundlePath(FileInfoConf)}) {
    SCOPED_TRACE(point);
    // A manifest left by the round before would end the wait at once, before the new download
    // began.
    fs::remove_all(DataFolder());
    // An assertion that fails inside KillAtTheSightOf leaves that function alone, so the test has
    // to stop itself here.
    ASSERT_NO_FATAL_FAILURE(KillAtTheSightOf(point));

    Process player = Drive(R"(tap("start/tap")
                              wait_for(function() return launches end, 120)
                              print("version " .. Client.Library.PrefHelper.instance:checkString("resVersion")))");
    ASSERT_EQ(player.Wait(), 0) << player.Output();
    EXPECT_TRUE(Contains(player.Output(), "version 1.0.0.7\n"));
    EXPECT_FALSE(Contains(player.Output(), "error"));
    // Comparing whole maps also catches files that should not be there.
    EXPECT_EQ(InstalledDigests(), expected);
    EXPECT_FALSE(fs::exists(DownloadPath()));
  }
}

}  // namespace
}  // namespace brenix
