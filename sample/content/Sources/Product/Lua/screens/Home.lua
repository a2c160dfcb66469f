local POTIONS = 1
local notice = Client.Library.Marquee.instance

require("game.ui").screen(_ENV, {"HomeView"})

function ResourceIds() return {POTIONS} end

-- The main module is not enabled when it first enters, so the view calls for that once it is there.
function DoEnable() notice:StartLooping() end

function Disable() notice:Stop() end
