// Turns the message of the "resTable" asset into the tables that native code and scripts read.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "content/tables/table_rec.h"
#include "engine/base/value.h"

namespace brenix {

class ResRoot;

// Answers all tables as one record for the scripts, and adds those that native code reads to `startTables`. It uses the
// message up. A table that cannot be read by row and column is logged and left out.
Value TakeTables(ResRoot& root, std::map<std::string, std::shared_ptr<TableRec>>& startTables);

}  // namespace brenix
