/*
 * Draws one choice of the profile editor and decides what a click on it does. Init dresses the
 * button for the type of its tab and leaves it unmarked; the tab marks it later through SetChosen.
 * A click passes two gates, the padlock and then the level, before the tab records the choice and
 * the open editor previews it.
 */
#include "online/card/profile_chosse_btn.h"

#include "data/language/game_language.h"
#include "data/player/player_data.h"
#include "framework/toasts/noti.h"
#include "online/card/popup_edit_profile.h"
#include "online/card/profile_setting.h"
#include "online/profile/profile_pictures.h"
#include "platform/layout/binder.h"

namespace roost {
namespace {

/// From this level a locked frame tells the player how to win it.
constexpr int kPassHintLevel = 24;

}  // namespace

ROOST_COMPONENT(Profile_ChosseBtn);

void Profile_ChosseBtn::Bind(Binder& bind) {
  bind.Field("levelUnlock", levelUnlock);
  bind.Field("IsChoosed", _isChoosed);
  bind.Field("Lock", _lock);
  bind.Field("LockMask", _lockMask);
  bind.Field("Avatar", _avatar);
  bind.Field("FrameAnim", _frameAnim);
  bind.Field("Theme", _theme);
  bind.Handler("OnClick", &Profile_ChosseBtn::OnClick);
}

void Profile_ChosseBtn::Init(Profile_Setting& tab, std::string name, int level, bool locked) {
  _profileSetting = tab;
  nameSpr = std::move(name);
  // A level of zero or less keeps the levelUnlock that the layout bound.
  if (level > 0) levelUnlock = level;
  islock = locked;
  const Profile_SettingType type = tab.type;
  // A frame choice shows the avatar node too, so that the ring has something inside it, but the
  // picture is replaced only for an avatar choice.
  _avatar->GetNode().SetActive(type != Profile_SettingType::Theme);
  _frameAnim->GetNode().SetActive(type == Profile_SettingType::Frame);
  _theme->GetNode().SetActive(type == Profile_SettingType::Theme);
  if (type == Profile_SettingType::Avatar) _avatar->SetPicture(ProfilePictures::Avatar(nameSpr));
  if (type == Profile_SettingType::Frame) AnimBase::ChangeSkinUI(_frameAnim->SkeAnim(), nameSpr);
  if (type == Profile_SettingType::Theme) _theme->SetPicture(ProfilePictures::Theme(nameSpr));
  _lock->SetActive(islock);
  SetChosen(false);
}

void Profile_ChosseBtn::OnFirstActive() {
  _lockMask->SetActive(PlayerData::HighestLevel.Get() < levelUnlock);
}

void Profile_ChosseBtn::SetChosen(bool chosen) { _isChoosed->SetActive(chosen); }

void Profile_ChosseBtn::OnClick() {
  const int level = PlayerData::HighestLevel.Get();
  // The padlock is tested before the level, so a locked frame never reports a level to reach.
  // Below kPassHintLevel the click does nothing; at 24 the hint appears.
  if (islock) {
    if (level >= kPassHintLevel) {
      Noti::Instance().ShowNoti(GameLanguage::Get("txt_pass_activate_to_get"));
    }
    return;
  }
  // With levelUnlock 10, a player at level 9 gets the notice and one at level 10 goes on.
  if (level < levelUnlock) {
    Noti::Instance().ShowNoti(GameLanguage::Get("txt_unlock_bird_at_level", levelUnlock));
    return;
  }
  if (!_profileSetting) return;
  // Choose comes first, so the tab's nameSpr is already the new one when the editor refreshes its
  // save state.
  _profileSetting->Choose(*this);
  if (Popup_EditProfile* editor = Popup_EditProfile::Find()) {
    editor->PreviewChange(_profileSetting->type, nameSpr);
    editor->SetUICanSave();
  }
}

}  // namespace roost
