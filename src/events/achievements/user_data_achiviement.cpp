/*
 * Applies the rules of progress and tiers to the player's achievement entries, and raises the
 * events that follow from progress and new targets. Progress and the current target live in the
 * entry, while `Scale` and `Max` are read from the table each time, so the copies of these two in
 * a stored record have no effect here.
 */
#include "events/achievements/user_data_achiviement.h"

#include "data/config/const.h"
#include "framework/action_event.h"
#include "platform/core/log.h"

namespace roost {
namespace {

const Achiviement* RowOf(std::string_view name) { return AchivementData::Instance().Find(name); }

}  // namespace

void UserDataAchiviement::AddAchiviement(const Achiviement& row) {
  // An entry that exists keeps its progress.
  if (!GetAchiviement(row.Name)) Achievements[row.Name] = row;
}

bool UserDataAchiviement::IsUnlockAchiviement(std::string_view name) const {
  const Achiviement* entry = GetAchiviement(name);
  return entry && entry->IsUnlocked();
}

bool UserDataAchiviement::IsMaxProcess(std::string_view name) const {
  const Achiviement* entry = GetAchiviement(name);
  // A missing entry or table row counts as full, so callers stop instead of adding to it.
  return !entry || !RowOf(name) || entry->ProcessMin >= RowOf(name)->Max;
}

bool UserDataAchiviement::CanUpdateValueBase(std::string_view name) const {
  const Achiviement* entry = GetAchiviement(name);
  return entry && RowOf(name) && entry->Base < RowOf(name)->Max;
}

void UserDataAchiviement::UpdateProcess(const std::string& name, int value) {
  Achiviement* entry = Expect(name);
  // This also covers a null `entry`, for which `IsMaxProcess` is true, so it must stay above the
  // first use of the pointer.
  if (IsMaxProcess(name)) return;
  entry->ProcessMin = SaturatingAdd(entry->ProcessMin, value);
  ActionEvent::OnUpdateAchiviementRunTime(name);
  ActionEvent::OnNotiQuest();
  if (entry->ProcessMin != entry->Base) return;
  ActionEvent::OnGetUnlockAchievement(*entry);
  ActionEvent::OnNotiQuest();
}

void UserDataAchiviement::UpdateValueBase(const std::string& name) {
  Achiviement* entry = Expect(name);
  // False for a null `entry` too. With a target of 10, a scale of 10 and a maximum of 30, claims
  // lead to 20 and then 30, where the target stays.
  if (!CanUpdateValueBase(name)) return;
  entry->Base = SaturatingAdd(entry->Base, RowOf(name)->Scale);
  ActionEvent::OnUpdateAchiviementRunTime(name);
}

void UserDataAchiviement::SetFinished(std::string_view name, bool finished) {
  if (Achiviement* entry = Expect(name)) entry->IsRecived = finished;
}

void UserDataAchiviement::ResetProcess(std::string_view name) {
  if (Achiviement* entry = Expect(name)) entry->ProcessMin = 0;
}

void UserDataAchiviement::SetDefaultAchievementUnlockBird() {
  if (Achiviement* entry = Expect(Const::New_Friends)) {
    // Sets the progress outright, without raising an event.
    entry->ProcessMin = static_cast<int>(BirdType::Count);
  }
}

bool UserDataAchiviement::CompleteAchievement() const {
  return std::ranges::any_of(Achievements, [](const auto& named) {
    const Achiviement& entry = named.second;
    return !entry.IsHidden() && !entry.IsRecived && entry.IsUnlocked();
  });
}

const Achiviement* UserDataAchiviement::GetNearestAchievement() const {
  const Achiviement* choice = nullptr;
  for (const auto& [name, entry] : Achievements) {
    if (entry.IsUnlocked() || entry.IsRecived) continue;
    // The first open entry is the starting choice, and a later one replaces it only if it has some
    // progress and less left to do. Against 2 of 10, an entry at 7 of 10 wins with 3 left, but one
    // at 0 of 1 does not.
    const bool isNearer = choice && entry.ProcessMin != 0 && entry.Remaining() != choice->Base &&
                          entry.Remaining() < choice->Remaining();
    if (!choice || isNearer) choice = &entry;
  }
  // Null when no entry is open. Otherwise it points into the record, so it must not be kept across
  // a reload.
  return choice;
}

Achiviement* UserDataAchiviement::Expect(std::string_view name) {
  Achiviement* entry = Achievements.Find(name);
  // A wrong name is logged and gives null, which each caller has to handle.
  if (!entry) Log::Error(Format("There is no achievement \"{0}\"", name));
  return entry;
}

}  // namespace roost
