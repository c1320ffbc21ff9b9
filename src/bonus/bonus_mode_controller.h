#pragma once

#include "bonus/bonus_mode.h"
#include "data/config/const.h"
#include "framework/screens/controller.h"

namespace roost {

class Label;

/// The bonus screen: it shows the one game that its data names, and a way back home that forfeits
/// a game not yet won (a won game's coins are owed from the win). Entering it advances the rotation
/// of the games and spends the bonus chance.
class BonusModeController : public Controller {
 public:
  static constexpr const char* BONUSMODE_SCENE_NAME = Const::SCENE_BONUS;

  std::string SceneName() const override { return BONUSMODE_SCENE_NAME; }
  void OnActive(const std::any& data) override;
  void SetMode(int mode);
  BonusMode Mode() const { return static_cast<BonusMode>(m_mode); }

 private:
  void Bind(Binder& bind) override;
  void GoHome();

  Ref<Node> _maskObj;
  Ref<Node> _connect;
  Ref<Node> _card;
  Ref<Node> _tripleMatch;
  Ref<Label> _modeTxt;
  int m_mode = 0;
};

}  // namespace roost
