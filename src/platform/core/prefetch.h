#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace roost {

/// Asks the processor for every cache line of `items` at once, so that their waits for memory
/// overlap. Only a hint: it never faults, and costs a few instructions a line.
template <class Item>
void Prefetch(const std::vector<Item>& items) {
  constexpr std::size_t kCacheLine = 64;
  const std::span bytes = std::as_bytes(std::span(items));
  for (std::size_t at = 0; at < bytes.size(); at += kCacheLine) __builtin_prefetch(&bytes[at]);
  // Unless the items start on a line, the last of them may lie on one that the steps passed over.
  if (!bytes.empty()) __builtin_prefetch(&bytes.back());
}

}  // namespace roost
