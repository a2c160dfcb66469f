local ui = require "game.ui"
local figure

function DoInit()
  self.Shadow = Client.Library.ShadowType.Shadow
  figure = ui.part(self, "Figure", "SkeletonGraphic")
end

function OnNotification_Hero(params)
  local hero = params[1]
  ui.say(self, "Name", hero.name)
  ui.say(self, "Level", ui.words("level", hero.level))
  ui.part(self, "Name", "Label").color = ui.ELEMENT_COLOURS[hero.element]
end

function OnTrainClick()
  self:SendCommand("Train")
  figure:PlayAnimation("attack", false, function() figure:PlayAnimation("stand", true) end)
end

function OnCloseClick() self:HideView("HeroView", true) end
