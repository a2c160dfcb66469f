#include "script/lua_heap.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

#include <sanitizer/asan_interface.h>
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
// Of chunks and mappings together: what the window keeps at the top of the C library's heap.
constexpr size_t kMostSpareBytes = 64 << 20;

#ifdef BRENIX_ADDRESS_SANITIZER
// Past every block, so that a write beyond what was asked for lands in poisoned memory.
constexpr size_t kMargin = 1;

// From the sanitizer's heap, whose leak check then sees what Lua's blocks point at.
void* MapChunk() { return std::aligned_alloc(kChunkBytes, kChunkBytes); }
void UnmapChunk(void* chunk) { std::free(chunk); }
constexpr size_t kPageBytes = 4 << 10;
void* MapPages(size_t bytes) { return std::aligned_alloc(kPageBytes, bytes); }
void UnmapPages(void* pages, size_t) { std::free(pages); }
#else
constexpr size_t kMargin = 0;

void* MapPages(size_t bytes) {
  void* const mapped = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  return mapped == MAP_FAILED ? nullptr : mapped;
}

void UnmapPages(void* pages, size_t bytes) { munmap(pages, bytes); }

// Straight from the system, aligned to its size, and given back whole: pages that are never used are never touched.
void* MapChunk() {
  auto* const start = static_cast<std::byte*>(MapPages(2 * kChunkBytes));
  if (!start) return nullptr;
  const size_t misalignment = reinterpret_cast<uintptr_t>(start) % kChunkBytes;
  const size_t head = misalignment ? kChunkBytes - misalignment : 0;
  if (head > 0) munmap(start, head);
  if (const size_t tail = kChunkBytes - head; tail > 0) munmap(start + head + kChunkBytes, tail);
  return start + head;
}

void UnmapChunk(void* chunk) { munmap(chunk, kChunkBytes); }
#endif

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

  // In the list of those with room of its size, or of the spare ones.
  Chunk* previous = nullptr;
  Chunk* next = nullptr;
  FreeBlock* freeBlocks = nullptr;
  // Where the blocks that were never handed out begin.
  std::byte* untouched = nullptr;
  std::byte* end = nullptr;
  size_t blockBytes = 0;
  size_t live = 0;
};

size_t LuaHeap::ClassOf(size_t size) { return (size + kMargin + kGrain - 1) / kGrain; }

LuaHeap::Kind LuaHeap::KindOf(size_t size) {
  if (size == 0) return Kind::None;
  if (size + kMargin <= kLargestPooled) return Kind::Pooled;
  return size + kMargin < kMappedFrom ? Kind::Allocated : Kind::Mapped;
}

// Four sizes to each doubling: a block of more than 2^(k-1) bytes and at most 2^k is mapped in steps of 2^(k-3), so
// that a mapping is at most a quarter larger than the block that it holds.
std::optional<size_t> LuaHeap::MappedClassOf(size_t size) {
  const int shift = std::bit_width(size + kMargin - 1);
  if (shift > kMostMappedShift) return std::nullopt;
  const size_t half = size_t{1} << (shift - 1), step = half >> 2;
  const size_t steps = (size + kMargin - half + step - 1) / step;
  return static_cast<size_t>(shift - kFirstMappedShift) * kMappedStepsADoubling + steps - 1;
}

size_t LuaHeap::MappedBytes(size_t mappedClass) {
  const int shift = kFirstMappedShift + static_cast<int>(mappedClass / kMappedStepsADoubling);
  const size_t half = size_t{1} << (shift - 1);
  return half + (mappedClass % kMappedStepsADoubling + 1) * (half >> 2);
}

namespace {

// What the interpreter may touch of a block: all that it asked for, and nothing after.
void Expose(void* block, size_t blockBytes, size_t size) {
  ASAN_POISON_MEMORY_REGION(block, blockBytes);
  ASAN_UNPOISON_MEMORY_REGION(block, size);
}

}  // namespace

// The state is closed first, which gives every block back, so only what is kept for reuse is left.
LuaHeap::~LuaHeap() { ReleaseSpare(); }

void LuaHeap::ReleaseSpare() {
  while (Chunk* const chunk = spare_) {
    chunk->UnlinkFrom(spare_);
    --spareChunks_;
    spareBytes_ -= kChunkBytes;
    Release(chunk);
  }
  for (size_t mappedClass = 0; mappedClass < kMappedClasses; ++mappedClass) {
    while (void* const mapping = PopSpareMapping(mappedClass)) ReleaseMapping(mapping, mappedClass);
  }
}

void* LuaHeap::Allocate(void* heap, void* block, size_t oldSize, size_t newSize) {
  return static_cast<LuaHeap*>(heap)->Reallocate(block, block ? oldSize : 0, newSize);
}

void* LuaHeap::Reallocate(void* block, size_t oldSize, size_t newSize) {
  const Kind was = block ? KindOf(oldSize) : Kind::None, will = KindOf(newSize);
  const auto ofTheCLibrary = [](Kind kind) { return kind == Kind::None || kind == Kind::Allocated; };
  if (ofTheCLibrary(was) && ofTheCLibrary(will)) {
    if (will == Kind::None) return std::free(block), nullptr;
    return Refused() ? nullptr : std::realloc(block, newSize);
  }
  if (was == will && SameRoom(was, oldSize, newSize)) {
    Expose(block, RoomOf(was, newSize), newSize);
    return block;
  }
  void* const made = New(will, newSize);
  if (will != Kind::None && !made) return nullptr;
  if (block) {
    if (made) std::memcpy(made, block, std::min(oldSize, newSize));
    Delete(was, block, oldSize);
  }
  return made;
}

bool LuaHeap::SameRoom(Kind kind, size_t oldSize, size_t newSize) {
  if (kind == Kind::Pooled) return ClassOf(oldSize) == ClassOf(newSize);
  return kind == Kind::Mapped && MappedClassOf(oldSize) == MappedClassOf(newSize);
}

size_t LuaHeap::RoomOf(Kind kind, size_t size) {
  return kind == Kind::Pooled ? ClassOf(size) * kGrain : MappedBytes(*MappedClassOf(size));
}

void* LuaHeap::New(Kind kind, size_t size) {
  switch (kind) {
    case Kind::None: return nullptr;
    case Kind::Pooled: return Take(ClassOf(size), size);
    case Kind::Allocated: return Refused() ? nullptr : std::malloc(size);
    case Kind::Mapped: return TakeMapping(size);
  }
  return nullptr;
}

void LuaHeap::Delete(Kind kind, void* block, size_t size) {
  switch (kind) {
    case Kind::None: return;
    case Kind::Pooled: return Give(block, ClassOf(size));
    case Kind::Allocated: return std::free(block);
    case Kind::Mapped: return GiveMapping(block, *MappedClassOf(size));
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
  Retire(chunk);
}

LuaHeap::Chunk* LuaHeap::NewChunk(size_t sizeClass) {
  static_assert(sizeof(Chunk) <= kRecordBytes);
  Chunk* chunk = spare_;
  if (chunk) {
    chunk->UnlinkFrom(spare_);
    --spareChunks_;
    spareBytes_ -= kChunkBytes;
  } else {
    void* const memory = Refused() ? nullptr : MapChunk();
    if (!memory) return nullptr;
    chunk = new (memory) Chunk;
    ++chunkCount_;
    ++mappedSoFar_;
  }
  chunk->blockBytes = sizeClass * kGrain;
  chunk->freeBlocks = nullptr;
  chunk->untouched = chunk->Blocks();
  chunk->end = chunk->untouched + (kChunkBytes - kRecordBytes) / chunk->blockBytes * chunk->blockBytes;
  chunk->live = 0;
  ASAN_POISON_MEMORY_REGION(chunk->Blocks(), kChunkBytes - kRecordBytes);
  return chunk;
}

void LuaHeap::Retire(Chunk* chunk) {
  if (!MakeRoom(kChunkBytes)) return Release(chunk);
  chunk->LinkInto(spare_);
  ++spareChunks_;
  spareBytes_ += kChunkBytes;
}

void* LuaHeap::TakeMapping(size_t size) {
  const std::optional<size_t> mappedClass = MappedClassOf(size);
  if (!mappedClass) return nullptr;
  void* block = PopSpareMapping(*mappedClass);
  if (!block) {
    block = Refused() ? nullptr : MapPages(MappedBytes(*mappedClass));
    if (!block) return nullptr;
    ++mappingCount_;
    ++mappedSoFar_;
  }
  Expose(block, MappedBytes(*mappedClass), size);
  return block;
}

void LuaHeap::GiveMapping(void* block, size_t mappedClass) {
  const size_t bytes = MappedBytes(mappedClass);
  if (!MakeRoom(bytes)) return ReleaseMapping(block, mappedClass);
  ASAN_UNPOISON_MEMORY_REGION(block, sizeof(FreeBlock));
  spareMappings_[mappedClass] = new (block) FreeBlock{spareMappings_[mappedClass]};
  ASAN_POISON_MEMORY_REGION(block, bytes);
  spareBytes_ += bytes;
}

void* LuaHeap::PopSpareMapping(size_t mappedClass) {
  FreeBlock* const mapping = spareMappings_[mappedClass];
  if (!mapping) return nullptr;
  ASAN_UNPOISON_MEMORY_REGION(mapping, sizeof(FreeBlock));
  spareMappings_[mappedClass] = mapping->next;
  spareBytes_ -= MappedBytes(mappedClass);
  return mapping;
}

void LuaHeap::ReleaseMapping(void* mapping, size_t mappedClass) {
  ASAN_UNPOISON_MEMORY_REGION(mapping, MappedBytes(mappedClass));
  UnmapPages(mapping, MappedBytes(mappedClass));
  --mappingCount_;
}

// Makes room among what is kept for `bytes` more, by giving back the largest of the kept mappings first: a mapping
// serves only blocks of its own size, where a chunk serves any. When the spare chunks alone leave no room, nothing is
// given back, and the block that was to be kept goes back instead.
bool LuaHeap::MakeRoom(size_t bytes) {
  if (static_cast<size_t>(spareChunks_) * kChunkBytes + bytes > kMostSpareBytes) return false;
  for (size_t mappedClass = kMappedClasses; spareBytes_ + bytes > kMostSpareBytes && mappedClass-- > 0;) {
    while (spareBytes_ + bytes > kMostSpareBytes) {
      void* const mapping = PopSpareMapping(mappedClass);
      if (!mapping) break;
      ReleaseMapping(mapping, mappedClass);
    }
  }
  // With every kept mapping gone, what is kept is the spare chunks, which leave room.
  return true;
}

void LuaHeap::Release(Chunk* chunk) {
  ASAN_UNPOISON_MEMORY_REGION(chunk, kChunkBytes);
  chunk->~Chunk();
  UnmapChunk(chunk);
  --chunkCount_;
}

}  // namespace brenix
