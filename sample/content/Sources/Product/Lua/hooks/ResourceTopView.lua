local player, ui = require "game.player", require "game.ui"

-- Level with the currency banner, which keeps clear of a tall screen's notch.
function DoInit()
  local place = self.transform.anchoredPosition
  place.y = place.y + Client.Library.MoneyBanner.instance:GetBannerObj_ins().transform.anchoredPosition.y
  self.transform.anchoredPosition = place
end

function InitResourceTopView(resourceIds)
  self.item0.sceneObject:SetActive(#resourceIds > 0)
  Client.Library.IconData.SetIconByName(self.item0:Find("iconImg").sceneObject, "potion")
  OnUpdateResource()
end

function OnUpdateResource()
  ui.say(self.item0, "NumTxt", player.potions)
end
