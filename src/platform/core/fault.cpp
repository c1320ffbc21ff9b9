#include "platform/core/fault.h"

#include <cstdio>
#include <utility>

#include "platform/core/log.h"

namespace roost {
namespace {

constexpr std::size_t kMaxKeptFaults = 50;

std::vector<std::string> pending;
int count = 0;

}  // namespace

void Fault(std::string_view message) {
  ++count;
  const std::string line = "Fault: " + std::string(message);
  Log::Error(line);
  if (pending.size() >= kMaxKeptFaults) return;
  pending.emplace_back(message);
  std::fprintf(stderr, "%s\n", line.c_str());
}

std::vector<std::string> TakeFaults() { return std::exchange(pending, {}); }

int FaultCount() { return count; }

}  // namespace roost
