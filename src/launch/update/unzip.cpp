/*
 * Unpacks a list of zips into one folder on a thread pool while the caller polls IsDone and
 * Progress. ThreadingUnzip sets up the run's state before it queues one job for each zip, and
 * RunJob turns a failure into stored fields that make later jobs skip their work. Extract checks
 * the entries of a zip, writes them and flushes them before the zip counts as unpacked. Two locks
 * are used: lock_ for one run's results, and haveTag for the list of files written in the
 * background.
 */
#include "launch/update/unzip.h"

#include <array>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include "core/work/thread_pool.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/platform/files.h"
#include "launch/update/file_infos.h"

namespace brenix {
namespace {

// Also sets how often a job reports progress and notices that it was abandoned, since both happen
// once for each read.
constexpr size_t kBufferSize = 4096;

// Shared by all Unzip objects, because their runs may use the same list file.
std::mutex haveTag;

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

Archive OpenArchive(const std::string& path) {
  int code = 0;
  Archive archive(zip_open(path.c_str(), ZIP_RDONLY, &code), zip_discard);
  if (archive) return archive;
  zip_error_t error;
  zip_error_init_with_code(&error, code);
  // The text is copied before zip_error_fini frees what the error holds.
  const std::string reason = zip_error_strerror(&error);
  zip_error_fini(&error);
  throw Error(reason);
}

bool IsLink(zip_t* archive, zip_uint64_t index) {
  constexpr int kModeShift = 16;
  zip_uint8_t system = 0;
  zip_uint32_t attributes = 0;
  zip_file_get_external_attributes(archive, index, 0, &system, &attributes);
  // Zips made on Unix keep the file mode in the upper 16 bits, so 0xA1FF0000 shifts to 0xA1FF, a
  // symbolic link.
  return S_ISLNK(attributes >> kModeShift);
}

// All are checked before any is written, so that a hostile zip leaves nothing.
std::vector<std::string> EntryPaths(zip_t* archive, const std::string& folder) {
  std::vector<std::string> paths;
  for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
    const char* name = zip_get_name(archive, i, 0);
    if (!name) throw Error(zip_strerror(archive));
    // An entry with an empty name stands for the folder itself. Every entry adds one path, so a
    // path's position is also its entry's index, which Extract relies on.
    const std::optional<std::string> path = *name ? SafeJoin(folder, name) : folder;
    if (!path || IsLink(archive, i)) Fail("the entry \"{}\" could lead outside the folder", name);
    paths.push_back(*path);
  }
  return paths;
}

// Once for a whole zip, which is far quicker than a flush of each file.
void FlushFileSystem(const std::string& folder) {
  const int descriptor = open(folder.c_str(), O_RDONLY | O_CLOEXEC);
  const bool flushed = descriptor >= 0 && syncfs(descriptor) == 0;
  // Closed before the failure is thrown, so the descriptor does not leak.
  if (descriptor >= 0) close(descriptor);
  if (!flushed) Fail("cannot flush {} to the disk", folder);
}

}  // namespace

// Defined here because the header only declares ThreadPool, and its unique_ptr needs the full
// type.
Unzip::Unzip() = default;

Unzip::~Unzip() {
  // Raised before the pool goes, so that a job stops at its next read. It then fails, and the jobs
  // behind it find failedZip_ set and skip their zips.
  abandoned_ = true;
  pool_.reset();
}

void Unzip::ThreadingUnzip(const std::vector<std::string>& toUnzip, std::string targetPath, FileInfos& unzippedFile,
                           int threadCnt, bool bUp) {
  // Both counters start at 0, so the first run passes. A run with no zips is done at once.
  if (!IsDone()) Fail("the previous run is not done");
  pool_ = std::make_unique<ThreadPool>(threadCnt);
  std::filesystem::create_directories(targetPath);
  // The closing slash is needed because the list's name is appended directly, and because Extract
  // knows folders by it.
  targetPath_ = targetPath.ends_with('/') ? std::move(targetPath) : targetPath + "/";
  {
    const std::lock_guard lock(haveTag);
    // One path to a line. A missing file counts as an empty list.
    for (std::string& line : Split(ReadFile(targetPath_ + haveUpListFileName).value_or(""), "\n")) {
      if (!line.empty()) haveUp_.insert(std::move(line));
    }
  }
  isBackground_ = bUp;
  totalCnt_ = static_cast<int>(toUnzip.size());
  finished_ = 0;
  progress_ = 0;
  failedZip_.clear();
  lackedRoom_ = false;
  for (const std::string& zipPath : toUnzip) {
    pool_->Run([this, zipPath, &unzippedFile](const std::any&) { RunJob(zipPath, unzippedFile); }, {});
  }
  pool_->Dispose();
}

float Unzip::Progress() const {
  const std::lock_guard lock(lock_);
  return progress_;
}

std::string Unzip::FailedZip() const {
  const std::lock_guard lock(lock_);
  return failedZip_;
}

bool Unzip::LackedRoom() const {
  const std::lock_guard lock(lock_);
  return lackedRoom_;
}

// Runs on a worker, and no standard exception leaves it.
void Unzip::RunJob(const std::string& zipPath, FileInfos& unzippedFile) {
  try {
    if (FailedZip().empty()) {
      Extract(zipPath);
      const std::lock_guard lock(lock_);
      unzippedFile.fileNames.emplace_back(AfterLast(zipPath, '/'));
    }
  } catch (const std::exception& error) {
    if (!abandoned_) Log::Error("Cannot unpack {}: {}", zipPath, error.what());
    const std::lock_guard lock(lock_);
    failedZip_ = zipPath;
    lackedRoom_ = IsDiskFull(error);
  }
  // Comes last on both paths, so once IsDone is true the job no longer touches the caller's list
  // or the failure fields.
  ++finished_;
}

template <class OnBytes>
void Unzip::WriteEntry(zip* archive, uint64_t index, const std::string& path, OnBytes onBytes) const {
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen_index(archive, index, 0), zip_fclose);
  if (!entry) throw Error(zip_strerror(archive));
  // Commit puts the new file in place, so an error before it leaves no half-written file. The
  // flush is left to FlushFileSystem.
  AtomicFile file(path);
  std::array<char, kBufferSize> buffer;
  // The read that finds the end is the one that checks the CRC.
  while (const zip_int64_t count = zip_fread(entry.get(), buffer.data(), buffer.size())) {
    if (count < 0) Fail("{}: {}", path, zip_file_strerror(entry.get()));
    if (abandoned_) Fail("the run was abandoned");
    file.Write({buffer.data(), static_cast<size_t>(count)});
    onBytes(static_cast<float>(count));
  }
  file.Commit(false);
}

void Unzip::Extract(const std::string& zipPath) {
  const Archive archive = OpenArchive(zipPath);
  const std::vector<std::string> paths = EntryPaths(archive.get(), targetPath_);
  // Unpacked bytes are measured against the packed length, so a zip's share of the bar is full early.
  const auto total = static_cast<float>(std::filesystem::file_size(zipPath));
  float reported = 0;
  const auto report = [&](float bytes) {
    // With 8192 packed bytes, the first read of 4096 makes this 0.5 and is added. The second makes
    // it 1 and is not, so these reports stay below the zip's share.
    reported += bytes / total;
    if (reported < 1) AddProgress(bytes / total);
  };

  for (size_t i = 0; i < paths.size(); ++i) {
    const std::string& path = paths[i];
    if (path.ends_with('/')) {
      std::filesystem::create_directories(path);
    } else if (!isBackground_ && IsHaveUp(path)) {
      // A file that a background run wrote is kept, and counts as one byte.
      AddProgress(1 / total);
    } else {
      WriteEntry(archive.get(), i, path, report);
      // Taken after the write, so other runs are not held up while a file is unpacked.
      const std::lock_guard lock(haveTag);
      if (isBackground_) haveUp_.insert(path);
    }
  }
  // Comes before the list below and before RunJob records the zip, so neither names files that a
  // power cut could lose.
  FlushFileSystem(targetPath_);

  if (!isBackground_) return;
  const std::lock_guard lock(haveTag);
  std::string text;
  // The set also holds the lines read at the start, so rewriting the file keeps them.
  for (const std::string& path : haveUp_) text += path + "\n";
  WriteFileAtomically(targetPath_ + haveUpListFileName, text);
}

bool Unzip::IsHaveUp(const std::string& path) const {
  const std::lock_guard lock(haveTag);
  return haveUp_.contains(path);
}

void Unzip::AddProgress(float step) {
  const std::lock_guard lock(lock_);
  // The step is a part of one zip: half of one among four adds 0.125.
  progress_ += step / static_cast<float>(totalCnt_);
}

}  // namespace brenix
