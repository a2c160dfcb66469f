local POTIONS = 1
local notice = Client.Library.Marquee.instance

require("game.ui").screen(_ENV, {"HomeView"})

function ResourceIds() return {POTIONS} end

function DoEnable() notice:StartLooping() end

function Disable() notice:Stop() end
