// The message centre, through which the floors and the scripts reach each other by integer ids. A relaunch drops every
// subscription, also those that a manager made when it was created.
#pragma once

#include <unordered_map>
#include <vector>

#include "core/callbacks.h"
#include "core/messages/sys_msg_def.h"
#include "core/singleton.h"

namespace brenix {

class MsgCenter : public SingletonBehaviour<MsgCenter> {
 public:
  // For objects that drop their own subscriptions.
  class IObservable : public Object {
   public:
    virtual void UnRegisterMsgCenter() = 0;
  };

  // A handler equal to one that the id already has is not added again.
  static void Subscribe(int msg, MsgAction action);
  // Never creates the centre.
  static void Unsubscribe(int msg, const MsgAction& action);
  // Calls the handlers at once, newest first. One that fails is logged, and the others still run.
  static void Broadcast(int msg, const Value& info = {});

  // Reaching the centre to call this is what creates it.
  void Init() {}
  void Clear() override { msgDict_.clear(); }

 private:
  bool IsSubscribed(int msg, const MsgAction& action) const;

  std::unordered_map<int, std::vector<MsgAction>> msgDict_;
};

}  // namespace brenix
