/*
 * Turns a short table of blows into a one-round battle, one action for each blow. A running health
 * count lets every action tell what its defender has left. The number of a hero is also its uid
 * and its place in that count, so the table, the names and the camp size have to agree.
 */
#include "tools/server/sample_battle.h"

#include <array>

#include "features/battle/battle_const_def.h"

namespace brenix {
namespace {

using namespace BattleConstDef;

constexpr int kFullHealth = 100;
constexpr int kHeroesInACamp = 2;
constexpr std::array kNames{"Aldra", "Borin", "Cyra", "Dorn"};

// Heroes are numbered from 1, Red's first.
struct Blow {
  int attacker;
  int defender;
  AttackType type;
  int damage;
  bool curses = false;
};

// Order and amounts matter, as nothing below checks them: hero 3 goes from 100 to 40 to 0 and hero
// 4 from 100 to 55 to 0, and neither strikes after falling.
constexpr Blow kBlows[] = {{1, 4, AttackType::Stay_Ray, 45, true}, {3, 2, AttackType::Stay_Missile, 30},
                           {2, 3, AttackType::Stay_Defender, 60},  {4, 1, AttackType::Stay_Missile, 25},
                           {1, 3, AttackType::Stay_Missile, 40},   {2, 4, AttackType::Stay_Ray, 55}};

}  // namespace

BattleInfo SampleBattle() {
  BattleInfo battle;
  // One slot more than there are heroes, so that a uid is its own index; slot 0 is unused.
  std::array<int, kNames.size() + 1> health{};
  for (int index = 0; index < std::ssize(kNames); ++index) {
    const bool isRed = index < kHeroesInACamp;
    BattleInfo::Hero& hero = isRed ? *battle.add_redherolist() : *battle.add_blackherolist();
    hero.set_camp(static_cast<int>(isRed ? SoldierCamp::Red : SoldierCamp::Black));
    // Positions start again in each camp: uids 1, 2, 3, 4 stand at 1, 2, 1, 2.
    hero.set_pos(index % kHeroesInACamp + 1);
    hero.set_uid(index + 1);
    hero.set_name(kNames[index]);
    hero.set_maxhp(health[index + 1] = kFullHealth);
  }

  battle.set_maxround(1);
  BattleInfo::RoundInfo& round = *battle.add_rounds();
  round.set_roundid(1);
  for (const Blow& blow : kBlows) {
    BattleInfo::ActionInfo& action = *round.add_actioninfos();
    BattleInfo::SoldierStatus& attacker = *action.add_startactioneffects();
    attacker.set_uid(blow.attacker);
    attacker.set_attacktype(static_cast<int>(blow.type));
    BattleInfo::SoldierStatus& defender = *action.add_attackactioneffects();
    defender.set_uid(blow.defender);
    defender.set_datachange(static_cast<int>(DataChange::HpChange));
    defender.set_curhp(health[blow.defender] -= blow.damage);
    if (blow.curses) defender.add_stateinfolist()->set_statustype(static_cast<int>(StateChange::Add));
  }
  return battle;
}

}  // namespace brenix
