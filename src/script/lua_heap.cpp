#include "script/lua_heap.h"

#include <algorithm>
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
// About a megabyte, so that a script whose garbage comes and goes each frame does not ask the system every time.
constexpr int kMostSpareChunks = 16;

#ifdef BRENIX_ADDRESS_SANITIZER
// Past every block, so that a write beyond what was asked for lands in poisoned memory.
constexpr size_t kMargin = 1;

// From the sanitizer's heap, whose leak check then sees what Lua's blocks point at.
void* MapChunk() { return std::aligned_alloc(kChunkBytes, kChunkBytes); }
void UnmapChunk(void* chunk) { std::free(chunk); }
#else
constexpr size_t kMargin = 0;

// Straight from the system, aligned to its size, and given back whole: pages that are never used are never touched.
void* MapChunk() {
  void* const mapped = mmap(nullptr, 2 * kChunkBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) return nullptr;
  auto* const start = static_cast<std::byte*>(mapped);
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
bool LuaHeap::IsPooled(size_t size) { return size + kMargin <= kLargestPooled; }

namespace {

// What the interpreter may touch of a block: all that it asked for, and nothing after.
void Expose(void* block, size_t blockBytes, size_t size) {
  ASAN_POISON_MEMORY_REGION(block, blockBytes);
  ASAN_UNPOISON_MEMORY_REGION(block, size);
}

}  // namespace

LuaHeap::~LuaHeap() {
  // The interpreter gave every block back when it closed, so what is left is the spare chunks.
  const auto releaseAll = [this](Chunk*& head) {
    while (Chunk* const chunk = head) {
      chunk->UnlinkFrom(head);
      Release(chunk);
    }
  };
  releaseAll(spare_);
  for (Chunk*& head : withRoom_) releaseAll(head);
}

void* LuaHeap::Allocate(void* heap, void* block, size_t oldSize, size_t newSize) {
  return static_cast<LuaHeap*>(heap)->Reallocate(block, block ? oldSize : 0, newSize);
}

void* LuaHeap::Reallocate(void* block, size_t oldSize, size_t newSize) {
  const bool wasPooled = block && IsPooled(oldSize), pooled = newSize > 0 && IsPooled(newSize);
  if (!wasPooled && !pooled) {
    if (newSize == 0) return std::free(block), nullptr;
    return Refused() ? nullptr : std::realloc(block, newSize);
  }
  if (wasPooled && pooled && ClassOf(oldSize) == ClassOf(newSize)) {
    Expose(block, ClassOf(newSize) * kGrain, newSize);
    return block;
  }
  void* made = nullptr;
  if (pooled) {
    made = Take(ClassOf(newSize), newSize);
  } else if (newSize > 0 && !Refused()) {
    made = std::malloc(newSize);
  }
  if (newSize > 0 && !made) return nullptr;
  if (block) {
    if (made) std::memcpy(made, block, std::min(oldSize, newSize));
    wasPooled ? Give(block, ClassOf(oldSize)) : std::free(block);
  }
  return made;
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
    --spareCount_;
  } else {
    void* const memory = Refused() ? nullptr : MapChunk();
    if (!memory) return nullptr;
    chunk = new (memory) Chunk;
    ++chunkCount_;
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
  if (spareCount_ < kMostSpareChunks) {
    chunk->LinkInto(spare_);
    ++spareCount_;
  } else {
    Release(chunk);
  }
}

void LuaHeap::Release(Chunk* chunk) {
  ASAN_UNPOISON_MEMORY_REGION(chunk, kChunkBytes);
  chunk->~Chunk();
  UnmapChunk(chunk);
  --chunkCount_;
}

}  // namespace brenix
