// Any bytes as a bundle, and as the index of a sound archive. Every asset is asked for, and none may throw.
#include "engine/assets/bundle.h"

#include "engine/assets/bundle_file.h"
#include "engine/platform/files.h"
#include "fuzz/target.h"
#include "tests/support/paths.h"

namespace brenix {
namespace {

void LoadEverything(const std::string& bytes) {
  static const TemporaryFolder folder;
  const Application application(EmptyGame());
  const auto bundle = Bundle::OpenNow(folder.Write("bundle", bytes));
  if (!bundle) return;
  for (const std::string& file : bundle->AssetFiles()) bundle->LoadNow<Asset>(BundleEntry{file}.AssetName());
  Bundle::SweepUnusedAssets();
  bundle->Unload(/*withAssets=*/true);
}

}  // namespace

void Fuzz(std::string_view input) {
  const std::string bytes(input);
  LoadEverything(bytes);
  LoadEverything(WriteZip({{"index.json", bytes, /*compress=*/false},
                           {"assets/a.prefab", R"({"size": [1, 1]})"},
                           {"assets/b.svg", R"(<svg width="4" height="4"/>)"},
                           {"assets/c.sprites", R"({"TextureSource": "b"})"}}));
}

}  // namespace brenix
