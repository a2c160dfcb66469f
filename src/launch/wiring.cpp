/*
 * Fills the Upcalls table with lambdas that forward to the content, script and UI classes, so that
 * code which knows only the table can reach them. WireUpcalls takes the current table and hands it
 * to one helper for content and one for the UI. The singletons are looked up when an entry is
 * called, not while the table is filled.
 */
#include "launch/wiring.h"

#include "content/cache/object_cache.h"
#include "content/localisation/localization_helper.h"
#include "content/scripts/lua_helper.h"
#include "core/upcalls.h"
#include "engine/assets/asset_kind.h"
#include "engine/ui/image.h"
#include "features/guide/guide_manager.h"
#include "ui/graphics/icon_data.h"
#include "ui/modules/module_manager.h"
#include "ui/overlays/hint_ui_layer.h"
#include "ui/overlays/message_manager.h"
#include "ui/views/view_base.h"

namespace brenix {
namespace {

void WireContent(Upcalls& upcalls) {
  upcalls.translate = [](const std::string& key) { return LocalizationHelper::instance().getStr(key); };
  upcalls.runScriptFile = [](const LuaTable& environment, const std::string& fileName, const std::string& chunkName) {
    bool ran = false;
    // The result leaves through a captured local, so this relies on loadFile calling back before
    // it returns. Without a callback the answer is false.
    LuaHelper::instance().loadFile(environment, fileName, [&](bool hasRun, const auto&) { ran = hasRun; }, chunkName);
    return ran;
  };
  upcalls.readTextAsset = [](const std::string& assetName, Delegate<void(const std::optional<std::string>&)> onRead) {
    ObjectCache::instance().ReadOnce(assetName, [assetName, onRead] {
      // A missing asset is passed on as no text, which the reader can tell from an asset whose
      // text is empty.
      const auto asset = ObjectCache::instance().SharedTextAsset(assetName);
      onRead(asset ? std::optional(asset->Text()) : std::nullopt);
    });
  };
}

void OpenPaymentView(Delegate<void(int choice)> onChoice) {
  const Handle module = ModuleManager::instance().CurrentModule();
  // Without a current module nothing opens, and onChoice is not called.
  if (!module) return;
  const auto open = WhileAlive(module.Get(), [module, onChoice] {
    const ValueCallback choose = [onChoice](const ValueList& arguments) {
      // Only the first argument counts. An empty list has to fail here, before front() is used on
      // it.
      if (arguments.empty()) Fail("the choice of payment needs its number");
      onChoice(static_cast<int>(arguments.front().AsInteger()));
      return Value();
    };
    module->OpenView("PayTypeView", "PayModel", true, false, "")->SetParamDataList(ValueList{Value(choose), Value()});
  });
  ObjectCache::instance().CacheAssets(false, module->ModuleName(), nullptr, open, {"PayTypeView", "WebPayView"});
}

void WireUi(Upcalls& upcalls) {
  upcalls.showHint = [](const std::string& text, int hintType) { HintUILayer::instance().ShowHintBox(text, hintType); };
  upcalls.showQuitBox = [](const std::string& title, const std::string& text, const std::string& cancel,
                           const std::string& sure, ActionDelegate onSure) {
    // Only the sure button gets an action; the cancel button is given none.
    MessageManager::instance().PopMsgBox(title, text, cancel, nullptr, sure, std::move(onSure));
  };
  upcalls.openPaymentView = OpenPaymentView;
  upcalls.isTransitionRunning = [] { return ModuleManager::instance().Showing(); };
  upcalls.setImageMaterial = [](Image& image, const std::string& name) {
    IconData::ChangeMaterial(&image, name, false);
  };
}

}  // namespace

void WireUpcalls() {
  Upcalls& upcalls = Upcalls::Current();
  WireContent(upcalls);
  WireUi(upcalls);
  upcalls.viewsChanged = [] { RunLogged([] { GuideManager::instance().ViewChanged(); }); };
}

}  // namespace brenix
