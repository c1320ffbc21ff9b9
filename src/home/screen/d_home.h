#pragma once

#include "framework/screens/controller.h"
#include "platform/core/ref.h"

namespace roost {

class Node;

/// The home screen's controller, and the keeper of the seasonal calendar: which season is running,
/// and which one seasonal, weekday or weekend offer the home screen's offers icon opens.
class DHome : public Controller {
 public:
  static bool IsMoonFestival();
  static bool IsHalloweenEvent();
  static bool IsTimeChristMas();
  static bool IsLastTimeChristMas();

  /// From level 19 plays the popup sound and opens one offer: a Halloween pack at Halloween, at
  /// Christmas a Christmas pack seven times in ten, else the weekday or the weekend offer.
  void OnShowPack();
  /// Each opens one offer of its season that is still to be had, or the weekday or weekend offer.
  void OnShowEventHalloween();
  void OnShowEventChristMas();
  void OnShowMoonFestival();
  /// Each opens an offer on its own days only.
  void OnShowPopupPackRandom();
  void OnShowWeekendOffer();

  /// Whether choice `n` of the Halloween or the moon-festival chooser may be shown.
  static bool CheckShowPackHalloween(int n);
  static bool IsRandom(int n);

 private:
  void Bind(Binder& bind) override;
  void OnFirstActive() override;
  /// The offers icon: the moon festival's own chooser in its season, else the home one.
  void OnClickOffers();

  Ref<Node> _offersButton;
  /// The buttons of the seasonal packs, each shown in its season from the offers' level.
  Ref<Node> _moonFestivalPacks;
  Ref<Node> _halloweenPacks;
  /// Opens the window of the Christmas and New Year packs.
  Ref<Node> _christmasPack;
};

}  // namespace roost
