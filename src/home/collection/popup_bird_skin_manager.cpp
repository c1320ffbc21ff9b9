/*
 * Runs the purchase of the skin that Show stores as a card, a bird index and a skin index. Crowns
 * are spent and the skin given directly in BuyWithShard, while BuyWithStore only starts a store
 * purchase and BuyWithIAP shows its outcome. Both routes meet in HandleBuy, which plays the
 * effects, hides the popup and then refreshes the shelf. The exits pass through HideThen, so the
 * work handed to it runs after the banner is hidden.
 */
#include "home/collection/popup_bird_skin_manager.h"

#include "data/player/player_data.h"
#include "data/sound/sound_manager.h"
#include "economy/balances/crown_controller.h"
#include "economy/store/iap_packs.h"
#include "framework/action_event.h"
#include "home/collection/bird_skin.h"
#include "home/collection/bird_skin_manager.h"
#include "home/collection/popup_profile.h"
#include "home/collection/popup_tutorial_unlock_skin.h"
#include "home/collection/skin_store_purchase.h"
#include "platform/animation/rig.h"
#include "platform/core/format.h"
#include "platform/layout/binder.h"
#include "platform/ui/label.h"
#include "services/ads/iaa_manager.h"
#include "services/analytics/global_event_manager.h"

namespace roost {
namespace {

constexpr float kBalanceOffset = 0.5F;
constexpr int kGlamProductSkin = 3;
constexpr char kGlamProduct[] = "unlock_bird_glam";
constexpr char kUniqueProduct[] = "unlock_bird_unique_1";

// Undoes the offset and the layer that Show gives the balances; the crown balance stays displayed.
void LowerBalances() {
  ActionEvent::OnMoveBalance(0);
  ActionEvent::OnSetLayerCanvasBallance(false);
}

}  // namespace

ROOST_COMPONENT(PopupBirdSkinManager);

void PopupBirdSkinManager::Bind(Binder& bind) {
  bind.Field("birdAnim", _birdAnim);
  bind.Field("skinNameTxt", _skinNameTxt);
  bind.Field("collectPiece", _collectPiece);
  bind.Field("priceObj", _priceObj);
  bind.Field("iapPacks", _iapPacks);
  bind.Handler("BuyWithShard", &PopupBirdSkinManager::BuyWithShard);
  bind.Handler("BuyWithStore", &PopupBirdSkinManager::BuyWithStore);
  bind.Handler("Close", &PopupBirdSkinManager::Close);
  bind.Handler("OnClickNoThank", &PopupBirdSkinManager::OnClickNoThank);
}

int PopupBirdSkinManager::GetSkinCost(int skinIndex) {
  // The price in crowns is the skin index held within 1 and kUniqueSkin: index 0 still costs 1,
  // and an index past the top costs kUniqueSkin.
  return std::clamp(skinIndex, 1, kUniqueSkin);
}

int PopupBirdSkinManager::crownAmount() { return PlayerData::Crown.Get(); }

void PopupBirdSkinManager::ShowSample() {
  PopupProfile* profile = PopupProfile::Find();
  // The size test must come first, because the element is read straight after it.
  if (profile && profile->birdSkin.size() > kUniqueSkin && profile->birdSkin[kUniqueSkin]) {
    return Show(*profile->birdSkin[kUniqueSkin], profile->birdSkin[kUniqueSkin]->BirdId());
  }
  BasePopup::Show();
}

void PopupBirdSkinManager::Show(BirdSkin& card, int birdIndex) {
  skin = &card;
  index = birdIndex;
  _skinIndex = card.SkinIndex();
  // Init reads the card and both indexes, so they have to be set before this call.
  Init();
  ActionEvent::OnDisplayBalanceCrown(true);
  ActionEvent::OnMoveBalance(kBalanceOffset);
  BasePopup::Show([] { IAAManager::ShowBanner(true); });
  ActionEvent::OnSetLayerCanvasBallance(true);
}

void PopupBirdSkinManager::Init() {
  uniqueSkinPrice = GetSkinCost(_skinIndex);
  _birdAnim->SetRig(BirdSkinManager::GetSkeleton(index));
  _skinNameTxt->SetText(skin->ShownName());
  _collectPiece->SetText(Format("<sprite=0>{0}/{1}", crownAmount(), uniqueSkinPrice));
  if (PopupProfile* profile = PopupProfile::Find()) {
    _birdAnim->Play(profile->GetAnimRamdom(skin->SkinName), true);
  }
  PopupProfile::ChangeSkin(*_birdAnim, skin->SkinName);
  GlobalEventManager::Instance().OnTrackSkinView(skin->Name);
  // The price is shown only for a card whose Shard is zero.
  _priceObj->SetActive(skin->Shard == 0);
  SetValue();
}

void PopupBirdSkinManager::SetValue() {
  // A skin that matches neither line leaves the pack id as it was.
  if (_skinIndex == kUniqueSkin) _iapPacks->SetPackId(kUniqueProduct);
  if (_skinIndex == kGlamProductSkin) _iapPacks->SetPackId(kGlamProduct);
}

bool PopupBirdSkinManager::IsSelling(int birdId, int skinIndex) const {
  // True only while the popup is up for exactly this bird and this skin.
  return !IsGone() && index == birdId && _skinIndex == skinIndex;
}

void PopupBirdSkinManager::HideThen(Action then) {
  Hide([then = std::move(then)] {
    IAAManager::HideBanner(true, true);
    Call(then);
  });
}

void PopupBirdSkinManager::BuyWithShard() {
  if (IsGone()) return;
  SoundManager::Instance().PlayUIButtonClick();
  // Having exactly the price is enough: 4 crowns buy a skin that costs 4. With fewer, the popup
  // gives way to the tutorial and nothing is spent.
  if (crownAmount() < uniqueSkinPrice) {
    return HideThen([] {
      ActionEvent::OnSetLayerCanvasBallance(false);
      PopupTutorialUnlockSkin::Instance().Open();
    });
  }
  CrownController::SpendCrown(uniqueSkinPrice);
  BirdSkinManager::GiveSkin(index, _skinIndex);
  ActionEvent::OnUpdateAchiviement("Fashionista", 1);
  // The sale itself uses the stored indexes, so a card that has gone costs only the tracking
  // event.
  if (skin) GlobalEventManager::Instance().OnTrackSkinUnlock(skin->Name);
  HandleBuy();
}

void PopupBirdSkinManager::BuyWithStore() {
  if (IsGone()) return;
  // The pack, bird and skin are handed over before the click that starts buying.
  SkinStorePurchase::Start(_iapPacks->PackId(), index, _skinIndex);
  _iapPacks->OnBuyClick();
}

// Neither charges nor gives anything: the skin must already be the player's when this is called.
void PopupBirdSkinManager::BuyWithIAP() {
  if (IsGone()) return;
  HandleBuy();
}

void PopupBirdSkinManager::HandleBuy() {
  if (PopupProfile* profile = PopupProfile::Find()) profile->ShowVFX(true);
  SoundManager::Instance().CompleteBuilding();
  // Both indexes are copied, so the callback does not depend on what the members hold by the time
  // the popup has gone.
  HideThen([bird = index, skinIndex = _skinIndex] {
    ActionEvent::OnShowSkin();
    if (PopupProfile* profile = PopupProfile::Find()) profile->OnSkinGiven(bird, skinIndex);
    LowerBalances();
  });
}

void PopupBirdSkinManager::Close() { HideThen(LowerBalances); }

void PopupBirdSkinManager::OnClickNoThank() {
  SoundManager::Instance().PlayUIButtonClick();
  HideThen({});
}

}  // namespace roost
