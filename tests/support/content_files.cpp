/*
 * Puts a test's inline sources on disk where the packer expects them, and builds small pictures
 * and sounds in memory. A sound is nested RIFF chunks, put together from numbers written out as
 * raw bytes.
 */
#include "tests/support/content_files.h"

#include <cstdint>
#include <filesystem>

#include <fmt/core.h>

#include "engine/platform/files.h"

namespace brenix {
namespace {

// The type of the argument decides how many bytes are written, so callers must pass exactly the
// width that the format asks for.
template <class Integer>
std::string LittleEndian(Integer value) {
  return {reinterpret_cast<const char*>(&value), sizeof value};
}

// The size counts the body alone, without the name and the size field. No padding is added, so
// bodies must have an even length, as those here do.
std::string RiffChunk(const std::string& name, const std::string& body) {
  return name + LittleEndian(static_cast<uint32_t>(body.size())) + body;
}

}  // namespace

void WriteContent(const std::string& contentFolder, const ContentFiles& files) {
  const std::string product = contentFolder + "/Sources/Product/";
  std::filesystem::create_directories(product);
  for (const auto& [path, bytes] : files) {
    AtomicFile file(path.starts_with("builtin/") ? contentFolder + "/" + path : product + path);
    file.Write(bytes);
    file.Commit(/*flushToDisk=*/false);
  }
}

std::string SvgPicture(int width, int height, const std::string& attributes) {
  return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" {2}>)"
                     R"(<rect width="{0}" height="{1}" fill="#fff"/></svg>)",
                     width, height, attributes);
}

std::string WavSound(double seconds) {
  constexpr uint16_t kPcm = 1, kChannels = 2, kBits = 16, kFrameBytes = kChannels * kBits / 8;
  constexpr uint32_t kRate = 44100;
  const std::string format = LittleEndian(kPcm) + LittleEndian(kChannels) + LittleEndian(kRate) +
                             LittleEndian(kRate * kFrameBytes) + LittleEndian(kFrameBytes) + LittleEndian(kBits);
  // A part of a frame is cut off; one second gives 44100 frames of 4 bytes, 176400 in all.
  const std::string samples(static_cast<size_t>(seconds * kRate) * kFrameBytes, '\0');
  return RiffChunk("RIFF", "WAVE" + RiffChunk("fmt ", format) + RiffChunk("data", samples));
}

}  // namespace brenix
