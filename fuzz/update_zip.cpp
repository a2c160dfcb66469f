// Any bytes as an update zip, and any lines as the names in a sound one. Nothing may appear outside the content folder.
#include <filesystem>

#include "engine/assets/zip.h"
#include "engine/base/strings.h"
#include "fuzz/target.h"
#include "launch/update/file_infos.h"
#include "launch/update/unzip.h"
#include "tests/support/loopback.h"
#include "tests/support/paths.h"

namespace brenix {
namespace {

void Unpack(const std::string& bytes) {
  const TemporaryFolder folder;
  const std::string zipPath = folder.Write("update.zip", bytes);
  FileInfos unpacked;
  Unzip unzip;
  unzip.ThreadingUnzip({zipPath}, folder / "content", unpacked, /*threadCnt=*/1, /*bUp=*/bytes.size() % 2 == 0);
  Require(Eventually([&] { return unzip.IsDone(); }));
  Require(unzip.FailedZip().empty() == unpacked.fileInInfos(zipPath));
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
    Require(entry.path() == zipPath || entry.path() == folder / "content");
  }
}

}  // namespace

void Fuzz(std::string_view input) {
  Unpack(std::string(input));
  std::vector<ZipEntry> entries;
  for (const std::string& name : Split(input, "\n")) entries.push_back({name, "bytes", /*compress=*/false});
  std::string zip;
  if (Accepts([&] { zip = WriteZip(entries); })) Unpack(zip);
}

}  // namespace brenix
