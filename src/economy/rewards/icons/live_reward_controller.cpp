/*
 * Dresses the life icon for one of three kinds of reward; its flight is inherited from
 * `ShardRewardController`.
 */
#include "economy/rewards/icons/live_reward_controller.h"

#include "data/language/game_language.h"
#include "platform/core/format.h"
#include "platform/layout/binder.h"

namespace roost {

ROOST_COMPONENT(LiveRewardController);

void LiveRewardController::Bind(Binder& bind) {
  bind.Field("liveNumber", _liveNumber);
  bind.Field("liveTime", _liveTime);
  bind.Field("liveInfinite", _liveInfinite);
  bind.Field("textNumber", _textNumber);
}

// Exactly one of the three pictures is shown. A `Number` of 3 reads "+3", and a `Time` of 30 puts
// 30 into the translated minutes text after a sprite. `Infinite` hides the label, so the text set
// on it does not show.
void LiveRewardController::UpdateType(LiveType type, int value) {
  _liveNumber->SetActive(type == LiveType::Number);
  _liveTime->SetActive(type == LiveType::Time);
  _liveInfinite->SetActive(type == LiveType::Infinite);
  _textNumber->SetActive(type != LiveType::Infinite);
  _textNumber->SetText(type == LiveType::Time
                           ? "<sprite=12>" + GameLanguage::Get("txt_pack_minutes", value)
                           : Format("+{0}", value));
}

}  // namespace roost
