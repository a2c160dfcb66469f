// Any text as a template, and as each of the other assets that are written by hand. A template is shown and cloned.
#include "engine/assets/template.h"
#include "fuzz/target.h"

namespace brenix {

void Fuzz(std::string_view input) {
  Application application(EmptyGame());
  const AssetList picture = DecodeAsset({R"(<svg width="4" height="4"/>)", ".svg"})(nullptr);
  // Whatever the name, so that a reference leads somewhere more often than not.
  const AssetFinder findAsset = [&](const std::string&, ObjectFilter wanted) -> std::shared_ptr<Asset> {
    for (const auto& asset : picture) {
      if (wanted(*asset)) return asset;
    }
    return nullptr;
  };
  for (const char* extension : {".atlas", ".manifest", ".material", ".shader", ".skeleton", ".sprites"}) {
    Accepts([&] { DecodeAsset({.bytes = std::string(input), .extension = extension, .checkOnly = true})(findAsset); });
  }
  if (Accepts([&] { Clone(Instantiate(ParseTemplate(input), findAsset)); })) application.RunFrame();
}

}  // namespace brenix
