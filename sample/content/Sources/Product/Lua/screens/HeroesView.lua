local tables, ui = require "game.tables", require "game.ui"

-- By the index of their toggle. The first shows all.
local FILTERS = {"fire", "frost", "storm"}
local heroes, grid = tables.HeroList, nil

local function count(list) ui.say(self, "Count", #list) end

function OnOpen()
  grid = ui.part(self, "List/viewport/Rows", "UIItemGrid")
  grid:RefreshItemSlots(heroes, self.sceneObject, "HeroRow", false, 0)
  count(heroes)
end

function OnFilterClick(isOn, index)
  if not (isOn and grid) then return end
  local shown = {}
  for _, hero in ipairs(heroes) do
    if index == 0 or hero.element == FILTERS[index] then shown[#shown + 1] = hero end
  end
  grid:ScreenItemSlots(shown, self.sceneObject, "HeroRow", false, 0)
  count(shown)
end

function OnHeroRowBindValue(row, hero)
  ui.say(row, "Open/Name", hero.name)
  ui.say(row, "Open/Power", ui.words("power", hero.power))
  ui.part(row, "Open/Badge", "Image").color = ui.ELEMENT_COLOURS[hero.element]
end

function OnRowsOpenClick(row)
  self:OpenView("HeroView", "HeroModel", true):SendCommand("Show", {row.m_data})
end

function OnBackClick() self:ReturnBack() end
