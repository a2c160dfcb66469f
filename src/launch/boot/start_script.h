// The start screen: it shows the launcher's texts, takes the player's tap and offers to repair the downloaded content.
// It lives on the clone of "Prefabs/start", under the launcher's canvas.
#pragma once

#include <memory>

#include "content/localisation/lan_hint_item.h"
#include "engine/scene/behaviour.h"

namespace brenix {

class Text;

class StartScript : public Behaviour {
 private:
  void OnStart() override;
  void OnDestroy() override;

  void NotifyUpdate(const Value&);
  void doTapScreen(SceneObject*);
  Routine TellProgress();
  void OpenRepairDialog(SceneObject*);
  void CloseRepairDialog(SceneObject*);
  void DoSureRepaire(SceneObject*);

  std::shared_ptr<LanHintItem> hintItem_;
  Handle<Text> hint_;
  Handle<SceneObject> msgView_;
  bool tapped_ = false;
};

}  // namespace brenix
