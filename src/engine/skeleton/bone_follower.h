// Keeps its object on a bone of a skeleton, whether that is drawn on a canvas or in world space.
#pragma once

#include <string>

#include "engine/scene/behaviour.h"

namespace brenix {

class BoneFollower : public Behaviour {
 public:
  void Fields(FieldList& fields) override;

  // The object that carries the skeleton; the nearest such ancestor when it is not set.
  Handle<SceneObject> skeleton;
  // While the skeleton has no bone of that name, the object stays where it is.
  std::string boneName;
  bool followRotation = true;

 private:
  void OnLateUpdate() override;
  SceneObject* Carrier() const;
};

}  // namespace brenix
