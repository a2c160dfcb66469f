#include "bindings/areas.h"
#include "bindings/records.h"
#include "bindings/singleton.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "features/battle/battle_const_def.h"
#include "features/battle/battle_info.h"
#include "features/battle/battle_utils.h"
#include "features/guide/guide_manager.h"

namespace brenix {
namespace {

template <class... Enumerations>
void BindEnums(const LuaTable& scope) {
  (Enum<Enumerations>(scope, TypeNameOf(typeid(Enumerations)).c_str()), ...);
}

std::shared_ptr<ProtoRecord<BattleInfo::SoldierStatus>> CloneStatus(
    const ProtoRecord<BattleInfo::SoldierStatus>& status) {
  return std::make_shared<ProtoRecord<BattleInfo::SoldierStatus>>(Clone(status.message));
}

// Fields in the order in which the record declares them.
void BindBattleRecords(const LuaTable& library) {
  using Hero = BattleInfo::Hero;
  using SoldierStatus = BattleInfo::SoldierStatus;

  Record<BattleInfo>(library, "BattleInfo")
      .Field<"redHeroList", std::vector<Hero>>()
      .Field<"blackHeroList", std::vector<Hero>>()
      .Field<"maxRound", int32_t>()
      .Field<"startBattleEffected", std::vector<SoldierStatus>>()
      .Field<"rounds", std::vector<BattleInfo::RoundInfo>>()
      .Field<"result", int32_t>()
      .Field<"redAuraId", int32_t>()
      .Field<"blackAuraId", int32_t>()
      .Field<"battleEndInfo", std::optional<std::string>>()
      .Field<"sceneId", int32_t>();

  Record<Hero>(library, "BattleInfo.Hero")
      .Field<"camp", int32_t>()
      .Field<"pos", int32_t>()
      .Field<"uid", int32_t>()
      .Field<"templateid", int32_t>()
      .Field<"name", std::string>()
      .Field<"maxHp", int64_t>()
      .Field<"maxAnger", int32_t>()
      .Field<"startAnger", int32_t>()
      .Field<"grade", int32_t>()
      .Field<"level", int32_t>()
      .Field<"heroUID", int32_t>()
      .Field<"isMonster", int32_t>();

  Record<BattleInfo::RoundInfo>(library, "BattleInfo.RoundInfo")
      .Field<"roundid", int32_t>()
      .Field<"actionInfos", std::vector<BattleInfo::ActionInfo>>()
      .Field<"startRoundEffected", std::vector<SoldierStatus>>()
      .Field<"endRoundEffected", std::vector<SoldierStatus>>();

  Record<BattleInfo::ActionInfo>(library, "BattleInfo.ActionInfo")
      .Field<"startActionEffects", std::vector<SoldierStatus>>()
      .Field<"endActionEffects", std::vector<SoldierStatus>>()
      .Field<"attackActionEffects", std::vector<SoldierStatus>>();

  Record<SoldierStatus>(library, "BattleInfo.SoldierStatus")
      .Field<"uid", int32_t>()
      .Field<"targetPos", std::vector<int32_t>>()
      .Field<"dataChange", int64_t>()
      .Field<"curHp", int64_t>()
      .Field<"curAnger", int64_t>()
      .Field<"attackType", int32_t>()
      .Field<"attackSkillId", int32_t>()
      .Field<"defendType", int32_t>()
      .Field<"defendSkillId", int32_t>()
      .Field<"hurtInfoList", std::vector<BattleInfo::Hurt>>()
      .Field<"stateInfoList", std::vector<BattleInfo::StateStatus>>()
      .Field<"isRevive", bool>()
      .Field<"maxHp", int64_t>()
      .Method<&CloneStatus>("Clone");

  Record<BattleInfo::Hurt>(library, "BattleInfo.Hurt")
      .Field<"hurtType", int32_t>()
      .Field<"hurtNum", int64_t>()
      .Field<"uid", int32_t>();

  Record<BattleInfo::StateStatus>(library, "BattleInfo.StateStatus")
      .Field<"templateid", int32_t>()
      .Field<"uid", int32_t>()
      .Field<"statusType", int32_t>();
}

}  // namespace

void BindGuide(const LuaTable& library) {
  BindEnums<GuideStatus, GuideAnimationType, GuideCharPosType>(library);

  Singleton<GuideManager>(library)
      .Method<&GuideManager::Init>("Init")
      .Method<&GuideManager::Sort>("Sort")
      .Method<&GuideManager::CheckGuide>("CheckGuide")
      .Method<&GuideManager::UpdatePlayer>("UpdatePlayer")
      .Method<&GuideManager::IsOpen>("IsOpen")
      .Method<&GuideManager::ViewChanged>("ViewChanged")
      .Method<&GuideManager::StopGuide>("StopGuide");
}

void BindBattle(const LuaTable& library) {
  using namespace BattleConstDef;
  using namespace BattleUtils;

  Toolbox(library, "BattleConstDef")
      .Constant("Special_Pos", Special_Pos)
      .Constant("Pop_Num", Pop_Num)
      .Constant("Head_State_View", Head_State_View)
      .Constant("Head_Energybar_Sfx", Head_Energybar_Sfx)
      .Constant("Hint_Box", Hint_Box)
      .Constant("Money_Banner", Money_Banner)
      .Constant("Message_Btn", Message_Btn);
  BindEnums<PopType, AttackType, AnimState, StateType, ControlType, HurtType, WeaponPlayTime, FollowType, SoldierCamp,
            ActionType, StateChange, EffectEventType, DataChange, SettlementType>(
      library.Get<LuaTable>("BattleConstDef"));
  BindBattleRecords(library);

  Toolbox(library, "BattleUtils")
      .Static<&SetSkeletonRay>("SetSkeletonRay")
      .Static<&SetSkeletonMissile>("SetSkeletonMissile")
      .Static<&SetSkeletonParabola>("SetSkeletonParabola")
      .Static<&AttackedMaterialShow>("AttackedMaterialShow")
      .Static<&PlayStateStartAinm>("PlayStateStartAinm")
      .Static<&PlayStateEndAinm>("PlayStateEndAinm")
      .Static<&AttackShake>("AttackShake");
  Extend<SkeletonGraphic>(library)
      .Method<&AttackedMaterialShow>("AttackedMaterialShow")
      .Method<&PlayStateStartAinm>("PlayStateStartAinm")
      .Method<&PlayStateEndAinm>("PlayStateEndAinm");
  Extend<LayoutRect>(library).Method<&AttackShake>("AttackShake");

  Class<BoneFollowerSimple, Behaviour>(library, "BoneFollowerSimple")
      .Method<&BoneFollowerSimple::SetBonePos>("SetBonePos")
      .Field<&BoneFollowerSimple::skeleton>("skeleton")
      .Field<&BoneFollowerSimple::bone>("bone");
}

}  // namespace brenix
