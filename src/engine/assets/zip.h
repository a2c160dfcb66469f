// Zip archives in memory: the container of bundles and of update downloads.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

struct zip;

namespace brenix {

struct ZipEntry {
  std::string name;
  std::string bytes;
  bool compress = true;
};

// The same entries always give the same bytes.
std::string WriteZip(const std::vector<ZipEntry>& entries);

// Any thread may read.
class ZipReader {
 public:
  // Throws when the bytes are no whole archive.
  explicit ZipReader(std::string bytes);

  // Throws when the entry is missing or damaged.
  std::string Read(const std::string& name) const;

 private:
  const std::string bytes_;
  std::unique_ptr<zip, void (*)(zip*)> archive_;
  mutable std::mutex mutex_;
};

}  // namespace brenix
