#include "events/golden_pass/golden_pass_data_manager.h"

#include <algorithm>

#include "events/golden_pass/vip_pass_data_so.h"
#include "framework/action_event.h"
#include "platform/core/log.h"
#include "platform/layout/binder.h"
#include "platform/storage/prefs.h"
#include "platform/storage/stored_record.h"

namespace roost {
namespace {

template <class Change>
void Apply(Change change) {
  change(GoldenPassDataManager::UserDataGoldenPass);
  GoldenPassDataManager::Save();
}

/// A record from a longer table, or a changed one, keeps to the tiers that exist.
void KeepWithinTable(UserDataGoldenPass& pass, const VipPassDataSO& table) {
  const int last = std::max(table.RowCount() - 1, 1);
  const int tier = std::clamp(pass.ProcessCurrentPass, 1, last);
  const int eggs = std::max(pass.ProcessEggCurrent, 0);
  if (tier != pass.ProcessCurrentPass || eggs != pass.ProcessEggCurrent) {
    Log::Warning(Format("the golden pass record stood at tier {0} with {1} eggs, outside the table",
                        pass.ProcessCurrentPass, pass.ProcessEggCurrent));
  }
  pass.ProcessCurrentPass = tier;
  pass.ProcessEggCurrent = eggs;
  pass.EggNumber = std::max(pass.EggNumber, 0);
}

}  // namespace

ROOST_COMPONENT(GoldenPassDataManager);

void GoldenPassDataManager::OnCreate() {
  InitData();
  CheckOverTime();
  ActionEvent::OnUpdateEggNumber.Subscribe(
      this, [](int value) { Apply([value](auto& pass) { pass.UpdateEggNumber(value); }); });
  ActionEvent::OnUpdateProcessEggCurrent.Subscribe(
      this, [](int value) { Apply([value](auto& pass) { pass.UpdateProcessEggCurrent(value); }); });
  ActionEvent::OnResetProcessEggCurrent.Subscribe(
      this, [] { Apply([](auto& pass) { pass.ResetProcessEggCurrent(); }); });
  ActionEvent::OnUpdateProcessCurrentPass.Subscribe(this, [](int value) {
    if (UserDataGoldenPass.ProcessCurrentPass >= ProcessMax()) return;
    Apply([value](auto& pass) { pass.UpdateProcessCurrentPass(value); });
    ActionEvent::OnDisplayNotiRewardGoldenPass();
  });
  ActionEvent::OnClaimRewardGoldenPass.Subscribe(this, [](int level, GoldenPassType type) {
    Apply([=](auto& pass) { pass.SetClaimed(level, type); });
  });
  ActionEvent::OnActiveVip.Subscribe(this, ActiveVip);
  ActionEvent::OnStartGoldenPass.Subscribe(
      this, [] { Apply([](auto& pass) { pass.isStarted = true; }); });
  ActionEvent::OnResetDataGoldenPass.Subscribe(this, ResetData);
}

// A record that won't parse, or whose end is no date, has been kept aside by now, and a new pass
// takes its place. Tiers that the table has gained since the record was made start unclaimed.
void GoldenPassDataManager::InitData() {
  if (std::optional<roost::UserDataGoldenPass> stored =
          LoadRecord<roost::UserDataGoldenPass>(KEY_GOLDEN_PASS_DATA)) {
    UserDataGoldenPass = *stored;
  } else {
    UserDataGoldenPass.SetEndTime();
  }
  const VipPassDataSO& table = VipPassDataSO::Instance();
  KeepWithinTable(UserDataGoldenPass, table);
  for (int level = 0; level < table.RowCount(); ++level) {
    UserDataGoldenPass.AddDatas(level, {false, false});
  }
  Save();
  EggRewards.clear();
  for (const RewardEgg& row : table.Rewards) EggRewards[row.Type] = row.value;
}

bool GoldenPassDataManager::IsMaxProcessPass() {
  const VipPassDataSO& table = VipPassDataSO::Instance();
  return UserDataGoldenPass.ProcessEggCurrent >= table.EggOf(ProcessMax());
}

int GoldenPassDataManager::GetValueReward(TAGLEVEL tag) {
  const auto found = EggRewards.find(tag);
  return found == EggRewards.end() ? 0 : found->second;
}

int GoldenPassDataManager::ProcessMax() { return VipPassDataSO::Instance().RowCount() - 1; }

bool GoldenPassDataManager::IsUnlockFullPass() {
  return UserDataGoldenPass.IsUnLockFullPass(ProcessMax());
}

int GoldenPassDataManager::ProcessCurrent() {
  return UserDataGoldenPass.ProcessCurrentPass + (IsMaxProcessPass() ? 1 : 0);
}

// A started pass may hold reached stages that are not yet claimed, and its chest: it stays until
// the player leaves its screen and confirms its end there. One never started has nothing to give.
bool GoldenPassDataManager::CheckOverTime() {
  if (!IsOverTime()) return false;
  if (UserDataGoldenPass.isStarted || IsChestDue()) return true;
  ResetData();
  return false;
}

void GoldenPassDataManager::Save() { SaveRecord(KEY_GOLDEN_PASS_DATA, UserDataGoldenPass); }

void GoldenPassDataManager::ResetData() {
  Prefs::Delete(KEY_GOLDEN_PASS_DATA);
  UserDataGoldenPass = {};
  InitData();
  if (Prefs::Has(KEY_VIP_OWED)) {
    Prefs::Delete(KEY_VIP_OWED);
    Apply([](auto& pass) { pass.isActiveVip = true; });
  }
  ActionEvent::OnUpdateEndTimeIconGPAtHome();
}

// A track that was paid for once its pass had ended belongs to the next one; an ended pass that
// still owes its chest keeps it waiting until the chest has reset it.
void GoldenPassDataManager::ActiveVip() {
  if (!IsOverTime()) return Apply([](auto& pass) { pass.isActiveVip = true; });
  Prefs::SetInt(KEY_VIP_OWED, 1);
  CheckOverTime();
}

}  // namespace roost
