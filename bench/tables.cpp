/*
 * Measures how long a table of a million cells takes to load and to read through the game's table
 * container. Loading is set against decrypting and parsing the same data, reading against lookups
 * in standard hash maps. One Game packs the generated table and starts the resource manager, and
 * both measurements then use it in turn.
 */
#include "tools/pack/tables.h"

#include <unordered_map>

#include <benchmark/benchmark.h>

#include "bench/bench.h"
#include "content/bundles/res_manager.h"
#include "content/tables/res_table_container.h"
#include "core/content_key.h"
#include "engine/platform/files.h"
#include "proto/tables.pb.h"
#include "tools/pack/packer.h"

namespace brenix {
namespace {

constexpr int kRows = 100'000;
constexpr int kColumns = 10;
constexpr const char* kKey = "a key for benchmarks";

// The offset gives every key seven digits: row 0 is 1000000 and row 99,999 is 1099999.
std::string RowKey(int row) { return std::to_string(1'000'000 + row); }
std::string ColumnName(int column) { return "column" + std::to_string(column); }

// Column 0 is "id" and holds the row's key, so the other columns count from 1. Row 3 reads
// 1000003,cell3,cell6 and so on up to cell27.
std::string LargeCsv() {
  std::string csv = "id";
  for (int column = 1; column < kColumns; ++column) csv += "," + ColumnName(column);
  for (int row = 0; row < kRows; ++row) {
    csv += "\n" + RowKey(row);
    for (int column = 1; column < kColumns; ++column) csv += fmt::format(",cell{}", row * column);
  }
  return csv;
}

// A game whose one start table has a million cells.
struct Game {
  Game() {
    WriteFileAtomically(CacheFolder() + "/content/Sources/Product/Tables/Constant.csv", LargeCsv());
    BuildPackage(CacheFolder() + "/content", PackageFolder(), kKey);
    Shared<ContentKey>().Set(kKey);
    ResManager::instance().StartRoutine(ResManager::instance().Init());
    while (!ResManager::instance().Initialized()) application.RunFrame();
  }

  // Clears the container first, so that each call loads afresh. The callback refers to a local
  // variable, so this must not return before the callback has run.
  std::shared_ptr<IResTable> LoadTables() {
    bool loaded = false;
    ResTableContainer::instance().Clear();
    ResTableContainer::instance().initTables([&] { loaded = true; });
    while (!loaded) application.RunFrame();
    return ResTableContainer::instance().GetTable("Constant");
  }

  Application application{Bench::FreshSettings()};
};

void MeasureLoading(Game& game) {
  ResRoot source;
  source.add_filenames("Constant");
  FillTable(LargeCsv(), *source.add_files());
  // Prepared outside the timed functions, so the baseline pays only for decrypting and parsing.
  const std::string asset = XxteaEncrypt(source.SerializeAsString(), kKey);
  Bench::Compare(
      "loading 1,000,000 cells / decrypting and parsing them", 3, [&] { game.LoadTables(); },
      [&] { benchmark::DoNotOptimize(ResRoot().ParseFromString(XxteaDecrypt(asset, kKey).value())); }, 5);
}

void MeasureReading(Game& game) {
  // Rows in an order that no cache can foresee, and every column in turn.
  constexpr int64_t kStride = 7919;
  std::vector<std::pair<std::string, std::string>> places;
  // The stride shares no factor with the number of rows, so each row comes up exactly once. The
  // columns run from 1 to 9 and leave out "id". For i = 13 the product is 102,947, which gives row
  // 2,947 and column 5.
  for (int i = 0; i < kRows; ++i) places.emplace_back(RowKey(i * kStride % kRows), ColumnName(1 + i % (kColumns - 1)));
  // Hold every key that occurs in places, so the lookups below can use the result of find without
  // a check.
  std::unordered_map<std::string, int> rows, columns;
  for (int row = 0; row < kRows; ++row) rows[RowKey(row)] = row;
  for (int column = 1; column < kColumns; ++column) columns[ColumnName(column)] = column;

  const auto table = game.LoadTables();
  Bench::Compare(
      "reading cells of 100,000 rows / two hash-map lookups each", 2,
      [&] {
        for (const auto& [key, column] : places) benchmark::DoNotOptimize(table->Get(key, column));
      },
      [&] {
        for (const auto& [key, column] : places) {
          benchmark::DoNotOptimize(rows.find(key)->second + columns.find(column)->second);
        }
      });
}

const Bench::Group kGroup("tables", [] {
  Game game;
  MeasureLoading(game);
  MeasureReading(game);
});

}  // namespace
}  // namespace brenix
