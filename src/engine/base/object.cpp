/*
 * Keeps the shared cell behind handles truthful: it is made when first asked for, and marked dead
 * when its object is destroyed.
 */
#include "engine/base/object.h"

#include <cstdlib>

#include <cxxabi.h>

#include "engine/base/application.h"
#include "engine/base/error.h"

namespace brenix {

std::string TypeNameOf(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  std::string name = readable ? readable.get() : type.name();
  // Template arguments go first, since their own "::" would mislead the search below.
  name = name.substr(0, name.find('<'));
  const size_t scope = name.rfind("::");
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

Anchor::Anchor(const Object& object) {
  // The first user is the object itself, the second this anchor. Copying alive_ makes an anchor
  // taken after destruction dead from the start.
  if (!object.anchor_.cell_) object.anchor_.cell_ = new Cell{.alive = object.alive_, .users = 1};
  cell_ = object.anchor_.cell_;
  ++cell_->users;
}

void Object::MarkDestroyed() {
  alive_ = false;
  if (anchor_.cell_) anchor_.cell_->alive = false;
}

void FailOnDeadHandle(bool wasSet) {
  throw Error(wasSet ? "an object was used after it was destroyed" : "a reference to an object is not set");
}

void EngineObject::DestroyAtFrameEnd() { Application::Current().DestroyAtFrameEnd(*this); }

void Asset::DestroyNow() {
  if (!IsAlive()) return;
  // Marked before OnDestroy, so that a nested call returns at once.
  MarkDestroyed();
  OnDestroy();
}

}  // namespace brenix
