-- Plays the whole sample as a person would, checks what it sees, and leaves a screenshot of each screen.
local Library = Client.Library
local find = Engine.SceneObject.Find

-- Against a bad network a person answers each network warning, and has more patience.
local underFaults = os.getenv("BRENIX_FAULTS") ~= nil
local PATIENCE = underFaults and 180 or nil
local NETWORK_TITLES = {["Connection lost"] = true, ["连接中断"] = true}
local answering, answered = underFaults, 0

-- Whether there was one to answer.
local function answerWarning()
  local title = answering and find("MessageView/title")
  if not (title and NETWORK_TITLES[title:GetComponent("Label").text] and find("btn_confirm")) then return false end
  wait(0.5)
  if find("btn_confirm") then
    tap("btn_confirm")
    answered = answered + 1
  end
  return true
end

local waitFor = wait_for
local function wait_for(subject, seconds)
  return waitFor(function()
    answerWarning()
    if type(subject) == "function" then return subject() end
    return find(subject)
  end, seconds or PATIENCE)
end

local pictures = 0
local function picture(name)
  pictures = pictures + 1
  screenshot(("%02d-%s.png"):format(pictures, name))
end

local function textOf(path) return wait_for(path):GetComponent("Label").text end

local function see(path, piece)
  wait_for(function() return find(path) and textOf(path):find(piece, 1, true) end)
end

local function gone(path) wait_for(function() return not find(path) end) end

-- Buttons ignore a press during a transition, behind the busy indicator, and right after another one.
local function settle()
  repeat
    wait_for(function()
      return not Library.ModuleManager.instance.Showing and not Library.ObjectCache.instance.InCaching
    end)
    wait(0.45)
  until not answerWarning()
end

local function press(path)
  wait_for(path)
  settle()
  tap(path)
end

local function visit(screen, doings)
  press("HomeView/" .. screen)
  wait_for(screen .. "View/Back")
  settle()
  doings()
  press(screen .. "View/Back")
  gone(screen .. "View")
end

local function boot()
  wait_for("start/tap")
  picture "start"
  press "start/tap"
  wait_for("ConfirmBtn")
  picture "download"
  press "ConfirmBtn"
  -- A quick download can end within a frame, so its figures may never show; the panel's line of text always does.
  -- A download that went wrong is asked for again.
  local pictured = false
  wait_for(function()
    if find("ConfirmBtn") then press "ConfirmBtn" end
    if not pictured and find("bottom/Text_Info") then
      picture "update"
      pictured = true
    end
    return (pictured or underFaults) and find("HomeView")
  end)
  gone "LoadUIView"
  see("Marquee/hint/nameTxt", "10,000 heroes")
end

local function tutorial()
  see("GuideChat/left/text", "Welcome")
  picture "tutorial-welcome"
  press "GuideChat/mask"
  wait_for("GuideChat/hand/button")
  picture "tutorial-gift"
  press "GuideChat/hand/button"
  see("reward/numberTxt", "x1")
  wait(0.3)
  picture "gift"
  see("Coin/NumTxt", "1700")
  see("first/NumTxt", "3")
  gone "HintBox"
  see("Countdown", "Next gift in 00:5")
  local shown = textOf "Countdown"
  wait_for(function() return textOf "Countdown" < shown end)
  picture "home"
end

local function heroes()
  see("Count", "10000")
  picture "heroes"
  drag("List", 0, 500)
  wait_for(function() return textOf("Open/Name") ~= "Aldra 1" end)
  assert(find("Rows").transform.childCount < 20, "the list keeps only the rows that it shows")
  wait_for(function() return math.abs(find("List"):GetComponent("ScrollRectBrenix").velocity.y) < 1 end)
  press "Filter/Frost"
  see("Count", "3334")
  see("Open/Name", "Aldra 1")
  press "HeroRow/Open"
  see("HeroView/Level", "Level 1")
  press "Train"
  see("HeroView/Level", "Level 2")
  picture "hero"
  press "HeroView/Close"
end

local function gallery()
  drag("Depth", 0, 150)
  wait(1)
  local function rise(layer) return find("Depth/" .. layer).transform.anchoredPosition.y end
  assert(rise "near" > rise "middle" and rise "middle" > rise "far" and rise "far" > 0)
  picture "depth"
  press "ShadersTab"
  press "Shaders/Flash"
  picture "shaders"
  press "MotionTab"
  local kinds = {"None", "Common", "FastCommon", "Custom", "Fade", "UpDown", "DownUp", "LeftRight", "RightLeft"}
  for _, kind in ipairs(kinds) do
    press("Motion/" .. kind)
    see("NoteView/Kind", kind)
    local note = find("NoteView/NoteView"):GetComponent("ViewBase")
    wait_for(function() return note.Visible end)
    if kind == "Custom" then picture "motion" end
    tap "NoteView/ShadowView"
    wait_for(function() return note.IsClosed end)
  end
end

local function battle()
  -- Its effects last a moment, which the answer to a warning may well take.
  if not underFaults then
    wait_for("RayLink")
    picture "battle-ray"
    wait_for("Curse")
    wait_for("Bolt")
    wait(0.15)
    picture "battle-missile"
  end
  wait_for("Victory")
  for place, left in pairs{["Camp0/1"] = 0.75, ["Camp0/2"] = 0.7, ["Camp1/1"] = 0, ["Camp1/2"] = 0} do
    assert(math.abs(find(place .. "/Health"):GetComponent("Slider").value - left) < 0.01, place)
  end
  settle()
  picture "battle-victory"
end

local function chat()
  see("Lines", "Welcome to the tavern <quad")
  press "ChatView/Line"
  type_text "Hello, 英雄 :)"
  press "Send"
  see("Lines", "Traveller: Hello, 英雄 <quad")
  picture "chat"
  press "Link/words"
  wait_for("btn_cancel")
  settle()
  picture "shop"
  press "btn_confirm"
  see("Gem/NumTxt", "90")
  gone "MessageView"
end

local function settings()
  press "Music"
  assert(not Library.AudioManager.instance.MusicEnabled)
  press "Sound"
  assert(not Library.AudioManager.instance.SoundEnabled)
  press "Speed"
  assert(math.abs(Engine.Time.timeScale - 1.25) < 0.01)
  press "SettingsView/Name"
  type_text(("\b"):rep(#"Traveller") .. "Mira\n")
  press "Save"
  see("HintBox/hint/nameTxt", "Saved")
  gone "HintBox"
  picture "settings"

  answering = false
  press "Outage"
  see("btn_confirm/name", "Retry")
  settle()
  picture "outage"
  press "btn_confirm"
  answering = underFaults
  see("HintBox/hint/nameTxt", "Back online")
  gone "HintBox"

  press "Chinese"
  see("SettingsView/Title", "设置")
  picture "settings-chinese"
end

local function quitBox()
  back()
  see("MessageView/des", "退出")
  settle()
  picture "quit"
  press "btn_cancel"
  gone "MessageView"
end

-- The content is up to date by now, and the server remembers that the tutorial is done.
local function relaunch()
  press "HomeView/Settings"
  press "Relaunch"
  see("start/Text", "点击")
  press "start/tap"
  see("Gift/words", "每日礼物")
  gone "LoadUIView"
  settle()
  assert(not find "GuideChat/mask" and require("game.player").name == "Mira")
  picture "home-chinese"
end

-- Nothing that the player paid for, saved or downloaded has gone astray.
local function nothingLost()
  visit("Heroes", function() see("Count", "10000") end)
  assert(not Engine.Preferences.HasKey("GooglePay_PID") and not Engine.Preferences.HasKey("GooglePay_Queue"),
         "a receipt is still waiting for the server")
  assert(Library.FileOperator.Instance:ReadFileBytes("name.txt"):find("Mira", 1, true), "the name was not saved")
end

boot()
tutorial()
visit("Heroes", heroes)
visit("Gallery", gallery)
visit("Battle", battle)
visit("Chat", chat)
visit("Settings", settings)
quitBox()
relaunch()
nothingLost()
print(("The tour is complete, with %d screenshots."):format(pictures))
if underFaults then print(("It answered %d network warnings."):format(answered)) end
quit()
