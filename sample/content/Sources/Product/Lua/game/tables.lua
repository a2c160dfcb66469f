-- The data tables, by name: each a list of rows, with the same rows by key in `byKey`.
local tables = {}

-- The framework broadcasts them column by column.
function tables.take(root)
  for index, name in ipairs(root.fileNames) do
    local columns, rows = root.files[index].items, {byKey = {}}
    for line, key in ipairs(columns[1].value) do
      local row = {}
      for _, column in ipairs(columns) do row[column.key] = column.value[line] end
      rows[line], rows.byKey[key] = row, row
    end
    tables[name] = rows
  end
end

return tables
