local tables = require "game.tables"

function GetLocalStr(key)
  local row = tables.Words and tables.Words.byKey[key]
  return row and row[self.Language] or key
end
