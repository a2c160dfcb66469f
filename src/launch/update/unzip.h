// Unpacks zip files into a folder on worker threads, while the main thread polls. It holds one run at a time.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

struct zip;

namespace brenix {

class ThreadPool;
struct FileInfos;

class Unzip {
 public:
  static constexpr const char* haveUpListFileName = "haveUpFileInfo.txt";

  Unzip();
  // Abandons a run, leaving only whole files.
  ~Unzip();

  // Returns at once. Each zip's file name joins `unzippedFile` once its files are on disk; the caller keeps that list
  // alive and leaves it alone until the run is done. A background run (`bUp`) notes the files that it writes, and other
  // runs leave those alone.
  void ThreadingUnzip(const std::vector<std::string>& toUnzip, std::string targetPath, FileInfos& unzippedFile,
                      int threadCnt, bool bUp);

  bool IsDone() const { return finished_ == totalCnt_; }
  // From 0 towards 1.
  float Progress() const;
  // The zip that ended the run, or empty. Those after it are not unpacked, since it may hold older files than they do.
  std::string FailedZip() const;
  // Whether that zip failed because the disk is full.
  bool LackedRoom() const;

 private:
  void RunJob(const std::string& zipPath, FileInfos& unzippedFile);
  void Extract(const std::string& zipPath);
  template <class OnBytes>
  void WriteEntry(zip* archive, uint64_t index, const std::string& path, OnBytes onBytes) const;
  bool IsHaveUp(const std::string& path) const;
  void AddProgress(float step);

  std::string targetPath_;
  bool isBackground_ = false;
  int totalCnt_ = 0;
  std::atomic<int> finished_ = 0;
  std::atomic<bool> abandoned_ = false;

  // Guards these and the caller's list.
  mutable std::mutex lock_;
  float progress_ = 0;
  std::string failedZip_;
  bool lackedRoom_ = false;

  // What background runs wrote, guarded by a lock that all runs share.
  std::set<std::string> haveUp_;
  std::unique_ptr<ThreadPool> pool_;
};

}  // namespace brenix
