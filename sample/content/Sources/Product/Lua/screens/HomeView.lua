local Library = Client.Library
local player, ui = require "game.player", require "game.ui"

local GIFT_COINS, AN_HOUR = 500, 60 * 60 * 1000

function DoInit()
  local time = Library.TimeManager.instance
  time:FixedIntervalTimerFromCurrent(self.sceneObject, function(target)
    local seconds = (target - time.ServerTime) // 1000
    ui.say(self, "Countdown", ui.words("next_gift", os.date("!%H:%M:%S", seconds)))
  end, nil, AN_HOUR)
  Library.MoneyBanner.SetGemBannerClickedCbk(require "game.shop")
end

-- ResetMainModule enables no module, so the top bar and the notice would wait for the first return.
function OnOpen() self.Module:DoEnable() end

function OnGiftClick(button)
  Library.HintUILayer.instance:ShowRewardBox(0, 1, 1)
  Library.MoneyBanner.PlayCoinFlyEffect(button.transform.position, 0.6, nil, function()
    player.coins, player.potions = player.coins + GIFT_COINS, player.potions + 1
    player.show()
  end)
end

OnShopClick = require "game.shop"

for _, screen in ipairs{"Heroes", "Gallery", "Battle", "Chat", "Settings"} do
  _ENV["On" .. screen .. "Click"] = function() ui.open(screen) end
end
