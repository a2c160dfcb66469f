// The format of "fileInfos.txt", which lists the content files of a package, an update or an installation.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace brenix {

struct FileRecord {
  std::string filePath;
  std::string md5;
  int64_t size = 0;

  bool operator==(const FileRecord&) const = default;
};

// The records before the first line that is not one. Empty lines and further fields are skipped.
std::vector<FileRecord> ParseManifest(std::string_view text);
std::string FormatManifest(const std::vector<FileRecord>& records);

}  // namespace brenix
