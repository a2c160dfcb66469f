// The content folder as the update sees it: which version it holds, which files, and how to start it afresh.
#pragma once

#include <compare>
#include <optional>
#include <string>
#include <vector>

#include "core/file_records.h"

namespace brenix {

struct VersionItem {
  // Missing parts are 0, and a fifth is ignored. Nothing unless the parts are numbers.
  static std::optional<VersionItem> createVersion(const std::string& text);
  int compareTo(const VersionItem& other) const { return *this < other ? -1 : *this > other; }
  auto operator<=>(const VersionItem&) const = default;

  int mainVersion = 0;
  int subVersion = 0;
  int macroVersion = 0;
  int resVersion = 0;
};

namespace InstalledContent {

// The records of "fileInfos.txt" whose files exist, with their real sizes.
std::vector<FileRecord> Survey();

// Merges records into "fileInfos.txt". A failure is logged, and leaves the file as it was.
bool saveFileInfos(const std::vector<FileRecord>& updatedFiles);

// One record for each path, where it first came, with the values that came last.
std::vector<FileRecord> MergeRecords(const std::vector<FileRecord>& records);

// Deletes the content and download folders, and every record of what was unpacked.
void Delete();

}  // namespace InstalledContent

}  // namespace brenix
