#pragma once

#include <vector>

#include "framework/analytics_types.h"
#include "framework/game_types.h"
#include "framework/popups/base_popup.h"

namespace roost {

class Label;
struct BoosterOffer;

/// Sells one of the three boosters for coins, a video or an ad ticket. The same popup introduces
/// the booster to a new player, and explains it in the shop.
class BoosterPopup : public BasePopup {
 public:
  /// With `canClose` it only explains. Otherwise it sells, once the booster has been introduced.
  void Show(bool canClose);
  void ShowSample() override;

  void Close() { OnHide({}); }
  /// For the extra branch, a free one is sometimes offered afterwards.
  void CloseWithCallback();
  void Purchase(int amount);
  void WatchAd();
  void UseAdTicket();
  void OnClickContinue();

 protected:
  explicit BoosterPopup(BoosterType type);

 private:
  enum class View { Information, FirstUnlock, Buy };

  void Bind(Binder& bind) override;
  void ShowView(View view);
  void ShowBalances(bool shown) const;
  void OnHide(Action callback);
  void GrantForAd();
  void Grant(int amount, BoosterLocation source);

  const BoosterOffer& _offer;
  Ref<Label> _titleTxt;
  std::vector<Ref<Label>> _textAmount;
  Ref<Label> _smallPriceTxt;
  Ref<Label> _largePriceTxt;
  Ref<Node> _closeButtonObj;
  Ref<Node> _objButtonContinue;
  Ref<Node> _objButtonClose;
  Ref<Node> _objButtons;
};

}  // namespace roost
