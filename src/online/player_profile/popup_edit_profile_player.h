#pragma once

#include <string>
#include <vector>

#include "framework/popups/singleton_popup.h"
#include "online/player_profile/ava_controller.h"
#include "platform/layout/template.h"
#include "platform/ui/text_input.h"

namespace roost {

/// The plain profile's editor: a name and one of the avatars.
class PopupEditProfilePlayer : public SingletonPopup<PopupEditProfilePlayer> {
 public:
  void Show();
  void ShowSample() override { Show(); }
  void OnClickAvatar(AvaController& ava);
  void OnSaveAll();
  /// Goes back to the public profile's card.
  void Close();

 private:
  void Bind(Binder& bind) override;
  void SpawnAva();

  Ref<TextInput> _nameInput;
  Template _avaPrefabs;
  Ref<Image> _avaProfile;
  Ref<Node> _transformIns;
  std::vector<std::string> _imgAva;
  /// The avatar that `_avaProfile` shows.
  std::string _shownAvatar;
};

}  // namespace roost
