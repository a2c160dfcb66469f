// The top bar with the player's resources that matter to the current module, all of whose showing is its script's, and
// the manager that builds and feeds it.
#pragma once

#include <vector>

#include "core/callbacks.h"
#include "core/script_environment.h"
#include "core/singleton.h"

namespace brenix {

class ResourceTopView : public Behaviour {
 public:
  void InitResourceTopView(const std::vector<int>& resourceItemIds);
  void UpdateResourceTopView() { scriptEnv_.CallLogged("OnUpdateResource"); }
  void Fields(FieldList& fields) override;

  Handle<LayoutRect> item0;
  Handle<LayoutRect> item1;

 private:
  void OnCreate() override;
  void OnDestroy() override { scriptEnv_ = {}; }

  ScriptEnvironment scriptEnv_;
};

class ResourceManager : public SingletonBehaviour<ResourceManager> {
 public:
  // Each call builds another bar, and the newest counts.
  void init(ActionDelegate onFinished);
  void ShowResourceItemInModule(const std::vector<int>& resourceItemIds);
  ResourceTopView* TopView() const { return topView_.Get(); }

 private:
  Handle<ResourceTopView> topView_;
};

}  // namespace brenix
