#pragma once

#include <vector>

#include "economy/offers/gifts/gifts.h"
#include "framework/analytics_types.h"
#include "framework/game_types.h"
#include "framework/popups/singleton_popup.h"

namespace roost {

class GiftAwayType;

/// Offers one gift: for free, or else for a video or an ad ticket.
class PopupGiftAway : public SingletonPopup<PopupGiftAway> {
 public:
  /// `onComplete` runs after the grant. Does nothing for `None`, or while a gift is showing.
  void Open(EnumGiftAwayType index, AdLocation adLocation, bool useFree = false,
            POPUP openFrom = POPUP::NONE, bool loadBanner = true, Action onComplete = {});
  void Close();
  void ShowSample() override { Open(EnumGiftAwayType::PackHelp, AdLocation::GiftPackHelp); }

  void WatchToGet();
  void UseTicket();
  void GetFree();

 private:
  void Bind(Binder& bind) override;
  void ShowButtons(bool useFree);
  /// The undo is given only for a video.
  bool IsVideoOnly() const { return _giftType == EnumGiftAwayType::BoosterUndo; }
  GiftAwayType& Panel() const;

  void OnHide(Action callback);
  /// Hides, then takes `tickets` and grants the gift in one frame.
  void Claim(int tickets);
  void HandleShowBalance(bool show) const;

  /// In the order of their kinds, from the first after `None`.
  std::vector<Ref<GiftAwayType>> _giftTypes;
  Ref<Node> _displayChest;
  Ref<Node> _displayBranch;
  Ref<Node> _buttonClose;
  Ref<Node> _buttonClaim;
  Ref<Node> _buttonUse;
  Ref<Node> _buttonFree;
  Ref<Node> _buttonAdTicket;

  EnumGiftAwayType _giftType = EnumGiftAwayType::None;
  AdLocation _adLocation = AdLocation::None;
  POPUP _openFrom = POPUP::NONE;
  bool _loadBanner = false;
  Action _onComplete;
};

}  // namespace roost
