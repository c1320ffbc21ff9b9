/*
 * Gives typed access to single preferences: each `Get` or `Find` reads `Prefs` afresh, and clamps,
 * sanitises or parses what it finds there.
 */
#include "platform/storage/stored_value.h"

#include <algorithm>

#include "platform/core/format.h"
#include "platform/core/numbers.h"
#include "platform/core/utf8.h"

namespace roost {

int StoredInt::Get() const {
  // `computeAbsent` is called to make an argument, so it runs even when the key is stored.
  const int stored = Prefs::GetInt(key, computeAbsent ? computeAbsent() : absent);
  const int value = std::clamp(stored, min, max);
  // The default is clamped too, but with nothing stored there is nothing to warn of.
  if (value != stored && Prefs::Has(key)) {
    Prefs::NoteReplaced(key, Format("holds {0}, outside {1} to {2}", stored, min, max),
                        Format("{0}", value));
  }
  return value;
}

void StoredInt::Set(int value) const {
  // Sees the value before it is clamped; a refusal also skips `afterSet`.
  if (accepts && !accepts(value)) return;
  Prefs::SetInt(key, std::clamp(value, min, max));
  if (afterSet) afterSet();
}

void StoredInt::Add(int amount) const { Set(SaturatingAdd(Get(), amount)); }

std::string StoredText::Get() const { return Utf8::Sanitise(Prefs::GetString(key)); }

std::optional<DateTime> StoredDate::Find() const {
  const std::string text = Prefs::Describe(key);
  const std::optional<DateTime> date = DateTime::Parse(text);
  if (date) return date;
  if (!text.empty()) {
    Prefs::KeepUnreadable(key);
  } else if (Prefs::Has(key)) {
    Prefs::NoteReplaced(key, "is empty");
  }
  return date;
}

}  // namespace roost
