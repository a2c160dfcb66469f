// What a label costs for markup that other players write: tags that never pair cost about what plain text of the same
// length does, so one chat message cannot hold up a frame.
#include "engine/ui/text.h"

#include "bench/bench.h"
#include "engine/ui/canvas.h"
#include "widgets/rich_text/inline_text.h"

namespace brenix {
namespace {

constexpr size_t kCharacters = 100'000;
constexpr Vec2 kLabelSize{600, 1000};

std::string Repeated(std::string_view piece, size_t characters) {
  std::string text;
  while (text.size() + piece.size() <= characters) text += piece;
  return text;
}

// Each opening waits for a closing of its own name, which never comes.
std::string UnpairedTags() { return Repeated("<b>", kCharacters * 3 / 7) + Repeated("</i>", kCharacters * 4 / 7); }

std::string PlainText() {
  const std::string text = Repeated("Meet me at the gate at noon, and bring the map. ", kCharacters);
  return text + std::string(kCharacters - text.size(), '.');
}

template <class LabelType>
void MeasureIn(const char* kind) {
  Application application{Bench::FreshSettings()};
  SceneObject& canvas = SceneObject::Create("canvas");
  canvas.AddComponent<Canvas>();
  SceneObject& object = SceneObject::Create("label", &canvas.GetTransform());
  object.GetLayoutRect().Place(Vec2(0.5f), Vec2(0.5f), Vec2(0), kLabelSize);
  auto& label = object.AddComponent<LabelType>();

  // The text and its mesh, as a frame would rebuild them. The label then keeps the layout of an empty text, so that
  // the next call finds none to reuse.
  const auto layOut = [&label](const std::string& text) {
    return [&label, &text] {
      label.SetText(text);
      label.Rebuild(RebuildStep::Graphics);
      label.SetText("");
      label.Layout();
    };
  };
  const std::string tags = UnpairedTags();
  const std::string plain = PlainText();
  // So that neither side pays for drawing the glyphs into the atlas, or for the first memory of a mesh this large.
  layOut(plain)();
  layOut(tags)();
  Bench::Compare(fmt::format("100,000 characters of unpaired tags in {} / of plain text", kind), 1.5, layOut(tags),
                 layOut(plain));
}

const Bench::Group kGroup("text", [] {
  MeasureIn<Text>("a Text");
  MeasureIn<InlineText>("an InlineText");
});

}  // namespace
}  // namespace brenix
