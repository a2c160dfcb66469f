/*
 * Exposes the resource tables and the localised strings to scripts. Table reads mostly pass
 * through adapters that accept a nil key: a cell read then gives a default value, and a row read
 * goes through HasKey and gives nothing.
 */
#include "bindings/areas.h"
#include "bindings/singleton.h"
#include "content/localisation/lan_hint_item.h"
#include "content/localisation/localization_helper.h"
#include "content/tables/res_table_container.h"

namespace brenix {
namespace {

using Key = std::optional<std::string>;

// A key that is nil is no row's.
template <auto Read>
auto ReadCell(const IResTable& table, const Key& key, const std::string& columnName) {
  // The call inside decltype is not evaluated; it only names the type that Read returns. A nil key
  // thus gives a default value of that type, and the table is not asked.
  return key ? (table.*Read)(*key, columnName) : decltype((table.*Read)(*key, columnName))();
}

// The && stops at nil, so the key is dereferenced only when there is one. GetRow and GetRowAll
// rely on this and do so without a check of their own.
bool HasKey(const IResTable& table, const Key& key) {
  if (!key) Log::Error("key is null.");
  return key && table.HasKey(*key);
}

auto GetRow(const IResTable& table, const Key& key, const IResTable::Cells& columnNames) {
  return HasKey(table, key) ? table.GetRow(*key, columnNames) : std::nullopt;
}

auto GetRowAll(const IResTable& table, const Key& key) {
  return HasKey(table, key) ? table.GetRowAll(*key) : std::nullopt;
}

// Bound as a second GetRowAll that fills two tables of the script instead of returning the row.
// When there is no row, both stay as they were.
bool FillRowAll(const IResTable& table, const Key& key, const LuaTable& row, const LuaTable& colNameOfRow) {
  const auto cells = GetRowAll(table, key);
  if (!cells) return false;
  row.Fill(*cells);
  colNameOfRow.Fill(table.ColumnNames());
  return true;
}

// The packer converts tables. These two remain for scripts that still name them.
struct TableConversion {
  static void ConvertTables(bool /*isTargetExcels*/) {}
  std::optional<std::string> Python3Path;
};

}  // namespace

void BindTables(const LuaTable& library) {
  Class<IResTable>(library, "IResTable")
      .Method<&IResTable::GetCol>("GetCol")
      .Method<&ReadCell<&IResTable::Get>>("Get")
      .Method<&GetRow>("GetRow")
      .Method<&GetRowAll>("GetRowAll")
      .Method<&FillRowAll>("GetRowAll")
      .Method<&HasKey>("HasKey")
      .Method<&IResTable::isLocalStr>("isLocalStr")
      .Method<&ReadCell<&IResTable::GetInt>>("GetInt")
      .Method<&ReadCell<&IResTable::GetFloat>>("GetFloat");

  Class<TableRec, IResTable>(library, "TableRec")
      .Property<&TableRec::TblName>("TblName")
      .Property<&TableRec::IsLocalizeTbl>("IsLocalizeTbl");

  Singleton<ResTableContainer>(library)
      .Method<&ResTableContainer::initTables>("initTables")
      .Method<&ResTableContainer::GetTable>("GetTable")
      .SharedField<&TableConversion::Python3Path>("Python3Path")
      .Static<&TableConversion::ConvertTables>("ConvertTables");
}

void BindLocalisation(const LuaTable& library) {
  Singleton<LocalizationHelper>(library)
      .Constant("localizedStr", LocalizationHelper::localizedStr)
      .Constant("localizedKey", LocalizationHelper::localizedKey)
      .Property<&LocalizationHelper::Language, &LocalizationHelper::SetLanguage>("Language")
      .Method<&LocalizationHelper::init>("init")
      .Method<&LocalizationHelper::getStr>("getStr")
      .Method<&LocalizationHelper::getTblStr>("getTblStr");

  Class<LanHintItem> hints(library, "LanHintItem");
  hints.Constructor<>().Method<&LanHintItem::hasLan>("hasLan");
  // ForEachField passes each member as a template argument and its name as an ordinary one, so the
  // list of fields is kept in LanHintItem alone.
  LanHintItem::ForEachField([&]<auto Field>(const char* name) { hints.Field<Field>(name); });
}

}  // namespace brenix
