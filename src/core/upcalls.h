// The few things that lower floors need from higher ones. `WireUpcalls` in launch/ fills the table, for the player and
// the tests alike; the application owns it.
#pragma once

#include <optional>
#include <string>

#include "engine/base/application.h"
#include "engine/base/delegate.h"

namespace brenix {

class Image;
class LuaTable;

struct Upcalls {
  static Upcalls& Current() { return Shared<Upcalls>(); }

  Delegate<std::string(const std::string& key)> translate;
  // False when there is no such file.
  Delegate<bool(const LuaTable& environment, const std::string& fileName, const std::string& chunkName)> runScriptFile;
  // Caches the asset in a group first, so `onRead` may come later. It gets nothing when there is no such text.
  Delegate<void(const std::string& assetName, Delegate<void(const std::optional<std::string>&)> onRead)> readTextAsset;
  Delegate<bool()> isTransitionRunning;
  Delegate<void(Image& image, const std::string& materialName)> setImageMaterial;
  Delegate<void()> viewsChanged;
};

}  // namespace brenix
