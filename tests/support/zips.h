// Update zips, made by the `zip` command.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/error.h"
#include "tests/support/process.h"

namespace brenix {

using ZipEntries = std::map<std::string, std::string>;

// Uncompressed by default, so that a test can find an entry's bytes in the file and damage them.
inline std::string MakeZip(const std::string& path, const ZipEntries& entries, bool compressed = false) {
  const TemporaryFolder source;
  std::vector<std::string> command{"zip", compressed ? "-q9" : "-q0", path};
  for (const auto& [name, bytes] : entries) {
    source.Write("inner/" + name, bytes);
    command.push_back(name);
  }
  source.Write("inner/.keep", "");
  if (Process(command, source / "inner").Wait() != 0) Fail("cannot make {}", path);
  return path;
}

}  // namespace brenix
