// The vocabulary of a battle, for the scripts that play one. Its records are in proto/battle.proto.
#pragma once

namespace brenix::BattleConstDef {

// The texts do not follow from the constants' names, which differ in case and underscores, so
// neither can be worked out from the other.
inline constexpr const char* Special_Pos = "specialPos";
inline constexpr const char* Pop_Num = "PopNum";
inline constexpr const char* Head_State_View = "HeadStateView";
inline constexpr const char* Head_Energybar_Sfx = "energybar_p";
inline constexpr const char* Hint_Box = "HintBox";
inline constexpr const char* Money_Banner = "MoneyBanner";
inline constexpr const char* Message_Btn = "MessageBtn";

// Numbering starts at 1 here, so PopUp is 3 and a zero names no kind. Enums without an explicit
// first value start at 0.
enum class PopType { Normal = 1, Curve, PopUp };
enum class AttackType { None, Stay_Defender, Stay_Missile, Stay_Ray, Run_Attack_Single };
enum class AnimState { None, Idle, RunForward, Attack, JumpBack, Hurt, Die, Frozen, Stun };
// Frozen is 1 here but 7 in AnimState, so a number of one enum must not be read as another.
enum class StateType { Normal, Frozen, Stun };
enum class ControlType { None, Stun, Stone, Cold, Paralysis, Silent, Nullmagic };
enum class HurtType { None, HurtBlood, CureBlood, CritHurt };
enum class WeaponPlayTime { AnimStart = 1, AnimEvent };
enum class FollowType { FollowHero = 1, WorldPos };
enum class SoldierCamp { Red, Black };
enum class ActionType { Attack = 1, Defend };
enum class StateChange { Add = 1, Remove };
enum class EffectEventType { ActionStart = 1, ActionAttack, ActionEnd, RoundStart, RoundEnd, BattleStart, DelayState };
// Bits.
enum class DataChange {
  // Powers of two, so that several changes fit in one number: HpChange with AnimChange is 4 + 8 =
  // 12.
  StateChange = 1,
  AngerChange = 2,
  HpChange = 4,
  AnimChange = 8,
  PosChange = 16,
  MaxHpChange = 32
};
enum class SettlementType { Hurt, Cure };

}  // namespace brenix::BattleConstDef
