// The record of a whole battle, as the server sends it.
#pragma once

#include "proto/battle.pb.h"

namespace brenix {

// The copy has lists of its own, and the original stays as it is.
inline BattleInfo::SoldierStatus Clone(const BattleInfo::SoldierStatus& status) { return status; }

}  // namespace brenix
