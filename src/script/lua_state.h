// The game's one Lua interpreter. The application owns it.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "script/lua_table.h"

namespace brenix {

class ClassRegistry;
class LuaHeap;

class LuaState {
 public:
  // Gets a module's name, may rewrite it into the file's, and answers the file's text.
  using Loader = Delegate<std::string(std::string& name)>;

  LuaState();
  LuaState(const LuaState&) = delete;
  LuaState& operator=(const LuaState&) = delete;
  ~LuaState();

  static LuaState& Current();
  static LuaState& Of(lua_State* lua) { return **static_cast<LuaState**>(lua_getextraspace(lua)); }

  lua_State* Raw() const { return *mainThread_; }
  // Null once the interpreter is closed.
  std::shared_ptr<lua_State* const> MainThread() const { return mainThread_; }
  ClassRegistry& Classes() { return *classes_; }
  // What it keeps for reuse goes back to the system with the rest of the freed memory, in Device::ReleaseFreedMemory.
  const LuaHeap& Heap() const { return *heap_; }

  LuaTable NewTable() const;
  LuaTable Globals() const;
  // A table that keeps a file's globals to itself, and through which the real ones can still be read.
  LuaTable NewEnvironment() const;

  // Runs source text, in the globals unless an environment is given, and answers what it returns. Fails with a
  // ScriptError. Compiled chunks are refused, since the interpreter does not check them.
  ValueList Run(std::string_view source, const std::string& chunkName, const LuaTable& environment = {}) const;

  // `require` asks the built-in modules (package.preload) and then this, never the file system.
  void SetLoader(Loader loader) { loader_ = std::move(loader); }

  // A step of the collector, so that native objects are let go even while the scripts allocate little.
  void Tick() const;
  void CollectGarbage() const;
  int MemoryKilobytes() const;
  // How many Lua values native code holds.
  int ReferenceCount() const { return referenceCount_; }

 private:
  friend class LuaReference;

  static int SearchWithLoader(lua_State* lua, const void*);
  static void Warn(void* state, const char* piece, int continues);

  // Freed after the state is closed.
  std::unique_ptr<LuaHeap> heap_;
  std::shared_ptr<lua_State*> mainThread_;
  std::unique_ptr<ClassRegistry> classes_;
  Delegate<void()> releaseSpare_;
  Loader loader_;
  int referenceCount_ = 0;
  bool warningsOn_ = false;
  std::string warning_;
};

}  // namespace brenix
