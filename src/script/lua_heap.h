// The interpreter's memory; the Lua state owns it, and it outlives the state.
//
// Blocks of up to 256 bytes come from chunks of 64 KiB, each of which serves one size of block, so that what a script
// makes lies together rather than among the engine's objects: a script that walks thousands of its tables each frame
// then reads them in a stream instead of one cache miss at a time. Blocks of 128 KiB or more, which the C library under
// the window's settings maps anew each time unless its heap has room, are mappings of the heap's own, in four sizes to
// each doubling. Blocks between come from the C library.
//
// A game makes garbage every frame, and a collection frees about as much as the script holds: were that given back to
// the system at once, the next frames would fault it in again page by page. So a chunk whose blocks are all free again
// is kept for the next that any size needs, and a freed mapping for the next block of its size, up to 64 MB in all,
// as much as the window keeps at the top of the C library's heap. Past that, kept mappings go back to make room, the
// largest first, and a block for which the kept chunks alone leave no room goes back itself. All of it goes back when
// the game asks (`ReleaseSpare`, which Device::ReleaseFreedMemory reaches through the Lua state). A few long-lived
// blocks among much garbage still hold their chunks: only a chunk that is wholly free is kept or given back.
//
// Under AddressSanitizer a block of a chunk or a mapping has a margin past what was asked for, and what lies past the
// request is poisoned, so that a write past the end is reported as it is in the system's heap. The whole block is
// poisoned while it is free, so that a use after it was freed is reported until the block is handed out again.
//
// Nothing here throws: a request that the system cannot meet answers null, which the interpreter raises as its own
// "not enough memory", and the heap is then as it was.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>

namespace brenix {

class LuaHeap {
 public:
  LuaHeap() = default;
  LuaHeap(const LuaHeap&) = delete;
  LuaHeap& operator=(const LuaHeap&) = delete;
  ~LuaHeap();

  // The interpreter's allocation function, with the heap as its user data.
  static void* Allocate(void* heap, void* block, size_t oldSize, size_t newSize);

  // Asked before each request that the heap makes of the system, for a chunk, a mapping or a block of the C library:
  // true makes that request fail, as when the system has no memory left. For tests.
  void SetRefusal(std::function<bool()> refuse) { refuse_ = std::move(refuse); }

  // Gives back to the system every chunk and mapping that is kept for reuse.
  void ReleaseSpare();

  // The chunks and mappings that the heap holds of the system, in use or kept for reuse.
  int ChunkCount() const { return chunkCount_; }
  int MappingCount() const { return mappingCount_; }
  // How many bytes of those are kept for reuse.
  size_t SpareBytes() const { return spareBytes_; }
  // How many chunks and mappings the heap has asked the system for since it began.
  int MappedSoFar() const { return mappedSoFar_; }

 private:
  struct Chunk;
  struct FreeBlock;
  // Where a block of a given size lies: nowhere, in a chunk, in the C library's heap or in a mapping of its own.
  enum class Kind { None, Pooled, Allocated, Mapped };

  static constexpr size_t kGrain = 16;
  static constexpr size_t kLargestPooled = 256;
  static constexpr size_t kClasses = kLargestPooled / kGrain + 1;
  static constexpr int kFirstMappedShift = 17;
  static constexpr size_t kMappedFrom = size_t{1} << kFirstMappedShift;
  // Far beyond what any system can map: a larger request is refused.
  static constexpr int kMostMappedShift = 46;
  static constexpr size_t kMappedStepsADoubling = 4;
  static constexpr size_t kMappedClasses = (kMostMappedShift - kFirstMappedShift + 1) * kMappedStepsADoubling;

  static size_t ClassOf(size_t size);
  static Kind KindOf(size_t size);
  static std::optional<size_t> MappedClassOf(size_t size);
  static size_t MappedBytes(size_t mappedClass);
  static bool SameRoom(Kind kind, size_t oldSize, size_t newSize);
  static size_t RoomOf(Kind kind, size_t size);

  void* Reallocate(void* block, size_t oldSize, size_t newSize);
  void* New(Kind kind, size_t size);
  void Delete(Kind kind, void* block, size_t size);

  void* Take(size_t sizeClass, size_t size);
  void Give(void* block, size_t sizeClass);
  Chunk* NewChunk(size_t sizeClass);
  void Retire(Chunk* chunk);
  void Release(Chunk* chunk);

  void* TakeMapping(size_t size);
  void GiveMapping(void* block, size_t mappedClass);
  void* PopSpareMapping(size_t mappedClass);
  void ReleaseMapping(void* mapping, size_t mappedClass);

  bool MakeRoom(size_t bytes);
  bool Refused() const { return refuse_ && refuse_(); }

  // Of each size, the chunks that have a block to give.
  std::array<Chunk*, kClasses> withRoom_{};
  // Empty chunks kept for the next that any size needs, and freed mappings for the next block of their size.
  Chunk* spare_ = nullptr;
  std::array<FreeBlock*, kMappedClasses> spareMappings_{};
  int spareChunks_ = 0;
  size_t spareBytes_ = 0;
  int chunkCount_ = 0;
  int mappingCount_ = 0;
  int mappedSoFar_ = 0;
  std::function<bool()> refuse_;
};

}  // namespace brenix
