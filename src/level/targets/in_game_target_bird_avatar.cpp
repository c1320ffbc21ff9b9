/*
 * Runs one avatar through a wave: it pops in, pulses when a key lands while more are due, and at
 * the last key swaps its cage for a mark and shrinks away. These motions all go through ScaleFrom,
 * which keeps one tween in _motion, so a new motion replaces the one before. The code here only
 * reads Amount, so it must be up to date before UpdateKeyAmount, CountDown or Finish is called.
 */
#include "level/targets/in_game_target_bird_avatar.h"

#include "data/config/app_config.h"
#include "data/player/player_data.h"
#include "events/counters/event_save_bird_data_manager.h"
#include "level/bird/bird_controller.h"
#include "level/board/game_manager.h"
#include "platform/animation/tweens.h"
#include "platform/core/format.h"
#include "platform/core/random.h"
#include "platform/layout/binder.h"
#include "platform/ui/label.h"

namespace roost {
namespace {

constexpr float kAppearTime = 0.4;
constexpr float kPulseScale = 1.2;
constexpr float kPulseTime = 0.3;
// An even number of yoyo legs ends back at scale 1: six legs of 0.3 seconds make three swells in
// 1.8 seconds.
constexpr int kPulseLegs = 6;
constexpr float kMarkTime = 1;
constexpr float kLeaveTime = 0.5;
constexpr float kBobDelayStep = 0.01;
constexpr int kBobDelays = 11;

}  // namespace

ROOST_COMPONENT(InGameTargetBirdAvatar);

void InGameTargetBirdAvatar::Bind(Binder& bind) {
  bind.Field("birdID", _birdID);
  bind.Field("objComplete", _objComplete);
  bind.Field("eventIcon", _eventIcon);
  bind.Field("objCage", _objCage);
  bind.Field("objKeyAmount", _objKeyAmount);
  bind.Field("keyTarget", _keyTarget);
  bind.Field("textKeyAmount", _textKeyAmount);
  bind.Handler("Click", &InGameTargetBirdAvatar::Click);
}

void InGameTargetBirdAvatar::OnFirstActive() {
  _eventIcon->SetActive(AppConfig::UnlockEventSaveBird() &&
                        EventSaveBirdDataManager::SaveBirdTargetType.Get() == _birdID &&
                        PlayerData::TotalAttempt.Get() == 1);
}

void InGameTargetBirdAvatar::OnUpdateStatus(bool completed) {
  _isCompleted = completed;
  _objCage->SetActive(!completed);
  _objKeyAmount->SetActive(!completed);
  _objComplete->SetActive(completed);
}

void InGameTargetBirdAvatar::UpdateKeyAmount(int slotInBranch) {
  // Counts whole branches: 8 birds at 4 slots give 2 keys, and a remainder is dropped. Zero slots
  // give no keys instead of a division by zero.
  const int keys = slotInBranch == 0 ? 0 : Amount / slotInBranch;
  _textKeyAmount->SetText(keys > 1 ? Format("<sprite=0> {0}", keys) : "<sprite=0>");
}

void InGameTargetBirdAvatar::Click() {
  GameManager* game = GameManager::Find();
  if (_isCompleted || !game || game->HoldingBird) return;
  for (const Ref<BirdController>& bird : game->Birds) {
    if (!bird || !bird->IsActive() || bird->IsInEgg || bird->BirdData.Id != _birdID) continue;
    // Random delays of about a tenth of a second at most keep the birds from moving in step.
    bird->MoveDown(kBobDelayStep * static_cast<float>(Random::Range(0, kBobDelays)));
  }
}

Tween InGameTargetBirdAvatar::ScaleFrom(float from, float to, float seconds) {
  // Two live tweens would fight over the same scale.
  _motion.Kill();
  GetNode().SetScale(from);
  return _motion = Tweens::Scale(GetNode(), to, seconds);
}

void InGameTargetBirdAvatar::Appear(float delay) {
  // The node is activated only once the delay is over, so growing delays bring avatars in one by
  // one.
  ScaleFrom(0, 1, kAppearTime).SetEase(Ease::OutBack).SetDelay(delay).OnStart([this] {
    SetActive(true);
  });
}

void InGameTargetBirdAvatar::CountDown(int slotInBranch, Action onComplete) {
  UpdateKeyAmount(slotInBranch);
  ScaleFrom(1, kPulseScale, kPulseTime)
      .SetEase(Ease::InQuad)
      .SetLoops(kPulseLegs, LoopType::Yoyo)
      .OnComplete(std::move(onComplete));
}

void InGameTargetBirdAvatar::Finish(Action onComplete) {
  // The next wave may have dealt this kind again while the key was flying.
  if (Amount > 0) return Call(onComplete);
  // The mark shows at once and stays for a second before the half-second shrink, so onComplete
  // comes about 1.5 seconds later.
  OnUpdateStatus(true);
  ScaleFrom(1, 0, kLeaveTime)
      .SetEase(Ease::InBack)
      .SetDelay(kMarkTime)
      .OnComplete([this, onComplete] {
        SetActive(false);
        Call(onComplete);
      });
}

}  // namespace roost
