/*
 * Lists the current chapter's tasks, takes stars for them, and moves between chapters. A tap on a
 * task goes through OnClickTask, which saves the payment at once; SpawnStar, FinishTask and Leave
 * then play out its result. CheckProccess chooses between the task list, the offer of the next
 * area and the coming-soon view. `_isCanClickUpdate` is the shared lock: once a task is paid for,
 * it blocks further payments, the hand and the close button. Exits pass through Leave, which runs
 * the next step after the popup is hidden.
 */
#include "home/decoration/tasks/popup_task_decor.h"

#include <algorithm>

#include "data/hub/data_manager.h"
#include "data/language/game_language.h"
#include "data/player/player_data.h"
#include "data/sound/sound_manager.h"
#include "economy/balances/currency_controller.h"
#include "economy/offers/gifts/popup_gift_away.h"
#include "framework/action_event.h"
#include "framework/helpers/function_common.h"
#include "framework/screens/manager.h"
#include "framework/toasts/noti.h"
#include "home/decoration/buildings/building_chapter.h"
#include "home/decoration/buildings/item_building.h"
#include "home/decoration/chapters/chapter_manager.h"
#include "home/decoration/home_hud.h"
#include "home/decoration/tasks/ava_star.h"
#include "home/decoration/tasks/next_area_offer.h"
#include "home/decoration/tasks/popup_enought_star.h"
#include "home/decoration/tasks/progress_building.h"
#include "home/decoration/tasks/task_building_item.h"
#include "platform/animation/tweens.h"
#include "platform/layout/binder.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_view.h"
#include "services/ads/iaa_manager.h"
#include "services/analytics/global_event_manager.h"

namespace roost {
namespace {

constexpr float kHandDelay = 1;
constexpr float kUnrollTime = 0.5;
constexpr float kTutorialTextTime = 0.65F;
constexpr float kCountTime = 0.5;
constexpr float kStarInterval = 0.2F;

const UserTutorialData& Tutorial() { return DataManager::UserTutorialData; }

// Marks one step for each payment: the first sets isBuilding2, the second isBuilding3. The else
// keeps a single payment from finishing both.
void MarkPaidLesson() {
  if (!Tutorial().isBuilding2) {
    DataManager::SetTutBuilding2();
  } else if (!Tutorial().isBuilding3) {
    DataManager::SetTutBuilding3();
  }
}

// Brings back the lives and stars that NextAreaOffer hides, and undoes its raised layer.
void RestoreBalances() {
  ActionEvent::OnActiveBalanceG(true);
  ActionEvent::OnDisplayBalanceLive(true);
  ActionEvent::OnDisPlayBalanceStar(true);
  ActionEvent::OnSetLayerCanvasBallance(false);
}

void OfferCoins() {
  PopupGiftAway::Instance().Open(EnumGiftAwayType::Coin, AdLocation::GiftCoin, false,
                                 POPUP::BUILDING_TASK);
}

}  // namespace

ROOST_COMPONENT(PopupTaskDecor);

void PopupTaskDecor::Bind(Binder& bind) {
  bind.Field("titleTxt", _titleTxt);
  bind.Field("starHolder", _starHolder);
  bind.Field("starTxt", _starTxt);
  bind.Field("starStart", _starStart);
  bind.Field("closeButton", _closeButton);
  bind.Field("taskView", _taskView);
  bind.Field("scroll", _scroll);
  bind.Field("progress", _progress);
  bind.Field("hand", _hand);
  bind.Field("tutorialText", _tutorialText);
  bind.Field("unlockView", _unlockView);
  bind.Field("comingSoonView", _comingSoonView);
  bind.Field("comingSoonTxt", _comingSoonTxt);
  bind.Field("row", _row);
  bind.Field("star", _star);
  bind.Field("atlas", _atlas);
  bind.Field("starMax", _starMax);
  bind.Handler("Close", &PopupTaskDecor::Close);
  bind.Handler("NextChapter", &PopupTaskDecor::NextChapter);
  bind.Handler("ReturnChapter", &PopupTaskDecor::ReturnChapter);
}

void PopupTaskDecor::Show(bool autoShowHand) {
  // A second call would take the rolled-up list's height for its full one.
  if (IsShowed()) return;
  SoundManager::Instance().PlayUIButtonClick();
  ActionEvent::OnActiveBalanceG(false);
  _starTxt->SetText(Format("{0}", PlayerData::Stars.Get()));
  // Without a task to pay for, the close button is the only way out.
  _closeButton->SetActive(Tutorial().isBuilding3 || !CanPayNextTask());
  // Takes the list's full height and rolls it up to 0 in one step; UnrollList grows it back to the
  // height taken here.
  const float height = std::exchange(_scroll->GetNode().sizeDelta.y, 0);
  if (autoShowHand) {
    Tweens::Delay(this, kHandDelay,
                  [this] { _hand->SetActive(_isCanClickUpdate && CanPayNextTask()); });
  }
  BasePopup::Show([] { IAAManager::ShowBanner(true); });
  // The list unrolls as the popup springs in: after it, the popup would stand empty for a moment.
  UnrollList(height);
}

void PopupTaskDecor::UnrollList(float height) {
  Node& viewport = _scroll->GetNode();
  Tweens::Size(viewport, {viewport.sizeDelta.x, height}, kUnrollTime)
      .SetEase(Ease::OutBack)
      .OnComplete([this] {
        // The lesson starts only after the list has unrolled, when its rows have reached their
        // places.
        const UserTutorialData& steps = Tutorial();
        if (!steps.isBuilding2 || !steps.isBuilding3 || !steps.isBuilding4) HandleShowTutBuilding();
      });
}

void PopupTaskDecor::HandleShowTutBuilding() {
  Noti::Instance().DisplayBlock(false);
  // The lesson teaches paying, so it never points at a task that the stars do not cover.
  if (!_isCanClickUpdate || !CanPayNextTask()) return;
  _hand->SetActive(true);
  _scroll->ScrollToTop();
  // Holds the list still at the top, so that the next task stays under the hand. Finished rows are
  // hidden, which makes the next task the first one visible.
  _scroll->vertical = false;
  _tutorialText->SetActive(true);
  Tweens::Scale(_tutorialText, 1, kTutorialTextTime).SetEase(Ease::OutBounce);
}

bool PopupTaskDecor::CanPayNextTask() {
  const DecorBuilding* task = ChapterManager::NextTask();
  // With no task left this is false, so callers need no null check of their own.
  return task && PlayerData::Stars.Get() >= task->Stars;
}

void PopupTaskDecor::CheckProccess() {
  if (ChapterManager::NextTask()) return SpawmTask();
  // Reached when no task is left, and also for a chapter without tasks.
  _taskView->SetActive(false);
  if (ChapterManager::IsLastChapter()) {
    // chapterIndex starts at 0 while players count from 1. At index 4 the player is in area 5, so
    // the next is 4 + 2 = 6.
    const int nextNumber = ChapterManager::userDataGameChapter.chapterIndex + 2;
    _comingSoonTxt->SetText(GameLanguage::Get("txt_building_area", nextNumber));
    _comingSoonView->SetActive(true);
  } else {
    _starHolder->SetActive(false);
    _unlockView->Show();
  }
}

void PopupTaskDecor::SpawmTask() {
  const ChapterData& chapter = ChapterManager::CurrentChapter();
  // Finished tasks get a row too, so that a row's index stays equal to the task's index in the
  // chapter. With a progress of 2, rows 0 and 1 are made but hidden.
  for (int i = 0; i < chapter.TaskCount(); ++i) {
    const DecorBuilding& task = chapter.decorBuildings[i];
    auto& row = _row.Instantiate<TaskBuildingItem>(_scroll->Content());
    row.InitTaskData({i, chapter.chapterName, task.Name, task.Task, task.Stars}, _atlas);
    for (Button* next : {&row.CompleteTask(), &row.ShortTask()}) {
      // `row` is a reference, so the handler refers to the instantiated row itself and not to a
      // loop variable that ends with the pass.
      next->onClick.Add(this, "OnClickTask", [this, &row] { OnClickTask(row); });
    }
    row.Lock().onClick.Add(this, "ShowNoti", [this] { ShowNoti(); });
    row.SetActive(i >= ChapterManager::userDataGameChapter.progressBuilding);
  }
  _progress->InitValueProgress(chapter.TaskCount());
  _progress->CallProgress();
  // Named before the first frame is drawn, so that the popup never springs in under another title.
  _titleTxt->SetText(GameLanguage::Get(chapter.chapterName));
}

void PopupTaskDecor::ShowNoti() {
  Noti::Instance().ShowNoti(GameLanguage::Get("txt_building_unfinished"));
}

void PopupTaskDecor::OnClickTask(TaskBuildingItem& task) {
  if (!_isCanClickUpdate) return;
  _hand->SetActive(false);
  _tutorialText->SetActive(false);
  // Tested before MarkPaidLesson runs, so the payment that sets isBuilding3 does not set
  // isBuilding4 too. That takes a later tap, which counts even if the stars fall short.
  if (Tutorial().isBuilding3 && !Tutorial().isBuilding4) DataManager::SetTutBuilding4();

  const int cost = task.Data().StarToUpgrade;
  if (PlayerData::Stars.Get() < cost) {
    // Leaves before anything is locked or spent.
    return Leave([] { PopupEnoughtStar::Instance().Show(false); });
  }
  // Locked before the stars are spent, since another tap during the flight would pay again.
  _isCanClickUpdate = false;
  SpendStars(cost);
  // Saved now and not when the stars land, so quitting during the animation does not lose a task
  // that is paid for. From here on NextTask gives the following task.
  ActionEvent::OnUpdateProgressBuilding(1);
  GlobalEventManager::Instance().OnTrackBuildingTask();
  MarkPaidLesson();
  Run(SpawnStar(task));
}

void PopupTaskDecor::SpendStars(int cost) {
  const int before = PlayerData::Stars.Get();
  // The balance drops at once; only the number on screen runs down. With 12 stars and a cost of 3,
  // the text counts from 12 to 9 in half a second.
  PlayerData::Stars.Add(-cost);
  FunctionCommon::ChangeValueInt(before, before - cost, kCountTime, 0, [this](int stars) {
    _starTxt->SetText(Format("{0}", stars));
    // Gives the counter an owner because each of its steps uses this popup.
    ActionEvent::OnUpdateStar();
  }).SetOwner(this);
}

Steps PopupTaskDecor::SpawnStar(Ref<TaskBuildingItem> task) {
  // Limits the stars in flight, not the price: a cost of 8 with a `_starMax` of 5 shows five
  // stars, though eight were spent.
  const int count = std::min(task->Data().StarToUpgrade, _starMax);
  for (int i = 1; i <= count; ++i) {
    auto& star = _star.Instantiate<AvaStar>(*_starStart);
    co_await Seconds(kStarInterval);
    // The flight is not awaited, so several stars are in the air together. The last to set off
    // carries FinishTask, so the task is finished once, when that star is done.
    star.InitStar(task->StarTrans(),
                  i == count ? Action([this, task] { FinishTask(*task); }) : Action());
  }
}

void PopupTaskDecor::FinishTask(TaskBuildingItem& task) {
  _progress->RunProgress();
  ActionEvent::OnShowNotiTask();
  // Keeps the index by value, because it is used after the popup has been hidden. progressBuilding
  // would not do, as it already points past this task.
  task.OnCompleteTask([this, index = task.Data().index] {
    HomeHud::SlideOut({});
    Leave([index] {
      if (auto* building = BuildingChapter::Find()) building->Item().ShowInfor(index);
    });
  });
}

void PopupTaskDecor::NextChapter() {
  // Read before ChangeChapter, since the price depends on the chapter being left.
  const int price = NextAreaOffer::CoinAmountToUnlock();
  // Too few coins lead to the coin gift, with the chapter and the balance untouched.
  if (PlayerData::TotalCoin.Get() < price) return Leave(OfferCoins);
  CurrencyController::SpendCoinUnlockBuilding(price);
  GlobalEventManager::Instance().OnTrackBuildingUnlock();
  ActionEvent::OnDisplayBalanceCoin(false);
  ActionEvent::OnSetLayerCanvasBallance(false);
  ChangeChapter(1);
}

// Costs nothing, but the earlier chapter starts again from its first task. At the first chapter
// ChapterManager holds the index within the table.
void PopupTaskDecor::ReturnChapter() { ChangeChapter(-1); }

void PopupTaskDecor::ChangeChapter(int by) {
  // The order matters. The index change also fits the old progress to the new chapter, the reset
  // then sets it to 0, and PickBuilding must see the new index before the home scene loads.
  ActionEvent::OnUpdateChapterIndex(by);
  ActionEvent::OnResetProgressBuilding();
  ChapterManager::PickBuilding();
  // The old area fades out as the popup goes: loading only once it had gone would show that area
  // again, undimmed, for a moment before the new one.
  Manager::Load(Const::SCENE_HOME);
  Leave([] {});
}

void PopupTaskDecor::Close() {
  // Does nothing while a paid task is being played out; FinishTask then leaves by itself.
  if (_isCanClickUpdate) Leave(RestoreBalances);
}

// `then` is called directly, so it must hold a function: a caller with nothing to do passes an
// empty lambda. It runs last, when the banner is gone and the home screen takes taps again.
void PopupTaskDecor::Leave(Action then) {
  Hide([then] {
    IAAManager::HideBanner(true, true);
    HomeHud::AcceptTaps();
    then();
  });
}

}  // namespace roost
