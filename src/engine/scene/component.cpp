/*
 * Passes a component's name and layout calls on to its owner, takes it apart in order, and keeps
 * the table of component types by name.
 */
#include "engine/scene/component.h"

#include <map>

#include "engine/base/error.h"
#include "engine/base/strings.h"
#include "engine/scene/scene_object.h"

namespace brenix {
namespace {

// Filled before main() and only read after that.
std::map<std::string, ComponentType, std::less<>>& Types() {
  // Made on first use, because registrations in other source files run before main() in no fixed
  // order.
  static std::map<std::string, ComponentType, std::less<>> types;
  return types;
}

}  // namespace

LayoutRect& Component::GetLayoutRect() const { return owner_->GetLayoutRect(); }
const std::string& Component::Name() const { return owner_->Name(); }
void Component::SetName(std::string name) { owner_->SetName(std::move(name)); }

void Component::DestroyNow() {
  // A second call, even from one of the hooks that BeginDestruction runs, does nothing.
  if (std::exchange(dying_, true)) return;
  BeginDestruction();
  // A hook may have destroyed the owner, and this with it.
  if (IsAlive()) owner_->Detach(*this);
}

const ComponentType* ComponentType::Find(std::string_view name) {
  // Both "UI.Image" and "Image" look up "Image".
  const auto found = Types().find(AfterLast(name, '.'));
  return found == Types().end() ? nullptr : &found->second;
}

const ComponentType& ComponentType::Named(std::string_view name) {
  const ComponentType* type = Find(name);
  if (!type) Fail("there is no component type \"{}\"", name);
  return *type;
}

// When a name is registered twice, emplace keeps the first type.
void ComponentType::Register(ComponentType type) { Types().emplace(type.name, type); }

}  // namespace brenix
