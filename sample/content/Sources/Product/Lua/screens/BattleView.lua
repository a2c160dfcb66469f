-- Replays the battle that the server has already fought.
local Library = Client.Library
local Effects, Models, Attack = Library.BattleUtils, Library.SkeletonHelper, Library.BattleConstDef.AttackType
local flow, ui = require "game.flow", require "game.ui"
local await = flow.await

local RAY_SECONDS, FLASH_SECONDS = 0.3, 0.12
local fighters = {}

-- The story ends here when the player has left.
local function pause(seconds)
  await(function(done)
    Library.TimeManager.instance:Timer(seconds, done, function() return not Engine.Object.IsAlive(self) end)
  end)
end

local function enter(hero)
  local place = self.transform:Find(("Camp%d/%d"):format(hero.camp, hero.pos))
  local figure = Models.CreatSkeletonModelWithoutCache("Fighter", "stand", place:Find("Body"), true)
  ui.say(place, "Name", hero.name)
  fighters[hero.uid] = {figure = figure, body = place:Find("Body"), bar = ui.part(place, "Health", "Slider"),
                        maxHp = hero.maxHp}
end

local function cast(attacker, defender, attackType)
  local hand, target = attacker.body:Find("Hand"), defender.body:Find("Heart")
  local follower = hand:GetComponent("BoneFollowerSimple")
  follower.skeleton = attacker.figure
  follower:SetBonePos("tip")
  if attackType == Attack.Stay_Ray then
    Effects.SetSkeletonRay("RayLink", hand, target)
    return pause(RAY_SECONDS)
  end
  local bolt = hand:Find("Bolt")
  bolt.localPosition = {x = 0, y = 0}
  bolt.sceneObject:SetActive(true)
  local fly = attackType == Attack.Stay_Missile and Effects.SetSkeletonMissile or Effects.SetSkeletonParabola
  await(function(arrived) fly(bolt, target, arrived) end)
  bolt.sceneObject:SetActive(false)
end

local function suffer(fighter, status)
  self:PlaySound("sound_hit")
  fighter.bar.value = status.curHp / fighter.maxHp
  Effects.AttackedMaterialShow(fighter.figure)
  Effects.AttackShake(fighter.body)
  pause(FLASH_SECONDS)
  Models.ChangeMaterial(fighter.figure, "")
  if #status.stateInfoList > 0 then
    fighter.curse = Models.CreatSkeletonModelWithoutCache("Curse", fighter.body)
    Effects.PlayStateStartAinm(fighter.curse)
  end
  if status.curHp > 0 then return end
  fighter.figure:PlayAnimation("die", false)
  if fighter.curse then Effects.PlayStateEndAinm(fighter.curse, Models.RecyclSkeletonModel) end
end

local function act(action)
  local blow, status = action.startActionEffects[1], action.attackActionEffects[1]
  local attacker, defender = fighters[blow.uid], fighters[status.uid]
  await(function(released)
    Models.PlayAnimation(attacker.figure, "attack", false, released, function()
      attacker.figure:PlayAnimation("stand", true)
    end)
  end)
  cast(attacker, defender, blow.attackType)
  suffer(defender, status)
  pause(0.3)
end

function OnAnimationFinished()
  flow.run(function()
    local battle = require("pb").decode("BattleInfo", await(function(done) ui.ask("battle", done) end))
    for _, camp in ipairs{battle.redHeroList, battle.blackHeroList} do
      for _, hero in ipairs(camp) do enter(hero) end
    end
    for _, round in ipairs(battle.rounds) do
      for _, action in ipairs(round.actionInfos) do act(action) end
    end
    self.transform:Find("Victory").sceneObject:SetActive(true)
  end)
end

function OnBackClick() self:ReturnBack() end
