#include "core/work/allocator_queue.h"

namespace brenix {

const RegisterComponent<AllocatorQueue> kRegistered;

void FuncRec::Dispose() {
  const double start = GetClock().RealTime();
  action(objs);
  Interval = static_cast<float>(GetClock().RealTime() - start);
}

std::shared_ptr<FuncRec> AllocatorQueue::Append(Behaviour* script, OnParamFuncDelegate action, ValueList objs) {
  auto call = std::make_shared<FuncRec>(script, std::move(action), std::move(objs));
  Append(call);
  return call;
}

void AllocatorQueue::Append(const std::shared_ptr<FuncRec>& fuc) {
  if (!fuc) Fail("There is no call to queue");
  if (const auto waiting = callOfOwner_.find(fuc->Script); waiting != callOfOwner_.end()) Take(waiting->second);
  callOfOwner_[fuc->Script] = waitFuncCalls_.insert(waitFuncCalls_.end(), fuc);
}

void AllocatorQueue::Remove(const std::shared_ptr<FuncRec>& fuc) {
  const auto waiting = fuc ? callOfOwner_.find(fuc->Script) : callOfOwner_.end();
  if (waiting != callOfOwner_.end() && *waiting->second == fuc) Take(waiting->second);
}

void AllocatorQueue::RemoveAll() {
  callOfOwner_.clear();
  waitFuncCalls_.clear();
}

void AllocatorQueue::OnUpdate() {
  if (waitFuncCalls_.empty()) return;
  do {
    const std::shared_ptr<FuncRec> call = Take(waitFuncCalls_.begin());
    // The time spent so far then counts against the next frame.
    if (!call->Script || !call->Script->Enabled()) return;
    call->Dispose();
    frameIntervalTime_ += call->Interval;
  } while (frameIntervalTime_ <= frameDeltaTime && !waitFuncCalls_.empty());
  frameIntervalTime_ = 0;
}

std::shared_ptr<FuncRec> AllocatorQueue::Take(Calls::iterator call) {
  std::shared_ptr<FuncRec> taken = std::move(*call);
  waitFuncCalls_.erase(call);
  callOfOwner_.erase(taken->Script);
  return taken;
}

}  // namespace brenix
