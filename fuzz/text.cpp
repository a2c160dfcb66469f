// Any bytes as a label's text: they must lay out, with four vertices for every character.
#include "engine/platform/files.h"
#include "engine/text/text_mesh.h"
#include "fuzz/target.h"

namespace brenix {

void Fuzz(std::string_view input) {
  static const auto font = std::make_shared<Font>(ReadFile(Font::kSystemFile).value());
  const TextSettings settings{.font = font, .truncate = true, .alignByGeometry = true, .area = {0, 0, 120, 90}};
  Mesh mesh;
  BuildTextMesh(LayOutText(input, settings), *font, {}, mesh);
  Require(mesh.vertices.size() == 4 * CountCharacters(input));
}

}  // namespace brenix
