#pragma once

// Each value's name is its text on the wire. The places and packs that events carry are in
// framework/analytics_types.h.

namespace roost {

enum class FirebaseEvent {
  button_click,
  game_login_day,
  player,
  coin_earned,
  coin_spend,
  booster_earned,
  booster_spend,
  level_start,
  level_play,
  level_win,
  level_lose,
  level_retry,
  level_quit,
  app_pause,
  app_quit,
  inter_shown,
  inter_clicked,
  reward_ctc,
  reward_shown,
  reward_clicked,
  reward_completed,
  app_open_shown,
  app_open_closed,
  iap_viewed,
  iap_clicked,
  iap_failed,
  iap_purchased,
  rewarded_video_show,
  interstitial_show,
  ad_impression,
  skin_view,
  skin_unlock,
  building_task,
  building_unlock,
};

enum class UserProperty {
  user_skin_unlock,
  user_building_unlock,
  days_playing,
  total_earn,
  total_spent,
  level_reach,
  ad_video_player,
  user_group,
};

enum class TrackingEventName { button_click };

enum class ButtonName { HomePlay, HomeBuilding };

enum class SpendCoinLocation {
  LiveRefill,
  PlayOn,
  PopupBuyRuleBreaker,
  PopupBuyBranch,
  PopupBuyUndo,
};

}  // namespace roost
