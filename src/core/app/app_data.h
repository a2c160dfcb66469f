// What the game server last reported, and whether the player is logged in. The game's records themselves live in the
// scripts, which get each data item as a message.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/singleton.h"

namespace brenix {

struct OpType {
  enum Id : int { opType_Update, opType_Add, opType_Remove };
};

struct UpdateDataParam : Object {
  std::string key;
  // Protocol-buffer bytes.
  std::string val;
  int opType = OpType::opType_Update;
  int64_t version = 0;
};

class AppData : public SingletonBehaviour<AppData> {
 public:
  // Reaching the singleton to call this is what creates it.
  void init() {}
  // Leaves IsLogined as it is.
  void Clear() override;

  // Broadcasts Notify_UpdateCacheValue, unless there is no value.
  void updateValue(std::string key, std::optional<std::string> val, int opType, int64_t version);

  int64_t Version = 0;
  int64_t SysTblVersion = 0;
  bool IsLogined = false;
};

}  // namespace brenix
