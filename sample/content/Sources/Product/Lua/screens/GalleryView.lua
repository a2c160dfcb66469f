local ui = require "game.ui"

-- Each button of the third tab opens a note with the animation of its name.
for name, kind in pairs(Client.Library.ViewAnimantion) do
  _ENV["On" .. name .. "Click"] = function()
    local note = self.Module:CheckView("NoteView") or self.Module:BindViewAndModel("NoteView", "GalleryModel")
    note.Anim = kind
    ui.say(note, "Kind", name)
    self:ShowView("NoteView", true)
  end
end

function OnBackClick() self:ReturnBack() end
