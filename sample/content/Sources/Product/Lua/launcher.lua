-- The first script. The framework has updated the content and opened the session; the rest is the game's.
local Library = Client.Library

-- The interpreter outlives a relaunch, and an update may have replaced these.
for name in pairs(package.loaded) do
  if name:find("^game%.") then package.loaded[name] = nil end
end
local flow, tables = require "game.flow", require "game.tables"
local await = flow.await

local LOGIN_SUCCESS = 2100
local OVERLAYS = {"HintBox", "Marquee", "MoneyBanner", "ComUIBG", "LoadUIView", "potion"}

local function loadContent()
  Library.MsgCenter.Subscribe(Library.SysMsgDef.Notify_UpdateResTable, tables.take)
  Library.LocalizationHelper.instance:Clear()
  Library.LocalizationHelper.instance:init()
  await(Library.ResTableContainer.instance, "initTables")
  await(function(done) Library.ObjectCache.instance:CacheAssets(true, "Permanent", nil, done, OVERLAYS) end)
  await(Library.AudioManager.instance, "InitAudios")
  await(Library.ShadowManager.instance, "init")
  require("pb").load(Library.LuaHelper.instance:loadPbFile("battle.pb"))
end

local function logIn()
  local http, sdk = Library.HttpBehaviour.instance, Library.SDKHelper.instance
  local account = await(function(done)
    Library.MsgCenter.Subscribe(LOGIN_SUCCESS, done)
    sdk:login(error)
  end)
  http:SetGameHttpServerURL(http.serverURL)
  sdk:enterGame(sdk.zoneTag, account, require("game.player").name, 1, 0)
  sdk:CheckFailedOrder()
  Library.MsgCenter.Broadcast(Library.SysMsgDef.Notify_RecordOnline)
end

local function setStage()
  local background = Library.ComUIBGMgr.instance
  Engine.Object.Destroy(background.comUIBG)
  background.comUIBG = nil
  background:SetComUIBG(true)

  local root = Library.RootManager.instance:CreateCanvasRoot("UIRoot", "UILayer")
  local modules = Library.EngineHelper.CreateNewUIGameObject("Modules", root.transform)
  Library.EngineHelper.SetAdaption(modules)
  Library.ModuleManager.instance.Parent = modules.transform
  await(Library.ResourceManager.instance, "init")
  require("game.player").show()
end

local function loadTutorial()
  local guide = Library.GuideManager.instance
  guide:Init()
  guide:Clear()
  await(guide, "CheckGuide")
end

function DoInit()
  flow.run(function()
    loadContent()
    local curtain = Library.LoadUIMgr.instance
    await(curtain, "CreateHintBox")
    Engine.Object.Destroy(Engine.SceneObject.Find("Canvas"))
    local steps = {logIn, setStage, loadTutorial}
    for done, step in ipairs(steps) do
      step()
      curtain:UpdateProcess(done / #steps)
    end
    await(Library.ModuleManager.instance, "ResetMainModule", "Home")
    curtain:Hide()
  end)
end
