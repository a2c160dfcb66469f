// One update's way from a list of addresses to checked files in the content folder. What it has downloaded and unpacked
// is noted in the preference store as it goes, so that an interrupted update resumes. The routine that runs it owns it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/localisation/lan_hint_item.h"
#include "core/callbacks.h"
#include "core/file_records.h"
#include "engine/scene/routine.h"

namespace brenix {

// The payload of Notify_ShowConfirmDown. Whoever takes it runs the callback once the player agrees.
struct ConfirmDownData : Object {
  int64_t TotalSize = 0;
  ActionDelegate ConfirmCbk;
};

// Shared by the foreground and the background update, which outlives the manager that started it.
struct DownloadState {
  // While false, a download waits before its next file.
  bool CanDown = true;
  int64_t backDownSize = 0;
};

class UpdateDownload {
 public:
  struct Zip {
    std::string url;
    int64_t size = 0;
  };

  struct Plan {
    // Older ones first.
    std::vector<Zip> zips;
    // What they hold.
    std::vector<FileRecord> files;
    std::string savePath;
    std::string saveKey;
    std::string unzipKey;
    // In the foreground, it asks for consent, reports its progress, and unpacks at the end instead of zip by zip.
    bool bShowDown = false;
    std::shared_ptr<LanHintItem> hintItem;
  };

  explicit UpdateDownload(Plan plan);

  // Ends with the files and their records on disk and the zips gone. A download that fails is tried again for ever. A
  // zip that cannot be written, unpacked or verified is deleted and forgotten, and this fails.
  Routine Run();

  // The name under which a zip is kept. It is the address's own where that is a plain ".zip" and no other address
  // shares it, so that a new signature in the query does not undo the progress.
  static std::string FileNameOf(const std::string& url, const std::vector<Zip>& all);

 private:
  std::string PathOf(const Zip& zip) const;
  std::vector<std::string> AllPaths() const;
  void deleteUselessDownload() const;
  std::vector<Zip> checkDownloadUrls() const;
  Routine doDownloadResources(std::vector<Zip> zips);
  Routine AwaitConsent(int64_t total);
  Routine Fetch(Zip zip, int64_t downloaded, int64_t total);
  Routine unzipFiles(std::vector<std::string> paths);
  Routine Verify();
  void Forget(const std::vector<std::string>& paths) const;
  void Report(int message, ValueList figures) const;

  Plan plan_;
};

}  // namespace brenix
