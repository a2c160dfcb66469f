// Reads the "resTable" asset once per launch. It keeps the few tables that native code reads, and broadcasts all of
// them for the scripts to build their own.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "content/tables/table_rec.h"
#include "core/callbacks.h"
#include "core/singleton.h"

namespace brenix {

class ResTableContainer : public SingletonScriptable<ResTableContainer> {
 public:
  // Loads the first time, and calls back even when that fails. Any later call, even during the load, calls back at
  // once.
  void initTables(ActionDelegate onFinished);
  // Null for any but the start tables.
  std::shared_ptr<IResTable> GetTable(const std::string& tableName) const;
  // The old tables stay readable until the next load.
  void Clear() override { loaded_ = false; }

 private:
  void LoadRoot();

  bool loaded_ = false;
  std::map<std::string, std::shared_ptr<TableRec>> tables_;
};

}  // namespace brenix
