/*
 * Runs the triple game from filling the perches to paying out the win. `OnCreate` subscribes to
 * the events, fixes the two entry points and queues the kinds of bird; `OnFirstActive` then
 * gathers the perches and starts as many as there are birds. For a perch that wants a bird,
 * `SpawnBird` takes the next kind from the queue. Each check event leads to `Win`, which pays once
 * both the list of birds and the row are empty.
 */
#include "bonus/triple_matchmanager.h"

#include "bonus/bird_triple_match_controller.h"
#include "bonus/bonus_combo_controller.h"
#include "bonus/point_controller.h"
#include "bonus/popup_complete_bonus.h"
#include "bonus/slots_manager.h"
#include "data/sound/sound_manager.h"
#include "home/collection/bird_skin_manager.h"
#include "home/collection/profile_data_so.h"
#include "level/bird/bird_data_game_play.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/layout/binder.h"

namespace roost {
namespace {

constexpr int kFewestKinds = 6;
constexpr int kMostKinds = 9;
/// How far outside the top corners the birds come in from.
constexpr float kEntryOverhang = 200;
constexpr float kCompletionDelay = 1.5F;

}  // namespace

ROOST_COMPONENT(TripleMatchmanager);

void TripleMatchmanager::Bind(Binder& bind) {
  bind.Field("slotManager", _slotManager);
  bind.Field("bird", _birdTemplate);
  bind.Field("pointTrans", _pointTrans);
  bind.Field("birdsTrans", _birdsTrans);
  bind.Field("BonusTime", _bonusTime);
  bind.Field("valueMax", _valueMax);
  bind.Field("valueDefault", _valueDefault);
}

// Unlike other managers it does not sweep away an earlier one.
void TripleMatchmanager::OnCreate() {
  // Subscribed before `OnFirstActive` starts the perches, so that their requests for birds find a
  // listener. The spawn event belongs to this object, while the check event is static and shared
  // by the class.
  OnSpwanBird.Subscribe(this, &TripleMatchmanager::SpawnBird);
  OnCheckWin.Subscribe(this, &TripleMatchmanager::Win);
  // The topmost node's rectangle stands for the whole screen. If it ran from -540 to 540 across,
  // birds would enter at x = -740 and x = 740.
  const Node* root = &GetNode();
  while (root->Parent()) root = root->Parent();
  const Rect screen = root->WorldRect();
  _spawnSpots[0] = Vec2{screen.min.x - kEntryOverhang, screen.max.y};
  _spawnSpots[1] = Vec2{screen.max.x + kEntryOverhang, screen.max.y};
  FillQueue();
}

void TripleMatchmanager::FillQueue() {
  // Guards the division below; without it a group size of zero would divide by zero.
  if (_valueDefault <= 0) return;
  const int kinds = Random::Range(kFewestKinds, kMostKinds + 1);
  const int groups = _valueMax / _valueDefault;
  // Each pass queues the same run of kinds, so every kind's count is a multiple of
  // `_valueDefault`. With 27 birds in threes and 7 kinds, a pass is 0 to 6, then 0 and 1: kinds 0
  // and 1 get six birds, the others three.
  for (int pass = 0; pass < _valueDefault; ++pass) {
    for (int j = 0; j < groups; ++j) datas.push_back(j % kinds);
  }
}

void TripleMatchmanager::OnFirstActive() {
  int layer = 0;
  for (Node* child : _pointTrans->Children()) {
    if (auto* point = child->Get<PointController>()) {
      // The layer is the child's place under `_pointTrans`; children without a `PointController`
      // use up a number too.
      point->SetLayer(layer);
      _listPoint.emplace_back(point);
    }
    ++layer;
  }
  if (std::ssize(_listPoint) < _valueMax) {
    Log::Warning(
        Format("{0} birds need as many perches, and there are {1}", _valueMax, _listPoint.size()));
  }
  // The queue is in a fixed order, and it is the random perch from `GetPoint` that scatters the
  // kinds. With too few perches the loop stops early.
  for (int i = 0; i < _valueMax; ++i) {
    PointController* point = GetPoint();
    if (!point) break;
    point->InitPos();
  }
  SoundManager::Instance().PlaySfxRewind("Bird Fly");
  _type = StateGame::PLAYING;
}

void TripleMatchmanager::SpawnBird(PointController& point) {
  if (datas.empty()) {
    Log::Warning("the triple game has no bird left to spawn");
    return;
  }
  const int row = datas.front();
  datas.pop_front();
  const ProfileDataSO& table = ProfileDataSO::Instance();
  if (!table.Has(row)) {
    Log::Warning(Format("there is no bird {0} for the triple game", row));
    return;
  }
  const ProfileData& profile = table.Row(row);
  const BirdDataGamePlay data{.Id = profile.id,
                              .Name = profile.name,
                              .Type = profile.type,
                              .Skeleton = BirdSkinManager::GetSkeleton(profile.id)};
  auto& bird = _birdTemplate.Instantiate<BirdTripleMatchController>(*_birdsTrans);
  _birdTripleMatchControllers.emplace_back(&bird);
  // The comparison serves as the index: false, for a perch left of this node or level with it,
  // picks the left corner, and true the right one.
  const Vec2 entry = _spawnSpots[point.GetNode().WorldPosition().x > GetNode().WorldPosition().x];
  bird.Init(data, point.Layer, entry, point);
}

PointController* TripleMatchmanager::GetPoint() {
  // Looks for a free perch first, because the random draw below would never end if all were taken.
  const bool anyFree = std::ranges::any_of(
      _listPoint, [](const Ref<PointController>& point) { return point && !point->IsActive(); });
  if (!anyFree) {
    Log::Warning("every perch of the triple game is taken");
    return nullptr;
  }
  while (true) {
    const Ref<PointController>& point = _listPoint[Random::Range(0, std::ssize(_listPoint))];
    if (point && !point->IsActive()) return point.Get();
  }
}

void TripleMatchmanager::RemovedBirds(BirdTripleMatchController& bird) {
  std::erase(_birdTripleMatchControllers, Ref(&bird));
}

void TripleMatchmanager::ChooseSlot() {
  // A local copy keeps both calls on the same bird, even if `_birdController` changes during the
  // first. With no bird chosen, the press is ignored.
  const Ref<BirdTripleMatchController> bird = _birdController;
  if (!bird) return;
  _slotManager->ChooseSlot(*bird);
  bird->SetScale(Vec2{1, 1}, 0, {});
}

void TripleMatchmanager::ChangeBird(BirdTripleMatchController* bird) { _birdController = bird; }

// Both must be empty, since a bird waiting in the row still has to leave.
bool TripleMatchmanager::CheckWin() const {
  return _birdTripleMatchControllers.empty() && _slotManager->Birds().empty();
}

void TripleMatchmanager::Win() {
  // Two triples that leave close together both end with a check: only one may pay.
  if (_won || !CheckWin()) return;
  // Set before the payout, so a later check event returns at the top.
  _won = true;
  Log::Info("You Win!!!");
  _bonusTime->CheckWin();
  After(kCompletionDelay, [this] { PopupCompleteBonus::Instance().Show(_bonusTime->TotalCoin()); });
}

}  // namespace roost
