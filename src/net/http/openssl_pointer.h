// Ownership of OpenSSL's objects, each of which has a function of its own to free it.
#pragma once

#include <memory>

namespace brenix {

template <auto kFree>
struct OpenSslDeleter {
  void operator()(auto* object) const { kFree(object); }
};

template <class T, auto kFree>
using OpenSslPointer = std::unique_ptr<T, OpenSslDeleter<kFree>>;

}  // namespace brenix
