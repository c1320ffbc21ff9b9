/*
 * Keeps the avatars of the target birds, found by bird index, and lowers an avatar's amount as
 * branches are completed. OnShow readies an avatar; OnComplete sends a key through
 * InGameItemGain::GainKey and lets the avatar react when the key lands.
 */
#include "level/targets/in_game_level_target.h"

#include "level/targets/in_game_item_gain.h"
#include "level/targets/in_game_target_bird_avatar.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/layout/binder.h"

namespace roost {
namespace {

constexpr float kFirstAppearance = 1;
constexpr float kAppearanceStep = 0.1;

}  // namespace

ROOST_COMPONENT(InGameLevelTarget);

void InGameLevelTarget::Bind(Binder& bind) { bind.Field("birdTarget", _birdTargets); }

InGameTargetBirdAvatar* InGameLevelTarget::AvatarOf(int birdIndex) const {
  if (birdIndex >= 0 && birdIndex < std::ssize(_birdTargets)) return _birdTargets[birdIndex].Get();
  Log::Error(Format("Bird {0} has no avatar", birdIndex));
  return nullptr;
}

void InGameLevelTarget::OnShow(int birdIndex, int branchSlots) {
  // Clears the earlier target first; after Appear it would hide the new one as well.
  OnHideAll();
  InGameTargetBirdAvatar* avatar = AvatarOf(birdIndex);
  if (!avatar) return;
  ++avatar->Amount;
  avatar->UpdateKeyAmount(branchSlots);
  // Later birds get a larger value: index 3 gives 1 + 0.1 * 3 = 1.3.
  avatar->Appear(kFirstAppearance + kAppearanceStep * static_cast<float>(birdIndex));
}

void InGameLevelTarget::OnComplete(Tube& tube, int birdIndex, int branchSlots, Action onComplete) {
  InGameTargetBirdAvatar* avatar = AvatarOf(birdIndex);
  if (!avatar) return;
  // Lowered before the key flies, so a second branch finished meanwhile counts from the new
  // amount. With 4 slots, 8 becomes 4 and counts down; the next makes 0 and finishes.
  avatar->Amount -= branchSlots;
  const bool isLast = avatar->Amount <= 0;
  InGameItemGain::GainKey(tube, avatar->KeyTarget(), avatar->Owned([=] {
    isLast ? avatar->Finish(onComplete) : avatar->CountDown(branchSlots, onComplete);
  }));
}

void InGameLevelTarget::OnHide(int birdIndex) {
  if (InGameTargetBirdAvatar* avatar = AvatarOf(birdIndex)) avatar->SetActive(false);
}

void InGameLevelTarget::OnHideAll() {
  for (const auto& avatar : _birdTargets) {
    avatar->OnUpdateStatus(false);
    avatar->SetActive(false);
  }
}

}  // namespace roost
