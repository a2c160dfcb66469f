-- The hero that the detail view shows. The view sends commands, and hears of what they changed.
local level = Client.Library.BindableProperty("int")
local hero

level:AddListener(function(_, _, newLevel)
  hero.level = newLevel
  self:SendNotification("Hero", {hero})
end)

function OnCommand_Show(params)
  hero = params[1]
  level:Reset(hero.level or 1)
end

function OnCommand_Train() level.Value = level:GetInt() + 1 end
