/*
 * Passes a data item that has a value on as a broadcast message and stores none of it here; the
 * two version numbers are touched only by Clear.
 */
#include "core/app/app_data.h"

#include "core/messages/msg_center.h"

namespace brenix {

const RegisterComponent<AppData> kRegistered;

void AppData::Clear() {
  Version = 0;
  SysTblVersion = 0;
}

void AppData::updateValue(std::string key, std::optional<std::string> val, int opType, int64_t version) {
  // An empty string still counts as a value and is broadcast.
  if (!val) return;
  const auto item = std::make_shared<UpdateDataParam>();
  item->key = std::move(key);
  item->val = std::move(*val);
  item->opType = opType;
  item->version = version;
  MsgCenter::Broadcast(SysMsgDef::Notify_UpdateCacheValue, item);
}

}  // namespace brenix
