local FOR_EVER = -1

function DoInit()
  local notice = Client.Library.Marquee.instance
  notice:ShowBanner()
  notice:Play(require("game.ui").words(require "game.news"), FOR_EVER)
end
