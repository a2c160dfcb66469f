#include "launch/loading/load_ui_mgr.h"

#include "engine/ui/canvas.h"
#include "ui/engine_helper_ui.h"
#include "ui/roots/root_manager.h"

namespace brenix {
namespace {

const RegisterComponent<LoadUIView> kRegistered;

}  // namespace

void LoadUIView::OnCreate() {
  scriptEnv_ = ScriptEnvironment(*this);
  scriptEnv_.RunFileOf(Name());
}

// These hooks have the shape of a module's "OnEnter": parameters, of which there are none, and a completion.
void LoadUIView::Open(const ActionDelegate& onFinished) { scriptEnv_.Call("OnOpen", Value(), onFinished); }

void LoadUIView::DoUpdateProcess(float process) { scriptEnv_.Call("OnUpdateProcess", process); }

void LoadUIView::Hide(ActionDelegate onFinished) {
  const ActionDelegate recycle = WhileAlive(this, [this] { EngineHelper::DoRecycleCommon(&Owner(), this); });
  scriptEnv_.Call("OnHide", Value(), ActionDelegate([onFinished, recycle] {
                    onFinished();
                    recycle();
                  }));
}

void LoadUIMgr::Clear() {
  if (hintBox_) hintBox_->Owner().DestroyNow();
  if (root_) root_->Owner().DestroyNow();
}

LoadUIView* LoadUIMgr::CreateHintBox(const ActionDelegate& onFinished) {
  auto& view = RequireStretched("LoadUIView", true, &Root().GetTransform()).GetOrAddComponent<LoadUIView>();
  Transform& rect = view.GetTransform();
  rect.SetLocalScale(Vec3(1));
  rect.SetLocalPosition(Vec3(0));
  hintBox_ = view;
  view.Open(onFinished);
  return &view;
}

void LoadUIMgr::UpdateProcess(float process) {
  if (hintBox_) hintBox_->DoUpdateProcess(process);
}

void LoadUIMgr::Hide(ActionDelegate onFinished) {
  if (hintBox_) hintBox_->Hide(std::move(onFinished));
}

Canvas& LoadUIMgr::Root() {
  if (!root_) root_ = RootManager::instance().CreateCanvasRoot("LoadRoot", "WarnLayer");
  return *root_;
}

}  // namespace brenix
