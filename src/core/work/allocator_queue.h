// Deferred calls on the main thread: each frame runs at least one, and as many more as fit into a budget of real time.
// An owner has at most one call waiting.
#pragma once

#include <list>
#include <memory>
#include <unordered_map>

#include "core/callbacks.h"
#include "core/singleton.h"

namespace brenix {

struct FuncRec : Object {
  FuncRec(Behaviour* script, OnParamFuncDelegate action, ValueList objs)
      : Script(script), action(std::move(action)), objs(std::move(objs)) {}

  // Makes the call, and measures it.
  void Dispose();

  const Handle<Behaviour> Script;
  OnParamFuncDelegate action;
  ValueList objs;
  // In seconds; 0 until the call has run.
  float Interval = 0;
};

class AllocatorQueue : public SingletonBehaviour<AllocatorQueue> {
 public:
  // The budget, in seconds.
  static constexpr float frameDeltaTime = 0.02f;

  // The call replaces its owner's waiting one, and goes to the back.
  std::shared_ptr<FuncRec> Append(Behaviour* script, OnParamFuncDelegate action, ValueList objs = {});
  void Append(const std::shared_ptr<FuncRec>& fuc);
  void Remove(const std::shared_ptr<FuncRec>& fuc);
  void RemoveAll();

 private:
  using Calls = std::list<std::shared_ptr<FuncRec>>;

  void OnUpdate() override;
  std::shared_ptr<FuncRec> Take(Calls::iterator call);

  Calls waitFuncCalls_;
  std::unordered_map<Handle<Behaviour>, Calls::iterator> callOfOwner_;
  float frameIntervalTime_ = 0;
};

}  // namespace brenix
