// Loading, downloading and releasing bundles.
#include <algorithm>
#include <cctype>
#include <filesystem>

#include "content/bundles/res_manager.h"
#include "content/bundles/resource_settings.h"
#include "core/debuger.h"
#include "engine/base/random.h"
#include "engine/base/scope_exit.h"
#include "engine/base/strings.h"
#include "engine/platform/files.h"
#include "engine/web/web_request.h"

namespace brenix {
namespace {

constexpr int kShortestRetrySeconds = 5;
constexpr int kLongestRetrySeconds = 9;

bool Contains(const std::vector<std::string>& names, const std::string& name) {
  return std::ranges::find(names, name) != names.end();
}

// An answer counts as good only with no request error and a status below 400, so a 304 passes
// while a 404 fails even though it arrived without an error.
bool HasSucceeded(const WebRequest& request) {
  constexpr int kFirstErrorStatus = 400;
  return !request.GetError() && request.StatusCode() < kFirstErrorStatus;
}

// Keeps letters, digits and the characters in kPlain and writes any other byte as a percent sign
// and two hex digits, so "ui/a b" becomes "ui/a%20b" and its slash still parts the folders. The
// loop reads unsigned chars because std::isalnum is undefined for negative values, which bytes of
// non-ASCII names could be.
std::string EscapePath(std::string_view path) {
  constexpr std::string_view kPlain = "/-._~";
  std::string escaped;
  for (const unsigned char c : path) {
    const bool isPlain = std::isalnum(c) || kPlain.find(static_cast<char>(c)) != std::string_view::npos;
    escaped += isPlain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
  }
  return escaped;
}

void SaveDownload(const std::string& path, std::string_view bytes) {
  std::error_code error;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
  // An existing folder is no error for create_directories, so this stops only when the folder
  // could not be made.
  if (error) Fail("创建目标目录失败：{}", error.message());
  WriteFileAtomically(path, bytes);
}

}  // namespace

// Opens what it can first, dependencies ahead of the bundle itself, and starts a download for each
// name that did not open. The parameters are taken by value because the routine outlives the call
// that started it. If the bundle cannot be had, onComplete still runs, with null.
Routine ResManager::LoadBundle(std::string bundleName, std::string moduleName, bool keepPermanet,
                               BundleAction onComplete) {
  bundleName = ToLower(bundleName);
  const Claim claim{std::move(moduleName), keepPermanet};
  std::vector<std::string> names = GetDependencies({bundleName});
  names.push_back(bundleName);

  std::vector<std::pair<std::string, std::shared_ptr<Download>>> coming;
  for (const std::string& name : names) {
    co_await OpenAndClaim(name, claim);
    if (Recorded(name)) continue;
    if (auto download = StartDownload(name)) {
      coming.emplace_back(name, std::move(download));
    } else {
      Debuger::Log("bundle下载地址有误,请检查", LogLevel::Error);
    }
  }
  // All downloads were started in the loop above and run side by side, so waiting for them in turn
  // costs no more than the slowest. The wait looks only at the bundle and not at hasFailed, so it
  // lasts through the retries of DownloadBundle.
  for (const auto& [name, download] : coming) {
    co_await Until([&] { return download->bundle != nullptr; });
    Record(name, download->bundle, claim);
  }

  const auto bundle = Recorded(bundleName);
  if (!bundle) Log::Error("load bundle failed! bundle not exist! bundle name:[{0}]", bundleName);
  onComplete(bundle);
}

// Takes the bundles strictly one after another and gives up on a download at its first failed
// attempt, where LoadBundle keeps waiting. A bundle that fails is logged and skipped, and the rest
// still load.
Routine ResManager::LoadBundles(std::vector<std::string> bundleNames, BundleAction output,
                                Delegate<void(float)> onBundleLoading, bool keepPermanet, std::string moduleName) {
  const Claim claim{std::move(moduleName), keepPermanet};
  std::vector<std::string> names = GetDependencies(bundleNames);
  const size_t dependencyCount = names.size();
  names.insert(names.end(), bundleNames.begin(), bundleNames.end());

  for (size_t i = 0; i < names.size(); ++i) {
    const std::string& name = names[i];
    // Has to be read before OpenAndClaim, which may record the bundle; afterwards a fresh load
    // could not be told from an old one.
    const bool wasLoaded = Recorded(name) != nullptr;
    co_await OpenAndClaim(name, claim);
    if (const auto download = Recorded(name) ? nullptr : StartDownload(name)) {
      // The routine behind the download goes on retrying after this wait ends. Nothing sets
      // hasFailed back, so joining a download that has failed once ends the wait at once, and
      // Record then ignores the null bundle.
      co_await Until([&] { return download->bundle || download->hasFailed; });
      Record(name, download->bundle, claim);
    }

    if (const auto bundle = Recorded(name); !bundle) {
      const std::string path = GetBundlePath(name);
      Log::Error("加载AssetBundle失败：{}", path.empty() ? name : path);
    } else if (i >= dependencyCount) {
      output(bundle);
    }
    // Dependencies count towards progress but are not handed to output. With two dependencies and
    // three bundles, indexes 0 and 1 only report 0.2 and 0.4, and output starts at index 2.
    if (!wasLoaded) onBundleLoading(static_cast<float>(i + 1) / static_cast<float>(names.size()));
  }
}

std::vector<std::string> ResManager::GetDependencies(const std::vector<std::string>& bundleNames) const {
  std::vector<std::string> dependencies;
  if (!manifest_) return dependencies;
  for (const std::string& bundleName : bundleNames) {
    for (std::string& name : manifest_->AllDependencies(bundleName)) {
      // Leaves out names that were asked for themselves, so callers can append their own list
      // without loading a name twice. If a needs b and c, asking for a and b gives just c.
      if (!Contains(dependencies, name) && !Contains(bundleNames, name)) dependencies.push_back(std::move(name));
    }
  }
  return dependencies;
}

Routine ResManager::OpenAndClaim(std::string bundleName, Claim claim) {
  // A second caller waits here for the first one's opening. If that succeeded it only adds its
  // claim; if it failed, it tries for itself.
  co_await Until([&] { return !opening_.contains(bundleName); });
  if (Recorded(bundleName)) co_return Record(bundleName, nullptr, claim);

  opening_.insert(bundleName);
  // The name must leave opening_ however the routine ends, or later callers would wait for good.
  // It leaves after Record has run, so those waiting find the bundle already there.
  const ScopeExit release(WhileAlive(this, [&] { opening_.erase(bundleName); }));
  Record(bundleName, co_await Bundle::Open(GetBundlePath(bundleName)), claim);
}

// Adds a claim to a loaded bundle, and then drops `opened`, or stores `opened` when there is no
// live one. Without either it changes nothing, so an entry is not created without a bundle, and
// Recorded relies on that when it follows the pointer. An entry whose bundle has died keeps its
// claims when a new bundle replaces it.
void ResManager::Record(const std::string& bundleName, std::shared_ptr<Bundle> opened, const Claim& claim) {
  if (!Recorded(bundleName)) {
    if (!opened || !opened->IsAlive()) return;
    loaded_[bundleName].bundle = std::move(opened);
  }
  loaded_[bundleName].addModule(claim.moduleName, claim.permanent);
}

std::shared_ptr<Bundle> ResManager::Recorded(const std::string& bundleName) const {
  const auto found = loaded_.find(bundleName);
  // A script may have unloaded it behind the manager's back.
  return found != loaded_.end() && found->second.bundle->IsAlive() ? found->second.bundle : nullptr;
}

void ResManager::refreshBundleModule(const std::string& bundleName, const std::string& moduleName, bool keepPermanet) {
  if (!Recorded(bundleName)) return;
  // Or releasing the group that first loaded the bundle would take its pictures from under this one.
  for (const std::string& name : GetDependencies({bundleName})) Record(name, nullptr, {moduleName, keepPermanet});
  Record(bundleName, nullptr, {moduleName, keepPermanet});
}

std::shared_ptr<ResManager::Download> ResManager::StartDownload(const std::string& bundleName) {
  if (downBundlePath_.empty() || GetBundlePath(bundleName).empty()) return nullptr;
  // The map holds weak pointers: a download lives as long as its routine or someone waiting for
  // it, and callers meanwhile share it.
  if (auto running = downloads_[bundleName].lock()) return running;
  const auto download = std::make_shared<Download>();
  downloads_[bundleName] = download;
  StartRoutine(DownloadBundle(bundleName, download));
  return download;
}

Routine ResManager::DownloadBundle(std::string bundleName, std::shared_ptr<Download> download) {
  for (;;) {
    const auto request = WebRequest::Get(downBundlePath_ + EscapePath(bundleName));
    co_await Until([&] { return request->IsDone(); });
    // Bytes that arrive but do not open as a bundle leave this null and count as a failed attempt.
    if (HasSucceeded(*request)) download->bundle = co_await Bundle::OpenBytes(request->Bytes());
    if (download->bundle) {
      downloads_.erase(bundleName);
      // The bundle was handed over before the file is written, so waiting routines go on even if
      // saving fails.
      co_return SaveDownload(ResourceSettings::GetBundlePath(bundleName), request->Bytes());
    }
    Log::Warning("No bundle came from {}: {}", request->Url(),
                 request->GetError().value_or(fmt::format("status {}", request->StatusCode())));
    download->hasFailed = true;
    request->Dispose();
    co_await Seconds(Random::Range(kShortestRetrySeconds, kLongestRetrySeconds + 1));
  }
}

void ResManager::doClearBundles(const std::function<bool(const std::string&, CachedBundleInfo&)>& shouldUnload) {
  // Unloading and erasing are separate passes, since erasing inside this loop would invalidate its
  // iterator. The second pass also drops bundles that were unloaded elsewhere.
  for (auto& [name, info] : loaded_) {
    if (shouldUnload(name, info)) info.bundle->Unload(/*withAssets=*/true);
  }
  std::erase_if(loaded_, [](const auto& record) { return !record.second.bundle->IsAlive(); });
}

void ResManager::UnloadBundleInModule(const std::string& moduleName, bool clearCached) {
  doClearBundles([&](const std::string&, CachedBundleInfo& info) {
    // removeModule comes first for its effect: the claim is dropped even when clearCached is false
    // and nothing is to be unloaded.
    return info.removeModule(moduleName) && clearCached && info.canClear();
  });
}

void ResManager::clearUselessBundle() {
  doClearBundles([](const std::string&, CachedBundleInfo& info) { return info.canClear(); });
}

void ResManager::ClearUselessBundles(const std::vector<std::string>& bundleNames) {
  doClearBundles([&](const std::string& name, CachedBundleInfo& info) {
    return Contains(bundleNames, name) && info.CanClearAfter(CanClearSince);
  });
}

}  // namespace brenix
