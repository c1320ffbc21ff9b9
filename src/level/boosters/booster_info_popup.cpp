/*
 * Ends an explanation popup according to the scene it was shown for. From home the main button
 * just hides it; elsewhere the callback given to `Hide` sets the booster's first-use flag and then
 * uses the booster.
 */
#include "level/boosters/booster_info_popup.h"

#include "data/player/player_data.h"
#include "level/board/game_manager.h"
#include "platform/layout/binder.h"
#include "platform/ui/label.h"

namespace roost {
namespace {

const StoredFlag& FirstUseFlag(BoosterType type) {
  if (type == BoosterType::RuleBreaker) return PlayerData::IsHintedFirst;
  return type == BoosterType::Branch ? PlayerData::IsMoreBranched : PlayerData::IsBacked;
}

// Does nothing when no `GameManager` is found.
void Use(BoosterType type) {
  GameManager* game = GameManager::Find();
  if (!game) return;
  if (type == BoosterType::RuleBreaker) return game->Hint();
  type == BoosterType::Branch ? game->AddBranch() : game->Redo();
}

}  // namespace

void BoosterInfoPopup::Bind(Binder& bind) {
  bind.Field("buttonText", _buttonText);
  bind.Handler("Close", &BoosterInfoPopup::Close);
  bind.Handler("OnClose", &BoosterInfoPopup::OnClose);
}

void BoosterInfoPopup::Show(SCENE target) {
  BasePopup::Show();
  _scene = target;
}

void BoosterInfoPopup::OnFirstActive() {
  _buttonText->SetKey(_scene == SCENE::HOME ? "txt_close" : "btn_use");
}

void BoosterInfoPopup::Close() {
  if (_scene == SCENE::HOME) return Hide();
  // Copies the type instead of capturing `this`, so the callback does not depend on the popup
  // still being there.
  Hide([type = _type] {
    FirstUseFlag(type).Set(true);
    Use(type);
  });
}

void BoosterInfoPopup::OnClose() {
  Hide([type = _type] { FirstUseFlag(type).Set(true); });
}

}  // namespace roost
