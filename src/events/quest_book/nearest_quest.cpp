/*
 * Keeps a copy of one achievement, writes it to the icon and scales the background in. `Init` ends
 * in the virtual `Reset`, which lets a derived banner play its own sequence from the same entry
 * point.
 */
#include "events/quest_book/nearest_quest.h"

#include "data/language/game_language.h"
#include "events/achievements/achiviement_manager.h"
#include "events/quest_book/quest_icon.h"
#include "platform/animation/tweens.h"
#include "platform/layout/binder.h"

namespace roost {

ROOST_COMPONENT(NearestQuest);

void NearestQuest::Bind(Binder& bind) {
  bind.Field("questIcon", _questIcon);
  bind.Field("bgTrans", _bgTrans);
  bind.Field("ease", _ease);
  bind.Field("duration", _duration);
  bind.Field("delay", _delay);
}

void NearestQuest::Init(const Achiviement* entry) {
  if (entry) {
    // A copy, so later progress in the record does not appear until the next `Init`.
    achiviement = *entry;
    UpdateAchievement();
  }
  Reset();
}

void NearestQuest::UpdateAchievement() {
  if (!achiviement) return;
  const Achiviement* row = AchiviementManager::GetAchievementBase(achiviement->Name);
  _questIcon->SetName(GameLanguage::Get(row ? row->name_localized : achiviement->name_localized));
  _questIcon->SetMin(achiviement->ProcessMin);
  _questIcon->SetMax(achiviement->Base);
  _questIcon->SetContentQuest(
      GameLanguage::Get(row ? row->quest_localized : achiviement->quest_localized));
}

void NearestQuest::Reset() { SetScale(1, 1, _delay); }

void NearestQuest::SetScale(float x, float y, float delay) {
  // A scale still running from an earlier call would go on changing the same node.
  Tweens::KillAll(_bgTrans);
  // A target of zero on both axes hides the background at once, with neither tween nor delay.
  if (x == 0 && y == 0) {
    _bgTrans->scale = {0, 0};
    return;
  }
  // Set before the tween, so the background stays hidden through the delay.
  _bgTrans->scale = {0, 0};
  Tweens::Scale(_bgTrans, Vec2{x, y}, _duration).SetEase(_ease).SetDelay(delay);
}

void NearestQuest::OnDeactivate() { achiviement.reset(); }

}  // namespace roost
