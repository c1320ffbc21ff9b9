#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/storage/prefs.h"

namespace roost {
namespace {

/// About as many as a long-played game has.
constexpr int kKeys = 160;

template <class Read>
double SecondsToRead(const std::vector<std::string>& keys, Read read) {
  const auto start = std::chrono::steady_clock::now();
  for (const std::string& key : keys) benchmark::DoNotOptimize(read(key));
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// The counter "ratio" is a read's cost in bare hash-map look-ups, and should stay below 2.
void ReadPreference(benchmark::State& state) {
  std::vector<std::string> keys;
  std::unordered_map<std::string, int> bare;
  for (int i = 0; i < kKeys; ++i) {
    keys.push_back("COUNT_TOTAL_" + std::to_string(i));
    bare[keys.back()] = i;
    Prefs::SetInt(keys.back(), i);
  }

  double prefsSeconds = 0;
  double bareSeconds = 0;
  for (auto _ : state) {
    prefsSeconds += SecondsToRead(keys, [](const auto& key) { return Prefs::GetInt(key); });
    bareSeconds += SecondsToRead(keys, [&](const auto& key) { return bare.find(key)->second; });
  }
  state.counters["ratio"] = prefsSeconds / bareSeconds;
}
BENCHMARK(ReadPreference);

}  // namespace
}  // namespace roost
