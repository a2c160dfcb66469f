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
  // A toast: 0 is a hint, 1 a warning, 2 an error.
  Delegate<void(const std::string& text, int hintType)> showHint;
  // A message box whose first button only closes it.
  Delegate<void(const std::string& title, const std::string& text, const std::string& cancel, const std::string& sure,
                Delegate<void()> onSure)>
      showQuitBox;
  // Lets the player choose a way to pay on the web. Without a current module, nothing happens.
  Delegate<void(Delegate<void(int choice)> onChoice)> openPaymentView;
  Delegate<bool()> isTransitionRunning;
  Delegate<void(Image& image, const std::string& materialName)> setImageMaterial;
  Delegate<void()> viewsChanged;
};

}  // namespace brenix
