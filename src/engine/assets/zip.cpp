/*
 * Writes and reads zip archives held wholly in memory, using libzip sources over byte strings.
 * WriteZip fills an empty source, closes the archive into it and reads the result back, while
 * ZipReader keeps one archive open over its own bytes. libzip takes over a source when opening or
 * adding succeeds, so Open and Add each take one more reference for the Source wrapper to free.
 */
#include "engine/assets/zip.h"

#include <algorithm>
#include <ctime>

#include <zip.h>

#include "engine/base/error.h"

namespace brenix {
namespace {

using Source = std::unique_ptr<zip_source_t, void (*)(zip_source_t*)>;
using Archive = std::unique_ptr<zip_t, void (*)(zip_t*)>;

constexpr size_t kReadStep = 256 * 1024;

// The bytes are not copied, so they must outlive the source. Those of an entry are read only when
// the archive is closed.
Source BufferSource(std::string_view bytes) {
  Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free);
  if (!source) throw std::bad_alloc();
  return source;
}

Archive Open(const Source& source, int flags) {
  Archive archive(zip_open_from_source(source.get(), flags, nullptr), zip_discard);
  if (!archive) Fail("not a zip archive");
  zip_source_keep(source.get());
  return archive;
}

// Archives hold local time, so the same local date gives the same bytes in every time zone.
time_t FixedTime() {
  // tm_year counts from 1900, so 100 means 2000, and the month left at zero is January. A tm_isdst
  // of -1 lets mktime work out summer time.
  std::tm noon = {.tm_hour = 12, .tm_mday = 1, .tm_year = 100, .tm_isdst = -1};
  return std::mktime(&noon);
}

void Add(zip_t* archive, const ZipEntry& entry, time_t time) {
  constexpr int kLevel = 6;
  const Source source = BufferSource(entry.bytes);
  const zip_int64_t index = zip_file_add(archive, entry.name.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
  if (index < 0) Fail("cannot add {} to a zip archive: {}", entry.name, zip_strerror(archive));
  zip_source_keep(source.get());
  zip_file_set_mtime(archive, index, time, 0);
  zip_set_file_compression(archive, index, entry.compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE, entry.compress ? kLevel : 0);
}

// The expected size only saves reallocations; the string still grows to whatever the reads
// deliver.
std::string ReadToEnd(size_t expectedSize, const auto& read) {
  std::string bytes;
  bytes.reserve(expectedSize);
  const auto step = std::make_unique_for_overwrite<char[]>(kReadStep);
  for (zip_int64_t count; (count = read(step.get(), kReadStep)) != 0;) {
    if (count < 0) Fail("the zip archive is damaged");
    bytes.append(step.get(), count);
  }
  return bytes;
}

}  // namespace

std::string WriteZip(const std::vector<ZipEntry>& entries) {
  const Source output = BufferSource({});
  Archive archive = Open(output, ZIP_TRUNCATE);
  const time_t time = FixedTime();
  for (const ZipEntry& entry : entries) Add(archive.get(), entry, time);
  if (zip_close(archive.get()) != 0) Fail("cannot write a zip archive: {}", zip_strerror(archive.get()));
  // A successful zip_close has freed the archive, so the wrapper must let go of it. After a failed
  // one the wrapper still discards it.
  std::ignore = archive.release();

  if (zip_source_open(output.get()) != 0) Fail("a zip archive needs an entry");
  return ReadToEnd(0, [&](char* to, size_t size) { return zip_source_read(output.get(), to, size); });
}

// The archive reads from bytes_ in place, so bytes_ has to be declared first: it is then set up
// earlier and destroyed later.
ZipReader::ZipReader(std::string bytes)
    : bytes_(std::move(bytes)), archive_(Open(BufferSource(bytes_), ZIP_RDONLY | ZIP_CHECKCONS)) {}

std::string ZipReader::Read(const std::string& name) const {
  // One libzip archive cannot be used by two threads at once. The lock is taken before the file is
  // opened, so the file is also closed under it.
  const std::scoped_lock lock(mutex_);
  const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen(archive_.get(), name.c_str(), 0), zip_fclose);
  if (!file) Fail("the zip archive has no {}", name);
  zip_stat_t claimed{};
  zip_stat(archive_.get(), name.c_str(), 0, &claimed);
  // A damaged archive can claim any size.
  const size_t expectedSize = std::min<size_t>(claimed.size, bytes_.size());
  return ReadToEnd(expectedSize, [&](char* to, size_t size) { return zip_fread(file.get(), to, size); });
}

}  // namespace brenix
