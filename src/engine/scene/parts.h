// Finds the parts that native code expects a template's clone to have.
#pragma once

#include <string_view>

#include "engine/base/error.h"
#include "engine/scene/scene_object.h"

namespace brenix {

// Both fail, naming the path, when the template lacks the part.
inline SceneObject& PartOf(const SceneObject& screen, std::string_view path) {
  const Transform* part = screen.GetTransform().Find(path);
  if (!part) Fail("\"{}\" has no child \"{}\"", screen.Name(), path);
  return part->Owner();
}

template <class T>
T& PartOf(const SceneObject& screen, std::string_view path) {
  T* component = PartOf(screen, path).GetComponent<T>();
  if (!component) Fail("\"{}\" of \"{}\" has no {}", path, screen.Name(), TypeNameOf(typeid(T)));
  return *component;
}

}  // namespace brenix
