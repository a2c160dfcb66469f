/*
 * Plays whole resource updates against a local server: the check, the question to the player,
 * download, unpacking, digest check and the stored version. A test fills the offer with AddZip,
 * and StartCheck turns it into the server's reply, boots the game and taps the start. From there
 * the test taps buttons or calls the action kept in press, which stands for the player's answer to
 * a warning. The results are read from the installed files, the preferences and the server's list
 * of downloads. The later tests cover background updates, version comparison, repair, the progress
 * panel and the choice of texts.
 */
#include <csignal>
#include <filesystem>

#include <sys/resource.h>

#include "content/bundles/res_manager.h"
#include "content/bundles/resource_settings.h"
#include "core/messages/msg_center.h"
#include "core/messages/sys_delegate.h"
#include "core/messages/sys_msg_def.h"
#include "core/settings/pref_helper.h"
#include "engine/base/md5.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "launch/unzip_hint.h"
#include "launch/update/background_update.h"
#include "launch/update/file_infos.h"
#include "launch/update/resource_progress_view_helper.h"
#include "launch/update/resource_update_manager.h"
#include "net/http/messages.h"
#include "proto/update.pb.h"
#include "tests/support/game_test.h"
#include "tests/support/zips.h"

namespace brenix {
namespace {

using namespace ResourceSettings;

// While it exists, no file can grow beyond that size.
class FullDisk {
 public:
  explicit FullDisk(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &before_);
    // Only the soft limit is lowered. The hard one stays, since a process without privileges could
    // not raise it again in the destructor.
    const rlimit limit{bytes, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, handler_);
  }

 private:
  rlimit before_{};
  // Member initialisers run before the constructor's body, so the signal is already ignored when
  // the limit falls. A write beyond the limit then fails with an error, where the signal's default
  // action would end the process.
  sighandler_t handler_ = std::signal(SIGXFSZ, SIG_IGN);
};

class Update : public GameTest {
 protected:
  Update() {
    PackGame();
    offer.set_status(CheckResourceStatus::update);
    offer.set_version("1.0.0.1");
  }

  // Puts a zip on the server and announces it along with the path, digest and size of each entry.
  // The name may carry a query, which stays in the address but is cut from the file's name:
  // a-newer?sign=a/../b is served from a-newer.
  void AddZip(const std::string& name, const ZipEntries& entries, bool inBackground = false) {
    std::filesystem::rename(MakeZip(downloads / "made.zip", entries), downloads / std::string(BeforeFirst(name, '?')));
    UrlInfo& url = inBackground ? *offer.add_backupdatefiles() : *offer.add_updatefiles();
    url.set_url(address + name);
    // The announced size is half a mebibyte whatever the zip really holds, so the panel shows
    // 0.50M for one zip and 1.00M for two.
    url.set_size(1 << 19);
    for (const auto& [path, bytes] : entries) {
      SavedFileInfo& file = inBackground ? *offer.add_backupdatesavedfiles() : *offer.add_updatesavedfiles();
      file.set_filepath(path);
      file.set_md5(Md5Hex(bytes));
      file.set_size(static_cast<int64_t>(bytes.size()));
    }
  }

  // Warnings are kept for the test, in place of the system's dialog.
  void StartCheck() {
    // The reply is built here, once. Later changes to the offer reach the game only through
    // another StartCheck.
    server.Game().On("CheckResource", [reply = ReplyWith(offer)](const ReceivedRequest&) { return reply; });
    Boot();
    SysDelegate::Current().showWarning = [this](auto&&, const std::string& text, auto&&, ActionDelegate action) {
      warning = text;
      press = action;
    };
    Tap("start/tap");
  }

  // Returns at once if press still holds an earlier action. A test that expects a second warning
  // must empty press first, as std::exchange does below.
  void AwaitWarning() {
    AwaitServer([&] { return static_cast<bool>(press); });
  }
  static std::string Stored(const std::string& key = versionKey) { return Preferences::Current().GetString(key); }
  static std::optional<std::string> Installed(const std::string& name) { return ReadFile(GetBundlePath(name)); }

  TemporaryFolder downloads;
  // Must stay below downloads, because members are initialised in the order of their declaration
  // and this one needs the folder's path.
  const std::string address = server.ServeFolder(downloads.Path());
  CheckResourceResp offer;
  std::string warning;
  ActionDelegate press;
};

// The names are chosen so that sorting them would put a-newer before z-older. If the zips were
// unpacked in that order, extra/a would end up as "old".
TEST_F(Update, AsksThenUnpacksInTheRepliesOrderWhateverTheAddresses) {
  AddZip("z-older.zip", {{"extra/a", "old"}, {"extra/b", "b"}});
  AddZip("a-newer?sign=a/../b", {{"extra/a", "newer"}});
  StartCheck();
  EXPECT_EQ(TextOf("sizeTxt"), "1.00M");
  EXPECT_EQ(TextOf("VersionNumTxt"), "1.0.0.0");
  EXPECT_TRUE(server.Downloads().empty());
  Tap("ConfirmBtn");
  AwaitScripts();

  EXPECT_EQ(Installed("extra/a"), "newer");
  // The manifest has one line per path with digest and size. Though both zips hold extra/a, it is
  // listed once, with the digest and the 5 bytes of "newer".
  EXPECT_EQ(Installed("fileInfos.txt"), fmt::format("extra/a,{},5\r\nextra/b,{},1\r\n", Md5Hex("newer"), Md5Hex("b")));
  EXPECT_EQ(Stored(), "1.0.0.1");
  // The records of downloaded and unpacked zips serve only to resume an update, so a finished one
  // leaves neither behind.
  EXPECT_EQ(Stored("updated_1.0.0.1") + Stored("unzipupdate_1.0.0.1"), "");
  EXPECT_FALSE(std::filesystem::exists(DownloadPath()));
  EXPECT_FALSE(ResourceUpdateManager::Existing() || SceneObject::Find("ProgressViewHelper"));
  EXPECT_EQ(server.Game().Requests("getRSAKey").back().headers.at("version"), "1.0.0.1");

  // The next check lists what is really there, installed files before packaged ones.
  std::filesystem::remove(GetBundlePath("extra/b"));
  // An empty offer announces no update, so this check goes straight on to the scripts.
  offer.Clear();
  StartCheck();
  AwaitScripts();
  const auto request = ParseMessage<CheckResourceReq>(server.Game().Requests("CheckResource").back().bytes).value();
  EXPECT_EQ(request.version() + " " + request.installversion() + " " + request.platform(), "1.0.0.1 1.0.0.0 android");
  EXPECT_EQ(request.fileinfos(0).filepath(), "extra/a");
  // One installed file, extra/a, plus all that the package's manifest lists. The deleted extra/b
  // must not be counted.
  EXPECT_EQ(request.fileinfos_size(), 1 + ParseManifest(*ReadFile(LocalResPath() + FileInfoConf)).size());
}

TEST_F(Update, RetriesADownloadAndFetchesOnlyTheBrokenZipAgain) {
  AddZip("a.zip", {{"a", "a"}});
  AddZip("b.zip", {{"b", "b"}});
  server.ScriptDownload("a.zip", {"", 404});
  // The error page arrives with a status of success, so the download itself passes and the fault
  // shows only when the zip is opened.
  server.ScriptDownload("b.zip", {"an error page", 206});
  StartCheck();
  Tap("ConfirmBtn");
  Await([&] { return static_cast<bool>(press); });
  ExpectError("重新开始下载 " + address + "a.zip");
  ExpectError("b.zip");
  EXPECT_EQ(Stored(), "1.0.0.0");
  // Only a.zip stays on record. The broken b.zip is taken off, which is why the next check offers
  // 0.50M and fetches b.zip alone.
  EXPECT_EQ(Stored("updated_1.0.0.1"), R"({"fileNames":["a.zip"]})");

  press();
  EXPECT_EQ(TextOf("sizeTxt"), "0.50M");
  Tap("ConfirmBtn");
  AwaitScripts();
  // Each zip is asked for twice: a.zip because of the 404, within the first run, and b.zip because
  // it was broken, after the warning.
  EXPECT_EQ(Join(server.Downloads(), " "), "a.zip a.zip b.zip b.zip");
  EXPECT_EQ(Installed("b"), "b");
}

TEST_F(Update, AFileThatIsNotWhatTheServerAnnouncedFailsTheUpdate) {
  AddZip("a.zip", {{"script", "tampered"}, {"unchecked", "anything"}});
  offer.mutable_updatesavedfiles(0)->set_md5(Md5Hex("genuine"));
  // A text that is no digest cannot be compared, so this file must not be the one the error names.
  offer.mutable_updatesavedfiles(1)->set_md5("not a digest");
  StartCheck();
  Tap("ConfirmBtn");
  AwaitWarning();
  EXPECT_TRUE(TakeErrors().ends_with("not what the server announced: script"));
  // After a mismatch neither the file, the manifest nor the zip may remain, and the record of
  // unpacked zips must be empty. Otherwise the next try could take the tampered content for
  // finished work.
  EXPECT_FALSE(Installed("script") || Installed("fileInfos.txt") || FileExists(DownloadPath() + "/a.zip"));
  EXPECT_TRUE(FileInfos::Load("unzipupdate_1.0.0.1").fileNames.empty());
  EXPECT_EQ(Stored(), "1.0.0.0");
}

TEST_F(Update, AZipThatIsUnpackedLateDoesNotUndoANewerOne) {
  AddZip("newer.zip", {{"file", "newer"}});
  AddZip("broken.zip", {{"other", "other"}});
  server.ScriptDownload("broken.zip", {"an error page"});
  StartCheck();
  Tap("ConfirmBtn");
  AwaitWarning();
  ExpectError("broken.zip");

  offer.clear_updatefiles();
  offer.clear_updatesavedfiles();
  AddZip("older.zip", {{"file", "older"}});
  AddZip("newer.zip", {{"file", "newer"}});
  // Without announced digests, no mismatch can give away a wrong order; only the content of the
  // file shows it.
  offer.clear_updatesavedfiles();
  StartCheck();
  Tap("ConfirmBtn");
  AwaitScripts();
  EXPECT_EQ(Installed("file"), "newer");
}

TEST_F(Update, AManifestThatCannotBeWrittenKeepsTheOldVersion) {
  AddZip("a.zip", {{"a", "a"}});
  StartCheck();
  AwaitObject("ConfirmBtn");
  // A folder that is not empty cannot be replaced by a file, so writing the manifest fails. It is
  // made only once the panel is open, after the check.
  std::filesystem::create_directories(GetBundlePath("fileInfos.txt/in the way"));
  Tap("ConfirmBtn");
  AwaitWarning();
  EXPECT_TRUE(Contains(TakeErrors(), "cannot write"));
  EXPECT_EQ(Stored(), "1.0.0.0");

  std::filesystem::remove_all(GetBundlePath("fileInfos.txt"));
  press();
  AwaitScripts();
  EXPECT_EQ(Stored(), "1.0.0.1");
  // The second try uses the zip of the first: the action leads to the scripts without another tap
  // on the button or another download.
  EXPECT_EQ(server.Downloads().size(), 1);
}

TEST_F(Update, AFullDiskWarnsSpoilsNothingAndTheUpdateGoesOnOnceThereIsRoom) {
  const ZipEntries entries{{"large", std::string(1 << 20, 'x')}};
  AddZip("a.zip", entries);
  // Replaces the zip made by AddZip with a compressed one. A mebibyte of equal letters shrinks far
  // below the 65536 bytes of the second disk, so the zip fits there while its content does not.
  MakeZip(downloads / "a.zip", entries, /*compressed=*/true);
  StartCheck();
  AwaitObject("ConfirmBtn");
  WriteFileAtomically(GetBundlePath("large"), "old");
  PrefHelper::instance().saveString("progress", "saved");

  // No room for anything; then room for the zip, but not for what it holds.
  const std::pair<rlim_t, const char*> disks[] = {{0, "a.zip: File too large"}, {1 << 16, "large: File too large"}};
  for (const auto& [room, error] : disks) {
    {
      const FullDisk disk(room);
      Tap("ConfirmBtn");
      AwaitWarning();
      // Saves a preference while the disk is still full. The file on disk must survive this with
      // the value saved before.
      PrefHelper::instance().saveInt("room", static_cast<int>(room));
    }
    EXPECT_TRUE(Contains(TakeErrors(), error));
    EXPECT_EQ(warning, UnzipHint::Load().ChooseHints()->diskFullDesp);
    EXPECT_EQ(Installed("large"), "old");
    EXPECT_EQ(Stored(), "1.0.0.0");
    EXPECT_TRUE(Contains(ReadFile(DataFolder() + "/preferences.cbor").value(), "saved"));
    // Files are written as drafts first; a failed write must not leave its draft behind.
    for (const auto& file : std::filesystem::recursive_directory_iterator(DataFolder())) {
      EXPECT_NE(file.path().extension(), ".draft") << file;
    }
    // Empties press before calling the action, so that the next AwaitWarning waits for a new
    // warning.
    std::exchange(press, nullptr)();
  }
  Tap("ConfirmBtn");
  AwaitScripts();
  Restart();
  // Compared inside EXPECT_TRUE, as EXPECT_EQ would print a mebibyte of text on failure.
  EXPECT_TRUE(Installed("large") == entries.at("large"));
  EXPECT_EQ(Stored() + " " + Stored("progress"), "1.0.0.1 saved");
}

TEST_F(Update, TheStoreWinsOverADownloadAndCancellingQuits) {
  AddZip("a.zip", {{"a", "a"}});
  StartCheck();
  Tap("CancelBtn");
  EXPECT_EQ(application->ExitCode(), 0);

  // The status is a set of flags. With all three set the store comes first: nothing is downloaded,
  // though the bundle's address is still kept.
  offer.set_status(CheckResourceStatus::update | CheckResourceStatus::updateFromStore |
                   CheckResourceStatus::updateDownload);
  offer.set_bundleurl(address);
  offer.set_storeurl("https://store.test/brenix");
  StartCheck();
  AwaitWarning();
  EXPECT_EQ(warning, UnzipHint::Load().ChooseHints()->updatefromStoreHint);
  EXPECT_EQ(ResManager::instance().DownBundlePath(), address);
  EXPECT_TRUE(server.Downloads().empty());

  // Back from the store without the new version, the player is asked again.
  std::vector<std::string> opened;
  Device::Current().openUrl = [&opened](const std::string& url) { opened.push_back(url); };
  for (int visits = 1; visits <= 2; ++visits) {
    std::exchange(press, nullptr)();
    RunFrames(2);
    EXPECT_EQ(opened.size(), visits);
    EXPECT_TRUE(press);
  }
  EXPECT_EQ(opened.back(), offer.storeurl());
  EXPECT_EQ(warning, UnzipHint::Load().ChooseHints()->updatefromStoreHint);
}

TEST_F(Update, TheBackgroundUpdateOutlivesTheManagerAndRunsOnce) {
  offer.set_status(CheckResourceStatus::backUpdate);
  AddZip("late.zip", {{"late", "late"}}, true);
  server.ScriptDownload("late.zip", {"", 500});
  StartCheck();
  AwaitScripts();
  // The scripts already run while the background update is going on; its size is that of the one
  // late.zip.
  Run("manager = Lib.ResourceUpdateManager.instance assert(manager.backUpdating and manager.backDownSize == 1 << 19)");
  Await([] { return !BackgroundUpdate::IsRunning(); });
  ExpectError("重新开始下载");
  EXPECT_EQ(Installed("late"), "late");
  EXPECT_EQ(Eval("manager:hasBackUpdated()"), true);

  StartCheck();
  AwaitScripts();
  EXPECT_FALSE(BackgroundUpdate::IsRunning());
  // Both requests belong to the first run, the one answered with 500 and its repetition. The
  // second check must add none.
  EXPECT_EQ(server.Downloads().size(), 2);
}

TEST_F(Update, TheBackgroundUpdateSparesMobileDataAndCanBePaused) {
  offer.set_status(CheckResourceStatus::backUpdate);
  AddZip("late.zip", {{"late", "late"}}, true);
  StartCheck();
  // Set after the check has started but before the scripts run, so the background update finds
  // mobile data when it would begin.
  Device::Current().reachability = Reachability::CarrierNetwork;
  AwaitScripts();
  EXPECT_FALSE(BackgroundUpdate::IsRunning());

  Device::Current().reachability = Reachability::LocalNetwork;
  Run(R"(manager = Lib.ResourceUpdateManager.instance
         manager.CanDown = false
         manager:checkUpdateResources(function(hasDownloaded) told = hasDownloaded end))");
  AwaitServer([] { return BackgroundUpdate::IsRunning(); });
  RunFor(1);
  // False, not nil, proves that the callback was called and told that nothing had been downloaded.
  // The update counts as running while CanDown holds it back.
  EXPECT_EQ(Eval("told"), false);
  EXPECT_TRUE(server.Downloads().empty());
  Run("manager.CanDown = true");
  Await([] { return !BackgroundUpdate::IsRunning(); });
  EXPECT_EQ(Installed("late"), "late");
}

TEST_F(Update, OnlyContentOlderThanThePackageIsDeleted) {
  // The package is 1.0.0.0. Missing or unreadable parts do not make a version older, so 1.0 and
  // 1.x are kept; 0.9 is older by its first number, and an empty version counts as older too.
  const std::pair<const char*, bool> cases[] = {{"1.0.0.5", true}, {"1.0", true},  {"1.0.0.0.9", true},
                                                {"1.x", true},     {"0.9", false}, {"", false}};
  for (const auto& [stored, isKept] : cases) {
    WriteFileAtomically(GetBundlePath("file"), "");
    Preferences::Current().SetString(versionKey, stored);
    Preferences::Current().SetString("hasBackUpdated_1.0.0.0", "True");
    // For older content the version falls back to the package's, and both the files and the mark
    // of a finished background update go.
    EXPECT_EQ(ResourceUpdateManager::instance().checkVersion(), isKept ? stored : "1.0.0.0");
    EXPECT_EQ(Installed("file").has_value(), isKept) << stored;
    EXPECT_EQ(ResourceUpdateManager::instance().hasBackUpdated(), isKept) << stored;
  }
}

TEST_F(Update, TheRepairStartsAgainFromThePackage) {
  Boot();
  WriteFileAtomically(GetBundlePath("file"), "");
  // The stored version becomes 2, so the keys cover a record of that version and one of the
  // package's. Closing the dialog must leave the file alone; only sureBtn deletes.
  for (const char* key : {versionKey, "unzipupdate_2", "hasBackUpdated_1.0.0.0"})
    Preferences::Current().SetString(key, "2");
  Tap("RepaireBtn");
  Tap("CloseBtn");
  EXPECT_TRUE(Installed("file"));
  Tap("RepaireBtn");
  Tap("sureBtn");
  EXPECT_FALSE(Installed("file") || SceneObject::Find("MessageView"));
  EXPECT_EQ(Stored() + Stored("unzipupdate_2") + Stored("hasBackUpdated_1.0.0.0"), "");
}

TEST_F(Update, ThePanelShowsSizesAndASpeedEachSecond) {
  Boot();
  EXPECT_EQ(&ResourceProgressViewHelper::Create(), &ResourceProgressViewHelper::Create());
  const auto hints = UnzipHint::Load().ChooseHints();
  const auto show = [&](double after, int downloaded, int total) {
    RunFrame(after);
    MsgCenter::Broadcast(SysMsgDef::Notify_ShowDown, ValueList{downloaded, total, hints});
    return TextOf("bottom/size") + " | " + TextOf("speedTxt") + " | " + TextOf("Text_Info");
  };
  // 2046 bytes in 2 seconds give 1023 b/s, just under the 1024 at which the unit changes to kb/s.
  EXPECT_EQ(show(2, 2046, 10 << 20), "0.00M/10.00M | Speed: 1023.00b/s | " + hints->textDownload);
  // Only half a second has passed since the last measurement, so the size moves on but the speed
  // stays.
  EXPECT_EQ(show(0.5, 3 << 19, 10 << 20), "1.50M/10.00M | Speed: 1023.00b/s | " + hints->textDownload);
  // The speed counts from the last measurement, 1.5 seconds ago: (3145728 - 2046) / 1.5 is about
  // 2.00 mb/s. Counted from the previous message it would be 1.50.
  EXPECT_EQ(show(1, 3 << 20, 10 << 20), "3.00M/10.00M | Speed: 2.00mb/s | " + hints->textDownload);
  EXPECT_EQ(show(2, 0, 0), "0.00M/0.00M | Speed: 2.00mb/s | " + hints->textDownloadFinished);
  EXPECT_EQ(ResourceProgressViewHelper::GetDownloadSpeedText(1024), "1.00kb/s");
}

TEST_F(Update, TheTextsFollowThePreferenceThenTheDeviceThenTheDefault) {
  UnzipHint hint = UnzipHint::Load();
  Device::Current().systemLanguage = "ChineseSimplified";
  EXPECT_EQ(hint.ChooseHints()->sure, "确定");
  Preferences::Current().SetString("language", "French");
  EXPECT_EQ(hint.ChooseHints()->sure, "OK");
  // French was answered from the first entry, not from the device's language. With that entry
  // gone, the next one becomes the default.
  hint.desp.erase(hint.desp.begin());
  EXPECT_EQ(hint.ChooseHints()->sure, "确定");
}

}  // namespace
}  // namespace brenix
