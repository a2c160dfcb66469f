-- Turns its object for as long as it is shown.
local DEGREES_A_SECOND = -360

function DoEnable()
  self:DoAnimation(0, function()
    self.transform.localEulerAngles = {x = 0, y = 0, z = Engine.Time.time * DEGREES_A_SECOND % 360}
  end)
end
