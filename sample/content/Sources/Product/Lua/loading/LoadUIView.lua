-- The curtain that covers the screen while a module loads.
local bar, group

function DoInit()
  bar = self.transform:Find("bar"):GetComponent("Slider")
  group = self:GetComponent("CanvasGroup")
end

function OnOpen(_, opened)
  bar.value, group.alpha = 0, 1
  if opened then opened() end
end

function OnUpdateProcess(progress)
  bar.value = progress
end

function OnHide(_, hidden)
  Engine.Tweens.Fade(group, 0, 0.3):OnComplete(hidden)
end
