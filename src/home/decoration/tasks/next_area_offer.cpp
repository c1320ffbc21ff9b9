/*
 * Fills and shows the offer for the chapter after the current one, and works out its price. The
 * price comes from the current chapter's tasks, while the picture and name come from the next row.
 */
#include "home/decoration/tasks/next_area_offer.h"

#include "data/language/game_language.h"
#include "framework/action_event.h"
#include "home/decoration/chapters/chapter_manager.h"
#include "platform/core/numbers.h"
#include "platform/layout/binder.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace roost {
namespace {

constexpr int kCoinsPerStar = 20;
constexpr int kCoinSprite = 0;
constexpr float kHandDelay = 1;

}  // namespace

ROOST_COMPONENT(NextAreaOffer);

void NextAreaOffer::Bind(Binder& bind) {
  bind.Field("areaImg", _areaImg);
  bind.Field("areaNameTxt", _areaNameTxt);
  bind.Field("unlockTxt", _unlockTxt);
  bind.Field("unlockHand", _unlockHand);
}

// The task popup charges this same amount. It follows the current chapter, so it must be read
// before the chapter index moves on. Tasks of 1, 2 and 3 stars give 6 * 20 = 120 coins.
int NextAreaOffer::CoinAmountToUnlock() {
  // Summed and multiplied in 64 bits, then capped to int, so large tables cannot wrap the price to
  // a negative one.
  std::int64_t totalStars = 0;
  for (const DecorBuilding& task : ChapterManager::CurrentChapter().decorBuildings) {
    totalStars += task.Stars;
  }
  return SaturatingCast<int>(totalStars * kCoinsPerStar);
}

void NextAreaOffer::Show() {
  ActionEvent::OnActiveBalanceG(true);
  ActionEvent::OnDisplayBalanceLive(false);
  ActionEvent::OnDisPlayBalanceStar(false);
  ActionEvent::OnDisplayBalanceCoin(true);
  ActionEvent::OnSetLayerCanvasBallance(true);

  // Needs a chapter after the current one. The task popup calls Show only after IsLastChapter has
  // said no.
  const ChapterData& next =
      ChapterDataSO::Instance().Row(ChapterManager::userDataGameChapter.chapterIndex + 1);
  _areaImg->SetPicture(Picture::Load(next.imageInProgress));
  _areaNameTxt->SetText(GameLanguage::Get(next.chapterName));
  _unlockTxt->SetText(Format("{0} <sprite={1}>{2}", GameLanguage::Get("txt_unlock"), kCoinSprite,
                             CoinAmountToUnlock()));
  SetActive(true);
  After(kHandDelay, [this] { _unlockHand->SetActive(true); });
}

}  // namespace roost
