#include "platform/storage/stored_value.h"

#include <algorithm>

#include "platform/core/numbers.h"
#include "platform/core/utf8.h"

namespace roost {

int StoredInt::Get() const {
  return std::clamp(Prefs::GetInt(key, computeAbsent ? computeAbsent() : absent), min, max);
}

void StoredInt::Set(int value) const {
  if (accepts && !accepts(value)) return;
  Prefs::SetInt(key, std::clamp(value, min, max));
  if (afterSet) afterSet();
}

void StoredInt::Add(int amount) const { Set(SaturatingAdd(Get(), amount)); }

std::string StoredText::Get() const { return Utf8::Sanitise(Prefs::GetString(key)); }

std::optional<DateTime> StoredDate::Find() const {
  const std::string text = Prefs::Describe(key);
  const std::optional<DateTime> date = DateTime::Parse(text);
  if (!date && !text.empty()) Prefs::KeepUnreadable(key);
  return date;
}

}  // namespace roost
