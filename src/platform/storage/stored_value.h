#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/date_time.h"
#include "platform/storage/prefs.h"

// Properties that live under one key of the preference store, each declared in one line:
//
//     static constexpr StoredInt Stars{"stars", 2};
//
// They keep no copy, and never write their default back.

namespace roost {

/// A count or an index. Whatever the store holds, it reads as a value from `min` to `max`.
struct StoredInt {
  std::string_view key;
  int absent = 0;
  int min = 0;
  int max = std::numeric_limits<int>::max();
  /// Takes the place of `absent`, for a default that is not a constant.
  int (*computeAbsent)() = nullptr;
  /// A set that this refuses is ignored.
  bool (*accepts)(int value) = nullptr;
  /// Runs after every set, with the new value already stored.
  void (*afterSet)() = nullptr;

  int Get() const;
  void Set(int value) const;
  void Add(int amount) const;
  bool IsStored() const { return Prefs::Has(key); }
};

struct StoredFlag {
  std::string_view key;
  bool absent = false;

  bool Get() const { return Prefs::GetBool(key, absent); }
  void Set(bool value) const { Prefs::SetBool(key, value); }
};

/// Empty while absent, and always valid UTF-8.
struct StoredText {
  std::string_view key;

  std::string Get() const;
  void Set(std::string_view value) const { Prefs::SetString(key, value); }
};

/// A date, to the second. A text that won't parse counts as missing.
struct StoredDate {
  std::string_view key;

  std::optional<DateTime> Find() const;
  /// The current time while the date is missing.
  DateTime Get() const { return Find().value_or(DateTime::Now()); }
  void Set(DateTime value) const { Prefs::SetString(key, value.ToString()); }
  bool IsStored() const { return Find().has_value(); }
};

}  // namespace roost
