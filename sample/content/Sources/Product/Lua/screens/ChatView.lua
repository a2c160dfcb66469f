local player, ui = require "game.player", require "game.ui"

local ROOM, SMILE = "tavern", "<quad name=smile size=34 width=1 />"
local BUFFER_BYTES, TIME_OUT, RETRIES, LINES = 4096, 5000, 3, 8
local chat = Client.Library.ChatManager.instance

local function hear(line)
  -- Other players get to show a smile, but no markup of their own.
  chat:addChatItem(nil, (line:gsub("<", "‹"):gsub(":%)", SMILE)))
  ui.say(self, "Lines", table.concat(chat:ChatItems(), "\n"))
end

function DoInit()
  ui.part(self, "Link/words", "InlineText").onHrefClick = require "game.shop"
  ui.ask("busAddress", function(address)
    local host, port = address:match("(.+):(%d+)")
    chat.MaxChatCount = LINES
    chat:init()
    chat:Connect(host, tonumber(port), BUFFER_BYTES, TIME_OUT, TIME_OUT, RETRIES, TIME_OUT)
    chat:Register(ROOM, hear)
    chat:Publish(ROOM, nil, "Aldra: Welcome to the tavern :)")
  end)
end

function OnSendClick()
  local field = ui.part(self, "Line", "InputField")
  if field.text == "" or not chat.isConnected then return end
  chat:Publish(ROOM, nil, player.name .. ": " .. field.text)
  field.text = ""
end

function DoExit()
  chat:close()
  chat:ClearChatData()
end

function OnBackClick() self:ReturnBack() end
