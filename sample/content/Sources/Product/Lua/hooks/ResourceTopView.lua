local player, ui = require "game.player", require "game.ui"

function InitResourceTopView(resourceIds)
  self.item0.sceneObject:SetActive(#resourceIds > 0)
  Client.Library.IconData.SetIconByName(self.item0:Find("iconImg").sceneObject, "potion")
  OnUpdateResource()
end

function OnUpdateResource()
  ui.say(self.item0, "NumTxt", player.potions)
end
