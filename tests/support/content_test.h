// A fixture whose game runs on content that the real packer has packed from files given in the test.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/routine.h"
#include "tests/support/content_files.h"
#include "tests/support/script_test.h"

namespace brenix {

class ContentTest : public ScriptTest {
 protected:
  // What the test's files are laid over. Of the sample, that is its built-in resources, art and overlays,
  // without the game that it makes of them.
  enum class Base { Nothing, Sample };

  // Writes the package, and starts nothing.
  void Pack(const ContentFiles& files, Base base = Base::Nothing);
  // Packs, then does what the launcher does before it hands over: the key is set, the bundles of scripts and schemas
  // are open, and the configuration and the tables are loaded.
  void StartContent(const ContentFiles& files, Base base = Base::Nothing);

  // Both step frames until it is done.
  void Cache(const std::vector<std::string>& assetNames, const std::string& group = "test");
  void Await(Routine routine);
  using ScriptTest::Await;

  static std::string ContentFolder();
};

}  // namespace brenix
