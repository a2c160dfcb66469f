#include "script/lua_heap.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

#include <sanitizer/asan_interface.h>
#include <sanitizer/lsan_interface.h>
#include <sys/mman.h>

namespace brenix {
namespace {

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BRENIX_ADDRESS_SANITIZER
#endif
#endif

constexpr size_t kChunkBytes = 64 << 10;
// The chunk's own record comes first, and keeps the blocks after it aligned as the C library's are.
constexpr size_t kRecordBytes = 64;
constexpr size_t kPageBytes = 4 << 10;
// A mapping's record comes first, and keeps its block aligned as the C library's are; while the mapping is kept, the
// record of what is kept takes its place, so that none of the block is touched.
constexpr size_t kHeaderBytes = 64;
// What may be kept however little the interpreter holds: as much as the window keeps at the top of the C library's
// heap.
constexpr size_t kLeastKept = 64 << 20;
// A mapped block that grows takes a kept mapping of up to this many times what it needs, and keeps the rest for its
// next growth.
constexpr size_t kMostTakenForGrowth = 16;
// How many kept mappings of the right size to look through for one that is long enough.
constexpr int kMostLookedAt = 8;

#ifdef BRENIX_ADDRESS_SANITIZER
// Past every block, so that a write beyond what was asked for lands in poisoned memory.
constexpr size_t kMargin = 1;

// From the sanitizer's heap, whose leak check then sees what Lua's blocks point at.
void* MapChunk() { return std::aligned_alloc(kChunkBytes, kChunkBytes); }
void UnmapChunk(void* chunk) { std::free(chunk); }
void Watch(const void* pages, size_t bytes) { __lsan_register_root_region(pages, bytes); }
void Unwatch(const void* pages, size_t bytes) {
  __lsan_unregister_root_region(pages, bytes);
  ASAN_UNPOISON_MEMORY_REGION(pages, bytes);
}
#else
constexpr size_t kMargin = 0;

void Watch(const void*, size_t) {}
void Unwatch(const void*, size_t) {}
#endif

void* MapPages(size_t bytes) {
  void* const mapped = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  return mapped == MAP_FAILED ? nullptr : mapped;
}

// Unmapping part of a mapping splits it, which the system refuses once the process has as many mappings as it allows;
// the pages then go back all the same, and only their addresses stay taken.
void UnmapPages(void* pages, size_t bytes) {
  if (munmap(pages, bytes) != 0) madvise(pages, bytes, MADV_DONTNEED);
}

#ifndef BRENIX_ADDRESS_SANITIZER
// New chunks are carved from runs of this many bytes.
constexpr size_t kRunBytes = 2 << 20;

// Straight from the system, aligned to a chunk: pages that are never used are never touched.
std::byte* MapAligned(size_t bytes) {
  auto* const start = static_cast<std::byte*>(MapPages(bytes + kChunkBytes));
  if (!start) return nullptr;
  const size_t misalignment = reinterpret_cast<uintptr_t>(start) % kChunkBytes;
  const size_t head = misalignment ? kChunkBytes - misalignment : 0;
  if (head > 0) munmap(start, head);
  if (const size_t tail = kChunkBytes - head; tail > 0) munmap(start + head + bytes, tail);
  return start + head;
}

void UnmapChunk(void* chunk) { UnmapPages(chunk, kChunkBytes); }
#endif

// What the interpreter may touch of a block: all that it asked for, and nothing after.
void Expose(void* block, size_t blockBytes, size_t size) {
  ASAN_POISON_MEMORY_REGION(block, blockBytes);
  ASAN_UNPOISON_MEMORY_REGION(block, size);
}

}  // namespace

struct LuaHeap::FreeBlock {
  FreeBlock* next;
};

struct LuaHeap::Chunk {
  static Chunk* Of(void* block) {
    auto* const bytes = static_cast<std::byte*>(block);
    return reinterpret_cast<Chunk*>(bytes - reinterpret_cast<uintptr_t>(bytes) % kChunkBytes);
  }

  std::byte* Blocks() { return reinterpret_cast<std::byte*>(this) + kRecordBytes; }
  bool IsFull() const { return !freeBlocks && static_cast<size_t>(end - untouched) < blockBytes; }

  void LinkInto(Chunk*& head) {
    previous = nullptr;
    next = head;
    if (head) head->previous = this;
    head = this;
  }

  void UnlinkFrom(Chunk*& head) {
    (previous ? previous->next : head) = next;
    if (next) next->previous = previous;
    previous = next = nullptr;
  }

  // In the list of those with room of its size.
  Chunk* previous = nullptr;
  Chunk* next = nullptr;
  FreeBlock* freeBlocks = nullptr;
  // Where the blocks that were never handed out begin.
  std::byte* untouched = nullptr;
  std::byte* end = nullptr;
  size_t blockBytes = 0;
  size_t live = 0;
};

struct LuaHeap::Mapping {
  static Mapping* Of(void* block) { return reinterpret_cast<Mapping*>(static_cast<std::byte*>(block) - kHeaderBytes); }

  void* Block() { return reinterpret_cast<std::byte*>(this) + kHeaderBytes; }
  // What the interpreter may touch of it: the size that it asked for last.
  void Expose(size_t newSize) {
    size = newSize;
    brenix::Expose(Block(), bytes - kHeaderBytes, size);
  }

  size_t bytes;
  size_t size;
  // Among those in use.
  Mapping* previous;
  Mapping* next;
};

// Written over the start of a chunk or a mapping while it is kept.
struct LuaHeap::Spare {
  // Among all that is kept, in the order in which it was freed.
  Spare* older;
  Spare* newer;
  // In its list.
  Spare* previous;
  Spare* next;
  size_t bytes;
  size_t list;
};

size_t LuaHeap::ClassOf(size_t size) { return (size + kMargin + kGrain - 1) / kGrain; }

LuaHeap::Kind LuaHeap::KindOf(size_t size) {
  if (size == 0) return Kind::None;
  if (size <= kLargestPooled - kMargin) return Kind::Pooled;
  return size < kMappedFrom - kMargin ? Kind::Allocated : Kind::Mapped;
}

// The whole pages that hold a block, its margin and the mapping's record; none for a block too large for any system.
size_t LuaHeap::PagesFor(size_t size) {
  constexpr size_t kMost = (size_t{1} << kMostMappedShift) - kHeaderBytes - kMargin;
  return size > kMost ? 0 : (size + kHeaderBytes + kMargin + kPageBytes - 1) / kPageBytes * kPageBytes;
}

// Four sizes to each doubling: a mapping of more than 2^(k-1) bytes and at most 2^k is listed in steps of 2^(k-3).
size_t LuaHeap::ListOf(size_t mappingBytes) {
  const int shift = std::max(static_cast<int>(std::bit_width(mappingBytes - 1)), kFirstMappedShift);
  const size_t half = size_t{1} << (shift - 1), step = half >> 2;
  const size_t steps = mappingBytes > half ? (mappingBytes - half + step - 1) / step : 1;
  return 1 + static_cast<size_t>(shift - kFirstMappedShift) * kMappedStepsADoubling + steps - 1;
}

// The state is closed first, which gives every block back, so only what is kept for reuse is left.
LuaHeap::~LuaHeap() { ReleaseSpare(); }

void LuaHeap::ReleaseSpare() {
  while (oldest_) Discard(oldest_);
  givenBack_ = askedAgain_ = 0;
  if (runNext_ != runEnd_) UnmapPages(runNext_, static_cast<size_t>(runEnd_ - runNext_));
  runNext_ = runEnd_ = nullptr;
  // What a grown block took beyond its needs.
  for (Mapping* mapping = inUse_; mapping; mapping = mapping->next) {
    if (PagesFor(mapping->size) == mapping->bytes) continue;
    ShrinkInPlace(mapping, PagesFor(mapping->size));
    mapping->Expose(mapping->size);
  }
}

void* LuaHeap::Allocate(void* heap, void* block, size_t oldSize, size_t newSize) {
  return static_cast<LuaHeap*>(heap)->Reallocate(block, block ? oldSize : 0, newSize);
}

void* LuaHeap::Reallocate(void* block, size_t oldSize, size_t newSize) {
  const Kind was = block ? KindOf(oldSize) : Kind::None, will = KindOf(newSize);
  const auto ofTheCLibrary = [](Kind kind) { return kind == Kind::None || kind == Kind::Allocated; };
  if (ofTheCLibrary(was) && ofTheCLibrary(will)) {
    if (will == Kind::None) return Delete(was, block, oldSize), nullptr;
    void* const made =
        AskTheSystem(newSize > oldSize ? newSize - oldSize : 0, [&] { return std::realloc(block, newSize); });
    if (!made) return nullptr;
    allocatedBytes_ = allocatedBytes_ - oldSize + newSize;
    if (newSize < oldSize) KeepNoMoreThanTheRule();
    return made;
  }
  if (was == Kind::Pooled && will == Kind::Pooled && ClassOf(oldSize) == ClassOf(newSize)) {
    Expose(block, ClassOf(newSize) * kGrain, newSize);
    return block;
  }
  if (was == Kind::Mapped && will == Kind::Mapped) return ResizeMapping(block, oldSize, newSize);
  void* const made = New(will, newSize);
  if (will != Kind::None && !made) return nullptr;
  if (block) {
    if (made) std::memcpy(made, block, std::min(oldSize, newSize));
    Delete(was, block, oldSize);
  }
  return made;
}

void* LuaHeap::New(Kind kind, size_t size) {
  switch (kind) {
    case Kind::None: return nullptr;
    case Kind::Pooled: return Take(ClassOf(size), size);
    case Kind::Allocated: {
      void* const made = AskTheSystem(size, [&] { return std::malloc(size); });
      if (made) allocatedBytes_ += size;
      return made;
    }
    case Kind::Mapped: return NewMapping(size);
  }
  return nullptr;
}

void LuaHeap::Delete(Kind kind, void* block, size_t size) {
  switch (kind) {
    case Kind::None: return;
    case Kind::Pooled: return Give(block, ClassOf(size));
    case Kind::Allocated:
      std::free(block);
      allocatedBytes_ -= size;
      return KeepNoMoreThanTheRule();
    case Kind::Mapped: return GiveMapping(Mapping::Of(block));
  }
}

// A request that the system refuses is made once more, after what is kept has gone back to it.
template <class Request>
auto LuaHeap::AskTheSystem(size_t bytes, Request request) -> decltype(request()) {
  for (bool again = false;; again = true) {
    if (!Refused(bytes)) {
      if (const auto made = request()) return made;
    }
    if (again) return nullptr;
    ReleaseSpare();
  }
}

void* LuaHeap::Take(size_t sizeClass, size_t size) {
  Chunk* chunk = withRoom_[sizeClass];
  if (!chunk) {
    chunk = NewChunk(sizeClass);
    if (!chunk) return nullptr;
    chunk->LinkInto(withRoom_[sizeClass]);
  }
  void* block = nullptr;
  if (FreeBlock* free = chunk->freeBlocks) {
    ASAN_UNPOISON_MEMORY_REGION(free, sizeof(FreeBlock));
    chunk->freeBlocks = free->next;
    block = free;
  } else {
    block = std::exchange(chunk->untouched, chunk->untouched + chunk->blockBytes);
  }
  ++chunk->live;
  if (chunk->IsFull()) chunk->UnlinkFrom(withRoom_[sizeClass]);
  Expose(block, chunk->blockBytes, size);
  return block;
}

void LuaHeap::Give(void* block, size_t sizeClass) {
  Chunk* const chunk = Chunk::Of(block);
  const bool wasFull = chunk->IsFull();
  ASAN_UNPOISON_MEMORY_REGION(block, sizeof(FreeBlock));
  chunk->freeBlocks = new (block) FreeBlock{chunk->freeBlocks};
  ASAN_POISON_MEMORY_REGION(block, chunk->blockBytes);
  if (--chunk->live > 0) {
    if (wasFull) chunk->LinkInto(withRoom_[sizeClass]);
    return;
  }
  if (!wasFull) chunk->UnlinkFrom(withRoom_[sizeClass]);
  chunk->~Chunk();
  Keep(chunk, kChunkBytes, kChunkList);
}

LuaHeap::Chunk* LuaHeap::NewChunk(size_t sizeClass) {
  static_assert(sizeof(Chunk) <= kRecordBytes && sizeof(Spare) <= kRecordBytes);
  void* memory = kept_[kChunkList];
  if (memory) {
    Unkeep(static_cast<Spare*>(memory));
  } else {
    memory = AskTheSystem(kChunkBytes, [this] { return NextChunk(); });
    if (!memory) return nullptr;
    Took(kChunkBytes);
    ++chunkCount_;
    ++mappedSoFar_;
    heldBytes_ += kChunkBytes;
  }
  auto* const chunk = new (memory) Chunk;
  chunk->blockBytes = sizeClass * kGrain;
  chunk->untouched = chunk->Blocks();
  chunk->end = chunk->untouched + (kChunkBytes - kRecordBytes) / chunk->blockBytes * chunk->blockBytes;
  ASAN_POISON_MEMORY_REGION(chunk->Blocks(), kChunkBytes - kRecordBytes);
  return chunk;
}

// Chunks made one after another lie one after another, in the order in which the collector walks what is in them, which
// the processor then reads ahead of it. The rest of a run costs address space, but no memory until it is used.
void* LuaHeap::NextChunk() {
#ifdef BRENIX_ADDRESS_SANITIZER
  return MapChunk();
#else
  if (runNext_ == runEnd_) {
    std::byte* const run = MapAligned(kRunBytes);
    if (!run) return MapAligned(kChunkBytes);
    runNext_ = run;
    runEnd_ = run + kRunBytes;
  }
  return std::exchange(runNext_, runNext_ + kChunkBytes);
#endif
}

void LuaHeap::Release(Chunk* chunk) {
  ASAN_UNPOISON_MEMORY_REGION(chunk, kChunkBytes);
  UnmapChunk(chunk);
  --chunkCount_;
  heldBytes_ -= kChunkBytes;
}

void* LuaHeap::NewMapping(size_t size) {
  const size_t bytes = PagesFor(size);
  if (bytes == 0) return nullptr;
  Mapping* mapping = TakeKeptMapping(bytes, bytes + bytes / 4);
  if (!mapping) {
    mapping = static_cast<Mapping*>(AskTheSystem(bytes, [bytes] { return MapPages(bytes); }));
    if (!mapping) return nullptr;
    Watch(mapping, bytes);
    Took(bytes);
    mapping->bytes = bytes;
    ++mappingCount_;
    ++mappedSoFar_;
    heldBytes_ += bytes;
  }
  LinkInUse(mapping);
  mapping->Expose(size);
  return mapping->Block();
}

// A block that grows past its mapping is copied into a kept mapping, which already has its pages, or else moves its
// own pages into a longer mapping. One that shrinks stays where it is.
void* LuaHeap::ResizeMapping(void* block, size_t oldSize, size_t newSize) {
  Mapping* mapping = Mapping::Of(block);
  const size_t bytes = PagesFor(newSize), had = mapping->bytes;
  if (bytes == 0) return nullptr;
  if (bytes <= had) {
    // A shrink to less than half gives the pages past the block back; the rest stays for the block to grow again,
    // as a growth keeps what it took.
    if (newSize < oldSize && bytes * 2 < had) {
      ShrinkInPlace(mapping, bytes);
      KeepNoMoreThanTheRule();
    }
    mapping->Expose(newSize);
    return block;
  }
  if (Mapping* const kept = TakeKeptMapping(bytes, bytes * kMostTakenForGrowth)) {
    LinkInUse(kept);
    kept->Expose(newSize);
    std::memcpy(kept->Block(), block, oldSize);
    GiveMapping(mapping);
    return kept->Block();
  }
  UnlinkInUse(mapping);
  Unwatch(mapping, had);
  void* const moved = AskTheSystem(bytes - had, [&]() -> void* {
    void* const pages = mremap(mapping, had, bytes, MREMAP_MAYMOVE);
    return pages == MAP_FAILED ? nullptr : pages;
  });
  // Refused, the block is where it was, as it was.
  if (moved) {
    mapping = static_cast<Mapping*>(moved);
    mapping->bytes = bytes;
    heldBytes_ += bytes - had;
    Took(bytes - had);
  }
  Watch(mapping, mapping->bytes);
  LinkInUse(mapping);
  mapping->Expose(moved ? newSize : oldSize);
  return moved ? mapping->Block() : nullptr;
}

// The latest freed of the shortest kept mappings that hold at least `bytes` and at most `most`.
LuaHeap::Mapping* LuaHeap::TakeKeptMapping(size_t bytes, size_t most) {
  const size_t first = ListOf(bytes), last = std::min(ListOf(most), kLists - 1);
  Spare* found = kept_[first];
  for (int looked = 0; found && found->bytes < bytes && looked < kMostLookedAt; ++looked) found = found->next;
  if (found && found->bytes < bytes) found = nullptr;
  for (size_t list = first + 1; !found && list <= last; ++list) found = kept_[list];
  if (!found || found->bytes > most) return nullptr;
  const size_t length = found->bytes;
  Unkeep(found);
  auto* const mapping = reinterpret_cast<Mapping*>(found);
  mapping->bytes = length;
  return mapping;
}

// The pages past `bytes` go back; should the system not take them, the mapping stays as long as it was.
void LuaHeap::ShrinkInPlace(Mapping* mapping, size_t bytes) {
  const size_t had = mapping->bytes;
  Unwatch(mapping, had);
  if (mremap(mapping, had, bytes, 0) != MAP_FAILED) {
    mapping->bytes = bytes;
    heldBytes_ -= had - bytes;
  }
  Watch(mapping, mapping->bytes);
}

void LuaHeap::LinkInUse(Mapping* mapping) {
  mapping->previous = nullptr;
  mapping->next = inUse_;
  if (inUse_) inUse_->previous = mapping;
  inUse_ = mapping;
}

void LuaHeap::UnlinkInUse(Mapping* mapping) {
  (mapping->previous ? mapping->previous->next : inUse_) = mapping->next;
  if (mapping->next) mapping->next->previous = mapping->previous;
}

void LuaHeap::GiveMapping(Mapping* mapping) {
  static_assert(sizeof(Mapping) <= kHeaderBytes && sizeof(Spare) <= kHeaderBytes);
  UnlinkInUse(mapping);
  const size_t bytes = mapping->bytes;
  ASAN_POISON_MEMORY_REGION(mapping, bytes);
  ASAN_UNPOISON_MEMORY_REGION(mapping, sizeof(Spare));
  Keep(mapping, bytes, ListOf(bytes));
}

void LuaHeap::Release(Mapping* mapping) {
  const size_t bytes = mapping->bytes;
  Unwatch(mapping, bytes);
  UnmapPages(mapping, bytes);
  --mappingCount_;
  heldBytes_ -= bytes;
}

// Keeps a chunk or a mapping as the latest freed, and gives back what was freed longest ago while more is kept than
// the rule allows. One larger than the rule now allows goes back alone.
void LuaHeap::Keep(void* memory, size_t bytes, size_t list) {
  auto* const spare = new (memory)
      Spare{.older = newest_, .newer = nullptr, .previous = nullptr, .next = kept_[list], .bytes = bytes, .list = list};
  (newest_ ? newest_->newer : oldest_) = spare;
  newest_ = spare;
  if (spare->next) spare->next->previous = spare;
  kept_[list] = spare;
  spareBytes_ += bytes;
  if (bytes > MostKept()) return GiveBack(spare);
  KeepNoMoreThanTheRule();
}

// Also as less comes to be in use, which a block of the C library or a shrink gives back.
void LuaHeap::KeepNoMoreThanTheRule() {
  while (spareBytes_ > MostKept()) GiveBack(oldest_);
}

size_t LuaHeap::MostKept() const {
  return std::max({kLeastKept, heldBytes_ - spareBytes_ + allocatedBytes_, askedAgain_});
}

void LuaHeap::GiveBack(Spare* spare) {
  givenBack_ += spare->bytes;
  Discard(spare);
}

// What the system gives the heap, up to what the rule gave back since all that was kept last went back, is what the
// rule should have kept, so it keeps as much more from then on.
void LuaHeap::Took(size_t bytes) {
  const size_t again = std::min(bytes, givenBack_);
  givenBack_ -= again;
  askedAgain_ += again;
}

void LuaHeap::Unkeep(Spare* spare) {
  (spare->older ? spare->older->newer : oldest_) = spare->newer;
  (spare->newer ? spare->newer->older : newest_) = spare->older;
  (spare->previous ? spare->previous->next : kept_[spare->list]) = spare->next;
  if (spare->next) spare->next->previous = spare->previous;
  spareBytes_ -= spare->bytes;
}

void LuaHeap::Discard(Spare* spare) {
  Unkeep(spare);
  if (spare->list == kChunkList) return Release(reinterpret_cast<Chunk*>(spare));
  auto* const mapping = reinterpret_cast<Mapping*>(spare);
  mapping->bytes = spare->bytes;
  Release(mapping);
}

}  // namespace brenix
