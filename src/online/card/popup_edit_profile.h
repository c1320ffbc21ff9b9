#pragma once

#include <string>
#include <vector>

#include "framework/popups/singleton_popup.h"
#include "framework/skeletal/anim_base.h"
#include "online/card/profile_setting.h"
#include "online/profile/user_data_profile.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/text_input.h"

namespace roost {

/// The profile editor: the visible name and three tabs of choices, avatar, frame and theme, which
/// are only previewed until a save. A save goes to the backend first, and the change is applied
/// when the backend takes it, or when it could not be sent at all.
class Popup_EditProfile : public SingletonPopup<Popup_EditProfile> {
 public:
  static constexpr int kLongestTyped = 10;

  /// Whether frame i may be chosen, and whether it is offered; refreshed at each opening.
  std::vector<bool> frameUnLock;
  std::vector<bool> frameCanShow;

  void Show();
  void ShowSample() override { Show(); }

  std::string PlayerName() const { return _inputField->Text(); }

  void OnClickTabButton(int tab) { ShowTab(tab); }
  void ShowTab(int tab);
  /// Shows a choice on the preview, without keeping it.
  void PreviewChange(Profile_SettingType type, const std::string& sprName);
  void ChangeColorTxt(const std::string& themeStr);
  /// Whether anything differs from the profile.
  bool CheckCanSave() const;
  void SetUICanSave();
  /// Empties a name field that holds more than the longest name or a character we do not take.
  void CheckCharacterSpecial();

  void OnClickSaveProfileBtn();
  void OnClickCloseBtn();
  void Close() { Hide(); }

 private:
  void Bind(Binder& bind) override;

  void OpenEditProfile(UserDataProfile& profile);
  void Spawn(const UserDataProfile& profile);
  void LoadFrameLock();
  void LoadFrameShow();
  Profile_Setting& Tab(Profile_SettingType type) const { return *_tabs.at(static_cast<int>(type)); }

  Ref<TextInput> _inputField;
  std::vector<Ref<Profile_Setting>> _tabs;
  std::vector<Ref<Node>> _btnTabs_Active;
  Ref<Image> _avatar;
  Ref<AnimBase> _frameAnim;
  Ref<Image> _theme_BG;
  std::vector<Ref<Image>> _theme_BtnTabs_UnActive;
  std::vector<Ref<Label>> _theme_BtnTabs_Text;
  std::vector<std::string> _avatarSprites;
  std::vector<std::string> _frameSprites;
  std::vector<std::string> _themeSprites;
  std::vector<Color> _themeColorText;
  Ref<Node> _objectNotHaveChange;
};

}  // namespace roost
