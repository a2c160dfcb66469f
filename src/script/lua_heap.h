// The interpreter's memory; the Lua state owns it, and it outlives the state.
//
// Blocks of up to 256 bytes come from chunks of 64 KiB, each of which serves one size of block, so that what a script
// makes lies together rather than among the engine's objects: a script that walks thousands of its tables each frame
// then reads them in a stream instead of one cache miss at a time. A chunk whose blocks are all free again is kept
// for any size while only a few are, and otherwise goes back to the system at once, so that memory that a script lets
// go is the game's again. Larger blocks come from the C library.
//
// Under AddressSanitizer a block is poisoned from the end of what was asked for to a margin past it, so that a write
// past the end is reported as it is in the system's heap, and while it is free, so that a use after it was freed is
// reported until the block is handed out again.
//
// Nothing here throws: a request that the system cannot meet answers null, which the interpreter raises as its own
// "not enough memory", and the heap is then as it was.
#pragma once

#include <array>
#include <cstddef>
#include <functional>

namespace brenix {

class LuaHeap {
 public:
  LuaHeap() = default;
  LuaHeap(const LuaHeap&) = delete;
  LuaHeap& operator=(const LuaHeap&) = delete;
  ~LuaHeap();

  // The interpreter's allocation function, with the heap as its user data.
  static void* Allocate(void* heap, void* block, size_t oldSize, size_t newSize);

  // Asked before each request that the heap makes of the system for itself, for a chunk or for a large block: true
  // makes that request fail, as when the system has no memory left. For tests.
  void SetRefusal(std::function<bool()> refuse) { refuse_ = std::move(refuse); }

  // The chunks that the heap holds of the system, in use or kept for reuse.
  int ChunkCount() const { return chunkCount_; }

 private:
  struct Chunk;
  struct FreeBlock;

  static constexpr size_t kGrain = 16;
  static constexpr size_t kLargestPooled = 256;
  static constexpr size_t kClasses = kLargestPooled / kGrain + 1;

  static size_t ClassOf(size_t size);
  static bool IsPooled(size_t size);

  void* Reallocate(void* block, size_t oldSize, size_t newSize);
  void* Take(size_t sizeClass, size_t size);
  void Give(void* block, size_t sizeClass);
  Chunk* NewChunk(size_t sizeClass);
  void Retire(Chunk* chunk);
  void Release(Chunk* chunk);
  bool Refused() const { return refuse_ && refuse_(); }

  // Of each size, the chunks that have a block to give.
  std::array<Chunk*, kClasses> withRoom_{};
  // Empty chunks kept for the next that any size needs.
  Chunk* spare_ = nullptr;
  int spareCount_ = 0;
  int chunkCount_ = 0;
  std::function<bool()> refuse_;
};

}  // namespace brenix
