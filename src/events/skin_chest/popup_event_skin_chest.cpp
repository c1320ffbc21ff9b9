/*
 * Shows the skin that this cycle offers and how far its points have come, and gives the skin once
 * the count reaches the target. Open writes the texts and lets CycleSkin settle the skin, which
 * ShowBird then draws. Claim gives the skin, offers a point while the count is short, or just
 * closes if the cycle is already claimed. CycleSkin leaves birdSkinIndex and _skinName set for the
 * methods that run after it, so it has to come first.
 */
#include "events/skin_chest/popup_event_skin_chest.h"

#include <algorithm>

#include "data/config/game_config.h"
#include "data/language/game_language.h"
#include "data/sound/sound_manager.h"
#include "economy/offers/gifts/popup_gift_away.h"
#include "framework/action_event.h"
#include "home/collection/bird_skin_manager.h"
#include "home/collection/popup_profile.h"
#include "home/collection/profile_data_so.h"
#include "platform/animation/rig.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/layout/binder.h"
#include "platform/ui/label.h"
#include "services/ads/iaa_manager.h"

namespace roost {
namespace {

using Chest = EventSkinChestDataManager;

// The same tag is written out at the end of kCountFormat, so a change here has to be made there
// too.
constexpr char kPoint[] = "<sprite=4>";
constexpr char kCountFormat[] = "{0}/{1} <sprite=4>";

bool IsFull() { return Chest::SkinChestCurrentAmount.Get() >= Chest::GetTarget(); }

}  // namespace

ROOST_COMPONENT(PopupEventSkinChest);

void PopupEventSkinChest::Bind(Binder& bind) {
  bind.Field("birdSkeleton", birdSkeleton);
  bind.Field("animations", animations);
  bind.Field("textBirdSkinName", textBirdSkinName);
  bind.Field("textTarget", textTarget);
  bind.Field("textTutorial", textTutorial);
  bind.Field("textButtonClaim", textButtonClaim);
  bind.Field("buttonCollect", buttonCollect);
  bind.Field("buttonClaim", buttonClaim);
  bind.Field("objClaimed", objClaimed);
  bind.Handler("Claim", &PopupEventSkinChest::Claim);
  bind.Handler("Close", &PopupEventSkinChest::Close);
}

void PopupEventSkinChest::Open() {
  OnStart();
  Show([] { IAAManager::ShowBanner(true); });
}

void PopupEventSkinChest::OnStart() {
  if (!GameConfig::SkinChestOpened.Get()) GameConfig::SkinChestOpened.Set(true);
  WriteTexts();
  if (const BirdWithSkin* entry = CycleSkin()) ShowBird(*entry);
}

void PopupEventSkinChest::WriteTexts() {
  const bool claimed = Chest::SkinChestClaimed.Get();
  const bool full = IsFull();
  textTarget->SetText(GameLanguage::Get("txt_get_special_skin", kPoint));
  textTutorial->SetText(GameLanguage::Get("txt_win_to_earn") + " " + kPoint);
  // Exactly one of three states shows: buttonCollect with the tutorial text while points are
  // short, buttonClaim when the count is full, objClaimed after the claim. At 30 of 50 it is
  // buttonCollect.
  textTutorial->SetActive(!full && !claimed);
  textButtonClaim->SetText(Format(kCountFormat, CurrentAmount(), TargetAmount()));
  buttonCollect->SetActive(!full && !claimed);
  buttonClaim->SetActive(full && !claimed);
  objClaimed->SetActive(claimed);
}

const BirdWithSkin* PopupEventSkinChest::CycleSkin() {
  const std::vector<BirdWithSkin>& list = listBirds();
  if (list.empty()) {
    Log::Error("The skin chest holds no skins");
    return nullptr;
  }
  // Here -1 marks a cycle whose skin has not been chosen yet. The choice is stored at once, so
  // opening the chest again shows the same skin.
  if (Chest::SkinChestBirdData.Get() == -1) Chest::SkinChestBirdData.Set(Chest::GetBirdIndex());
  const int stored = Chest::SkinChestBirdData.Get();
  // With 12 skins a stored 15 shows skin 11, while the stored number stays as it was. The member
  // birdIndex is a place in this list; entry.birdIndex names the bird.
  birdIndex = std::clamp(stored, 0, static_cast<int>(list.size()) - 1);
  if (birdIndex != stored) {
    Log::Error(Format("The skin chest has no skin {0}; showing skin {1}", stored, birdIndex));
  }
  const BirdWithSkin& entry = list[birdIndex];
  // An entry whose bird or skin is not found gives null: Open then draws no bird, and Claim stops
  // before the cycle is marked as claimed.
  if (!ProfileDataSO::Instance().Has(entry.birdIndex) ||
      !BirdSkinManager::FindSkin(entry.birdIndex, entry.birdNameIndex)) {
    Log::Error(Format("The skin chest's skin {0} names bird {1}, skin {2}, which is not there",
                      birdIndex, entry.birdIndex, entry.birdNameIndex));
    return nullptr;
  }
  birdSkinIndex = entry.birdNameIndex;
  _skinName = entry.birdSkinName;
  return &entry;
}

void PopupEventSkinChest::ShowBird(const BirdWithSkin& entry) {
  const ProfileData& row = ProfileDataSO::Instance().Row(entry.birdIndex);
  textBirdSkinName->SetText(row.ShownSkinName(birdSkinIndex));
  row.PlayBirdSound();
  birdSkeleton->SetRig(BirdSkinManager::GetSkeleton(row.id));
  PopupProfile::ChangeSkin(*birdSkeleton, _skinName);
  if (!animations.empty()) birdSkeleton->Play(Random::Pick(animations), true);
}

void PopupEventSkinChest::Claim() {
  if (IsGone()) return;
  SoundManager::Instance().PlayUIButtonClick();
  // A claimed cycle has had its skin; it waits for its clock and pays nothing more.
  if (Chest::SkinChestClaimed.Get()) return OnHide({});
  if (!IsFull()) {
    // This popup stays open under the offer and hides when the offer calls back. The reference is
    // tested because the popup may be gone by then.
    return OfferPoint(false, [popup = Ref<PopupEventSkinChest>(*this)] {
      if (popup) popup->OnHide({});
    });
  }
  if (!UnlockNewSkin()) return;
  Chest::SkinChestClaimed.Set(true);
  // Read before the count goes up, so that the points taken off are those of the target just met.
  const int target = Chest::GetTarget();
  Chest::SkinChestCount.Add(1);
  SkinChestConst::OnSkinChestItemEarned(-target);
  SkinChestConst::OnSkinChestProgressUpdated();
  OnHide({});
}

bool PopupEventSkinChest::UnlockNewSkin() {
  const BirdWithSkin* entry = CycleSkin();
  if (!entry) return false;
  BirdSkinManager::GiveSkin(entry->birdIndex, birdSkinIndex);
  ActionEvent::OnShowSkin();
  ActionEvent::OnUnlockNewSkin();
  SoundManager::Instance().CollectGift();
  return true;
}

// Leaving offers one more point, unless the cycle has nothing left to earn.
void PopupEventSkinChest::Close() {
  if (IsGone()) return;
  SoundManager::Instance().PlayUIButtonClick();
  if (Chest::SkinChestClaimed.Get()) return OnHide({});
  // The offer waits for the hide, which takes the banner down, and so it passes true for
  // loadBanner; the offer made from Claim passes false, as the banner is still up.
  OnHide([] { OfferPoint(true, {}); });
}

void PopupEventSkinChest::OfferPoint(bool loadBanner, Action onComplete) {
  PopupGiftAway::Instance().Open(EnumGiftAwayType::SkinChest, AdLocation::GiftSkinChest, false,
                                 POPUP::NONE, loadBanner, std::move(onComplete));
}

void PopupEventSkinChest::OnHide(Action callback) {
  // The callback runs after the banner is hidden, and an empty one means that nothing follows.
  Hide([callback] {
    IAAManager::HideBanner(true, true);
    Call(callback);
  });
}

}  // namespace roost
