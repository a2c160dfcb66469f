// Any bytes as the decrypted table asset. Every row of a table that is kept must be whole.
#include "content/tables/table_asset.h"
#include "fuzz/target.h"
#include "proto/tables.pb.h"

namespace brenix {

void Fuzz(std::string_view input) {
  const google::protobuf::LogSilencer quiet;
  ResRoot root;
  if (!root.ParseFromString(std::string(input))) return;
  const Application application(EmptyGame());
  std::map<std::string, std::shared_ptr<TableRec>> tables;
  const std::string keyColumn = root.files_size() && root.files(0).items_size() ? root.files(0).items(0).key() : "";
  TakeTables(root, tables);
  for (const auto& [name, table] : tables) {
    for (const std::string& key : table->GetCol(keyColumn).value_or(IResTable::Cells())) {
      table->isLocalStr(key);
      if (const auto row = table->GetRowAll(key)) Require(row->size() == table->ColumnNames().size());
    }
  }
}

}  // namespace brenix
