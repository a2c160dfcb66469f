-- The one purchase. The store is simulated on a desktop; the receipt really goes to the server.
local Library = Client.Library
local player, ui = require "game.player", require "game.ui"

local GEMS, CENTS = 60, 99

local function deliver()
  ui.toast "bought"
  Library.MoneyBanner.PlayGemFlyEffect({x = 0, y = 0}, 0.6, nil, function()
    player.gems = player.gems + GEMS
    player.show()
  end)
end

local function pay()
  local order = "order-" .. Library.TimeManager.instance.ServerTime
  Library.SDKHelper.instance:Pay(Library.PayFunction.AppleIAP, 0, 1, "gems60", order, CENTS, "USD", "Gems", "", deliver)
end

return function()
  Library.MessageManager.instance:FristConfirmBox(
    "shop", ui.words "shop", ui.words "buy_gems", ui.words "cancel", nil, ui.words "buy", pay)
end
