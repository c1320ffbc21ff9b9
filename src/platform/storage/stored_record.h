#pragma once

#include <optional>
#include <string_view>

#include "platform/core/json_record.h"
#include "platform/storage/prefs.h"

namespace roost {

/// The record stored as JSON under `key`. There is none when the key is missing or empty, or when
/// its text is unreadable; that text is then kept aside, so the caller may store a default. All but
/// a missing key is logged.
template <class Record>
std::optional<Record> LoadRecord(std::string_view key) {
  const std::string text = Prefs::Describe(key);
  if (text.empty()) {
    if (Prefs::Has(key)) Prefs::NoteReplaced(key, "is empty");
    return std::nullopt;
  }
  std::optional<Record> record = ParseRecord<Record>(text);
  if (!record) Prefs::KeepUnreadable(key);
  return record;
}

template <class Record>
void SaveRecord(std::string_view key, const Record& record) {
  Prefs::SetString(key, ToJson(record).ToString());
}

/// The stored record, or else `fresh`, which is then stored.
template <class Record>
Record LoadOrCreateRecord(std::string_view key, Record fresh = {}) {
  if (std::optional<Record> stored = LoadRecord<Record>(key)) return std::move(*stored);
  SaveRecord(key, fresh);
  return fresh;
}

}  // namespace roost
