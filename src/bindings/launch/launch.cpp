#include "bindings/areas.h"
#include "bindings/singleton.h"
#include "engine/ui/canvas.h"
#include "launch/launcher.h"
#include "launch/loading/load_ui_mgr.h"
#include "launch/loading/loading.h"
#include "launch/update/resource_update_manager.h"

namespace brenix {
namespace {

// On an inactive object, since a second start-up must not begin unasked.
Launcher& NewLauncher() {
  SceneObject& object = SceneObject::Create("Launcher");
  object.SetActive(false);
  return object.AddComponent<Launcher>();
}

void BindUpdate(const LuaTable& library) {
  using Manager = ResourceUpdateManager;
  Singleton<Manager>(library)
      .Method("checkUpdateResources", [](Manager& self, ActionBoolDelegate done) { self.checkUpdateResources(done); })
      .Method<&Manager::checkVersion>("checkVersion")
      .Method<&Manager::hasBackUpdated>("hasBackUpdated")
      .Property<&Manager::backUpdating>("backUpdating")
      .Property(
          "CanDown", [](Manager&) { return Shared<DownloadState>().CanDown; },
          [](Manager&, bool canDown) { Shared<DownloadState>().CanDown = canDown; })
      .Property(
          "backDownSize", [](Manager&) { return Shared<DownloadState>().backDownSize; },
          [](Manager&, int64_t size) { Shared<DownloadState>().backDownSize = size; });

  Class<ConfirmDownData>(library, "ConfirmDownData")
      .Field<&ConfirmDownData::TotalSize>("TotalSize")
      .Field<&ConfirmDownData::ConfirmCbk>("ConfirmCbk");
}

}  // namespace

void BindLaunch(const LuaTable& library) {
  Class<Launcher, Behaviour>(library, "Launcher")
      .Factory<&NewLauncher>()
      .StaticProperty("Instance", &Launcher::Instance, [](Launcher* launcher) { Launcher::Instance() = launcher; })
      .Field<&Launcher::beginRound>("beginRound")
      .Field<&Launcher::beginAction>("beginAction");

  Singleton<Loading>(library)
      .Method<&Loading::init>("init")
      .Method<&Loading::showLoading>("showLoading")
      .Method<&Loading::hideLoading>("hideLoading")
      .Property<&Loading::Root>("Root");

  Singleton<LoadUIMgr>(library)
      .Method<&LoadUIMgr::init>("init")
      .Method<&LoadUIMgr::CreateHintBox>("CreateHintBox")
      .Method<&LoadUIMgr::UpdateProcess>("UpdateProcess")
      .Method<&LoadUIMgr::Hide>("Hide")
      .Property<&LoadUIMgr::Root>("Root");

  Class<LoadUIView, Behaviour>(library, "LoadUIView")
      .Method<&LoadUIView::Open>("Open")
      .Method<&LoadUIView::DoUpdateProcess>("DoUpdateProcess")
      .Method<&LoadUIView::Hide>("Hide");

  BindUpdate(library);
}

}  // namespace brenix
