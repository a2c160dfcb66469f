-- What the player owns, and the name that is kept in a save file.
local Library = Client.Library
local SAVE_FILE = "name.txt"

local files = Library.FileOperator.Instance
local player = {coins = 1200, gems = 30, potions = 2}
player.name = files:HasSavedFile(SAVE_FILE) and files:ReadFileBytes(SAVE_FILE):match("[^\r\n]+") or "Traveller"

function player.save()
  files:SaveLimitedLineData(SAVE_FILE, player.name, 1)
end

function player.show()
  Library.MoneyBanner.SetCoinAndGem(player.coins, player.gems)
  Library.MsgCenter.Broadcast(Library.SysMsgDef.Notify_ResouceChanged)
end

return player
