/*
 * Loads the table asset through the object cache, decodes it, and hands the result both to the
 * native tables and to a broadcast.
 */
#include "content/tables/res_table_container.h"

#include "content/bundles/resource_settings.h"
#include "content/cache/object_cache.h"
#include "content/tables/pb_file_helper.h"
#include "content/tables/table_asset.h"
#include "core/messages/msg_center.h"
#include "proto/tables.pb.h"

namespace brenix {

void ResTableContainer::initTables(ActionDelegate onFinished) {
  if (std::exchange(loaded_, true)) return onFinished();
  // Emptied only now, not in Clear. A reader that holds a table's shared_ptr keeps that table.
  tables_.clear();
  ObjectCache::instance().ReadOnce(ResourceSettings::RESTABLE_NAME, WhileAlive(this, [this, onFinished] {
                                     // A failure in LoadRoot is caught here, so onFinished still
                                     // runs.
                                     RunLogged([this] { LoadRoot(); });
                                     onFinished();
                                   }));
}

void ResTableContainer::LoadRoot() {
  const auto root = MyPBFileHelper::ReadPb<ResRoot>(ResourceSettings::RESTABLE_NAME, /*decode=*/true);
  // The argument is evaluated first, so tables_ is already filled when listeners hear the
  // broadcast.
  if (root) MsgCenter::Broadcast(SysMsgDef::Notify_UpdateResTable, TakeTables(*root, tables_));
}

std::shared_ptr<IResTable> ResTableContainer::GetTable(const std::string& tableName) const {
  const auto found = tables_.find(tableName);
  return found == tables_.end() ? nullptr : found->second;
}

}  // namespace brenix
