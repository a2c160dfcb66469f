/*
 * Prepares the tutorial and decides which game systems are open to the player. Init reads the
 * switch and has to run before Clear, which drops the old state, loads the modules and starts a
 * routine that waits for the content, caches the overlay's template and builds the view. The
 * view's taps and drags then lead to OnGesture. UpdatePlayer stores the levels that IsOpen
 * compares with the table, and looks for a module to start when none is running.
 */
#include "features/guide/guide_manager.h"

#include "content/bundles/res_manager.h"
#include "content/cache/object_cache.h"
#include "content/tables/res_table_container.h"
#include "core/app/table_names.h"
#include "engine/base/scope_exit.h"
#include "engine/base/strings.h"
#include "engine/scene/signal.h"
#include "engine/ui/canvas.h"
#include "features/guide/guide_view.h"
#include "ui/engine_helper_ui.h"
#include "ui/roots/root_manager.h"

namespace brenix {
namespace {

constexpr const char* isGuideTrueName = "isGuideTrue";
constexpr const char* kOverlayTemplate = "GuideChat";

enum UnlockCondition { kLevelAndVip = 1, kLevelOrVip = 2 };

// A missing table reads as 0, which IsOpen takes as closed.
int ReadCell(const char* tableName, const std::string& key, const char* column) {
  const std::shared_ptr<IResTable> table = ResTableContainer::instance().GetTable(tableName);
  return table ? table->GetInt(key, column) : 0;
}

}  // namespace

// Any other value than 1, a word included, switches it off.
void GuideManager::Init() {
  const std::shared_ptr<IResTable> table = ResTableContainer::instance().GetTable(ConstantTbl::tblName);
  const std::optional<std::string> cell = table ? table->Get(isGuideTrueName, ConstantTbl::val) : std::nullopt;
  isGuideTrue_ = cell && ParseInt(*cell) == 1;
}

void GuideManager::Clear() {
  if (!isGuideTrue_) return;
  // Routines stop before the state is reset, since one left running would go on with the old step
  // and overlay.
  StopAllRoutines();
  if (guideView_) guideView_->Owner().DestroyNow();
  level_ = 1;
  vipLevel_ = 0;
  allFinished_ = waitingEnd_ = waiting_ = waitingNotify_ = false;
  // Else a relaunch in the middle of a text entry would hold up the next tutorial at its first step.
  enableNext_ = true;
  ForgetModule();
  InitGuideList();
  // A game without a tutorial need not have the overlay's template.
  if (!modules_.empty()) StartRoutine(BuildOverlay());
}

// The pointer does not own the module. Clear empties the list, so it must not be kept across that
// call.
GuideModule* GuideManager::CheckModule(int moduleId) const { return FindModule(modules_, moduleId); }

void GuideManager::UpdatePlayer(int level, int vipLevel) {
  if (!isGuideTrue_) return;
  level_ = level;
  vipLevel_ = vipLevel;
  // A new level may open the system that a module was waiting for.
  if (!allFinished_ && !currentGuideModule_) TriggerModule();
}

bool GuideManager::IsOpen(int sys) const {
  const auto read = [&](const char* column) { return ReadCell(UIOpenTbl::tblName, std::to_string(sys), column); };
  if (read(UIOpenTbl::isOpen) != 1) return false;
  const bool hasLevel = level_ >= read(UIOpenTbl::level), hasVip = vipLevel_ >= read(UIOpenTbl::vipLevel);
  // Where level 10 and VIP level 2 are asked, a player with 12 and 0 is refused by condition 1 and
  // let in by condition 2. Under any other condition the level alone decides.
  switch (read(UIOpenTbl::conditionType)) {
    case kLevelAndVip: return hasLevel && hasVip;
    case kLevelOrVip: return hasLevel || hasVip;
    default: return hasLevel;
  }
}

void GuideManager::StopGuide() {
  if (guideView_) guideView_->StopGuide();
}

void GuideManager::InitGuideList() {
  // Emptied first, so that a missing table or a failed read leaves no modules rather than old
  // ones.
  modules_.clear();
  const std::shared_ptr<IResTable> table = ResTableContainer::instance().GetTable(GuideTbl::tblName);
  if (table) RunLogged([&] { modules_ = ReadGuideTable(*table); });
}

Routine GuideManager::BuildOverlay() {
  overlayLoading_ = true;
  // Runs on failure as well, so that a step waiting for the overlay is let go, finds no view and
  // abandons its module.
  const ScopeExit done([this] { overlayLoading_ = false; });
  // A relaunch goes on to unload every asset, so this waits for the content to come back.
  co_await NextFrame();
  co_await Until([] { return ResManager::instance().Initialized(); });
  const Signal cached;
  ObjectCache::instance().CacheAssets(false, "Guide", nullptr, cached, {kOverlayTemplate});
  co_await cached.Raised();
  CreateOverlay();
}

void GuideManager::CreateOverlay() {
  const Canvas& root = RootManager::instance().CreateInputRoot("GuideRoot", "GuideLayer", 1);
  SceneObject* overlay = CreateStretched(kOverlayTemplate, true, &root.GetTransform());
  if (!overlay) return Log::Error("The tutorial cannot run without the template \"{}\"", kOverlayTemplate);
  GuideView& view = overlay->GetOrAddComponent<GuideView>();
  // Returning before guideView_ is set keeps TriggerModule from starting anything on an incomplete
  // overlay.
  if (!view.HasAllParts()) return overlay->DestroyNow();
  guideView_ = view;
  view.OnMaskClickAction = WhileAlive(this, [this] { OnGesture(Gesture::MaskTap); });
  view.OnButtonClickAction = WhileAlive(this, [this] { OnGesture(Gesture::HandTap); });
  view.OnDragEndAction = WhileAlive(this, [this] { OnGesture(Gesture::Drag); });
}

}  // namespace brenix
