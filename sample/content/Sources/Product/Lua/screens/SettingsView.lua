local Library = Client.Library
local player, ui = require "game.player", require "game.ui"

-- By the index of their toggle.
local LANGUAGES = {[0] = "en", "zh-hans"}
local NOWHERE = "http://127.0.0.1:1/"
local audio, words = Library.AudioManager.instance, Library.LocalizationHelper.instance

function DoInit()
  ui.part(self, "Language/English", "ToggleBrenix").isOn = words.Language == LANGUAGES[0]
  ui.part(self, "Language/Chinese", "ToggleBrenix").isOn = words.Language == LANGUAGES[1]
  ui.part(self, "Music", "ToggleBrenix").isOn = audio.MusicEnabled
  ui.part(self, "Sound", "ToggleBrenix").isOn = audio.SoundEnabled
  ui.part(self, "Speed", "Slider").value = Engine.Time.timeScale
  ui.part(self, "Name", "InputField").text = player.name
end

function OnLanguageClick(isOn, index)
  if isOn and words.Language ~= LANGUAGES[index] then words.Language = LANGUAGES[index] end
end

function OnMusicClick()
  audio.MusicEnabled = not audio.MusicEnabled
  if audio.MusicEnabled then audio:PlayBg("music_night", true, 1, 1) end
end

function OnSoundClick() audio.SoundEnabled = not audio.SoundEnabled end

function OnSpeedValueChanged(_, speed) Engine.Time.timeScale = speed end

function OnNameInputValChanged(_, name) player.name = name end

function OnSaveClick()
  player.save()
  ui.toast "saved"
end

-- Only the first attempt goes astray, so the warning's retry gets through.
function OnOutageClick()
  local http = Library.HttpBehaviour.instance
  http:SetGameHttpServerURL(NOWHERE)
  ui.ask("ping", function() ui.toast "online" end)
  http:SetGameHttpServerURL(http.serverURL)
end

function OnRelaunchClick() Library.MsgCenter.Broadcast(Library.SysMsgDef.Notify_ReLaunch) end

function OnBackClick() self:ReturnBack() end
