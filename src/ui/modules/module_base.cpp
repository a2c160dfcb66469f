/*
 * Carries a scripted screen through its life, from entry through hiding and return to exit, by
 * telling its views, its view-models and its Lua hooks about each stage. Enter builds a fresh
 * script environment, asks the script for asset names and hands them to ObjectCache, whose
 * completion leads through OnCacheFinished to the OnAssetCacheFinished callback. That callback has
 * to be set before Enter is called. Exit empties the environment, so whatever is to be asked of
 * the script must be asked before.
 */
#include "ui/modules/module_base.h"

#include "content/audio/audio_manager.h"
#include "content/cache/object_cache.h"
#include "content/tables/res_table_container.h"
#include "core/upcalls.h"
#include "ui/modules/module_manager.h"
#include "ui/overlays/resource_top_view.h"
#include "ui/views/view_base.h"
#include "ui/views/view_model_base.h"

namespace brenix {
namespace {

const RegisterComponent<ModuleBase> kRegistered;

}  // namespace

void ModuleBase::Enter(const Parameters& objs, bool isBack) {
  moduleState = ModuleState::Opened;
  IsOn = true;
  IsReturnBack = isBack;
  scriptEnv_ = ScriptEnvironment(*this);
  RunLogged([this] {
    if (!scriptEnv_.Run(ModuleName() + ".lua", ModuleName())) Log::Warning("The module {} has no script", ModuleName());
  });
  scriptEnv_.CallLogged("DoInit");
  // The base AssetNames and PermanentAsset hand param_ to the script and ignore their argument, so
  // it must be set before either is asked.
  param_ = objs;

  // Both are asked first, since the entry ends within the call when the assets are cached already.
  const std::vector<std::string> assets = AssetNames(objs), permanent = PermanentAsset(objs);
  if (!IsAlive()) return;
  const auto onCaching = WhileAlive(this, [this](float progress) { scriptEnv_.CallLogged("OnCacheUpdate", progress); });
  ObjectCache& cache = ObjectCache::instance();
  // The group bears the module's name because ModuleManager::Recycle clears it under that name.
  // The permanent assets go under another name, so they are not cleared along with it.
  cache.CacheAssets(false, ModuleName(), onCaching, Bind<&ModuleBase::OnCacheFinished>(this), assets);
  if (permanent.empty()) return;
  cache.CacheAssets(true, "Permanent", nullptr, Bind<&ModuleBase::OnCachePermanent>(this), permanent);
}

void ModuleBase::Exit() {
  moduleState = ModuleState::Closed;
  IsOn = false;
  for (ViewBase* view : Views()) view->OnExit();
  // Hooks may change modelList_, so the loop runs over a copy, whose shared pointers also keep the
  // models alive.
  for (const auto& model : std::vector(modelList_)) model->OnExit();
  scriptEnv_.CallLogged("OnExit");
  scriptEnv_ = {};
  Upcalls::Current().viewsChanged();
}

void ModuleBase::DoEnable() {
  ShowResources();
  for (const auto& model : std::vector(modelList_)) model->DoEnable();
  scriptEnv_.CallLogged("DoEnable");
}

void ModuleBase::Disable() {
  for (const auto& model : std::vector(modelList_)) model->Disable();
  scriptEnv_.CallLogged("Disable");
}

void ModuleBase::DoHide() {
  moduleState = ModuleState::Hided;
  for (ViewBase* view : OpenViews()) view->DoHide();
  scriptEnv_.CallLogged("OnDoHide");
}

void ModuleBase::DoUnhide() {
  moduleState = ModuleState::Opened;
  for (ViewBase* view : OpenViews()) view->DoUnhide();
  scriptEnv_.CallLogged("OnDoUnhide");
  ShowResources();
  PlayBGM();
}

void ModuleBase::PlayBGM() {
  const std::shared_ptr<IResTable> table = bgm ? ResTableContainer::instance().GetTable("BGM") : nullptr;
  if (table && table->HasKey(Name())) PlayMusicUnlessPlaying(table->Get(Name(), "BGMName").value_or(""));
}

void ModuleBase::Update() {
  // The size is read anew on each pass and the model's pointer is copied out, so an update may
  // append models without leaving a dangling reference.
  for (size_t i = 0; i < modelList_.size(); ++i) {
    if (const auto model = modelList_[i]; model->HasEnableView()) model->DoUpdate();
  }
}

const std::string& ModuleBase::ModuleName() {
  if (moduleName_.empty()) moduleName_ = Name();
  return moduleName_;
}

bool ModuleBase::ForceClearModule() const {
  return scriptEnv_.HasHook("forceClear") ? scriptEnv_.CallLogged<bool>("forceClear")
                                          : ModuleManager::instance().defaultClearClear;
}

std::vector<std::string> ModuleBase::AssetNames(const Parameters&) {
  return scriptEnv_.CallLogged<std::vector<std::string>>("AssetNames", param_);
}

std::vector<int> ModuleBase::ResourceIds(const std::vector<int>& resourceItemIds) {
  return scriptEnv_.CallLogged<std::vector<int>>("ResourceIds", resourceItemIds);
}

std::vector<std::string> ModuleBase::PermanentAsset(const Parameters&) {
  return scriptEnv_.CallLogged<std::vector<std::string>>("PermanentAsset", param_);
}

void ModuleBase::OnCacheFinished() {
  // Taking the callback out before it runs means that a second call finds it empty, as when
  // "OnEnter" calls its completion and then fails, which brings endEntry() below into play too.
  const DoActionDelegate endEntry =
      WhileAlive(this, [this] { RunLogged(std::exchange(OnAssetCacheFinished, nullptr)); });
  if (!scriptEnv_.HasHook("OnEnter") || !RunLogged([&] { scriptEnv_.Call("OnEnter", param_, endEntry); })) endEntry();
  if (IsAlive()) PlayBGM();
}

void ModuleBase::OnCachePermanent() { scriptEnv_.CallLogged("OnPermanent"); }

// A relaunch destroys the current module without an exit. Each view-model's environment holds the view-model, so
// neither would ever be freed.
void ModuleBase::OnDestroy() {
  for (const auto& model : modelList_) model->Release();
  scriptEnv_ = {};
}

void ModuleBase::ShowResources() { ResourceManager::instance().ShowResourceItemInModule(ResourceIds({0})); }

}  // namespace brenix
