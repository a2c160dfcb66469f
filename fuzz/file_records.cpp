// Any text as "fileInfos.txt". Its records must survive being written, and merge to one for each path.
#include <set>

#include "fuzz/target.h"
#include "launch/update/installed_content.h"

namespace brenix {

void Fuzz(std::string_view input) {
  const std::vector<FileRecord> records = ParseManifest(input);
  Require(ParseManifest(FormatManifest(records)) == records);
  std::set<std::string> paths;
  for (const FileRecord& record : records) paths.insert(record.filePath);
  Require(InstalledContent::MergeRecords(records).size() == paths.size());
}

}  // namespace brenix
