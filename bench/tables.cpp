#include "tools/pack/tables.h"

#include <filesystem>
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

std::string RowKey(int row) { return std::to_string(1'000'000 + row); }
std::string ColumnName(int column) { return "column" + std::to_string(column); }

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
    WriteFileAtomically(folder + "/content/Sources/Product/Tables/Constant.csv", LargeCsv());
    BuildPackage(folder + "/content", folder + "/package", kKey);
    Shared<ContentKey>().Set(kKey);
    ResManager::instance().StartRoutine(ResManager::instance().Init());
    while (!ResManager::instance().Initialized()) application.RunFrame();
  }
  ~Game() { std::filesystem::remove_all(folder); }

  std::shared_ptr<IResTable> LoadTables() {
    bool loaded = false;
    ResTableContainer::instance().Clear();
    ResTableContainer::instance().initTables([&] { loaded = true; });
    while (!loaded) application.RunFrame();
    return ResTableContainer::instance().GetTable("Constant");
  }

  const std::string folder = std::filesystem::temp_directory_path() / fmt::format("brenix-tables-{}", getpid());
  Application application{{.packageFolder = folder + "/package", .dataFolder = folder + "/data", .manualClock = true}};
};

void LoadTables(benchmark::State& state) {
  Game game;
  for (auto _ : state) benchmark::DoNotOptimize(game.LoadTables());
}

void DecryptAndParse(benchmark::State& state) {
  ResRoot source;
  source.add_filenames("Constant");
  FillTable(LargeCsv(), *source.add_files());
  const std::string asset = XxteaEncrypt(source.SerializeAsString(), kKey);
  for (auto _ : state) benchmark::DoNotOptimize(ResRoot().ParseFromString(XxteaDecrypt(asset, kKey).value()));
}

// Rows in an order that no cache can foresee, and every column in turn.
void ReadEverywhere(benchmark::State& state, const auto& read) {
  constexpr int64_t kStride = 7919;
  std::vector<std::pair<std::string, std::string>> places;
  for (int i = 0; i < kRows; ++i) places.emplace_back(RowKey(i * kStride % kRows), ColumnName(1 + i % (kColumns - 1)));
  for (auto _ : state) {
    for (const auto& [key, column] : places) benchmark::DoNotOptimize(read(key, column));
  }
}

void ReadCells(benchmark::State& state) {
  Game game;
  const auto table = game.LoadTables();
  ReadEverywhere(state, [&](const std::string& key, const std::string& column) { return table->Get(key, column); });
}

void BareLookups(benchmark::State& state) {
  std::unordered_map<std::string, int> rows, columns;
  for (int row = 0; row < kRows; ++row) rows[RowKey(row)] = row;
  for (int column = 1; column < kColumns; ++column) columns[ColumnName(column)] = column;
  ReadEverywhere(state, [&](const std::string& key, const std::string& column) {
    return rows.find(key)->second + columns.find(column)->second;
  });
}

BENCHMARK(LoadTables)->UseRealTime();
BENCHMARK(DecryptAndParse)->UseRealTime();
BENCHMARK(ReadCells)->UseRealTime();
BENCHMARK(BareLookups)->UseRealTime();

}  // namespace
}  // namespace brenix
