// The names of the data tables and of their columns. A column's constant is spelt as the column is, so `kColumns` is
// all that the bindings need.
#pragma once

namespace brenix {

// For native code only.
struct GuideTbl {
  // Unlike the structs below, this one has no kColumns, so generic code that walks that array does
  // not compile with it.
  static constexpr const char* tblName = "Guide";
  // The constexpr covers each name in the declaration, but an asterisk only the name it precedes:
  // a column added without its own asterisk would be a single char, which a string cannot
  // initialise.
  static constexpr const char *id = "id", *module = "module", *group = "group", *keyStep = "keyStep", *order = "order",
                              *sys = "sys", *shadow = "shadow", *view = "view", *waitDeactiveView = "waitDeactiveView",
                              *condScript = "condScript", *actionScript = "actionScript",
                              *endCondScript = "endCondScript", *afterActionScript = "afterActionScript",
                              *notifyCondScript = "notifyCondScript", *charAnimation = "charAnimation",
                              *charPos = "charPos", *charText = "charText", *list = "list", *button = "button",
                              *list2 = "list2", *button2 = "button2",
                              *autoFinishWhenViewChanged = "autoFinishWhenViewChanged", *pauseGuide = "pauseGuide";
};

// There is no id column here, so code that reads an id from whatever table it is given cannot take
// this one.
struct ConstantTbl {
  static constexpr const char* tblName = "Constant";
  static constexpr const char *name = "name", *val = "val";
  // The entries are the constants and not fresh literals, so a misspelt one fails to compile. A
  // column that is declared above but left out here does compile, and is then missing for whoever
  // goes by the array.
  static constexpr const char* kColumns[] = {name, val};
};

// The type's name and the table's differ: a lookup has to use tblName, which says UIOpenBase.
struct UIOpenTbl {
  static constexpr const char* tblName = "UIOpenBase";
  static constexpr const char *id = "id", *conditionType = "conditionType", *level = "level", *vipLevel = "vipLevel",
                              *isOpen = "isOpen";
  static constexpr const char* kColumns[] = {id, conditionType, level, vipLevel, isOpen};
};

namespace ClientData {

// From here to the end of the namespace the table's name is held in actorTbl and not in tblName,
// so a template written for one group does not compile with the other.
struct ItemBase {
  static constexpr const char* actorTbl = "ItemBase";
  static constexpr const char *id = "id", *category = "category", *type = "type", *quality = "quality",
                              *title = "title", *icon = "icon", *summary = "summary", *desp = "desp",
                              *sellable = "sellable", *price = "price", *isChip = "isChip", *chipCount = "chipCount";
  // Lists the twelve columns in the order of their declaration. The length is deduced, so it
  // follows the list by itself, but nothing compares the list with the constants.
  static constexpr const char* kColumns[] = {id,      category, type,     quality, title,  icon,
                                             summary, desp,     sellable, price,   isChip, chipCount};
};

// The columns attackType, weaponSfx, attackSfx and hurtSfx also stand in SkillBase under the same
// spelling; sfxFactor stands only here.
struct HeroBase {
  static constexpr const char* actorTbl = "HeroBase";
  static constexpr const char *id = "id", *model = "model", *title = "title", *desp = "desp", *icon = "icon",
                              *job = "job", *group = "group", *quality = "quality", *skillId = "skillId",
                              *attackType = "attackType", *weaponSfx = "weaponSfx", *attackSfx = "attackSfx",
                              *hurtSfx = "hurtSfx", *sfxFactor = "sfxFactor";
  static constexpr const char* kColumns[] = {id,      model,   title,      desp,      icon,      job,     group,
                                             quality, skillId, attackType, weaponSfx, attackSfx, hurtSfx, sfxFactor};
};

// A table apart from HeroBase, with which it has just the id column in common.
struct Hero {
  static constexpr const char* actorTbl = "Hero";
  static constexpr const char *id = "id", *soldierId = "soldierId", *relationId = "relationId";
  static constexpr const char* kColumns[] = {id, soldierId, relationId};
};

struct Monster {
  static constexpr const char* actorTbl = "Monster";
  static constexpr const char *id = "id", *type = "type", *actorId = "actorId";
  static constexpr const char* kColumns[] = {id, type, actorId};
};

struct SkillBase {
  static constexpr const char* actorTbl = "SkillBase";
  static constexpr const char *id = "id", *name = "name", *desp = "desp", *title = "title", *attackType = "attackType",
                              *weaponSfx = "weaponSfx", *attackSfx = "attackSfx", *hurtSfx = "hurtSfx";
  static constexpr const char* kColumns[] = {id, name, desp, title, attackType, weaponSfx, attackSfx, hurtSfx};
};

// The table is spelt Subskill, with a small s, so its name cannot be derived from the type's.
struct SubSkill {
  static constexpr const char* actorTbl = "Subskill";
  static constexpr const char *id = "id", *hurtSfx = "hurtSfx";
  static constexpr const char* kColumns[] = {id, hurtSfx};
};

struct StateBase {
  static constexpr const char* actorTbl = "StateBase";
  static constexpr const char *id = "id", *desp = "desp", *icon = "icon", *playType = "playType", *title = "title",
                              *stateSfx = "stateSfx", *ctrlType = "ctrlType";
  static constexpr const char* kColumns[] = {id, desp, icon, playType, title, stateSfx, ctrlType};
};

struct PosBase {
  static constexpr const char* actorTbl = "PosBase";
  static constexpr const char *id = "id", *desName = "desName", *x = "x", *y = "y";
  static constexpr const char* kColumns[] = {id, desName, x, y};
};

// Has the same four columns as PosBase. Code that takes one of the two structs compiles with the
// other as well, and actorTbl alone tells which table it reads.
struct UIBattlePos {
  static constexpr const char* actorTbl = "UIBattlePos";
  static constexpr const char *id = "id", *desName = "desName", *x = "x", *y = "y";
  static constexpr const char* kColumns[] = {id, desName, x, y};
};

// Has name in place of id, as ConstantTbl does, but spells its last column value where that one
// has val.
struct GameBaseInfo {
  static constexpr const char* actorTbl = "GameBaseInfo";
  static constexpr const char *name = "name", *desName = "desName", *value = "value";
  static constexpr const char* kColumns[] = {name, desName, value};
};

struct WeaponSfx {
  static constexpr const char* actorTbl = "WeaponSfx";
  static constexpr const char *id = "id", *sfxName = "sfxName", *type = "type", *follow = "follow", *pos = "pos";
  static constexpr const char* kColumns[] = {id, sfxName, type, follow, pos};
};

// With a single column, kColumns is still an array, of length one, so a loop over it needs no
// special case.
struct OtherRes {
  static constexpr const char* actorTbl = "OtherRes";
  static constexpr const char* res = "res";
  static constexpr const char* kColumns[] = {res};
};

}  // namespace ClientData
}  // namespace brenix
