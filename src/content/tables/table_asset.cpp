#include "content/tables/table_asset.h"

#include <algorithm>

#include "engine/base/log.h"
#include "proto/tables.pb.h"

namespace brenix {
namespace {

bool isFirstLoad(std::string_view tableName) {
  constexpr std::string_view kStartTables[] = {"Constant", "UIOpenBase", "GameBaseInfo", "Guide", "sound", "BGM"};
  return std::ranges::count(kStartTables, tableName) != 0;
}

// Leaves only tables that can be read by row and column, so that scripts need not check either.
void DropMalformedTables(ResRoot& root) {
  const auto isWhole = [](const ResFile& file) {
    return std::ranges::all_of(file.items(),
                               [&](auto& item) { return item.value_size() == file.items(0).value_size(); });
  };
  int kept = 0;
  for (int i = 0; i < root.filenames_size(); ++i) {
    if (i >= root.files_size() || root.files(i).items().empty()) {
      Log::Error("The table {} has no columns", root.filenames(i));
    } else if (!isWhole(root.files(i))) {
      Log::Error("The table {} has columns of unequal length", root.filenames(i));
    } else {
      root.mutable_filenames()->SwapElements(kept, i);
      root.mutable_files()->SwapElements(kept++, i);
    }
  }
  root.mutable_filenames()->DeleteSubrange(kept, root.filenames_size() - kept);
  root.mutable_files()->DeleteSubrange(kept, root.files_size() - kept);
}

// Also fills `table`, when there is one. Each column is freed as soon as it is converted, since the tables are the
// largest thing that a launch holds.
Value TakeAsRecord(ResFile& file, TableRec* table) {
  ValueList items;
  for (ResItem& item : *file.mutable_items()) {
    auto cells = std::move(*item.mutable_value());
    if (table) table->AssignCol(item.key(), TextColumn(cells));
    ValueList values(std::make_move_iterator(cells.begin()), std::make_move_iterator(cells.end()));
    items.emplace_back(ValueMap{{"key", item.key()}, {"value", std::move(values)}});
  }
  if (table) table->SetIndexCol(file.items(0).key());
  return ValueMap{{"items", std::move(items)}};
}

}  // namespace

Value TakeTables(ResRoot& root, std::map<std::string, std::shared_ptr<TableRec>>& startTables) {
  DropMalformedTables(root);
  ValueList fileNames, files;
  for (int i = 0; i < root.filenames_size(); ++i) {
    const std::string& name = root.filenames(i);
    const auto table = isFirstLoad(name) ? startTables[name] = std::make_shared<TableRec>(name) : nullptr;
    fileNames.emplace_back(name);
    files.push_back(TakeAsRecord(*root.mutable_files(i), table.get()));
  }
  return ValueMap{{"fileNames", std::move(fileNames)}, {"files", std::move(files)}};
}

}  // namespace brenix
