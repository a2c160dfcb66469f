// A data table of texts, stored column by column with an index of its row keys. ResTableContainer builds them and
// shares them with whoever reads one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "content/tables/text_column.h"
#include "engine/base/object.h"

namespace brenix {

// Cells that begin with "local_" are given as their translations, except in a localisation table.
class IResTable : public Object {
 public:
  using Cells = std::vector<std::string>;

  // Without its empty cells. This alone can read the column of row keys.
  virtual std::optional<Cells> GetCol(const std::string& columnName) const = 0;
  virtual std::optional<std::string> Get(const std::string& key, const std::string& columnName) const = 0;
  // An unknown column is logged, and gives empty text.
  virtual std::optional<Cells> GetRow(const std::string& key, const Cells& columnNames) const = 0;
  virtual std::optional<Cells> GetRowAll(const std::string& key) const = 0;
  // The names that go with the cells of GetRowAll.
  virtual Cells ColumnNames() const = 0;
  virtual bool HasKey(const std::string& key) const = 0;
  virtual bool isLocalStr(const std::string& val) const = 0;

  // 0 for a cell that is empty or absent. Any other that is no number fails.
  int GetInt(const std::string& key, const std::string& columnName) const;
  float GetFloat(const std::string& key, const std::string& columnName) const;

  virtual const std::string& TblName() const = 0;
};

class TableRec : public IResTable {
 public:
  explicit TableRec(std::string tblName) : tblName_(std::move(tblName)) {}

  // Replaces a column of the same name. Fails when the other columns have another length.
  void AssignCol(const std::string& colName, TextColumn items);
  // Makes a column that of the row keys. With a key in it twice, which is logged, the table has no rows.
  void SetIndexCol(const std::string& colName);

  const std::string& TblName() const override { return tblName_; }
  bool IsLocalizeTbl() const;

  std::optional<Cells> GetCol(const std::string& columnName) const override;
  std::optional<std::string> Get(const std::string& key, const std::string& columnName) const override;
  std::optional<Cells> GetRow(const std::string& key, const Cells& columnNames) const override;
  std::optional<Cells> GetRowAll(const std::string& key) const override;
  Cells ColumnNames() const override;
  bool HasKey(const std::string& key) const override;
  bool isLocalStr(const std::string& val) const override;

 private:
  // Where the key is in `rowSlots_`, or the free slot where it would be.
  size_t SlotOf(std::string_view key) const;
  uint32_t RowOf(std::string_view key) const;
  std::string Translated(std::string_view cell) const;

  std::string tblName_;
  std::unordered_map<std::string, TextColumn> columns_;
  // In file order, the column of row keys included.
  Cells columnNames_;
  const TextColumn* indexCol_ = nullptr;
  // A hash table of row numbers, kept sparse. A read is mostly waiting for memory, and this needs less of it than a
  // map.
  std::vector<uint32_t> rowSlots_;
  // Gathered when first asked for, since reading a cell does not need them.
  mutable std::optional<std::unordered_set<std::string>> localisationKeys_;
};

}  // namespace brenix
