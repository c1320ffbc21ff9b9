/*
 * Keeps the collection's two views, the grid of cards and the page of one bird, on one component
 * whose public state the shelf reads and writes too. OnCreate builds the cards; a click on one
 * goes through ShowProfileBird to ShowProfile, which lets the shelf refill spinSkin, birdSkin and
 * SkinIndexSelected and only then draws the preview from them. _data holds the card of the open
 * page, and the page's actions do nothing without it. The spin button checks the coins here and
 * leaves the spin itself to PopupGachaOpenBirdSkin. A skin given while its bird's page is open
 * comes in through OnSkinGiven.
 */
#include "home/collection/popup_profile.h"

#include <algorithm>

#include "data/config/app_config.h"
#include "data/config/const.h"
#include "data/config/game_config.h"
#include "data/hub/data_manager.h"
#include "data/language/game_language.h"
#include "data/player/player_data.h"
#include "economy/balances/currency_controller.h"
#include "economy/balances/owed_rewards.h"
#include "economy/balances/shard_controller.h"
#include "economy/offers/popup_non_stop_playing.h"
#include "framework/action_event.h"
#include "framework/tabs/scroll_snap_rect.h"
#include "framework/toasts/noti.h"
#include "home/collection/bird_skin.h"
#include "home/collection/bird_skin_manager.h"
#include "home/collection/item_skin_bird.h"
#include "home/collection/popup_attention.h"
#include "home/collection/popup_gacha_open_bird_skin.h"
#include "home/collection/popup_tutorial_crown.h"
#include "home/collection/profile_bird_manager.h"
#include "home/collection/profile_data_so.h"
#include "home/screen/d_home.h"
#include "home/screen/ui_home_manager.h"
#include "level/tutorial/popup_tut_shard.h"
#include "platform/animation/rig.h"
#include "platform/animation/tweens.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/layout/binder.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "services/ads/rewarded_video.h"

namespace roost {
namespace {

constexpr int kCardsPerRow = 3;
constexpr float kHandDelay = 0.75F;
constexpr float kVfxSeconds = 2.5F;
/// The spin whose price makes the pointing hand give way.
constexpr int kFirstPaidSpinPrice = 200;
// Equal to PopupTutorialCrown::kTokensPerCrown, against which that popup tests the balance again
// as it closes. Change both together: with a lower number here the popup would open and then trade
// nothing.
constexpr int kTokensPerCrown = 100;
constexpr int kVideoRewardRate = 2;

/// Which entries of the idle clips each skin takes; plain skins take turns among the first four.
constexpr int kPlainIdles = 4;
constexpr int kUniqueIdle = 4;
constexpr int kMoonIdles[] = {5, 6};
constexpr int kHalloweenIdle = 7;
// The highest index that GetAnimRamdom asks for, so OnCreate measures the clip list against it:
// nine entries are needed for index 8 to exist.
constexpr int kChristmasIdle = 8;

}  // namespace

ROOST_COMPONENT(PopupProfile);

void PopupProfile::Bind(Binder& bind) {
  bind.Field("BirdContent", _birdContent);
  bind.Field("birdPrefabs", _birdPrefabs);
  bind.Field("BG1", _bg1);
  bind.Field("BG2", _bg2);
  bind.Field("Select2", _select2);
  bind.Field("nameTxt", _nameTxt);
  bind.Field("titleTxt", _titleTxt);
  bind.Field("profileTxt", _profileTxt);
  bind.Field("birdAva", _birdAva);
  bind.Field("birdName", _birdName);
  // The one field bound as optional, which is why its uses test it for null first.
  bind.Optional("birdName1", _birdName1);
  bind.Field("spinSkin", spinSkin);
  bind.Field("ProfileBirdManager", _profileBirdManager);
  bind.Field("firstMeetingObj", _firstMeetingObj);
  bind.Field("snapRect", _snapRect);
  bind.Field("anim", _anim);
  bind.Field("textButtonSpin", _textButtonSpin);
  bind.Field("buttonHandPointer", _buttonHandPointer);
  bind.Field("buttonSpinNoti", _buttonSpinNoti);
  bind.Field("vfx", _vfx);
  bind.Field("themeDefaultObj", _themeDefaultObj);
  bind.Field("themeMoonFestivalObj", _themeMoonFestivalObj);
  bind.Handler("CloseSkinBird", &PopupProfile::CloseSkinBird);
  bind.Handler("GachaBirdSkin", &PopupProfile::GachaBirdSkin);
  bind.Handler("ClaimCoinValue", &PopupProfile::ClaimCoinValue);
  bind.Handler("ShowPopupAttention", &PopupProfile::ShowPopupAttention);
  bind.Handler("OnClickTutShard", [] { PopupTutShard::Instance().Show(); });
}

void PopupProfile::OnCreate() {
  SingletonComponent::OnCreate();
  if (std::ssize(_anim) <= kChristmasIdle) Log::Error("The collection lacks some idle clips");
  const ProfileDataSO& table = ProfileDataSO::Instance();
  for (int row = 0; row < std::ssize(_birdContent); ++row) {
    for (int column = 0; column < kCardsPerRow; ++column) {
      // Ids run row by row: row 2, column 1 gives 2 * 3 + 1 = 7. An id that the table lacks leaves
      // its place without a card.
      const int id = row * kCardsPerRow + column;
      if (!table.Has(id)) continue;
      const ProfileData& bird = table.Row(id);
      auto& card = _birdPrefabs.Instantiate<ItemSkinBird>(*_birdContent[row]);
      const ItemBirdInfor infor{bird.id, bird.levelUnlock, BirdSkinManager::GetSkeleton(id)};
      card.Init(infor, id);
      card.ShowLevel().onClick.Add(this, "ShowLevel", [this, infor] { ShowLevel(infor); });
      // The listener holds a Ref and tests it at the click, so a card that has gone by then is
      // passed over.
      card.GetButtonShow().onClick.Add(this, "ShowProfileBird", [this, card = Ref(&card)] {
        if (card) ShowProfileBird(*card);
      });
      // Cards are appended in id order, and SetBirdItem looks them up by bird id. Position and id
      // agree only while the table has no gap before a card.
      itemSkinBird.emplace_back(&card);
    }
  }
}

void PopupProfile::OnActivate() {
  ShowPage(false);
  ShardController::ShowBalance(true);
  UpdateButtonSpinText();
  UpdateButtonSpinNoti();
}

void PopupProfile::OnFirstActive() {
  // Exactly one of the two themes is active; the Christmas check is what selects
  // _themeMoonFestivalObj.
  const bool christmas = DHome::IsTimeChristMas();
  _themeMoonFestivalObj->SetActive(christmas);
  _themeDefaultObj->SetActive(!christmas);
  if (!GameConfig::MyBirdOpened.Get()) GameConfig::MyBirdOpened.Set(true);
  // The tab has been found: its pointing hand has done its job.
  if (auto* hud = UIHomeManager::Find()) hud->HandleMyBirdHand(false);
  if (PlayerData::ShardToken.Get() >= kTokensPerCrown) PopupTutorialCrown::Instance().Open();
}

// Going back to the grid also drops _data, which turns off the page's actions and OnSkinGiven.
// Opening a page leaves _data alone, so the caller must set it.
void PopupProfile::ShowPage(bool bird) {
  _bg1->SetActive(!bird);
  _bg2->SetActive(bird);
  _select2->SetActive(bird);
  if (!bird) _data = {};
}

void PopupProfile::ShowBirdBalances() {
  ActionEvent::OnDisplayBalanceShard(false);
  ActionEvent::OnDisplayBalanceToken(true);
  ActionEvent::OnDisplayBalanceCrown(true);
}

void PopupProfile::ShowProfileBird(ItemSkinBird& data) {
  ShowPage(true);
  data.NotiObj().SetActive(false);
  // Read before OnClickBirdUnlocked is called, so that the first-meeting reward below depends on
  // how the card stood before this visit.
  const bool metBefore = data.isClicked();
  BirdSkinManager::OnClickBirdUnlocked(data.indexs);
  _data = &data;
  ShowBirdBalances();
  ShowProfile(data);
  ShardController::ShowBalance(false);
  _firstMeetingObj->SetActive(!metBefore);
}

void PopupProfile::ShowProfile(ItemSkinBird& skinBird) {
  // Must come first: SpawnSkin puts the bird's seasonal skins into spinSkin and sets
  // SkinIndexSelected to the applied skin, and the names and the preview below are looked up with
  // both.
  Shelf().SpawnSkin(skinBird);
  const ProfileData& row = ProfileDataSO::Instance().Row(skinBird.indexs);
  _nameTxt->SetText(GameLanguage::Get("txt_name_mybird", row.ShownName()));
  _titleTxt->SetText(GameLanguage::Get("txt_title_mybird", row.ShownTitle()));
  _profileTxt->SetText(GameLanguage::Get(row.profile));

  const std::string shown = row.ShownSkinName(SkinIndexSelected);
  _birdName->SetText(shown);
  if (_birdName1) _birdName1->SetText(shown);
  // Remembered, so that a skin that this page previews afterwards is always drawn.
  skinNameCurrent = shown;

  const std::string& skin =
      SkinIndexSelected < std::ssize(spinSkin) ? spinSkin[SkinIndexSelected] : kDefaultSkin;
  // The skeleton goes in before the skin, because ChangeSkin asks the rig that is loaded whether
  // it has the skin.
  _birdAva->SetRig(BirdSkinManager::GetSkeleton(skinBird.indexs));
  ChangeSkin(*_birdAva, skin);
  _birdAva->Play(GetAnimRamdom(skin), true);
}

void PopupProfile::CloseSkinBird() {
  ShowBirdBalances();
  // Comes after ShowBirdBalances, which asks for the shard balance to be hidden; the grid shows
  // it.
  ShardController::ShowBalance(true);
  ShowPage(false);
  SnapRect().SetPagerDefault();
  if (!DataManager::UserTutorialData.isSHowTutContinueGamePlay) {
    for (const Ref<ItemSkinBird>& card : itemSkinBird) {
      if (card) card->SetUp(false);
    }
  }
}

void PopupProfile::ShowSkinBird(const std::string& name, const std::string& birdName) {
  // The comparison is by display name, not by the rig's skin name. A caller that needs a redraw
  // under the same name must empty skinNameCurrent first, as Unequid does.
  if (skinNameCurrent == birdName) return;
  _birdAva->ResetPose();
  ChangeSkin(*_birdAva, name);
  _birdAva->Play(GetAnimRamdom(name), true);
  _birdName->SetText(birdName);
  if (_birdName1) _birdName1->SetText(birdName);
  skinNameCurrent = birdName;
  SnapRect().SetPagerSkin();
}

// Changes the bird on the grid's card only; the page's preview is left to ShowSkinBird. The index
// is a bird id.
void PopupProfile::SetBirdItem(int index, const std::string& name) {
  if (index < 0 || index >= std::ssize(itemSkinBird) || !itemSkinBird[index]) {
    return Log::Error(Format("The collection has no card for bird {0}", index));
  }
  Rig& bird = itemSkinBird[index]->Bird();
  ChangeSkin(bird, name);
  bird.Play(GetAnimRamdom(name), true);
}

void PopupProfile::ChangeSkin(Rig& birdAnim, const std::string& ssSkinChange) {
  // Tested first so that an unknown name leaves the rig in the skin it wears.
  if (!birdAnim.HasSkin(ssSkinChange)) {
    return Log::Error(Format("{0} has no skin {1}", birdAnim.RigName(), ssSkinChange));
  }
  birdAnim.SetSkin(ssSkinChange);
}

std::string PopupProfile::GetAnimRamdom(const std::string& name) {
  const auto clip = [this](int index) {
    // A list that is too short yields an empty clip name instead of a read past its end.
    return index < std::ssize(_anim) ? _anim[index] : std::string();
  };
  if (name == Const::SKIN_SPECIAL_4) return clip(kUniqueIdle);
  if (name == Const::SKIN_MOON_FESTIVAL) return clip(Random::Pick(kMoonIdles));
  if (name == Const::SKIN_HALLOWEEN) return clip(kHalloweenIdle);
  if (name == Const::SKIN_CHRISTMAS) return clip(kChristmasIdle);
  // Draws again until the index differs from the last plain one: after clip 2, a draw of 2 is
  // thrown away and a draw of 0 is kept. _idRandom starts at -1, so the first draw stands. The
  // special skins return above and leave _idRandom as it was. The memory is shared by all callers,
  // so two birds dressed one after the other in plain skins get different clips.
  int next = Random::Range(0, kPlainIdles);
  while (next == _idRandom) next = Random::Range(0, kPlainIdles);
  _idRandom = next;
  return clip(next);
}

void PopupProfile::ShowLevel(const ItemBirdInfor& bird) {
  Noti::Instance().ShowNoti(GameLanguage::Get("txt_unlock_bird_at_level", bird.levelUnlock));
}

// Showing the effect blocks input for 2.5 seconds, then hides the effect and lifts the block.
// Hiding it touches neither the block nor a delay that is already running.
void PopupProfile::ShowVFX(bool value) {
  _vfx->SetActive(value);
  if (!value) return;
  Noti::Instance().DisplayBlock(true);
  // Captures the effect's Ref rather than this, and lifts the block even if the effect has gone.
  Tweens::Delay(kVfxSeconds, [vfx = _vfx] {
    if (vfx) vfx->SetActive(false);
    Noti::Instance().DisplayBlock(false);
  });
}

void PopupProfile::UpdateButtonSpinText() {
  const AppConfig& config = AppConfig::Instance();
  // While the spin is free, each call hides the home screen's hand, blocks input for 0.75 seconds
  // and then shows the hand on the spin button.
  if (config.IsFirstTimeGacha()) {
    if (auto* hud = UIHomeManager::Find()) hud->HandleMyBirdHand(false);
    Noti::Instance().DisplayBlock(true);
    // Ownerless, so that leaving the panel meanwhile cannot leave the input blocked.
    Tweens::Delay(kHandDelay, [hand = _buttonHandPointer] {
      if (hand) hand->SetActive(true);
      Noti::Instance().DisplayBlock(false);
    });
  }
  // A free spin reads as the icon and the translated word; a price of 200 reads as the icon and
  // X200.
  _textButtonSpin->SetText(config.IsFirstTimeGacha()
                               ? "<sprite=0> " + GameLanguage::Get("txt_free")
                               : Format("<sprite=0>X{0}", config.PriceToSpinBirdSkin()));
}

void PopupProfile::UpdateButtonSpinNoti() {
  const AppConfig& config = AppConfig::Instance();
  // The mark means that a spin can be had now: it is free, or the coins reach the price. With a
  // price of 200, 200 coins show it and 199 do not.
  _buttonSpinNoti->SetActive(config.IsFirstTimeGacha() ||
                             PlayerData::TotalCoin.Get() >= config.PriceToSpinBirdSkin());
}

void PopupProfile::GachaBirdSkin() {
  const AppConfig& config = AppConfig::Instance();
  const int price = config.PriceToSpinBirdSkin();
  if (price == kFirstPaidSpinPrice && _buttonHandPointer->IsActiveSelf()) {
    _buttonHandPointer->SetActive(false);
  }
  // A free spin skips the coin test. Nothing is deducted here, because the spin popup takes the
  // price.
  if (!config.IsFirstTimeGacha() && PlayerData::TotalCoin.Get() < price) {
    PopupNonStopPlaying::Instance().Show();
    return;
  }
  PopupGachaOpenBirdSkin::Instance().Open();
}

void PopupProfile::ShowPopupAttention() {
  if (_data) PopupAttention::Instance().Show(*_data);
}

void PopupProfile::ClaimCoinValue() {
  if (!_data) return;
  // The card is captured when the video starts, so the reward is marked on that card even if _data
  // has changed by the time the video ends.
  RewardedVideo::Play(*this, AdLocation::InBirdFirstMeeting, [this, card = _data] {
    const int coins = kVideoRewardRate * AppConfig::Instance().BaseCoinValue;
    // The coins are recorded as owed before InitCoin receives them, and both happen before the
    // card is tested, so a card that has gone does not cost the player the reward. A base value of
    // 50 gives 2 * 50 = 100 coins.
    CurrencyController::InitCoin(
        OwedRewards::Record({REWARDGAINTYPE::Coins, coins}, CoinLocation::InBirdFirstMeetingVideo));
    if (!card) return;
    BirdSkinManager::OnClickBirdUnlocked(card->indexs);
    card->NotiObj().SetActive(false);
    _firstMeetingObj->SetActive(false);
  });
}

// Run by SpawnSkin before it builds a new shelf. The nodes are destroyed first, then the list and
// the selection are emptied, so that neither refers to the former bird's cards.
void PopupProfile::ClearData() {
  for (const Ref<BirdSkin>& card : birdSkin) {
    if (card) card->GetNode().Destroy();
  }
  birdSkin.clear();
  birdSkinSelected = {};
}

void PopupProfile::OnSkinGiven(int birdId, int skinIndex) {
  // Another bird's skin, or an index beyond the shelf, changes nothing here. Callers pass an index
  // of zero or more.
  if (!_data || _data->indexs != birdId || skinIndex >= std::ssize(birdSkin)) return;
  const Ref<BirdSkin>& card = birdSkin[skinIndex];
  if (!card) return;
  card->OffMask();
  // ApplySkin then updates the preview, the grid's card and the selection together, as a press on
  // the card's own button would.
  Shelf().ApplySkin(*card, card->SkinName, birdId, card->ShownName());
}

}  // namespace roost
