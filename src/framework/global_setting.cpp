#include "framework/global_setting.h"

#include "data/player/player_data.h"
#include "framework/action_event.h"
#include "framework/popups/base_popup.h"
#include "platform/layout/binder.h"
#include "platform/outside/network.h"

namespace roost {

ROOST_COMPONENT(GlobalSetting);

void GlobalSetting::Bind(Binder& bind) {
  bind.Field("buildNumber", BuildNumber);
  bind.Field("loadingTextObj", _loadingTextObj);
  bind.Field("loadingAnimObj", _loadingAnimObj);
}

void GlobalSetting::OnCreate() {
  ActionEvent::OnChangeScene.Subscribe(this, ChangeScene);
  ActionEvent::OnChangeModeGame.Subscribe(this, ChangeModeGame);
  ActionEvent::OnChangeLimitMode.Subscribe(this, ChangeLimitMode);
  GetNode().KeepAcrossScreens();
}

SoundClip GlobalSetting::GetSFX(std::string_view name) {
  return SoundClip::Load("SFX/" + std::string(name));
}

bool GlobalSetting::NetworkRequirement() { return Network::IsReachable(); }

void GlobalSetting::IsCheckLevel(int level, const std::function<void(bool)>& callback) {
  Call(callback, level < PlayerData::HighestLevel.Get());
}

void GlobalSetting::AddPopupBase(BasePopup& popup) {
  std::erase(BasePopups, nullptr);
  BasePopups.emplace_back(popup);
}

void GlobalSetting::ClearPopupBase() {
  // A hide callback may show another popup, which then stays for the next time.
  for (const Ref<BasePopup>& popup : std::exchange(BasePopups, {})) {
    if (popup) popup->HidePopupisHome();
  }
}

}  // namespace roost
