// Turns .csv files into the data tables of the "resTable" asset.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brenix {

class ResFile;

struct CsvRow {
  int line = 0;
  std::vector<std::string> cells;
};

// Cells may be quoted, and then hold commas, line breaks and doubled quotes. Blank lines are skipped.
std::vector<CsvRow> ParseCsv(std::string_view text);

// The first row names the columns. Throws, naming the line, when a row has another number of cells.
void FillTable(std::string_view csv, ResFile& table);

}  // namespace brenix
