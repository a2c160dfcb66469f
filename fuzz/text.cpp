// Any bytes as rich text: they must lay out, with four vertices for every character.
#include <cstdint>
#include <cstdlib>

#include "engine/platform/files.h"
#include "engine/text/text_mesh.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace brenix;
  static const auto font = std::make_shared<Font>(ReadFile(Font::kSystemFile).value());
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const TextSettings settings{.font = font, .truncate = true, .alignByGeometry = true, .area = {0, 0, 120, 90}};
  Mesh mesh;
  BuildTextMesh(LayOutText(text, settings), *font, {}, mesh);
  if (mesh.vertices.size() != 4 * CountCharacters(text)) std::abort();
  return 0;
}
