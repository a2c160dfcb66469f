// For pointers to assets, which stay valid after the asset is destroyed or unloaded.
#pragma once

namespace brenix {

// The same raw or shared pointer, or null when its object is destroyed.
template <class Pointer>
Pointer IfAlive(const Pointer& pointer) {
  return pointer && pointer->IsAlive() ? pointer : nullptr;
}

}  // namespace brenix
