/*
 * Times reading two level tables one after the other, so the reported milliseconds are the cost of
 * both together.
 */
#include <benchmark/benchmark.h>

#include "level/tables/level.h"

namespace roost {
namespace {

/// Should stay within 50 ms.
void LoadLevelTables(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(ReadLevelTable("tables/levels.json"));
    benchmark::DoNotOptimize(ReadLevelTable("tables/challenge_levels.json"));
  }
}
BENCHMARK(LoadLevelTables)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace roost
