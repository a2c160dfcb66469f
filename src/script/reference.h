// How native code keeps a Lua value, and how it enters the interpreter.
#pragma once

#include <memory>

#include "engine/base/error.h"
#include "engine/base/value.h"

struct lua_State;

namespace brenix {

// An error raised in a script. Its text has the file, the line and the traceback.
class ScriptError : public Error {
 public:
  using Error::Error;
};

// Keeps a value from being collected. It belongs to no coroutine, and it may outlive the interpreter.
class LuaReference final : public Reference {
 public:
  LuaReference(lua_State* lua, int index);
  LuaReference(const LuaReference&) = delete;
  LuaReference& operator=(const LuaReference&) = delete;
  ~LuaReference() override;

  void Push(lua_State* lua) const;
  // Whether this is a function that keeps the value of that identity among its upvalues, as every function of a file
  // that reads a global keeps the file's environment.
  bool ClosesOver(const void* identity) const;
  // Fails once the interpreter is closed.
  lua_State* MainThread() const;

  const void* Identity() const override { return identity_; }
  Value Snapshot() const override;

 private:
  std::shared_ptr<lua_State* const> mainThread_;
  const void* identity_;
  int slot_;
};

void RunProtected(lua_State* lua, void (*action)(lua_State*, void*), void* context);

// Runs `action(lua)` on an empty stack of its own. A Lua error inside it becomes a ScriptError.
template <class Action>
void Protected(lua_State* lua, Action action) {
  RunProtected(lua, [](lua_State* inner, void* context) { (*static_cast<Action*>(context))(inner); }, &action);
}

}  // namespace brenix
