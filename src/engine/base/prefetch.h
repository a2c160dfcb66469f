// Asks for memory that is about to be read, without waiting for it. A walk over thousands of objects that each lie in
// blocks of their own would otherwise wait for each of them in turn, once they are too many for the processor's cache.
#pragma once

#include <cstddef>

namespace brenix {

inline constexpr size_t kCacheLine = 64;

// Prefetching never faults, so the memory may already be freed. Null asks for nothing.
inline void Prefetch(const void* start, size_t bytes = 1) {
  if (!start) return;
  const auto* first = static_cast<const char*>(start);
  for (size_t offset = 0; offset < bytes; offset += kCacheLine) __builtin_prefetch(first + offset);
}

template <class T>
void PrefetchObject(const T* object) {
  Prefetch(object, sizeof(T));
}

}  // namespace brenix
