#pragma once

#include "framework/popups/singleton_popup.h"
#include "framework/skeletal/anim_base.h"
#include "online/profile/user_data_profile.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace roost {

/// The profile card: a player's avatar in its frame on the colours of their theme, their name,
/// level and three totals. On the player's own card they can edit it, share the game or reach the
/// settings; on another player's they only look.
class Popup_Profile : public SingletonPopup<Popup_Profile> {
 public:
  /// The share sheet's subject line.
  std::string subject = "Download now and play:";

  void Show(UserDataProfile data, bool isPlayer);
  void ShowSample() override;

  void OpenOtherProfilePlayer(UserDataProfile profile, bool isPlayer);
  void OnClickSettingProfileButton();
  void OnClickSetting();
  void Close() { Hide(); }
  void OnInviteButtonClick() { ShareLink_Game(); }
  void OpenOurApp();
  /// Shows or hides the node of that name within the card.
  void TurnOnOffNote(const std::string& name);

 private:
  void Bind(Binder& bind) override;
  void ShareLink_Game();
  /// A total that is "0" or empty reads "---".
  void Check();

  Ref<Label> _name;
  Ref<Image> _avatar;
  Ref<AnimBase> _frameAnim;
  Ref<Image> _theme_BG;
  Ref<Image> _theme_Flag;
  Ref<Image> _theme_RuyBang;
  Ref<Node> _editProfile;
  Ref<Node> _inviteButton;
  Ref<Label> _levelTxt;
  Ref<Label> _createDayTxt;
  Ref<Label> _noteTxt;
  Ref<Label> _firstTryWinTxt;
  Ref<Label> _areaCompleteTxt;
  Ref<Label> _costumeOwnerTxt;
};

}  // namespace roost
