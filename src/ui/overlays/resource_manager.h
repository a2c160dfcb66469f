// The top bar, which shows those of the player's resources that matter to the current module. Its script draws it.
#pragma once

#include <vector>

#include "core/callbacks.h"
#include "core/script_environment.h"
#include "core/singleton.h"
#include "engine/scene/layout_rect.h"

namespace brenix {

class ResourceTopView : public Behaviour {
 public:
  void InitResourceTopView(const std::vector<int>& resourceItemIds);
  void UpdateResourceTopView();

  void Fields(FieldList& fields) override;

  // For the script.
  Handle<LayoutRect> item0;
  Handle<LayoutRect> item1;

 private:
  void OnCreate() override;
  void OnDestroy() override { scriptEnv_ = {}; }

  ScriptEnvironment scriptEnv_;
};

// Builds the bar and keeps it informed. It has nothing to do with assets.
class ResourceManager : public SingletonBehaviour<ResourceManager> {
 public:
  // Each call builds another bar.
  void init(ActionDelegate onFinished);
  // Null until init has finished.
  ResourceTopView* TopView() const { return topView_.Get(); }
  void ShowResourceItemInModule(const std::vector<int>& resourceItemIds);

 private:
  void BuildBar(Transform* root);

  Handle<ResourceTopView> topView_;
};

}  // namespace brenix
