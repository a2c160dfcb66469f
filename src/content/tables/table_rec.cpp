/*
 * Stores cells by column and finds rows through an open-addressing hash table of row numbers built
 * over one column. AssignCol adds the columns, then SetIndexCol picks the row keys; until then,
 * lookups by key find nothing. Reads go through RowOf to a cell, which is translated on the way
 * out if it is a localisation key.
 */
#include "content/tables/table_rec.h"

#include <bit>

#include "content/localisation/localization_helper.h"
#include "engine/base/strings.h"

namespace brenix {
namespace {

// Of a localisation table's name and of a localisation key alike.
constexpr std::string_view kLocalPrefix = "local_";
constexpr uint32_t kNoRow = UINT32_MAX;
constexpr size_t kSlotsPerRow = 2;

// Reads through Get, so a localisation key is translated before it is parsed, and the column of
// row keys reads as 0.
auto ReadNumber(const IResTable& table, const std::string& key, const std::string& columnName, auto parse) {
  const std::string cell = table.Get(key, columnName).value_or("");
  const auto number = parse(cell.empty() ? "0" : cell);
  if (!number)
    Fail("table {}, row {}, column {}: cannot read \"{}\" as a number", table.TblName(), key, columnName, cell);
  return *number;
}

}  // namespace

int IResTable::GetInt(const std::string& key, const std::string& columnName) const {
  return ReadNumber(*this, key, columnName, ParseInt);
}

float IResTable::GetFloat(const std::string& key, const std::string& columnName) const {
  return static_cast<float>(ReadNumber(*this, key, columnName, ParseDouble));
}

void TableRec::AssignCol(const std::string& colName, TextColumn items) {
  if (!columns_.empty() && items.Size() != columns_.begin()->second.Size()) {
    Fail("the column {} has {} cells, and those before it {}", colName, items.Size(), columns_.begin()->second.Size());
  }
  // A name is listed only when it is new, so replacing a column keeps its place in the order.
  if (columns_.insert_or_assign(colName, std::move(items)).second) columnNames_.push_back(colName);
  // The gathered keys came from the old cells, so isLocalStr must gather them again.
  localisationKeys_.reset();
}

void TableRec::SetIndexCol(const std::string& colName) {
  if (!columns_.contains(colName)) Fail("there is no column {}", colName);
  // The pointer survives later additions, since an unordered_map does not move its elements when
  // it grows. The slots do not follow a change of the cells, so call this again after replacing
  // the key column.
  indexCol_ = &columns_.at(colName);
  // Five rows ask for 10 slots and get 16. A power of two lets SlotOf mask instead of divide, and
  // an empty column still gets one free slot, so that a search can end.
  rowSlots_.assign(std::bit_ceil(kSlotsPerRow * indexCol_->Size()), kNoRow);
  for (uint32_t row = 0; row < indexCol_->Size(); ++row) {
    // SlotOf gives a free slot for a new key, and the slot already in use for a repeated one, so
    // an old value other than kNoRow means a duplicate.
    if (std::exchange(rowSlots_[SlotOf((*indexCol_)[row])], row) == kNoRow) continue;
    Log::Error("The table {} has the row key {} twice, and so no rows", tblName_, (*indexCol_)[row]);
    return rowSlots_.clear();
  }
}

// Probes forward from the hashed slot and wraps round: with 16 slots, 15 is followed by 0. At
// least half the slots are free, so the search ends. The slots must not be empty, which RowOf
// checks first.
size_t TableRec::SlotOf(std::string_view key) const {
  const size_t mask = rowSlots_.size() - 1;
  size_t slot = std::hash<std::string_view>()(key) & mask;
  while (rowSlots_[slot] != kNoRow && (*indexCol_)[rowSlots_[slot]] != key) slot = (slot + 1) & mask;
  return slot;
}

uint32_t TableRec::RowOf(std::string_view key) const { return rowSlots_.empty() ? kNoRow : rowSlots_[SlotOf(key)]; }

bool TableRec::HasKey(const std::string& key) const { return RowOf(key) != kNoRow; }

bool TableRec::IsLocalizeTbl() const { return tblName_.starts_with(kLocalPrefix); }

std::string TableRec::Translated(std::string_view cell) const {
  // A localisation table gives its cells as they stand.
  if (!cell.starts_with(kLocalPrefix) || IsLocalizeTbl()) return std::string(cell);
  return LocalizationHelper::instance().getStr(std::string(cell));
}

std::optional<IResTable::Cells> TableRec::GetCol(const std::string& columnName) const {
  if (!columns_.contains(columnName)) return std::nullopt;
  const TextColumn& column = columns_.at(columnName);
  Cells cells;
  for (size_t row = 0; row < column.Size(); ++row) {
    // Empty cells are skipped, so a position in the result need not be the row's number.
    if (!column[row].empty()) cells.push_back(Translated(column[row]));
  }
  return cells;
}

std::optional<std::string> TableRec::Get(const std::string& key, const std::string& columnName) const {
  const auto column = columns_.find(columnName);
  const uint32_t row = RowOf(key);
  // The column of row keys counts as absent here, which is why ColumnNames leaves it out.
  if (row == kNoRow || column == columns_.end() || &column->second == indexCol_) return std::nullopt;
  return Translated(column->second[row]);
}

std::optional<IResTable::Cells> TableRec::GetRow(const std::string& key, const Cells& columnNames) const {
  if (!HasKey(key)) return std::nullopt;
  Cells cells;
  for (const std::string& name : columnNames) {
    auto cell = Get(key, name);
    if (!cell) Log::Error("columnName {} is not existed.", name);
    // An unknown column still takes a place, so the cells stay in step with the names asked for.
    cells.push_back(std::move(cell).value_or(""));
  }
  return cells;
}

std::optional<IResTable::Cells> TableRec::GetRowAll(const std::string& key) const { return GetRow(key, ColumnNames()); }

IResTable::Cells TableRec::ColumnNames() const {
  Cells names = columnNames_;
  std::erase_if(names, [this](const std::string& name) { return &columns_.at(name) == indexCol_; });
  return names;
}

// Answers whether a cell anywhere in the table, row keys included, is exactly this text and begins
// with "local_". The first call scans the whole table.
bool TableRec::isLocalStr(const std::string& val) const {
  if (!localisationKeys_) {
    localisationKeys_.emplace();
    for (const auto& [name, cells] : columns_) {
      for (size_t row = 0; row < cells.Size(); ++row) {
        if (cells[row].starts_with(kLocalPrefix)) localisationKeys_->emplace(cells[row]);
      }
    }
  }
  return localisationKeys_->contains(val);
}

}  // namespace brenix
