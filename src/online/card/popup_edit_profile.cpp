/*
 * Runs the editor in which the player changes name, avatar, frame and theme. `Show` opens it on
 * the manager's profile: the lock flags are computed, the tabs are filled, and previews change
 * pictures without touching the profile. Saving writes the new packed name into the profile,
 * publishes it and waits for the answer; a refusal puts the old name back, and any other answer
 * lets `ApplySave` store all the choices. That last step works without the editor, which may be
 * closed by then.
 */
#include "online/card/popup_edit_profile.h"

#include <algorithm>
#include <cctype>
#include <functional>

#include "data/language/game_language.h"
#include "data/player/player_data.h"
#include "data/player/user_data.h"
#include "framework/global_setting.h"
#include "framework/toasts/noti.h"
#include "home/screen/ui_home_manager.h"
#include "online/backend/play_fab_manager.h"
#include "online/boards/bull_seyes_controler_data_sever.h"
#include "online/card/popup_profile.h"
#include "online/profile/profile_pictures.h"
#include "online/profile/profile_player_manager.h"
#include "online/profile/string_help.h"
#include "platform/core/parse.h"
#include "platform/core/utf8.h"
#include "platform/layout/binder.h"
#include "platform/ui/group.h"

namespace roost {
namespace {

constexpr char kFirstAvatar[] = "Avatar01";
constexpr char kFirstFrame[] = "Frame01";
constexpr char kFirstTheme[] = "Theme1";
/// The frames that every player has; those beyond come with the special frames' table.
constexpr int kCommonFrames = 6;

/// What a choice at position i needs, by tab. The first positions keep the template's level. A
/// special frame needs its level too, once it is earned.
int LevelOf(Profile_SettingType type, int i) {
  switch (type) {
    case Profile_SettingType::Avatar:
      // Positions 0 to 2 need level 0, 3 and 4 level 3, 5 and 6 level 8, 7 and 8 level 28, and the
      // rest level 88.
      return i < 3 ? 0 : i < 5 ? 3 : i < 7 ? 8 : i < 9 ? 28 : 88;
    case Profile_SettingType::Frame:
      // Position 0 needs level 0 and position 3 level 60.
      return 20 * i;
    case Profile_SettingType::Theme:
      return 30 * i;
  }
  return 0;
}

std::vector<int> LevelsOf(Profile_SettingType type, int count) {
  std::vector<int> levels;
  for (int i = 0; i < count; ++i) levels.push_back(LevelOf(type, i));
  return levels;
}

/// True for the common frames; a special frame takes `flagOf` its entry, and the table's entries
/// that name no frame we have are left out.
std::vector<bool> FrameFlags(int frames, const UnlockFrameData& special,
                             const std::function<bool(int entry)>& flagOf) {
  // Frames start out false, so one that is neither common nor in the table stays so. With 8 frames
  // and the entries 6 and 9, frame 6 takes its flag from entry 0, 9 is skipped and 7 stays false.
  // The table is applied last and can override a common frame.
  std::vector<bool> flags(frames, false);
  for (int i = 0; i < std::min(kCommonFrames, frames); ++i) flags[i] = true;
  for (int k = 0; k < std::ssize(special.FrameID); ++k) {
    const int frame = special.FrameID[k];
    if (frame >= 0 && frame < frames) flags[frame] = flagOf(k);
  }
  return flags;
}

// The parameter is unsigned because `std::isalnum` is undefined for negative values, which the
// bytes of non-ASCII letters can be as plain `char`.
bool IsNameCharacter(unsigned char letter) { return std::isalnum(letter) || letter == ' '; }

bool Holds(const std::vector<std::string>& names, const std::string& name) {
  return std::ranges::count(names, name) > 0;
}

/// The three choices of a save, which outlive the editor.
struct Choices {
  std::string avatar;
  std::string frame;
  std::string theme;
};

void ApplySave(const std::string& packed, const Choices& chosen, NameResult result) {
  ProfilePlayerManager& manager = ProfilePlayerManager::Instance();
  UserDataProfile& profile = manager.userProfile;
  profile.playerName = packed;
  profile.avatar = chosen.avatar;
  profile.frame = chosen.frame;
  profile.theme = chosen.theme;
  manager.SaveProfileAndDisPlayName();
  // When nothing was sent, the boards still match the name the backend has, so only an accepted
  // name makes them stale.
  if (result == NameResult::Accepted) {
    Leaderboards::isLoadDataLeaderBoard = true;
    BullSeyesControlerDataSever::isLoadDataLeaderBoard = true;
  }
  Popup_Profile::Instance().Show(profile, true);
  if (UIHomeManager* home = UIHomeManager::Find()) home->ChangeAvatar();
}

}  // namespace

ROOST_COMPONENT(Popup_EditProfile);

void Popup_EditProfile::Bind(Binder& bind) {
  bind.Field("inputField", _inputField);
  bind.Field("Tabs", _tabs);
  bind.Field("btnTabs_Active", _btnTabs_Active);
  bind.Field("Avatar", _avatar);
  bind.Field("FrameAnim", _frameAnim);
  bind.Field("Theme_BG", _theme_BG);
  bind.Field("Theme_BtnTabs_UnActive", _theme_BtnTabs_UnActive);
  bind.Field("Theme_BtnTabs_Text", _theme_BtnTabs_Text);
  bind.Field("avatarSprites", _avatarSprites);
  bind.Field("frameSprites", _frameSprites);
  bind.Field("themeSprites", _themeSprites);
  bind.Field("themeColorText", _themeColorText);
  bind.Field("objectNotHaveChange", _objectNotHaveChange);
  bind.Handler("OnClickTabButton", &Popup_EditProfile::OnClickTabButton);
  bind.Handler("OnClickSaveProfileBtn", &Popup_EditProfile::OnClickSaveProfileBtn);
  bind.Handler("OnClickCloseBtn", &Popup_EditProfile::OnClickCloseBtn);
  bind.Handler("Close", &Popup_EditProfile::Close);
  bind.Handler("CheckCharacterSpecial", &Popup_EditProfile::CheckCharacterSpecial);
}

void Popup_EditProfile::Show() {
  SingletonPopup::Show();
  _inputField->characterLimit = kLongestTyped;
  _inputField->onValueChanged.Subscribe(this, [this](const std::string&) {
    // The check may empty the field, so the save state is worked out after it.
    CheckCharacterSpecial();
    SetUICanSave();
  });
  OpenEditProfile(ProfilePlayerManager::Instance().userProfile);
}

void Popup_EditProfile::LoadFrameLock() {
  const UnlockFrameData& special = ProfilePlayerManager::Instance().unlockedFrameData;
  // A special frame that the `active` list is too short to cover counts as locked.
  frameUnLock = FrameFlags(std::ssize(_frameSprites), special, [&](int k) {
    return k < std::ssize(special.active) && special.active[k];
  });
}

void Popup_EditProfile::LoadFrameShow() {
  const UnlockFrameData& special = ProfilePlayerManager::Instance().unlockedFrameData;
  // With a `levelShow` of 40 the flag is false at level 39 and true at 40; a frame without a
  // `levelShow` entry stays false.
  frameCanShow = FrameFlags(std::ssize(_frameSprites), special, [&](int k) {
    return k < std::ssize(special.levelShow) &&
           PlayerData::HighestLevel.Get() >= special.levelShow[k];
  });
}

void Popup_EditProfile::OpenEditProfile(UserDataProfile& profile) {
  // Both flag lists must be ready before `Spawn`, which hands them to the frame tab.
  LoadFrameLock();
  LoadFrameShow();
  _inputField->SetText(profile.VisibleName());
  // The profile is a reference to the manager's own, so a replaced name stays in it, though
  // nothing is saved here. `CheckCanSave` then compares the tabs with a picture that exists.
  if (!Holds(_avatarSprites, profile.avatar)) profile.avatar = kFirstAvatar;
  _avatar->SetPicture(ProfilePictures::Avatar(profile.avatar));
  if (!_frameAnim->SkeAnim().HasSkin(profile.frame)) profile.frame = kFirstFrame;
  AnimBase::ChangeSkinUI(_frameAnim->SkeAnim(), profile.frame);
  // A theme that no longer exists would leave the tab without a choice.
  if (!Holds(_themeSprites, profile.theme)) profile.theme = kFirstTheme;
  PreviewChange(Profile_SettingType::Theme, profile.theme);
  Spawn(profile);
  _inputField->GetNode().GetOrAdd<Group>().interactable = GlobalSetting::NetworkRequirement();
  ShowTab(static_cast<int>(Profile_SettingType::Avatar));
  SetUICanSave();
}

void Popup_EditProfile::Spawn(const UserDataProfile& profile) {
  using enum Profile_SettingType;
  const auto count = [](const std::vector<std::string>& names) {
    return static_cast<int>(names.size());
  };
  // The tabs take locks, so the unlock flags are inverted. Avatars and themes pass empty lists:
  // they have levels but no frame flags.
  std::vector<bool> frameLocked;
  for (const bool unlocked : frameUnLock) frameLocked.push_back(!unlocked);
  Tab(Avatar).SpawnUseSpriteArray(_avatarSprites, profile.avatar,
                                  LevelsOf(Avatar, count(_avatarSprites)), {}, {});
  Tab(Frame).SpawnUseSpriteArray(_frameSprites, profile.frame,
                                 LevelsOf(Frame, count(_frameSprites)), frameLocked, frameCanShow);
  Tab(Theme).SpawnUseSpriteArray(_themeSprites, profile.theme,
                                 LevelsOf(Theme, count(_themeSprites)), {}, {});
}

void Popup_EditProfile::ShowTab(int tab) {
  for (int i = 0; i < std::ssize(_tabs); ++i) {
    _tabs[i]->GetNode().SetActive(i == tab);
    if (i < std::ssize(_btnTabs_Active)) _btnTabs_Active[i]->SetActive(i == tab);
  }
}

// Changes only what the editor shows. The profile keeps its old choices until `ApplySave`, so
// closing without saving needs no undo.
void Popup_EditProfile::PreviewChange(Profile_SettingType type, const std::string& sprName) {
  switch (type) {
    case Profile_SettingType::Avatar:
      _avatar->SetPicture(ProfilePictures::Avatar(sprName));
      break;
    case Profile_SettingType::Frame:
      ProfilePictures::DressFrame(_frameAnim->SkeAnim(), sprName);
      break;
    case Profile_SettingType::Theme:
      _theme_BG->SetPicture(ProfilePictures::Theme(sprName, ProfilePictures::ThemeItem::BG));
      for (const Ref<Image>& button : _theme_BtnTabs_UnActive) {
        button->SetPicture(ProfilePictures::Theme(sprName, ProfilePictures::ThemeItem::Btn));
      }
      ChangeColorTxt(sprName);
      break;
  }
}

void Popup_EditProfile::ChangeColorTxt(const std::string& themeStr) {
  // "Theme3" takes the colour at index 2. A theme beyond either list leaves the labels as they
  // are.
  for (int n = 1; n <= std::ssize(_themeSprites) && n <= std::ssize(_themeColorText); ++n) {
    if (themeStr != "Theme" + std::to_string(n)) continue;
    for (const Ref<Label>& text : _theme_BtnTabs_Text) text->color = _themeColorText[n - 1];
    return;
  }
}

bool Popup_EditProfile::CheckCanSave() const {
  const UserDataProfile& profile = ProfilePlayerManager::Instance().userProfile;
  using enum Profile_SettingType;
  // The typed name is trimmed as it is for saving, so added blanks alone are no change. It is
  // compared with the visible name, since `playerName` is packed with the other choices.
  return std::string(Trim(PlayerName())) != profile.VisibleName() ||
         Tab(Avatar).nameSpr != profile.avatar || Tab(Frame).nameSpr != profile.frame ||
         Tab(Theme).nameSpr != profile.theme;
}

void Popup_EditProfile::SetUICanSave() { _objectNotHaveChange->SetActive(!CheckCanSave()); }

void Popup_EditProfile::CheckCharacterSpecial() {
  const std::string& text = PlayerName();
  // One bad character empties the whole field. Empty text passes both tests, so the clearing
  // cannot set itself off again through `onValueChanged`.
  if (Utf8::Length(text) > kLongestTyped || !std::ranges::all_of(text, IsNameCharacter)) {
    _inputField->SetText("");
  }
}

void Popup_EditProfile::OnClickSaveProfileBtn() {
  if (!CheckCanSave()) return;
  // Blanks around the name would show as an empty or shifted row to other players.
  const std::string typed(Trim(PlayerName()));
  // An empty name passes this test and is left to `FitsName`.
  if (!std::ranges::all_of(typed, IsNameCharacter)) {
    return Noti::Instance().ShowNoti(GameLanguage::Get("txt_profile_name_limit_2"));
  }
  if (!ProfilePlayerManager::FitsName(typed)) {
    return Noti::Instance().ShowNoti(GameLanguage::Get("txt_profile_name_limit_1"));
  }
  UserDataProfile& profile = ProfilePlayerManager::Instance().userProfile;
  const std::string oldName = profile.playerName;
  using enum Profile_SettingType;
  const Choices chosen{Tab(Avatar).nameSpr, Tab(Frame).nameSpr, Tab(Theme).nameSpr};
  const std::string packed = StringHelp::GetNameToSave(
      typed, chosen.avatar, chosen.frame, chosen.theme, profile.firstTryWinCount,
      profile.areaCompleteCount, profile.costumeOwnerCount);
  // `SaveMyDisplayName` publishes the name held in the profile, so it has to be there first. The
  // other choices wait for the answer, which leaves only the name to undo on a refusal.
  profile.playerName = packed;
  GlobalSetting::Instance().SetLoadingAnim(true);
  // Not owned by the editor: the spinner must go, and an accepted name be kept, even when the
  // editor has been closed before the answer came.
  PlayFabManager::Instance().SaveMyDisplayName([oldName, packed, chosen](NameResult result) {
    if (GlobalSetting* setting = GlobalSetting::Find()) setting->SetLoadingAnim(false);
    if (result == NameResult::Refused) {
      ProfilePlayerManager::Instance().userProfile.playerName = oldName;
      Noti::Instance().ShowNoti(GameLanguage::Get("txt_profile_name_existed"));
      return;
    }
    // Reached for `NotSent` as well: with no request made, the changes are still kept on the
    // device.
    UserData::SetProfileSaved();
    Popup_EditProfile* editor = Find();
    if (!editor) return ApplySave(packed, chosen, result);
    // `ApplySave` opens the profile popup, so it is handed to `Hide` rather than run beside the
    // open editor.
    editor->Hide([packed, chosen, result] { ApplySave(packed, chosen, result); });
  });
}

void Popup_EditProfile::OnClickCloseBtn() {
  Hide([] { Popup_Profile::Instance().Show(ProfilePlayerManager::Instance().userProfile, true); });
}

}  // namespace roost
