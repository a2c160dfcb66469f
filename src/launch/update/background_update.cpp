#include "launch/update/background_update.h"

#include "core/settings/pref_helper.h"

namespace brenix {
namespace {

struct Running {
  Handle<BackgroundUpdate> update;
};

}  // namespace

void BackgroundUpdate::Start(UpdateDownload::Plan plan, const std::string& doneKey) {
  if (IsRunning()) return;
  auto& update = SceneObject::Create("BackgroundUpdate").AddComponent<BackgroundUpdate>();
  update.Owner().KeepAcrossScenes();
  Shared<Running>().update = update;
  update.StartRoutine(update.doDownloadBackUpdateResource(std::move(plan), doneKey));
}

bool BackgroundUpdate::IsRunning() { return static_cast<bool>(Shared<Running>().update); }

void BackgroundUpdate::Stop() {
  if (IsRunning()) Shared<Running>().update->Owner().DestroyNow();
}

Routine BackgroundUpdate::doDownloadBackUpdateResource(UpdateDownload::Plan plan, std::string doneKey) {
  UpdateDownload download(std::move(plan));
  try {
    co_await download.Run();
    PrefHelper::instance().saveBool(doneKey, true);
  } catch (const std::exception& error) {
    Log::Error("The background update failed: {}", error.what());
  }
  Owner().DestroyNow();
}

}  // namespace brenix
