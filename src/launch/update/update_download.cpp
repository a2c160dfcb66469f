/*
 * Downloads the zips of a plan, unpacks them, checks the files against their digests and records
 * them. Run goes through these steps in order, and an exception from one ends the run. Two stored
 * lists let a later run continue: saveKey names the zips that were fetched and unzipKey those that
 * were unpacked. With bShowDown set, a run asks for consent and reports its progress. Without it,
 * a run is silent and unpacks each zip as it arrives.
 */
#include "launch/update/update_download.h"

#include <algorithm>
#include <filesystem>

#include "content/bundles/resource_settings.h"
#include "core/debuger.h"
#include "core/messages/msg_center.h"
#include "core/messages/sys_msg_def.h"
#include "core/settings/pref_helper.h"
#include "engine/base/error.h"
#include "engine/base/md5.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/scene/signal.h"
#include "engine/web/web_request.h"
#include "launch/update/file_infos.h"
#include "launch/update/installed_content.h"
#include "launch/update/unzip.h"

namespace brenix {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kZipEnding = ".zip";
constexpr size_t kLongestName = 200;
constexpr int kStatusOk = 200;
constexpr int kStatusPartial = 206;
constexpr double kRetrySeconds = 1;
// One, so that newer files land after older ones.
constexpr int startUnzipThreadNum = 1;
// 4 MiB, counted after whole files, so one larger file is still checked in a single frame.
constexpr size_t kBytesVerifiedInAFrame = 4 << 20;

std::string NameInAddress(const std::string& url) {
  // "p.zip?v=2#top" is cut down to "p.zip" before the name is taken.
  return ResourceSettings::fileName(BeforeFirst(BeforeFirst(url, '#'), '?'));
}

bool IsDigest(const std::string& text) {
  // Two hex digits for each byte of an MD5 digest, in either case.
  return text.size() == 2 * kMd5Size && text.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
}

}  // namespace

UpdateDownload::UpdateDownload(Plan plan) : plan_(std::move(plan)) {}

Routine UpdateDownload::Run() {
  deleteUselessDownload();
  // Looks only at zips that are recorded and present, so leftovers of another plan have to be gone
  // first.
  const std::vector<Zip> missing = checkDownloadUrls();
  if (!missing.empty()) co_await doDownloadResources(missing);
  // Gets all the zips and not just the missing ones, since an earlier run may have stopped between
  // download and unpacking.
  co_await unzipFiles(AllPaths());
  co_await Verify();
  if (!InstalledContent::saveFileInfos(plan_.files)) Fail("the list of its files cannot be written");

  // The zips go only after the files are verified and recorded. A run cut short before this can
  // still use them.
  fs::remove_all(plan_.savePath);
  PrefHelper::instance().DeleteKey(plan_.saveKey);
  if (plan_.bShowDown) PrefHelper::instance().DeleteKey(plan_.unzipKey);
}

// Uses the name in the address if it is a plain one, and otherwise the digest of the whole
// address. "p.zip?v=1" and "p.zip?v=2" share the name "p.zip", so both get digests and neither
// overwrites the other. Either way the name ends in ".zip", by which deleteUselessDownload finds
// leftovers.
std::string UpdateDownload::FileNameOf(const std::string& url, const std::vector<Zip>& all) {
  const std::string name = NameInAddress(url);
  const bool isPlain = name.ends_with(kZipEnding) && name.size() <= kLongestName && SafeJoin("", name) == "/" + name;
  const auto sharesName = [&](const Zip& other) { return other.url != url && NameInAddress(other.url) == name; };
  return isPlain && std::ranges::none_of(all, sharesName) ? name : Md5Hex(url).append(kZipEnding);
}

std::string UpdateDownload::PathOf(const Zip& zip) const {
  return SafeJoin(plan_.savePath, FileNameOf(zip.url, plan_.zips)).value();
}

std::vector<std::string> UpdateDownload::AllPaths() const {
  std::vector<std::string> paths;
  paths.reserve(plan_.zips.size());
  for (const Zip& zip : plan_.zips) paths.push_back(PathOf(zip));
  return paths;
}

void UpdateDownload::deleteUselessDownload() const {
  FileInfos listed;
  for (const Zip& zip : plan_.zips) listed.fileNames.push_back(FileNameOf(zip.url, plan_.zips));
  FileInfos downloaded = FileInfos::Load(plan_.saveKey);
  // The list is stored again only if a name was dropped.
  if (std::erase_if(downloaded.fileNames, [&](const std::string& name) { return !listed.fileInInfos("/" + name); })) {
    downloaded.Store(plan_.saveKey);
  }
  // A folder that does not exist yet sets this error and gives an empty loop.
  std::error_code noFolder;
  for (const fs::directory_entry& entry : fs::directory_iterator(plan_.savePath, noFolder)) {
    const std::string path = entry.path();
    if (entry.is_regular_file() && path.ends_with(kZipEnding) && !listed.fileInInfos(path)) fs::remove(path);
  }
}

std::vector<UpdateDownload::Zip> UpdateDownload::checkDownloadUrls() const {
  const FileInfos downloaded = FileInfos::Load(plan_.saveKey);
  std::vector<Zip> missing = plan_.zips;
  // A zip needs both its file and its record. A file without a record may come from a run that was
  // cut short, and is fetched again.
  std::erase_if(missing,
                [&](const Zip& zip) { return FileExists(PathOf(zip)) && downloaded.fileInInfos(PathOf(zip)); });
  return missing;
}

Routine UpdateDownload::doDownloadResources(std::vector<Zip> zips) {
  int64_t total = 0;
  // Counts only the zips still to fetch, so the bar starts at 0 when a download is continued.
  for (const Zip& zip : zips) total += zip.size;
  if (plan_.bShowDown) co_await AwaitConsent(total);

  int64_t downloaded = 0;
  Shared<DownloadState>().backDownSize = total;
  for (const Zip& zip : zips) {
    // Checked between zips, so clearing the flag lets the current one finish.
    co_await Until([] { return Shared<DownloadState>().CanDown; });
    co_await Fetch(zip, downloaded, total);
    downloaded += zip.size;
    Shared<DownloadState>().backDownSize = total - downloaded;
    if (!plan_.bShowDown) {
      co_await NextFrame();
      co_await unzipFiles({PathOf(zip)});
    }
    // Recorded once the zip is on disk and, in a silent run, unpacked. If the run stops earlier,
    // the zip is fetched again.
    FileInfos recorded = FileInfos::Load(plan_.saveKey);
    recorded.fileNames.push_back(FileNameOf(zip.url, plan_.zips));
    recorded.Store(plan_.saveKey);
  }
  // Fills the bar, since the last report inside Fetch may fall short of the total.
  Report(SysMsgDef::Notify_ShowDown, {total, total});
}

Routine UpdateDownload::AwaitConsent(int64_t total) {
  // Made before the question is sent, because the view may answer during the broadcast when it has
  // nothing to ask.
  const Signal agreed;
  const auto question = std::make_shared<ConfirmDownData>();
  question->TotalSize = total;
  question->ConfirmCbk = agreed;
  MsgCenter::Broadcast(SysMsgDef::Notify_ShowConfirmDown, question);
  co_await agreed.Raised();
}

Routine UpdateDownload::Fetch(Zip zip, int64_t downloaded, int64_t total) {
  // Ends only when a download succeeds. Each failure waits a second and starts a new request, with
  // no limit on the tries.
  for (;;) {
    const std::shared_ptr<WebRequest> request = WebRequest::Get(zip.url);
    while (!request->IsDone()) {
      // Estimated from the announced size: a quarter of 4000000 bytes counts as 1000000.
      const auto received = static_cast<int64_t>(request->Progress() * static_cast<double>(zip.size));
      Report(SysMsgDef::Notify_ShowDown, {downloaded + received, total});
      co_await NextFrame();
    }
    const int status = request->StatusCode();
    if (!request->GetError() && (status == kStatusOk || status == kStatusPartial)) {
      co_return WriteFileAtomically(PathOf(zip), request->Bytes());
    }
    Debuger::LogFormat("下载出错,{0}", request->GetError().value_or(fmt::format("status {}", status)));
    request->Dispose();
    co_await Seconds(kRetrySeconds);
    // Without the query, which may hold a signature.
    Log::Error("重新开始下载 {}", BeforeFirst(zip.url, '?'));
  }
}

Routine UpdateDownload::unzipFiles(std::vector<std::string> paths) {
  FileInfos unpacked = FileInfos::Load(plan_.unzipKey);
  // Drops only the zips at the front that are already unpacked. For a, b and c with a and c
  // recorded, b and c remain, and c is unpacked again after b.
  paths.erase(paths.begin(),
              std::ranges::find_if(paths, [&](const std::string& path) { return !unpacked.fileInInfos(path); }));
  if (paths.empty()) co_return;
  // Those after the first that is new are unpacked again, since it may hold older files than they do.
  for (const std::string& path : paths) std::erase(unpacked.fileNames, AfterLast(path, '/'));

  // Declared after the list that its worker writes to, so it is destroyed first if the routine
  // ends early.
  Unzip unzip;
  unzip.ThreadingUnzip(paths, ResourceSettings::ResUnzipPath(), unpacked, startUnzipThreadNum, false);
  while (!unzip.IsDone()) {
    Report(SysMsgDef::Notify_ShowUnZip, {unzip.Progress()});
    co_await NextFrame();
  }
  // Stored even after a failure, so that the zips which did succeed need not be unpacked again.
  unpacked.Store(plan_.unzipKey);
  if (const std::string failed = unzip.FailedZip(); !failed.empty()) {
    // The zip and its records go, so the next run downloads it anew.
    Forget({failed});
    if (unzip.LackedRoom()) throw DiskFullError(fmt::format("{} cannot be unpacked: the disk is full", failed));
    Fail("{} cannot be unpacked", failed);
  }
  Report(SysMsgDef::Notify_ShowUnZip, {1.0f});
  Device::ReleaseFreedMemory();
}

// Only now, since several zips may hold one path.
Routine UpdateDownload::Verify() {
  std::vector<std::string> damaged;
  size_t bytesThisFrame = 0;
  // Merging leaves the last values for each path, which match the file that the last zip wrote.
  for (const FileRecord& record : InstalledContent::MergeRecords(plan_.files)) {
    // A record without a proper digest cannot be compared, and is passed over.
    if (!IsDigest(record.md5)) continue;
    const std::optional<std::string> path = SafeJoin(ResourceSettings::ResRoot(), record.filePath);
    const std::optional<std::string> bytes = path ? ReadFile(*path) : std::nullopt;
    if (!bytes || !EqualsIgnoringCase(Md5Hex(*bytes), record.md5)) {
      // Before the file goes, so that an interrupted run does not take it for unpacked.
      if (damaged.empty()) Forget(AllPaths());
      damaged.push_back(record.filePath);
      if (bytes) fs::remove(*path);
    } else {
      bytesThisFrame += bytes->size();
      if (bytesThisFrame >= kBytesVerifiedInAFrame) {
        bytesThisFrame = 0;
        co_await NextFrame();
      }
    }
  }
  if (!damaged.empty()) Fail("these files are not what the server announced: {}", Join(damaged, ", "));
}

void UpdateDownload::Forget(const std::vector<std::string>& paths) const {
  // The records go before the zips. If this is cut short, a zip without a record is left, and that
  // is simply fetched again.
  for (const std::string& key : {plan_.unzipKey, plan_.saveKey}) {
    FileInfos recorded = FileInfos::Load(key);
    for (const std::string& path : paths) std::erase(recorded.fileNames, AfterLast(path, '/'));
    recorded.Store(key);
  }
  for (const std::string& path : paths) fs::remove(path);
}

void UpdateDownload::Report(int message, ValueList figures) const {
  if (!plan_.bShowDown) return;
  // The hints go last, where the view expects them: second after a progress, third after two
  // sizes.
  figures.emplace_back(plan_.hintItem);
  MsgCenter::Broadcast(message, std::move(figures));
}

}  // namespace brenix
