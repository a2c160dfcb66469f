/*
 * Gives scripts the configuration, the saved preferences, the application's data and the names of
 * tables and columns. The managers are bound as singletons. The name holders become plain Lua
 * tables built from static members of C++ types.
 */
#include "bindings/areas.h"
#include "bindings/singleton.h"
#include "bindings/write_only.h"
#include "core/app/app_data.h"
#include "core/app/init_behaviour.h"
#include "core/app/table_names.h"
#include "core/settings/config_util.h"
#include "core/settings/pref_helper.h"
#include "engine/base/strings.h"
#include "script/lua_state.h"

namespace brenix {
namespace {

// Each column name maps to itself: a column "sort" makes names.sort equal "sort", while a misspelt
// one reads as nil.
template <class Holder>
void AddTableNames(const LuaTable& scope, const char* nameKey, const char* tableName) {
  const LuaTable names = LuaState::Current().NewTable();
  names.Set(nameKey, tableName);
  for (const char* column : Holder::kColumns) names.Set(column, column);
  // Scripts see the part of the type's name after the last colon, so brenix::ClientData::Hero is
  // stored as Hero.
  const std::string holderName = TypeNameOf(typeid(Holder));
  scope.Set(AfterLast(holderName, ':'), names);
}

// The fold runs AddTableNames once for each holder, all into one group. These holders keep their
// table's name in actorTbl, as in ClientData.Hero.actorTbl.
template <class... Holders>
void AddClientData(const LuaTable& library) {
  const LuaTable group = LuaState::Current().NewTable();
  (AddTableNames<Holders>(group, "actorTbl", Holders::actorTbl), ...);
  library.Set("ClientData", group);
}

}  // namespace

void BindAppData(const LuaTable& library) {
  Singleton<ConfigUtil>(library)
      .Method<&ConfigUtil::init>("init")
      .Method<&ConfigUtil::loadStrValue>("loadStrValue")
      .Method<&ConfigUtil::loadIntValue>("loadIntValue")
      .Method<&ConfigUtil::loadBoolValue>("loadBoolValue")
      .Method<&ConfigUtil::loadFloatValue>("loadFloatValue");

  Singleton<PrefHelper>(library)
      .Method<&PrefHelper::saveString>("saveString")
      .Method<&PrefHelper::saveInt>("saveInt")
      .Method<&PrefHelper::saveBool>("saveBool")
      .Method<&PrefHelper::checkString>("checkString")
      .Method<&PrefHelper::checkInt>("checkInt")
      .Method<&PrefHelper::checkBool>("checkBool")
      .Method<&PrefHelper::DeleteKey>("DeleteKey");

  Singleton<AppData>(library)
      .Method<&AppData::init>("init")
      .Method<&AppData::updateValue>("updateValue")
      .Field<&AppData::Version>("Version")
      .Field<&AppData::SysTblVersion>("SysTblVersion")
      .Field<&AppData::IsLogined>("IsLogined");

  // Not a singleton: scripts create their own and fill in the fields.
  Class<UpdateDataParam>(library, "UpdateDataParam")
      .Constructor<>()
      .Field<&UpdateDataParam::key>("key")
      .Field<&UpdateDataParam::val>("val")
      .Field<&UpdateDataParam::opType>("opType")
      .Field<&UpdateDataParam::version>("version");

  // The enum itself is Id, but scripts see the outer name.
  Enum<OpType::Id>(library, "OpType");

  // WriteOnly stands in the getter's place, so TargetFrameRate can be set but not read back.
  Singleton<InitBehaviour>(library)
      .Method<&InitBehaviour::init>("init")
      .Property<&InitBehaviour::NeedSaveMem>("NeedSaveMem")
      .Property<WriteOnly, &InitBehaviour::SetTargetFrameRate>("TargetFrameRate");

  AddTableNames<ConstantTbl>(library, "tblName", ConstantTbl::tblName);
  AddTableNames<UIOpenTbl>(library, "tblName", UIOpenTbl::tblName);
  using namespace ClientData;
  AddClientData<ItemBase, HeroBase, Hero, Monster, SkillBase, SubSkill, StateBase, PosBase, UIBattlePos, GameBaseInfo,
                WeaponSfx, OtherRes>(library);
}

}  // namespace brenix
