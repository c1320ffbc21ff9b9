#pragma once

#include "framework/game_types.h"
#include "platform/layout/template.h"
#include "platform/render/picture.h"
#include "platform/scene/component.h"

namespace roost {

class Label;

/// One booster on the shop's second page, sold for coins singly or as a larger combo.
class BoosterShelf : public Component {
 public:
  void Buy(bool isCombo);
  /// Opens the popup that explains the booster.
  void ShowInfor() const;

 private:
  /// So many boosters for so many coins.
  struct Deal {
    int count = 1;
    int price = 0;
  };

  void Bind(Binder& bind) override;
  void OnActivate() override { ShowStock(); }
  void ShowStock();

  BoosterType _type = BoosterType::RuleBreaker;
  Deal _single;
  Deal _combo;
  Picture _icon;
  Template _numberBoosterObj;
  Ref<Label> _stockText;
};

}  // namespace roost
