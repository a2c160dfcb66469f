#include "tools/pack/tables.h"

#include <algorithm>
#include <set>

#include "engine/base/error.h"
#include "engine/base/strings.h"
#include "proto/tables.pb.h"

namespace brenix {
namespace {

constexpr std::string_view kCellEnds = ",\r\n";

class CsvReader {
 public:
  explicit CsvReader(std::string_view text) : rest_(WithoutByteOrderMark(text)) {}

  std::vector<CsvRow> Rows() {
    std::vector<CsvRow> rows;
    while (!rest_.empty()) {
      if (TakeLineEnd()) continue;
      CsvRow& row = rows.emplace_back(CsvRow{.line = line_});
      do {
        row.cells.push_back(Take("\"") ? QuotedCell() : std::string(TakeUpTo(kCellEnds)));
      } while (Take(","));
      if (!rest_.empty() && !TakeLineEnd()) Fail("line {}: text follows a closing quote", line_);
    }
    return rows;
  }

 private:
  bool Take(std::string_view prefix) {
    if (!rest_.starts_with(prefix)) return false;
    rest_.remove_prefix(prefix.size());
    return true;
  }

  bool TakeLineEnd() {
    if (!Take("\r\n") && !Take("\n") && !Take("\r")) return false;
    ++line_;
    return true;
  }

  std::string_view TakeUpTo(std::string_view stops) {
    const std::string_view taken = rest_.substr(0, rest_.find_first_of(stops));
    rest_.remove_prefix(taken.size());
    return taken;
  }

  std::string QuotedCell() {
    std::string cell;
    for (;;) {
      cell += TakeUpTo("\"");
      if (!Take("\"")) Fail("line {}: a quote is never closed", line_);
      if (!Take("\"")) break;
      cell += '"';
    }
    line_ += static_cast<int>(std::ranges::count(cell, '\n'));
    return cell;
  }

  std::string_view rest_;
  int line_ = 1;
};

}  // namespace

std::vector<CsvRow> ParseCsv(std::string_view text) { return CsvReader(text).Rows(); }

void FillTable(std::string_view csv, ResFile& table) {
  std::vector<CsvRow> rows = ParseCsv(csv);
  if (rows.empty()) Fail("line 1: the header row is missing");

  std::set<std::string_view> names;
  for (const std::string& name : rows.front().cells) {
    if (!names.insert(name).second) Fail("line {}: the column name \"{}\" is used twice", rows.front().line, name);
    table.add_items()->set_key(name);
  }
  for (auto row = rows.begin() + 1; row != rows.end(); ++row) {
    if (row->cells.size() != names.size()) {
      Fail("line {}: {} cells, where the header has {}", row->line, row->cells.size(), names.size());
    }
    for (int i = 0; i < table.items_size(); ++i) table.mutable_items(i)->add_value(std::move(row->cells[i]));
  }
}

}  // namespace brenix
