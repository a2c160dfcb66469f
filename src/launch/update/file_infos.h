// The names of the zips that an update has downloaded or unpacked so far, kept as JSON in the preference store.
#pragma once

#include <string>
#include <vector>

namespace brenix {

struct FileInfos {
  // Empty when the key holds nothing that can be read.
  static FileInfos Load(const std::string& key);
  void Store(const std::string& key) const;

  bool fileInInfos(const std::string& path) const;

  std::vector<std::string> fileNames;
};

}  // namespace brenix
