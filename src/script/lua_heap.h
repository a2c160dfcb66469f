// The interpreter's memory; the Lua state owns it, and it outlives the state.
//
// Blocks of up to 256 bytes come from chunks of 64 KiB, each of which serves one size of block, so that what a script
// makes lies together rather than among the engine's objects: a script that walks thousands of its tables each frame
// then reads them in a stream instead of one cache miss at a time. New chunks are carved in turn from runs of 2 MB, so
// that chunks made one after another lie one after another too, as the collector walks them. Blocks of 128 KiB or more,
// which the C library under the window's settings maps anew each time unless its heap has room, are mappings of the
// heap's own, a whole number of pages each, which begin with a record of their length. Blocks between come from the C
// library.
//
// A mapped block that grows past its pages takes a kept mapping of up to sixteen times what it needs, whose pages are
// resident already, and keeps the rest for its next growths, which are then done in place; copying it there is cheaper
// than faulting in new pages. Where nothing kept fits, it keeps its own pages, which the system moves (`mremap`), so
// the old and the new block never take memory at once. A shrink to less than half gives the pages past the block back
// in place, a smaller one keeps them for the block to grow again, and neither can fail. What a block holds past its
// needs goes back with what is kept.
//
// A game makes garbage every frame, and a collection frees about as much as the script holds: were that given back to
// the system at once, the next frames would fault it in again page by page. So a chunk whose blocks are all free again
// is kept for the next that any size needs, and a freed mapping for the next block that fits in it. What is kept is
// bounded by one rule, for chunks and mappings alike: at most the largest of 64 MB, what the interpreter holds in use
// (its chunks and mappings with blocks out, and its blocks of the C library), and what the heap had to ask the system
// for again after the rule gave it back. Past that, what was freed longest ago goes back first. So a cycle's garbage
// over a large live set is kept for the next cycle, and so is a large block that each frame makes anew while little
// else is in use, from the second time on; once a large live set is let go, all of it but 64 MB, or what was asked for
// again, goes back as the collector frees it. All of it goes back when the game asks
// (`ReleaseSpare`, which Device::ReleaseFreedMemory reaches through the Lua state), and before the heap answers that
// the system has no memory: a request that the system refuses is made once more after all of it went back. A few
// long-lived blocks among much garbage still hold their chunks: only a chunk that is wholly free is kept or given back.
//
// Under AddressSanitizer a block has a margin past what was asked for, and what lies past the request is poisoned, so
// that a write past the end is reported as it is in the system's heap. The whole block is poisoned while it is free, so
// that a use after it was freed is reported until the block is handed out again. The leak check reads the mappings as
// it reads the heap.
//
// Nothing here throws: a request that the system cannot meet answers null, which the interpreter raises as its own
// "not enough memory", and every block is then as it was.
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

  // Asked before the heap takes more memory, a new chunk, a mapping, the growth of a mapping or a block of the C
  // library, with the bytes that it adds to what the heap holds (none for a block of the C library that shrinks), and
  // again when the heap asks once more: true makes that fail, as when the system has no memory left. For tests.
  void SetRefusal(std::function<bool(size_t bytes)> refuse) { refuse_ = std::move(refuse); }

  // Gives back to the system every chunk and mapping that is kept for reuse.
  void ReleaseSpare();

  // The chunks and mappings that the heap holds of the system, in use or kept for reuse.
  int ChunkCount() const { return chunkCount_; }
  int MappingCount() const { return mappingCount_; }
  // Their bytes, and how many of those are kept for reuse.
  size_t HeldBytes() const { return heldBytes_; }
  size_t SpareBytes() const { return spareBytes_; }
  // How many chunks and mappings the heap has made since it began, rather than reused.
  int MappedSoFar() const { return mappedSoFar_; }

 private:
  struct Chunk;
  struct FreeBlock;
  struct Mapping;
  struct Spare;
  // Where a block of a given size lies: nowhere, in a chunk, in the C library's heap or in a mapping of its own.
  enum class Kind { None, Pooled, Allocated, Mapped };

  static constexpr size_t kGrain = 16;
  static constexpr size_t kLargestPooled = 256;
  static constexpr size_t kClasses = kLargestPooled / kGrain + 1;
  static constexpr int kFirstMappedShift = 17;
  static constexpr size_t kMappedFrom = size_t{1} << kFirstMappedShift;
  // Far beyond what any system can map: a larger request is refused.
  static constexpr int kMostMappedShift = 46;
  // Kept mappings are sorted by length, in four sizes to each doubling.
  static constexpr size_t kMappedStepsADoubling = 4;
  static constexpr size_t kMappedSizes = (kMostMappedShift - kFirstMappedShift + 1) * kMappedStepsADoubling;
  // Kept chunks are in the first list, kept mappings in one list for each size after it.
  static constexpr size_t kChunkList = 0;
  static constexpr size_t kLists = 1 + kMappedSizes;

  static size_t ClassOf(size_t size);
  static Kind KindOf(size_t size);
  static size_t PagesFor(size_t size);
  static size_t ListOf(size_t mappingBytes);

  void* Reallocate(void* block, size_t oldSize, size_t newSize);
  void* New(Kind kind, size_t size);
  void Delete(Kind kind, void* block, size_t size);
  template <class Request>
  auto AskTheSystem(size_t bytes, Request request) -> decltype(request());
  bool Refused(size_t bytes) const { return refuse_ && refuse_(bytes); }

  void* Take(size_t sizeClass, size_t size);
  void Give(void* block, size_t sizeClass);
  Chunk* NewChunk(size_t sizeClass);
  void* NextChunk();
  void Release(Chunk* chunk);

  void* NewMapping(size_t size);
  void* ResizeMapping(void* block, size_t oldSize, size_t newSize);
  Mapping* TakeKeptMapping(size_t bytes, size_t most);
  void ShrinkInPlace(Mapping* mapping, size_t bytes);
  void LinkInUse(Mapping* mapping);
  void UnlinkInUse(Mapping* mapping);
  void GiveMapping(Mapping* mapping);
  void Release(Mapping* mapping);

  void Keep(void* memory, size_t bytes, size_t list);
  void Unkeep(Spare* spare);
  void Discard(Spare* spare);
  void GiveBack(Spare* spare);
  void Took(size_t bytes);
  void KeepNoMoreThanTheRule();
  // The largest of 64 MB, what the interpreter holds in use and what it asked the system for again.
  size_t MostKept() const;

  // Of each size, the chunks that have a block to give.
  std::array<Chunk*, kClasses> withRoom_{};
  // What is kept: in each list the latest freed first, and all of it from the least recently freed on.
  std::array<Spare*, kLists> kept_{};
  Spare* oldest_ = nullptr;
  Spare* newest_ = nullptr;
  // The mappings with a block out.
  Mapping* inUse_ = nullptr;
  // What is left of the run that new chunks are carved from.
  std::byte* runNext_ = nullptr;
  std::byte* runEnd_ = nullptr;
  size_t spareBytes_ = 0;
  // What the rule gave back since all that was kept last went back, and what of that the heap took again.
  size_t givenBack_ = 0;
  size_t askedAgain_ = 0;
  size_t heldBytes_ = 0;
  // Of the blocks in the C library's heap.
  size_t allocatedBytes_ = 0;
  int chunkCount_ = 0;
  int mappingCount_ = 0;
  int mappedSoFar_ = 0;
  std::function<bool(size_t bytes)> refuse_;
};

}  // namespace brenix
