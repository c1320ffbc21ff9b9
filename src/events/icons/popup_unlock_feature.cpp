/*
 * Announces an event that has opened: it plays the clips, sets the title, puts a copy of the
 * event's icon in the popup with a running clock, and on closing has the home screen make its own
 * icon. Show stores the event type first, since both Announce and the hand-over read it. Closing
 * comes from a tap or from the end of the main clip, and both go through OnClickContinue.
 */
#include "events/icons/popup_unlock_feature.h"

#include "data/language/game_language.h"
#include "data/sound/sound_manager.h"
#include "events/balloon_race/data_balloon_race_manager.h"
#include "events/bird_race/data_bird_race_manager.h"
#include "events/golden_pass/golden_pass_data_manager.h"
#include "events/icons/event_time.h"
#include "events/icons/icon_event_base.h"
#include "framework/action_event.h"
#include "framework/skeletal/anim_base.h"
#include "home/screen/ui_home_manager.h"
#include "platform/layout/binder.h"
#include "platform/ui/label.h"

namespace roost {

ROOST_COMPONENT(PopupUnlockFeature);

void PopupUnlockFeature::Bind(Binder& bind) {
  bind.Field("anim", _anim);
  bind.Field("animRibon", _animRibon);
  bind.Field("animBases", _animBases);
  bind.Field("fireVfxLeftObj", _fireVfxLeftObj);
  bind.Field("fireWfxRightObj", _fireWfxRightObj);
  bind.Field("iconSkyWard", _iconSkyWard);
  bind.Field("iconBirdRace", _iconBirdRace);
  bind.Field("iconGoldenPass", _iconGoldenPass);
  bind.Field("iconHolder", _iconHolder);
  bind.Field("titleText", _titleText);
  bind.Field("continueButton", _continueButton);
  bind.Handler("OnClickContinue", &PopupUnlockFeature::OnClickContinue);
}

// The event starts with the popup, not once it has sprung in: a tap that closes it early must
// still leave a running event and its icon behind.
void PopupUnlockFeature::Show(REWARDEVENT eventType) {
  type = eventType;
  SetAnim();
  BasePopup::Show();
  Announce();
}

void PopupUnlockFeature::SetAnim() {
  _fireVfxLeftObj->SetActive(true);
  _fireWfxRightObj->SetActive(true);
  for (const Ref<AnimBase>& background : _animBases) {
    background->SetActive(true);
    background->SetAnimationUI(0, false);
  }
  // The title stays hidden until the ribbon clip reaches its "TEXT" event.
  _titleText->SetActive(false);
  _anim->SetActive(true);
  // The callback at the end of the clip closes the popup without a tap.
  _anim->SetAnimationUI(
      0, false, 1, [this] { OnClickContinue(); }, "SFX",
      [] {
        SoundManager::Instance().PlaySfxNoRewind("Level complete");
        SoundManager::Instance().PlaySfxNoRewind("firework");
      });
  _animRibon->SetActive(true);
  _animRibon->SetAnimationUI(0, false, 1, {}, "TEXT", [this] { _titleText->SetActive(true); });
}

void PopupUnlockFeature::Announce() {
  switch (type) {
    case REWARDEVENT::Bird_Race:
      _titleText->SetText(GameLanguage::Get(KEY_BIRD_RACE));
      // Raised before _endTime is read on the next line, so that a new end time set by a
      // subscriber reaches the clock.
      ActionEvent::OnResetDataBirdRace();
      return PlaceIcon(_iconBirdRace, DataBirdRaceManager::UserDataBirdRace._endTime);
    case REWARDEVENT::Golden_Pass:
      _titleText->SetText(GameLanguage::Get(KEY_GOLDEN_PASS));
      return PlaceIcon(_iconGoldenPass, GoldenPassDataManager::UserDataGoldenPass.EndTime);
    case REWARDEVENT::Baloon_Race:
      _titleText->SetText(GameLanguage::Get(KEY_SKY_WARD));
      DataBalloonRaceManager::TimeEvent();
      return PlaceIcon(_iconSkyWard, DataBalloonRaceManager::UserDataBalloonRace.EndTime);
    default:
      // No icon is placed for other events, so _iconShown stays as it was and a fresh popup hands
      // nothing over.
      return;
  }
}

void PopupUnlockFeature::PlaceIcon(const Template& icon, DateTime endTime) {
  auto& copy = icon.Instantiate<IconEventBase>(*_iconHolder);
  _iconEvent = Ref<IconEventBase>(copy);
  // Points at one of this popup's own template members, so it must not be used after the popup is
  // gone.
  _iconShown = &icon;
  copy.SetScale();
  if (auto* clock = copy.GetNode().FindInChildren<EventTime>()) clock->DisplayTime(endTime);
}

// The main clip ends by closing too; whichever comes first hands the icon over.
void PopupUnlockFeature::OnClickContinue() {
  // The exchange sets the flag and returns its old value, so a tap followed by the end of the clip
  // spawns one icon, not two.
  if (std::exchange(_isClosing, true)) return;
  if (_iconShown && _iconEvent) {
    // Home receives the template rather than the copy shown here, and is skipped when there is no
    // home screen.
    if (UIHomeManager* home = UIHomeManager::Find()) home->SpwamIconEvent(*_iconShown, type);
  }
  Hide();
}

}  // namespace roost
