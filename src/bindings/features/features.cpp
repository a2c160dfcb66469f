#include "bindings/areas.h"
#include "bindings/singleton.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "features/battle/battle_const_def.h"
#include "features/battle/battle_utils.h"
#include "features/guide/guide_manager.h"

namespace brenix {
namespace {

template <class... Enumerations>
void BindEnums(const LuaTable& scope) {
  (Enum<Enumerations>(scope, TypeNameOf(typeid(Enumerations)).c_str()), ...);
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
