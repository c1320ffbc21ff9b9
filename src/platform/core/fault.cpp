/*
 * Counts and logs each fault, and holds the messages under a lock until `TakeFaults` empties them.
 */
#include "platform/core/fault.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <utility>

#include "platform/core/log.h"

namespace roost {
namespace {

constexpr std::size_t kMaxKeptFaults = 50;

/// Faults may come from the threads that share a frame's drawing.
std::mutex mutex;
std::vector<std::string> pending;
std::atomic<int> count = 0;

}  // namespace

void Fault(std::string_view message) {
  ++count;
  const std::string line = "Fault: " + std::string(message);
  const std::lock_guard lock(mutex);
  Log::Error(line);
  // With 50 waiting, a further fault is still counted and logged, but neither kept nor printed
  // until the list is taken.
  if (pending.size() >= kMaxKeptFaults) return;
  pending.emplace_back(message);
  std::fprintf(stderr, "%s\n", line.c_str());
}

std::vector<std::string> TakeFaults() {
  const std::lock_guard lock(mutex);
  return std::exchange(pending, {});
}

int FaultCount() { return count; }

}  // namespace roost
