/*
 * Builds the resource bar and passes requests on to its script. ResourceManager caches the
 * template, clones it onto a canvas of its own and then has each resource message refresh the bar.
 * The view keeps no resource data: it hands item ids and refreshes to the script environment that
 * OnCreate sets up.
 */
#include "ui/overlays/resource_top_view.h"

#include "content/cache/object_cache.h"
#include "core/messages/msg_center.h"
#include "core/messages/sys_msg_def.h"
#include "engine/scene/fields.h"
#include "ui/roots/root_manager.h"

namespace brenix {
namespace {

const RegisterComponent<ResourceTopView> kRegistered;

constexpr const char* kTemplate = "ResourceTopView";

}  // namespace

void ResourceTopView::InitResourceTopView(const std::vector<int>& resourceItemIds) {
  scriptEnv_.CallLogged("InitResourceTopView", resourceItemIds);
}

void ResourceTopView::Fields(FieldList& fields) {
  Behaviour::Fields(fields);
  fields("item0", item0);
  fields("item1", item1);
}

void ResourceTopView::OnCreate() {
  scriptEnv_ = ScriptEnvironment(*this);
  scriptEnv_.RunFileOf(Name());
}

void ResourceManager::init(ActionDelegate onFinished) {
  const Handle root = RootManager::instance().CreateCanvasRoot("UIRoot", "UILayer");
  const auto refresh = WhileAlive(this, [this](const Value&) {
    // The message can arrive when the bar is already gone, so the handle is tested each time.
    if (topView_) topView_->UpdateResourceTopView();
  });
  const auto build = WhileAlive(this, [this, root, refresh, onFinished] {
    // A relaunch has taken the canvas, and with it the game that asked.
    if (!root) return;
    if (SceneObject* bar = ObjectCache::instance().CreateObject(kTemplate, true, &root->GetTransform())) {
      topView_ = bar->GetOrAddComponent<ResourceTopView>();
      MsgCenter::Subscribe(SysMsgDef::Notify_ResouceChanged, refresh);
    }
    // By now topView_ is set, so the callback can use TopView. It runs even if no bar could be
    // created, and TopView may then be null.
    onFinished();
  });
  ObjectCache::instance().CacheAssets(true, "ResourceTop", nullptr, build, {kTemplate});
}

void ResourceManager::ShowResourceItemInModule(const std::vector<int>& resourceItemIds) {
  if (topView_) topView_->InitResourceTopView(resourceItemIds);
}

}  // namespace brenix
