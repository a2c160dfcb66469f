// The one battle that the stand-in knows: two against two, with a ray, a missile, an arc, a state and a defeat.
#pragma once

#include "proto/battle.pb.h"

namespace brenix {

BattleInfo SampleBattle();

}  // namespace brenix
