/*
 * Asks the server what to do with the installed content and carries out its reply. AfterAwake
 * loads the hints and settles the local version, checkUpdateResources sends the version and file
 * list, and Dispatch picks the store, a download or a plain finish from the status bits. The paths
 * that succeed meet in Finish, which saves the new version, calls back and may start a background
 * update. A failed download leaves the version unsaved and offers the whole check again.
 */
#include "launch/update/resource_update_manager.h"

#include <algorithm>
#include <unordered_set>

#include "content/bundles/res_manager.h"
#include "content/bundles/resource_settings.h"
#include "core/messages/msg_center.h"
#include "core/messages/sys_delegate.h"
#include "core/messages/sys_msg_def.h"
#include "core/settings/config.h"
#include "core/settings/pref_helper.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "engine/web/web_request.h"
#include "launch/update/background_update.h"
#include "launch/update/installed_content.h"
#include "net/http/http_behaviour.h"
#include "net/http/request_names.h"
#include "net/sdk/sdk_helper.h"
#include "proto/update.pb.h"

namespace brenix {
namespace {

template <class Message>
using Repeated = google::protobuf::RepeatedPtrField<Message>;

// A size is only for the progress bar, and this keeps their sum in range.
constexpr int64_t kLargestZip = int64_t{1} << 40;

// Keeps the order of the addresses, which matters because a later zip may overwrite files of an
// earlier one. A negative size becomes 0. The caller fills in the folder, the keys and the display
// settings.
UpdateDownload::Plan PlanOf(const Repeated<UrlInfo>& urls, const Repeated<SavedFileInfo>& files) {
  UpdateDownload::Plan plan;
  for (const UrlInfo& url : urls) plan.zips.push_back({url.url(), std::clamp<int64_t>(url.size(), 0, kLargestZip)});
  for (const SavedFileInfo& file : files) plan.files.push_back({file.filepath(), file.md5(), file.size()});
  return plan;
}

// A version that is not dotted numbers has no order, and so is never taken for older.
bool IsOlder(const std::string& version, const std::string& other) {
  const auto first = VersionItem::createVersion(version), second = VersionItem::createVersion(other);
  return first && second && first->compareTo(*second) < 0;
}

}  // namespace

void ResourceUpdateManager::AfterAwake() {
  // Comes first, since checkVersion compares with the version loaded here and the broadcasts need
  // the hints.
  localVersionInfos_ = UnzipHint::Load();
  hintItem_ = localVersionInfos_.ChooseHints();
  // Downloads wait for this flag before each zip.
  Shared<DownloadState>().CanDown = true;
  MsgCenter::Broadcast(SysMsgDef::Notify_Version, checkVersion());
  MsgCenter::Broadcast(SysMsgDef::Notify_Hint, hintItem_);
}

void ResourceUpdateManager::checkUpdateResources(ActionBoolDelegate onFinished, OnRequestFailed onFailed) {
  MsgCenter::Broadcast(SysMsgDef::Notify_CheckResource, ValueList{hintItem_});
  StartRoutine(SendCheck({std::move(onFinished), std::move(onFailed)}));
}

std::string ResourceUpdateManager::checkVersion() {
  using ResourceSettings::versionKey;
  const std::string& installVersion = localVersionInfos_.version;
  std::string stored = PrefHelper::instance().checkString(versionKey);
  // An empty stored version counts as known only if the application has none either and the key
  // exists. Without the key test, an application with no version would delete its content at every
  // call.
  const bool isKnown = !stored.empty() || (installVersion.empty() && Preferences::Current().HasKey(versionKey));
  if (isKnown && !IsOlder(stored, installVersion)) return stored;
  BackgroundUpdate::Stop();
  InstalledContent::Delete();
  PrefHelper::instance().saveString(versionKey, installVersion);
  return installVersion;
}

bool ResourceUpdateManager::hasBackUpdated() const {
  // The key holds the application's version, so a new application starts with no background update
  // done.
  return PrefHelper::instance().checkBool(ResourceSettings::hasBackUpdated(localVersionInfos_.version));
}

bool ResourceUpdateManager::backUpdating() const { return BackgroundUpdate::IsRunning(); }

Routine ResourceUpdateManager::SendCheck(Check check) {
  const std::shared_ptr<WebRequest> packaged = WebRequest::GetPackageFile(ResourceSettings::FileInfoConf);
  // The list packed with the application is read asynchronously, and its bytes are needed below.
  co_await Until([packaged] { return packaged->IsDone(); });

  CheckResourceReq request;
  // This may delete outdated content, so it has to run before Survey looks at the folder.
  request.set_version(checkVersion());
  request.set_zonetag(SDKHelper::instance().zoneTag());
  request.set_channel(SDKHelper::instance().channel());
  request.set_platform("android");
  request.set_hasbackupdated(hasBackUpdated());
  request.set_installversion(localVersionInfos_.version);
  std::unordered_set<std::string> listed;
  for (const auto& records :
       {InstalledContent::Survey(), InstalledContent::MergeRecords(ParseManifest(packaged->Bytes()))}) {
    for (const FileRecord& record : records) {
      // Survey's records come first, so a file in the content folder hides the packaged record of
      // the same path, and the server sees each path once.
      if (!listed.insert(record.filePath).second) continue;
      SavedFileInfo& info = *request.add_fileinfos();
      info.set_filepath(record.filePath);
      info.set_md5(record.md5);
      info.set_size(record.size);
    }
  }
  const auto onReply = WhileAlive(this, [this, check](const CheckResourceResp& reply) { Dispatch(reply, check); });
  HttpBehaviour::instance().HttpRequest<CheckResourceResp>(RequestName::kCheckResource, request, onReply, true, true,
                                                           check.onFailed);
}

void ResourceUpdateManager::Dispatch(const CheckResourceResp& reply, const Check& check) {
  if (!reply.bundleurl().empty()) ResManager::instance().SetDownBundlePath(reply.bundleurl());
  // The bits can be set together. The store comes before the download page, and both come before
  // an update of the content.
  const bool fromStore = reply.status() & CheckResourceStatus::updateFromStore;
  if (fromStore || reply.status() & CheckResourceStatus::updateDownload) {
    SendToStore(fromStore ? hintItem_->updatefromStoreHint : hintItem_->updatefromDownloadHint, reply.storeurl());
  } else if (reply.status() & CheckResourceStatus::update && !reply.updatefiles().empty()) {
    StartRoutine(downloadUpdateResource(reply, check));
  } else {
    // Also reached when the update bit is set but no files are listed.
    Finish(reply, check, false);
  }
}

// The start-up goes no further, so a player who comes back from the store without the new version is asked again.
void ResourceUpdateManager::SendToStore(const std::string& text, const std::string& storeUrl) {
  // The text and address are captured as copies, because the button may be pressed long after the
  // reply is gone.
  const auto toStore = WhileAlive(this, [this, text, storeUrl] {
    SDKHelper::instance().gameUpdate(storeUrl, false);
    SendToStore(text, storeUrl);
  });
  SysDelegate::Current().showWarning(hintItem_->Hint, text, hintItem_->sure, toStore);
}

// The reply and the callbacks are taken by value, since the routine goes on after Dispatch has
// returned.
Routine ResourceUpdateManager::downloadUpdateResource(CheckResourceResp reply, Check check) {
  BackgroundUpdate::Stop();
  UpdateDownload::Plan plan = PlanOf(reply.updatefiles(), reply.updatesavedfiles());
  plan.savePath = ResourceSettings::DownloadPath();
  // Both keys hold the new version, so the progress of one update is not taken for that of
  // another.
  plan.saveKey = ResourceSettings::updatedKey(reply.version());
  plan.unzipKey = ResourceSettings::unzipUpdateKey(reply.version());
  plan.bShowDown = true;
  plan.hintItem = hintItem_;
  UpdateDownload download(std::move(plan));
  try {
    co_await download.Run();
  } catch (const std::exception& error) {
    Log::Error("The update to {} failed: {}", reply.version(), error.what());
    // Trying again repeats the check as well. Zips that are recorded and still on disk are not
    // fetched a second time.
    const auto tryAgain = WhileAlive(this, [this, check] { checkUpdateResources(check.onFinished, check.onFailed); });
    // Without a text for a full disk, the network error is shown instead.
    const bool isDiskFull = IsDiskFull(error) && !hintItem_->diskFullDesp.empty();
    co_return SysDelegate::Current().showWarning(isDiskFull ? hintItem_->Hint : hintItem_->netError,
                                                 isDiskFull ? hintItem_->diskFullDesp : hintItem_->netErrorDesp,
                                                 hintItem_->retry, tryAgain);
  }
  Finish(reply, check, true);
}

void ResourceUpdateManager::Finish(const CheckResourceResp& reply, const Check& check, bool hasDownloaded) {
  // Saved before the callback, so whatever it starts finds the new version. An empty version in
  // the reply leaves the stored one.
  if (!reply.version().empty()) PrefHelper::instance().saveString(ResourceSettings::versionKey, reply.version());
  check.onFinished(hasDownloaded);
  if (reply.status() & CheckResourceStatus::backUpdate && !reply.backupdatefiles().empty()) {
    downloadBackUpdateResource(reply);
  }
}

// Nobody is asked for consent, so a game that asks before it downloads does this only where data is free.
void ResourceUpdateManager::downloadBackUpdateResource(const CheckResourceResp& reply) const {
  const SDKHelper& sdk = SDKHelper::instance();
  if (!sdk.allowBackUpdate() || hasBackUpdated()) return;
  if (Config::Builtin().Flag("showConfirmDownView", false) && !sdk.isWiFi()) return;
  const std::string& installVersion = localVersionInfos_.version;
  UpdateDownload::Plan plan = PlanOf(reply.backupdatefiles(), reply.backupdatesavedfiles());
  plan.savePath = ResourceSettings::BackUpdatePath();
  // These keys use the application's version and not the reply's, in line with hasBackUpdated,
  // whose key is handed to Start below.
  plan.saveKey = ResourceSettings::backUpdateKey(installVersion);
  plan.unzipKey = ResourceSettings::unzipBackUpdateKey(installVersion);
  BackgroundUpdate::Start(std::move(plan), ResourceSettings::hasBackUpdated(installVersion));
}

}  // namespace brenix
