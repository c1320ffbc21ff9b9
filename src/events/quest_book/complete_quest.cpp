/*
 * Plays the banner's whole stay as one coroutine. The base's `Init` fills in the first achievement
 * and calls `Reset`, which starts `Show`; entries added meanwhile wait in `_quests` and are shown
 * one by one before the node goes back to the pool.
 */
#include "events/quest_book/complete_quest.h"

#include "data/sound/sound_manager.h"
#include "framework/toasts/noti.h"
#include "platform/animation/tweens.h"
#include "platform/layout/binder.h"
#include "platform/scene/pool.h"

namespace roost {
namespace {

constexpr float kOffScreenX = -500;
constexpr float kShowSeconds = 2;

}  // namespace

ROOST_COMPONENT(CompleteQuest);

void CompleteQuest::OnActivate() { GetNode().SetSiblingIndex(0); }

// However it leaves, by its own slide or with the level, the next tier gets a banner of its own.
void CompleteQuest::OnDeactivate() {
  NearestQuest::OnDeactivate();
  _quests.clear();
  if (Noti::CompleteQuest.Get() == this) Noti::CompleteQuest = {};
}

void CompleteQuest::Reset() {
  NearestQuest::Reset();
  // Read before `Show` moves the node off screen, since the slide in ends here.
  _originalPos = GetNode().anchoredPosition;
  Run(Show());
}

// With a duration of 0.3, an entry holds for 2.3 seconds and shrinks for 0.3, so each one waiting
// adds 2.6 seconds.
Steps CompleteQuest::Show() {
  Node& node = GetNode();
  SoundManager::Instance().PlaySfxRewind("Banner_out");
  node.anchoredPosition.x = kOffScreenX;
  Tweens::AnchorPosX(node, _originalPos.x, _duration).SetEase(_ease);
  SoundManager::Instance().PlaySfxRewind("Banner_in");
  while (true) {
    co_await Seconds(_duration + kShowSeconds);
    Tweens::Scale(_bgTrans, 0, _duration).SetEase(Ease::InBack);
    co_await Seconds(_duration);
    // Checked after the shrink, so an entry added during it is still shown.
    if (_quests.empty()) break;
    achiviement = _quests.front();
    _quests.pop_front();
    UpdateAchievement();
    // Named with its class to get the scaling alone; the override would start a second `Show`.
    NearestQuest::Reset();
  }
  SoundManager::Instance().PlaySfxRewind("Banner_out");
  Tweens::AnchorPosX(node, kOffScreenX, _duration).SetEase(Ease::InBack);
  co_await Seconds(_duration);
  Pool::Despawn(node);
}

}  // namespace roost
