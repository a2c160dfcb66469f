#include "core/messages/msg_center.h"

#include <algorithm>

namespace brenix {

const RegisterComponent<MsgCenter> kRegistered;

void MsgCenter::Subscribe(int msg, MsgAction action) {
  MsgCenter& centre = instance();
  if (action && !centre.IsSubscribed(msg, action)) centre.msgDict_[msg].push_back(std::move(action));
}

void MsgCenter::Unsubscribe(int msg, const MsgAction& action) {
  MsgCenter* centre = Existing();
  if (centre && centre->msgDict_.contains(msg)) std::erase(centre->msgDict_[msg], action);
}

void MsgCenter::Broadcast(int msg, const Value& info) {
  const MsgCenter& centre = instance();
  const auto found = centre.msgDict_.find(msg);
  if (found == centre.msgDict_.end()) return;

  // Handlers subscribe, unsubscribe and clear the centre. Walking a copy, and asking before each call, keeps that from
  // calling anyone twice, after they left, or in the broadcast during which they came.
  const std::vector<MsgAction> handlers = found->second;
  for (auto handler = handlers.rbegin(); handler != handlers.rend(); ++handler) {
    if (!centre.IsSubscribed(msg, *handler)) continue;
    try {
      (*handler)(info);
    } catch (const std::exception& error) {
      Log::Error("MsgCenter Broadcast Exception! {}", error.what());
    }
  }
}

bool MsgCenter::IsSubscribed(int msg, const MsgAction& action) const {
  const auto found = msgDict_.find(msg);
  return found != msgDict_.end() &&
         std::find(found->second.begin(), found->second.end(), action) != found->second.end();
}

}  // namespace brenix
