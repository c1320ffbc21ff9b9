/*
 * Runs the daily boxes from the first free tap to the ones opened for a video. The free tap
 * shuffles the contents, marks the box, pays it and starts the reveal; a video leads to OpenBox,
 * which marks and pays without a reveal. Both rely on Pay, which credits at once and returns an
 * action that shows the result. For the free box that action waits in _unshownPay until the reveal
 * or the closing of the popup takes it, whichever comes first, so it runs only once.
 */
#include "events/gifts/popup_daily_gift.h"

#include "data/config/app_config.h"
#include "data/sound/sound_manager.h"
#include "economy/balances/currency_controller.h"
#include "economy/balances/owed_rewards.h"
#include "events/gifts/anim_gift_controller.h"
#include "events/gifts/gift_grants.h"
#include "events/gifts/gift_type.h"
#include "events/gifts/gifts_manager.h"
#include "framework/action_event.h"
#include "framework/helpers/list_helpers.h"
#include "framework/toasts/booster_number.h"
#include "platform/animation/tweens.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/layout/binder.h"
#include "platform/scene/pool.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "services/ads/rewarded_video.h"

namespace roost {
namespace {

constexpr float kScaleInSeconds = 0.7F;
constexpr float kPayAfterReveal = 2;
constexpr float kOpenSoundDelay = 0.5F;
constexpr float kCollectSoundDelay = 0.75F;
constexpr float kBobDepth = 32;
constexpr float kBobSeconds = 1;
constexpr float kBobDelay = 0.1F;
constexpr int kCoinMultiple = 2;
const std::string kUnBox = "Un Box";

int CoinReward() { return AppConfig::Instance().BASE_COIN_VALUE * kCoinMultiple; }

// With kinds {2, 0, 3, 1}, box 0 holds a hint, box 1 coins and box 2 a branch. There are four
// kinds for three boxes, so the last one in the list is in no box. A box outside the list counts
// as coins.
GiftType KindOf(int box) {
  const std::vector<int>& kinds = GiftsManager::dailyGiftData.GiftNumbers;
  if (box < 0 || box >= std::ssize(kinds)) {
    Log::Error(Format("No daily gift box {0}", box));
    return GiftType::COINS;
  }
  return static_cast<GiftType>(kinds[box]);
}

}  // namespace

ROOST_COMPONENT(PopupDailyGift);

void PopupDailyGift::Bind(Binder& bind) {
  bind.Field("_GiftsTrans", _GiftsTrans);
  bind.Field("_buttons2", _buttons2);
  bind.Field("_animGifts", _animGifts);
  bind.Field("_valueGiftTrans", _valueGiftTrans);
  bind.Field("_images", _images);
  bind.Field("_amounts", _amounts);
  bind.Field("_icons", _icons);
  bind.Field("_endPos", _endPos);
  bind.Field("_delayTimeShowGift", _delayTimeShowGift);
  bind.Field("_duration", _duration);
  bind.Field("_spawnObj", _spawnObj);
  bind.Field("_openGift", _openGift);
  bind.Field("_collectItemSfx", _collectItemSfx);
  bind.Handler("OpenGift", &PopupDailyGift::OpenGift);
  bind.Handler("OnClickFree", &PopupDailyGift::OnClickFree);
  bind.Handler("OnClickClose", &PopupDailyGift::OnClickClose);
}

void PopupDailyGift::Open() {
  Show();
  GiftsManager::LoadDailyGift();
}

void PopupDailyGift::OnFirstActive() {
  for (const Ref<Node>& gift : _GiftsTrans) {
    gift->SetScale(0);
    Tweens::Scale(gift, 1, kScaleInSeconds).SetEase(Ease::OutBounce).SetDelay(_delayTimeShowGift);
  }
  // Past this point the free box was taken earlier, so the revealed state is put back without the
  // opening clips or the slide.
  if (!GiftsManager::IsFirstOpenGift()) return;
  for (const Ref<AnimGiftController>& anim : _animGifts) anim->UpdateAnimOpen();
  SetUpIcons();
  for (int box = 0; box < std::ssize(_valueGiftTrans); ++box) {
    if (!GiftsManager::dailyGiftData.IsOpened(box)) ShowContent(box, false);
  }
  RefreshVideoButtons();
}

void PopupDailyGift::OpenGift(int index) {
  if (GiftsManager::IsFirstOpenGift() || index < 0 || index >= DailyGiftData::kBoxes) return;
  _index = index;
  // Shuffled before the claim, because the save in ClaimGiftDay writes the new order along with
  // the mark. Open loads the record again, and without that save it would bring back the old
  // order.
  MyExtensions::Shuffle(GiftsManager::dailyGiftData.GiftNumbers);
  GiftsManager::ClaimGiftDay(_index);
  // Comes after the shuffle, which decides what the box holds, and before the animation, so
  // closing the popup early cannot cost the player the content.
  _unshownPay = Pay(_index);
  Run(Reveal());
  After(kOpenSoundDelay, [this] { SoundManager::Instance().PlaySfxRewind(_openGift); });
  // Both delays count from the tap, so this sound starts after 0.5 + 0.75 = 1.25 seconds.
  After(kOpenSoundDelay + kCollectSoundDelay,
        [this] { SoundManager::Instance().PlaySfxRewind(_collectItemSfx); });
  ActionEvent::OnUpdateAchiviement(kUnBox, 1);
  ActionEvent::OnOpenFirstGift(true);
}

Steps PopupDailyGift::Reveal() {
  SetUpIcons();
  for (int box = 0; box < std::ssize(_animGifts) && box < std::ssize(_valueGiftTrans); ++box) {
    const Ref<AnimGiftController> anim = _animGifts[box];
    anim->UpdateAnim(Owned([this, box, anim] {
      anim->UpdateAnimOpen();
      ShowContent(box, true);
      RefreshVideoButtons();
    }));
  }
  co_await Seconds(kPayAfterReveal);
  // The exchange empties the member before the action runs, so a later close finds nothing left to
  // show.
  Call(std::exchange(_unshownPay, {}));
}

Action PopupDailyGift::Pay(int index) {
  const GiftType kind = KindOf(index);
  if (kind == GiftType::COINS) {
    // The coins go on record as owed now; the returned action passes that same debt to InitCoin
    // when it is time to show them.
    const Debt debt = OwedRewards::Record({REWARDGAINTYPE::Coins, CoinReward()});
    return [debt] { CurrencyController::InitCoin(debt); };
  }
  GiftGrants::AddBooster(kind, 1);
  // The icons are indexed by GiftType, with coins at 0. A layout with too few of them gives an
  // empty picture rather than a read past the end.
  const Picture icon =
      static_cast<int>(kind) < std::ssize(_icons) ? _icons[static_cast<int>(kind)] : Picture();
  return Owned(
      [this, icon] { Pool::Spawn<BoosterNumber>(_spawnObj, GetNode()).SetValue(1, icon); });
}

void PopupDailyGift::SetUpIcons() {
  for (int box = 0; box < std::ssize(_images) && box < std::ssize(_amounts); ++box) {
    const GiftType kind = KindOf(box);
    const int kindIndex = static_cast<int>(kind);
    if (kindIndex < std::ssize(_icons)) _images[box]->SetPicture(_icons[kindIndex]);
    // With a base value of 100 a coin box reads x200, while a booster box reads x1.
    _amounts[box]->SetText(Format("x{0}", kind == GiftType::COINS ? CoinReward() : 1));
  }
}

void PopupDailyGift::ShowContent(int index, bool slide) {
  if (index >= std::ssize(_valueGiftTrans)) return;
  const Ref<Node>& label = _valueGiftTrans[index];
  // The bob loops without end, so a tween left from an earlier showing would go on moving the same
  // position as the new one.
  Tweens::KillAll(label);
  label->SetActive(true);
  const Action bob = [label] {
    // Read when the bob starts, not when the lambda is made, because only then has the label
    // reached its end position. From a rest of 40 it swings between 40 and 8.
    const float rest = label->anchoredPosition.y;
    Tweens::AnchorPosY(label, rest - kBobDepth, kBobSeconds)
        .SetEase(Ease::InQuad)
        .SetLoops(-1, LoopType::Yoyo)
        .SetDelay(kBobDelay);
  };
  if (!slide) {
    label->anchoredPosition.y = _endPos;
    return bob();
  }
  Tweens::AnchorPosY(label, _endPos, _duration).SetEase(Ease::OutQuad).OnComplete(bob);
}

void PopupDailyGift::RefreshVideoButtons() {
  for (int box = 0; box < std::ssize(_buttons2); ++box) {
    _buttons2[box]->SetActive(!GiftsManager::dailyGiftData.IsOpened(box));
  }
}

void PopupDailyGift::OnClickFree(int index) {
  if (!GiftsManager::IsFirstOpenGift() || GiftsManager::dailyGiftData.IsOpened(index)) return;
  // IsOpened answers false for a number that the record lacks, so a wrong index gets as far as
  // this check, which keeps it from being marked and paid.
  if (index < 0 || index >= DailyGiftData::kBoxes) return;
  RewardedVideo::Play(*this, AdLocation::None, [this, index] { OpenBox(index); });
}

void PopupDailyGift::OpenBox(int index) {
  // Checked again because the video takes time and the box may have been opened in the meantime.
  if (GiftsManager::dailyGiftData.IsOpened(index)) return;
  GiftsManager::ClaimGiftDay(index);
  // The second call runs the returned action straight away, as there is no reveal to wait for.
  Pay(index)();
  RefreshVideoButtons();
  ActionEvent::OnUpdateAchiviement(kUnBox, 1);
  ActionEvent::OnOpenAllBox(GiftsManager::IsUnlockAllBox());
}

void PopupDailyGift::OnClickClose() {
  // Closed before the free box's content showed: it flies to the bar from here.
  Hide([unshown = std::exchange(_unshownPay, {})] {
    if (unshown) unshown();
  });
}

}  // namespace roost
