-- What every screen needs.
local Library = Client.Library

local ui = {
  ELEMENT_COLOURS = {
    fire = Engine.Color.Parse "#ff9070",
    frost = Engine.Color.Parse "#84d8ff",
    storm = Engine.Color.Parse "#c8a0ff",
  },
}

function ui.words(key, ...)
  return Library.LocalizationHelper.instance:getStr("local_" .. key):format(...)
end

function ui.part(root, path, typeName)
  return root.transform:Find(path):GetComponent(typeName)
end

function ui.say(root, path, text)
  ui.part(root, path, "Label").text = text
end

function ui.toast(key)
  Library.HintUILayer.instance:ShowHintBox(ui.words(key), Library.HintType.HintType_Hint)
end

function ui.open(moduleName)
  Library.ModuleManager.instance:ShowModule(moduleName, nil, true, nil, true)
end

-- Gives a module's script the two hooks that cache its assets and open the first of them as its view.
function ui.screen(script, assets)
  function script.AssetNames() return assets end
  function script.OnEnter(_, entered)
    script.self:OpenView(assets[1], script.self.name .. "Model", true)
    entered()
  end
end

-- The game server's reply to a request without content.
function ui.ask(request, onReply)
  local empty = Library.LuaHttpParam.CreateHttpParam("")
  Library.HttpBehaviour.instance:GameHttpRequest(request, empty, function(reply) onReply(reply.bytes) end, true, true)
end

return ui
