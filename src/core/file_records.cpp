/*
 * Converts between records and comma-separated lines; nothing is escaped, so a comma or a line
 * break inside a path would split it on the way back.
 */
#include "core/file_records.h"

#include <fmt/core.h>

#include "engine/base/strings.h"

namespace brenix {

std::vector<FileRecord> ParseManifest(std::string_view text) {
  constexpr size_t kFieldCount = 3;
  std::vector<FileRecord> records;
  // An ending of "\r\n" turns into two breaks, and the empty line between them is skipped below,
  // so each of the usual line endings is accepted.
  for (const std::string& line : Split(ReplaceAll(text, "\r", "\n"), "\n")) {
    if (line.empty()) continue;
    std::vector<std::string> fields = Split(line, ",");
    const auto size = fields.size() < kFieldCount ? std::nullopt : ParseLong(fields[2]);
    // Both "a,b" and "a,b,x" end the loop here, the first for want of a third field, the second
    // because x is no number.
    if (!size) break;
    records.push_back({std::move(fields[0]), std::move(fields[1]), *size});
  }
  return records;
}

std::string FormatManifest(const std::vector<FileRecord>& records) {
  std::string text;
  for (const auto& [filePath, md5, size] : records) text += fmt::format("{},{},{}\r\n", filePath, md5, size);
  return text;
}

}  // namespace brenix
