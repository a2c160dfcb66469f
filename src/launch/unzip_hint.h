// The built-in resource "UnzipHint": the content version that the application was packed with, and the texts that are
// shown before any script runs.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/localisation/lan_hint_item.h"

namespace brenix {

struct UnzipHint {
  // Read afresh. Fails when the resource is missing or broken.
  static UnzipHint Load();

  // The last set for the player's language; else the last for "default"; else the first. Never null.
  std::shared_ptr<LanHintItem> ChooseHints() const;

  std::string version;
  std::vector<std::shared_ptr<LanHintItem>> desp;
};

}  // namespace brenix
