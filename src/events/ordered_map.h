#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace roost {

/// A small map by name that keeps the order in which its entries were added, in JSON too.
template <class T>
class OrderedMap {
 public:
  using key_type = std::string;
  using mapped_type = T;

  /// Null when there is none.
  const T* Find(std::string_view key) const {
    const auto found = std::ranges::find(_entries, key, &Entry::first);
    return found == _entries.end() ? nullptr : &found->second;
  }
  T* Find(std::string_view key) { return const_cast<T*>(std::as_const(*this).Find(key)); }

  /// Adds a default entry when there is none.
  T& operator[](const std::string& key) {
    T* found = Find(key);
    return found ? *found : _entries.emplace_back(key, T()).second;
  }

  auto begin() { return _entries.begin(); }
  auto end() { return _entries.end(); }
  auto begin() const { return _entries.begin(); }
  auto end() const { return _entries.end(); }
  bool empty() const { return _entries.empty(); }
  void clear() { _entries.clear(); }

 private:
  using Entry = std::pair<std::string, T>;

  std::vector<Entry> _entries;
};

}  // namespace roost
