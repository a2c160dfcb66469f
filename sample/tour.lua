-- Plays the whole sample as a person would, checks what it sees, and leaves a screenshot of each screen.
local Library = Client.Library
local find = Engine.SceneObject.Find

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
  wait_for(function()
    return not Library.ModuleManager.instance.Showing and not Library.ObjectCache.instance.InCaching
  end)
  wait(0.45)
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
  wait_for("bottom/Text_Info")
  picture "update"
  wait_for("HomeView")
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
  wait_for("RayLink")
  picture "battle-ray"
  wait_for("Curse")
  wait_for("Bolt")
  wait(0.15)
  picture "battle-missile"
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

  press "Outage"
  see("btn_confirm/name", "Retry")
  settle()
  picture "outage"
  press "btn_confirm"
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

boot()
tutorial()
visit("Heroes", heroes)
visit("Gallery", gallery)
visit("Battle", battle)
visit("Chat", chat)
visit("Settings", settings)
quitBox()
relaunch()
print(("The tour is complete, with %d screenshots."):format(pictures))
quit()
