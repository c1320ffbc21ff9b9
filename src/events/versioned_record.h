#pragma once

#include <algorithm>
#include <initializer_list>

#include "platform/storage/stored_record.h"

namespace roost {

/// The record under `key`, or a default one if it is unreadable or older than one of the `markers`:
/// keys that are written, here, by every version that understands the record.
template <class Record>
Record LoadVersionedRecord(std::string_view key, std::initializer_list<std::string_view> markers) {
  if (std::ranges::all_of(markers, Prefs::Has)) return LoadRecord<Record>(key).value_or(Record());
  if (Prefs::Has(key)) Prefs::NoteReplaced(key, "was written by an older version");
  for (const std::string_view marker : markers) Prefs::SetInt(marker, 1);
  return {};
}

}  // namespace roost
