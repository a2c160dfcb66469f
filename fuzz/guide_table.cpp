// Any text as the tutorial's table: a header of column names, then rows, with tabs between cells. A table is either
// refused or read into modules, groups and steps that are sorted and hold every row once.
#include <algorithm>

#include "content/tables/table_rec.h"
#include "core/app/table_names.h"
#include "engine/base/strings.h"
#include "features/guide/guide_model.h"
#include "fuzz/target.h"

namespace brenix {
namespace {

TableRec MakeTable(std::string_view input) {
  std::vector<std::vector<std::string>> rows;
  for (const std::string& line : Split(input, "\n")) rows.push_back(Split(line, "\t"));
  TableRec table(GuideTbl::tblName);
  const std::vector<std::string>& header = rows.front();
  for (size_t column = 0; column < header.size(); ++column) {
    std::vector<std::string> cells;
    for (size_t row = 1; row < rows.size(); ++row) cells.push_back(column < rows[row].size() ? rows[row][column] : "");
    table.AssignCol(header[column], TextColumn(cells));
  }
  table.SetIndexCol(header.front());
  return table;
}

bool IsSorted(const auto& items, auto key) {
  return std::ranges::is_sorted(items, {}, [&](const auto& item) { return std::invoke(key, item); });
}

}  // namespace

void Fuzz(std::string_view input) {
  const Application application(EmptyGame());
  const TableRec table = MakeTable(input);
  GuideModules modules;
  if (!Accepts([&] { modules = ReadGuideTable(table); })) return;

  size_t steps = 0;
  Require(IsSorted(modules, [](const auto& module) { return module->moduleId; }));
  for (const auto& module : modules) {
    Require(IsSorted(module->groups, &GuideGroup::groupId));
    for (const GuideGroup& group : module->groups) {
      Require(!group.stepItems.empty() && IsSorted(group.stepItems, [](const auto& step) { return step->order; }));
      for (const GuideStepPtr& step : group.stepItems) {
        Require(step->module == module->moduleId && step->group == group.groupId && step->status == GuideStatus::None);
        ++steps;
      }
    }
  }
  Require(steps == table.GetCol(GuideTbl::id).value_or(IResTable::Cells()).size());
}

}  // namespace brenix
