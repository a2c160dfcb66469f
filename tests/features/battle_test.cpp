/*
 * Tests the battle effects that scripts start through BattleUtils, and the battle record that
 * scripts and C++ share. The effect tests build a small scene from generated content, place a shot
 * and a target, start an effect from a script and then run frames of chosen lengths to look at
 * positions, headings and the notes left by callbacks. The record tests compare serialized bytes:
 * first in C++ against protoc, then from scripts against the same messages built in C++.
 * SomeBattle ties the two together, since a script has to rebuild it byte for byte.
 */
#include "engine/platform/files.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "features/battle/battle_info.h"
#include "net/http/messages.h"
#include "tests/support/module_test.h"
#include "tests/support/process.h"
#include "tests/support/script_test.h"
#include "tools/server/sample_battle.h"

namespace brenix {
namespace {

// Makes a skeleton with the single bone "tip" at (10, 20) and one animation for each name given.
// The names alone decide which states a skeleton has; each animation just turns the bone by 9 over
// 0.2 seconds, so it ends soon.
std::string Skeleton(const std::vector<std::string>& animations) {
  std::vector<std::string> entries;
  for (const std::string& name : animations) {
    entries.push_back(
        R"({"name": ")" + name +
        R"(", "bones": [{"name": "tip", "keys": [{"time": 0, "rotation": 0}, {"time": 0.2, "rotation": 9}]}]})");
  }
  return R"({"bones": [{"name": "tip", "position": [10, 20]}], "animations": [)" + Join(entries, ",") + "]}";
}

// Scripts have the rectangles `shot`, whose grandparent is `camp`, and `target`.
class Battle : public ModuleTest {
 protected:
  // The constants are the rows of the table below its header, one "name,value" to a line. By
  // default a missile flies at 1000 a second for at most 0.5 seconds, and an arc takes 1 second.
  void StartBattle(const std::string& constants = "missileReachTime,0.5\nmissileVelocity,1000\nparabolaReachTime,1") {
    Start(Module("Arena") +
              ContentFiles{{"Tables/GameBaseInfo.csv", "name,value\n" + constants},
                           {"Test/whole_state.skeleton", Skeleton({"born", "loop", "end"})},
                           {"Test/loop_state.skeleton", Skeleton({"other", "loop"})},
                           {"Test/Link.prefab", R"({"size": 10, "SkeletonGraphic": {"skeleton": "whole_state"}})"},
                           {"Test/TestGround.prefab", R"({"size": 0, "/target": {"size": 0},
           "/camp": {"size": 0, "/soldier": {"size": 0, "/shot": {"size": 0}}},
           "/whole": {"at": [100, 0], "scale": 2, "SkeletonGraphic": {"skeleton": "whole_state"}},
           "/looping": {"size": 0, "SkeletonGraphic": {"skeleton": "loop_state"}},
           "/badge": {"size": 0, "BoneFollowerSimple": {"skeleton": "../whole"}}})"}},
          "manager:ResetMainModule('Arena')");
    // Both prefabs are cached first, because the script below creates the ground from the cache by
    // name and the ray does the same with its links.
    Cache({"Link", "TestGround"});
    // These are globals on purpose: later Run calls in a test use utils, field, shot, target and
    // skeleton.
    Run(R"(utils = Lib.BattleUtils
           field = Lib.ObjectCache.instance:CreateObject("TestGround", true, manager.Parent).transform
           shot, target = field:Find("camp/soldier/shot"), field:Find("target")
           function skeleton(name) return field:Find(name).sceneObject:GetComponent("SkeletonGraphic") end)");
  }

  static Transform& At(const char* path) { return Find(path).GetTransform(); }
  static void Aim(Vec2 target) {
    // With the shot at the origin, the target's coordinates are also the way to fly. Both are
    // world positions, so a mirrored camp or soldier does not change them.
    At("shot").SetPosition(Vec3(0));
    At("target").SetPosition({target, 0});
  }
  // Where the art of an effect, which is drawn pointing left, points on the screen.
  static Vec2 Heading(const Transform& effect) {
    // Carries a point one unit to the local left into the world, so that rotation and the
    // mirroring of parents both count. An unturned effect gives (-1, 0), and one turned by half a
    // circle gives (1, 0).
    return glm::normalize(Vec2(effect.TransformPoint({-1, 0, 0}) - effect.Position()));
  }
};

// Compares in the plane only, by distance and not by coordinate, so rounding in rotations does not
// fail a test.
MATCHER_P2(IsAt, x, y, "") { return glm::distance(Vec2(arg), Vec2(x, y)) < 0.01f; }

TEST_F(Battle, ARayPointsAtItsTargetFromEitherCampAndGoesBackToThePool) {
  StartBattle();
  // The target is 230 away, since 138 and 184 are 46 times 3 and 4, which makes the direction
  // (0.6, 0.8).
  Aim({138, 184});
  for (const float facing : {1, -1}) {
    // A scale of -1 mirrors the shot's parent, as for a soldier facing the other way. The
    // expectations stay the same, as they are about the screen.
    At("soldier").SetLocalScale({facing, 1, 1});
    Run("utils.SetSkeletonRay('Link', shot, target)");
    ASSERT_EQ(At("shot").ChildCount(), 3);
    for (int i = 0; i < 3; ++i) {
      // The step (45, 60) is 75 long, so the links lie at 0, 75 and 150 from the shot along the
      // line to the target.
      EXPECT_THAT(At("shot").GetChild(i).Position(), IsAt(45 * i, 60 * i));
      EXPECT_THAT(Heading(At("shot").GetChild(i)), IsAt(0.6, 0.8));
    }
    RunFor(0.3);
    // The links must be gone before the next round, which counts the children again from zero.
    EXPECT_EQ(At("shot").ChildCount(), 0);
  }
  // At 74 the target is nearer than one spacing of 75, so the ray gets no link.
  Aim({74, 0});
  Run("utils.SetSkeletonRay('Link', shot, target)");
  EXPECT_EQ(At("shot").ChildCount(), 0);
}

TEST_F(Battle, AMissileFliesAtItsSpeedButNoLongerThanTheLimit) {
  StartBattle();
  // At 1000 a second, 300 takes 0.3 seconds. 800 would take 0.8 and is held to the limit of 0.5,
  // so that missile is faster than its set speed.
  for (const auto& [distance, facing, seconds] : {std::tuple(300.0f, 1.0f, 0.3), std::tuple(800.0f, -1.0f, 0.5)}) {
    At("camp").SetLocalScale({facing, 1, 1});
    Aim({0, distance});
    Run("utils.SetSkeletonMissile(shot, target, noting 'hit')");
    // Checked before any frame runs: the missile is turned when it starts, not on its first move.
    EXPECT_THAT(Heading(At("shot")), IsAt(0, 1));
    // The two frames bracket the arrival: 0.01 seconds before it nothing is noted, and 0.01 after
    // it the callback has run once.
    RunFrame(seconds - 0.01);
    EXPECT_EQ(TakeNotes(), "");
    RunFrame(0.02);
    EXPECT_EQ(TakeNotes(), "hit");
    EXPECT_THAT(At("shot").Position(), IsAt(0, distance));
  }
}

TEST_F(Battle, AnArcBendsToOneSideAndEndsSilentlyWithItsRectangle) {
  StartBattle();
  // Has to come before the long frame, since the flight takes its start and end from these
  // positions.
  Aim({300, 0});
  // A flight counts the frame that it starts in.
  RunFrame(0.5);
  Run("utils.SetSkeletonParabola(shot, target, noting 'landed')");
  RunFrame();
  // Half of the one-second flight is over, so x is half of 300. The arc is then 67.5 off the
  // straight line, at its farthest, where its direction is level again.
  EXPECT_THAT(At("shot").Position(), IsAt(150, -67.5));
  EXPECT_THAT(Heading(At("shot")), IsAt(1, 0));
  // Half a second of flight is left, and 0.6 covers it with a little to spare.
  RunFor(0.6);
  EXPECT_EQ(TakeNotes(), "landed");

  // This frame is longer than the whole flight, so the callback would be due on the very next
  // frame. Destroying the rectangle before then must drop it.
  RunFrame(2);
  Run("utils.SetSkeletonParabola(shot, target, noting 'landed')");
  Find("shot").DestroyNow();
  EXPECT_EQ(Play(""), "");
}

TEST_F(Battle, FlightsOfNoLengthOrTimeStillEnd) {
  // Zeros are the hard case for a flight time taken as distance over speed: 100 / 0 is infinite
  // and 0 / 0 is no number. The flight still has to arrive and call back.
  StartBattle("missileReachTime,0\nmissileVelocity,0\nparabolaReachTime,0");
  for (const char* flight : {"Missile", "Parabola"}) {
    for (const float distance : {0, 100}) {
      Aim({distance, 0});
      EXPECT_EQ(Play(fmt::format("utils.SetSkeleton{}(shot, target, noting 'hit')", flight)), "hit");
      // Takes the origin through the whole transform instead of reading the position, so a
      // rotation spoilt by a zero-length direction would show as well.
      EXPECT_THAT(At("shot").TransformPoint(Vec3(0)), IsAt(distance, 0));
    }
  }
}

TEST_F(Battle, AMissingConstantIsAnErrorThatNamesIt) {
  // One constant is there but is no number, and another has no row. The reach time is valid, so
  // the missile's error has to be about its velocity.
  StartBattle("missileReachTime,1\nmissileVelocity,fast");
  EXPECT_TRUE(Contains(ErrorOf("utils.SetSkeletonMissile(shot, target)"), "missileVelocity"));
  EXPECT_TRUE(Contains(ErrorOf("utils.SetSkeletonParabola(shot, target)"), "parabolaReachTime"));
}

TEST_F(Battle, AStatePlaysTheAnimationsThatItHas) {
  StartBattle();
  // One skeleton has "born" and starts with it; the other has no such animation and goes straight
  // to "loop".
  Run(R"(whole, looping = skeleton "whole", skeleton "looping"
         whole:PlayStateStartAinm()
         looping:PlayStateStartAinm()
         assert(whole:GetTrack(0).animationName == "born" and looping:GetTrack(0).animationName == "loop"))");
  // Lets the 0.2 seconds of "born" run out, after which "loop" has to follow by itself and repeat.
  Play("");
  Run(R"(assert(whole:GetTrack(0).animationName == "loop" and whole:GetTrack(0).loop)
         for _, state in ipairs{whole, looping} do state:PlayStateEndAinm(function(ended) note(ended.name) end) end)");
  // The loop asks "whole" first, yet "looping" is noted first: without an "end" animation its
  // callback runs at once, while "whole" calls back when its "end" is over.
  EXPECT_EQ(TakeNotes(), "looping");
  EXPECT_EQ(Play(""), "whole");
}

TEST_F(Battle, AHitFlashesAndShakesAndABadgeFindsItsBone) {
  StartBattle();
  Play("skeleton('whole'):AttackedMaterialShow()");
  // Looks at the material in use for drawing, which the flash replaces while it lasts.
  EXPECT_EQ(Find("whole").GetComponent<SkeletonGraphic>()->MaterialForRendering()->Name(), "SkeletonFill");

  Run("shot:AttackShake()");
  RunFrames(3);
  // The shot starts at the origin, so any offset in the middle of the shake is the shake's own. It
  // must be gone again once the shake is over.
  EXPECT_THAT(At("shot").Position(), testing::Not(IsAt(0, 0)));
  RunFor(0.1);
  EXPECT_THAT(At("shot").Position(), IsAt(0, 0));

  Run(R"(local badge = field:Find("badge").sceneObject:GetComponent("BoneFollowerSimple")
         badge:SetBonePos("tip")
         assert(badge.bone.name == "tip")
         badge:SetBonePos("tail")
         assert(badge.bone == nil)
         assert(Lib.BattleConstDef.Pop_Num == "PopNum" and Lib.BattleConstDef.DataChange.MaxHpChange == 32))");
  // The bone at (10, 20) under a scale of 2 and an offset of (100, 0) gives (120, 40). Asking for
  // the unknown "tail" cleared the bone but left the badge where "tip" had put it.
  EXPECT_THAT(At("badge").Position(), IsAt(120, 40));
}

// A battle with a value in each kind of field, nested as deep as the record goes.
BattleInfo SomeBattle() {
  BattleInfo battle;
  battle.set_result(1);
  battle.set_battleendinfo("loot");
  // The value needs more than 32 bits, so a field declared too narrow would lose it.
  battle.add_blackherolist()->set_maxhp(int64_t{1} << 40);
  BattleInfo::SoldierStatus& status = *battle.add_rounds()->add_actioninfos()->add_attackactioneffects();
  status.add_targetpos(1);
  // A negative entry, since its encoding differs from that of a positive one.
  status.add_targetpos(-2);
  status.add_hurtinfolist()->set_hurtnum(70);
  status.add_stateinfolist()->set_statustype(2);
  return battle;
}

TEST(BattleRecord, HasTheBytesThatProtocGivesIt) {
  // Five fields are written even when they are zero, each as a tag and a 0: the tags 0x18, 0x30,
  // 0x38, 0x40 and 0x50 are the varint fields 3, 6, 7, 8 and 10. The length is given because the
  // text contains NULs.
  EXPECT_EQ(SerializeMessage(BattleInfo()), std::string("\x18\0\x30\0\x38\0\x40\0\x50\0", 10));

  BattleInfo battle = SomeBattle();
  BattleInfo::SoldierStatus& status = *battle.mutable_rounds(0)->mutable_actioninfos(0)->mutable_attackactioneffects(0);
  // Clears the positions of a clone and drops it. If the clone shared anything with the original,
  // the two entries of field 2 would be missing from the output below.
  Clone(status).clear_targetpos();

  // By number, since the tags are what the server relies on.
  Process protoc({"protoc", "--decode_raw"}, ".", SerializeMessage(battle));
  ASSERT_EQ(protoc.Wait(), 0) << protoc.Output();
  std::string fields = protoc.Output();
  // Removes the indentation and puts the output on one line, so that it compares with a single
  // string.
  std::erase(fields, ' ');
  std::ranges::replace(fields, '\n', ' ');
  // The raw decoder knows no signs: -2 is sent as a varint extended to 64 bits and reads as 2^64 -
  // 2, which is 18446744073709551614. The maximum of 1 << 40 reads as 1099511627776.
  EXPECT_EQ(fields, R"(2{ 1:0 2:0 3:0 4:0 5:"" 6:1099511627776 7:0 8:0 9:0 10:0 11:0 12:0 } 3:0 )"
                    "5{ 1:0 2{ 3{ 1:0 2:1 2:18446744073709551614 3:0 4:0 5:0 6:0 7:0 8:0 9:0 "
                    "10{ 1:0 2:70 3:0 } 11{ 1:0 2:0 3:2 } 12:0 13:0 } } } "
                    R"(6:0 7:0 8:1 9:"loot" 10:0 )");
}

// Scripts have `B`, the class BattleInfo, and `Change`, the flags of BattleConstDef.DataChange.
class BattleRecords : public ScriptTest {
 protected:
  BattleRecords() { Run("B, Change = Lib.BattleInfo, Lib.BattleConstDef.DataChange"); }
};

TEST_F(BattleRecords, StartEmptyAndHaveEveryKindOfFieldAsAProperty) {
  // Lists start as empty tables, while an unset text is nil, and assigning nil unsets it again.
  // The values 1 << 40 and -(1 << 33) lie outside 32 bits, and math.type shows that they stay
  // integers on their way through.
  Run(R"(
    local info = B()
    for _, list in ipairs{"redHeroList", "blackHeroList", "startBattleEffected", "rounds"} do
      assert(type(info[list]) == "table" and #info[list] == 0, list)
    end
    assert(info.maxRound == 0 and info.result == 0 and info.battleEndInfo == nil)
    info.result, info.redAuraId, info.battleEndInfo = 1, 7, "loot"
    assert(info.result == 1 and info.redAuraId == 7 and info.blackAuraId == 0 and info.battleEndInfo == "loot")
    info.battleEndInfo = nil
    assert(info.battleEndInfo == nil)

    local hero = B.Hero()
    hero.name, hero.maxHp, hero.camp = "Aldra", 1 << 40, Lib.BattleConstDef.SoldierCamp.Black
    assert(hero.name == "Aldra" and hero.maxHp == 1 << 40 and math.type(hero.maxHp) == "integer" and hero.camp == 1)

    local status = B.SoldierStatus()
    assert(#status.targetPos == 0 and #status.hurtInfoList == 0 and #status.stateInfoList == 0)
    status.targetPos, status.isRevive, status.curHp = {3, -1}, true, -(1 << 33)
    assert(status.targetPos[2] == -1 and #status.targetPos == 2 and status.isRevive and status.curHp == -(1 << 33))
    local round, action = B.RoundInfo(), B.ActionInfo()
    assert(#round.actionInfos == 0 and #round.endRoundEffected == 0 and #action.attackActionEffects == 0)
    local hurt, state = B.Hurt(), B.StateStatus()
    hurt.hurtNum, state.statusType = 70, 2
    assert(hurt.hurtNum == 70 and hurt.uid == 0 and state.statusType == 2))");
}

// A list is read as copies, and counts once it is assigned back.
TEST_F(BattleRecords, ListsCrossAsCopiesBothWays) {
  // Changing heroes[2].level to 9 leaves the record at 0 until the list is assigned back. Each
  // read makes new objects, so the same entry read twice is not equal to itself. Assigning {} or
  // nil empties a list.
  Run(R"(
    local info, hero = B(), B.Hero()
    hero.name = "Aldra"
    info.blackHeroList = {hero, B.Hero()}
    hero.name = "changed"
    local heroes = info.blackHeroList
    assert(#heroes == 2 and heroes[1].name == "Aldra" and heroes[1] ~= info.blackHeroList[1])
    heroes[2].level = 9
    assert(info.blackHeroList[2].level == 0)
    info.blackHeroList = heroes
    assert(info.blackHeroList[2].level == 9 and #info.redHeroList == 0)

    local status = B.SoldierStatus()
    local positions = {1, 2}
    status.targetPos = positions
    positions[1] = 5
    assert(status.targetPos[1] == 1)
    local action, round = B.ActionInfo(), B.RoundInfo()
    action.attackActionEffects = {status, status}
    round.actionInfos = {action}
    info.rounds = {round}
    assert(info.rounds[1].actionInfos[1].attackActionEffects[2].targetPos[2] == 2)
    info.rounds, status.targetPos = {}, nil
    assert(#info.rounds == 0 and #status.targetPos == 0))");
}

TEST_F(BattleRecords, ACloneIsWholeAndTheOriginalStaysAsItWas) {
  // Compares bytes, which covers all the fields at once. Emptying the copy's lists afterwards
  // checks that the nested messages were copied too and are not shared with the original.
  Run(R"(
    local status, hurt, state = B.SoldierStatus(), B.Hurt(), B.StateStatus()
    hurt.hurtNum, state.statusType = 70, 2
    status.uid, status.maxHp, status.isRevive, status.dataChange = 4, 1 << 40, true, Change.HpChange
    status.targetPos, status.hurtInfoList, status.stateInfoList = {1, 2}, {hurt}, {state}
    local bytes = status:ToBytes()

    local copy = status:Clone()
    assert(copy ~= status and copy:ToBytes() == bytes and status:ToBytes() == bytes)
    assert(copy.uid == 4 and copy.isRevive and copy.targetPos[2] == 2 and copy.hurtInfoList[1].hurtNum == 70
           and copy.stateInfoList[1].statusType == 2)
    copy.uid, copy.targetPos, copy.hurtInfoList, copy.stateInfoList = 5, {}, {}, {}
    assert(status:ToBytes() == bytes))");
}

TEST_F(BattleRecords, TurnIntoTheBytesThatTheServerSendsAndBack) {
  const std::string served = SerializeMessage(SampleBattle());
  // The bytes go to the script as a global string, and writing the parsed record out again must
  // give exactly the same ones.
  SetGlobal("served", served);
  Run(R"(
    local info = B.Parse(served)
    assert(#info.redHeroList == 2 and info.blackHeroList[2].name == "Dorn" and info.blackHeroList[2].maxHp == 100)
    local blow = info.rounds[1].actionInfos[1]
    assert(blow.startActionEffects[1].attackType == Lib.BattleConstDef.AttackType.Stay_Ray)
    assert(blow.attackActionEffects[1].curHp == 55 and blow.attackActionEffects[1].dataChange == Change.HpChange)
    assert(info:ToBytes() == served)

    assert(B():ToBytes() == "\x18\0\x30\0\x38\0\x40\0\x50\0")
    local status = B.SoldierStatus()
    status.dataChange = Change.AngerChange | Change.HpChange
    local read = B.SoldierStatus.Parse(status:ToBytes())
    assert(read.dataChange == 6 and read.dataChange & Change.AngerChange ~= 0 and read.dataChange & Change.StateChange == 0)
    assert(status:ToBytes():find("\x18\x06", 1, true))

    made = B()
    made.result, made.battleEndInfo = 1, "loot"
    local hero = B.Hero()
    hero.maxHp = 1 << 40
    made.blackHeroList = {hero}
    local hurt, state = B.Hurt(), B.StateStatus()
    hurt.hurtNum, state.statusType = 70, 2
    local status = B.SoldierStatus()
    status.targetPos, status.hurtInfoList, status.stateInfoList = {1, -2}, {hurt}, {state}
    local action, round = B.ActionInfo(), B.RoundInfo()
    action.attackActionEffects = {status}
    round.actionInfos = {action}
    made.rounds = {round})");

  // The script built `made` with the values of SomeBattle, as a global so that it can be reached
  // here. Equal bytes mean that both ways of building a record agree on the fields, their order
  // and which zeros are written.
  EXPECT_EQ(Eval("made:ToBytes()").AsText(), SerializeMessage(SomeBattle()));
}

TEST_F(BattleRecords, AWrongValueIsAnErrorThatNamesTheClassAndTheMember) {
  // The valid list is set up first so that the last check can tell whether a refused assignment
  // disturbed it.
  Run("info, hero = B(), B.Hero()  info.redHeroList = {hero}");
  // The cases cover a wrong type, a number too large for its field, an item of the wrong class, a
  // gap in a list, a wrong self, bytes that do not parse and an unknown member. The byte 0xff
  // announces another byte that never comes, so it is no message.
  const std::pair<const char*, const char*> cases[] = {
      {"info.maxRound = 'many'", "BattleInfo.maxRound: argument 1: expected an integer, got a string"},
      {"hero.level = 1 << 40", "BattleInfo.Hero.level: argument 1: 1099511627776 is out of range"},
      {"info.redHeroList = {B.RoundInfo()}",
       "BattleInfo.redHeroList: argument 1: expected BattleInfo.Hero, got BattleInfo.RoundInfo"},
      {"info.redHeroList = {B.Hero(), nil, B.Hero()}",
       "BattleInfo.redHeroList: item 2 of the list is nil, not a BattleInfo.Hero"},
      {"info.rounds = 3", "BattleInfo.rounds: argument 1: expected a table, got a number"},
      {"B.SoldierStatus().targetPos = {'near'}", "BattleInfo.SoldierStatus.targetPos: argument 1: expected an integer"},
      {"B.SoldierStatus.Clone(hero)", "BattleInfo.SoldierStatus.Clone: self: expected BattleInfo.SoldierStatus"},
      {"B.Parse('\\xff')", "BattleInfo.Parse: these 1 bytes are no BattleInfo"},
      {"hero.power = 1", "BattleInfo.Hero.power: there is no such member"},
  };
  for (const auto& [source, error] : cases) EXPECT_TRUE(Contains(ErrorOf(source), error)) << source;
  // Three of the failed assignments were to this list, and it still has its one hero.
  Run("assert(#info.redHeroList == 1)");
}

}  // namespace
}  // namespace brenix
