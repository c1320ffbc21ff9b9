/*
 * Builds the buttons of one editor tab and keeps at most one of them marked. SpawnUseSpriteArray
 * replaces the old buttons and marks the chosen one through Choose, the same path that a later
 * click takes.
 */
#include "online/card/profile_setting.h"

#include "online/card/profile_chosse_btn.h"
#include "platform/layout/binder.h"

namespace roost {

ROOST_COMPONENT(Profile_Setting);

void Profile_Setting::Bind(Binder& bind) {
  bind.Field("content", _content);
  bind.Field("type", type);
  bind.Field("Prefab", _prefab);
  bind.Field("idTabButton", idTabButton);
}

void Profile_Setting::SpawnUseSpriteArray(const std::vector<std::string>& names,
                                          const std::string& chosen, const std::vector<int>& levels,
                                          const std::vector<bool>& locked,
                                          const std::vector<bool>& shown) {
  _content->DestroyChildren();
  // The old buttons have just been destroyed, so Choose must not find one of them to unmark.
  current_Button = nullptr;
  for (int i = 0; i < std::ssize(names); ++i) {
    // A hidden name still uses up its index, which keeps the lists aligned: with shown {true,
    // false, true}, the second button takes levels[2]. Past the end of a list, a name is shown,
    // has level 1 and is not locked.
    if (i < std::ssize(shown) && !shown[i]) continue;
    auto& button = _prefab.Instantiate<Profile_ChosseBtn>(*_content);
    button.Init(*this, names[i], i < std::ssize(levels) ? levels[i] : 1,
                i < std::ssize(locked) && locked[i]);
    if (names[i] == chosen) Choose(button);
  }
}

void Profile_Setting::Choose(Profile_ChosseBtn& button) {
  // Unmarking comes before marking, so choosing the current button again leaves it marked.
  if (current_Button) current_Button->SetChosen(false);
  current_Button = button;
  nameSpr = button.nameSpr;
  button.SetChosen(true);
}

}  // namespace roost
