#pragma once

#include <algorithm>
#include <functional>
#include <numeric>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/random.h"

namespace roost {
namespace FunctionCommon {

/// Cuts `source` into chunks of `length` items; the last may be shorter.
template <class T>
std::vector<std::vector<T>> SplitToSublist(const std::vector<T>& source, int length) {
  std::vector<std::vector<T>> chunks;
  for (const T& item : source) {
    if (chunks.empty() || std::ssize(chunks.back()) >= length) chunks.emplace_back();
    chunks.back().push_back(item);
  }
  return chunks;
}

template <class T>
void ReplaceAll(std::vector<T>& source, T oldValue, T newValue) {
  std::ranges::replace(source, oldValue, newValue);
}

/// 0, 1, and so on: one for each item.
template <class T>
std::vector<int> ToListIndex(const std::vector<T>& list) {
  std::vector<int> indexes(list.size());
  std::iota(indexes.begin(), indexes.end(), 0);
  return indexes;
}

/// Any one of the items, or of those that `predicate` accepts; `T{}` when there is none.
template <class T>
T LoadRandom(const std::vector<T>& list) {
  return list.empty() ? T{} : Random::Pick(list);
}

template <class T, class Predicate>
T LoadRandom(std::vector<T> list, Predicate predicate) {
  std::erase_if(list, std::not_fn(predicate));
  return LoadRandom(list);
}

/// Takes up to `take` items out of `list` at random.
template <class T>
std::vector<T> RandomUnique(std::vector<T>& list, int take) {
  std::vector<T> taken;
  while (std::ssize(taken) < take && !list.empty()) {
    const auto chosen = list.begin() + Random::Range(0, static_cast<int>(list.size()));
    taken.push_back(std::move(*chosen));
    list.erase(chosen);
  }
  return taken;
}

}  // namespace FunctionCommon

namespace Extensions {

/// Cuts `sequence` into runs: an item joins the run before it while `condition(previous, item)`.
template <class T, class Condition>
std::vector<std::vector<T>> GroupWhile(const std::vector<T>& sequence, Condition condition) {
  std::vector<std::vector<T>> runs;
  for (const T& item : sequence) {
    if (runs.empty() || !condition(runs.back().back(), item)) runs.emplace_back();
    runs.back().push_back(item);
  }
  return runs;
}

}  // namespace Extensions

namespace MyExtensions {

template <class T>
void Swap(std::vector<T>& list, int i, int j) {
  if (std::min(i, j) < 0 || std::max(i, j) >= std::ssize(list)) {
    return Log::Error("Swap: an index is out of range");
  }
  std::swap(list[i], list[j]);
}

/// Every swap involves the first item, so the orders are not equally likely: late items tend to
/// stay put. `Velmar::Tools::Shuffle` is the fair one.
template <class T>
void Shuffle(std::vector<T>& list) {
  for (int n = static_cast<int>(list.size()); n > 0; --n) Swap(list, 0, Random::Range(0, n));
}

}  // namespace MyExtensions
}  // namespace roost
