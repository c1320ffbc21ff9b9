#pragma once

#include <string>
#include <vector>

#include "platform/layout/template.h"

namespace roost {

class Profile_ChosseBtn;

enum class Profile_SettingType { Avatar, Frame, Theme };

/// One tab of the profile editor: a grid of choices, one of them marked.
class Profile_Setting : public Component {
 public:
  /// The tab's current choice.
  std::string nameSpr;
  Profile_SettingType type = Profile_SettingType::Avatar;
  int idTabButton = 0;
  Ref<Profile_ChosseBtn> current_Button;

  /// Makes one button for each of `names`, in order, and marks the one called `chosen`. `levels`
  /// and `shown` hold an element for each name; so does `locked` for a tab of frames.
  void SpawnUseSpriteArray(const std::vector<std::string>& names, const std::string& chosen,
                           const std::vector<int>& levels, const std::vector<bool>& locked,
                           const std::vector<bool>& shown);
  /// Marks `button` as the tab's choice.
  void Choose(Profile_ChosseBtn& button);

 private:
  void Bind(Binder& bind) override;

  Ref<Node> _content;
  Template _prefab;
};

}  // namespace roost
