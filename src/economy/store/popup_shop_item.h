#pragma once

#include "economy/balances/counting_label.h"
#include "framework/popups/singleton_popup.h"

namespace roost {

class CoinFan;
class Group;
class ScrollView;
class TabButtonBase;
struct PIAPPack;

enum class TABPOPUP { None, Coins = 2, Boosters };

/// The shop: a page of coins and packs for money, and a page of boosters for coins. It has a coin
/// counter of its own, since the balance bars are hidden while it is open.
class PopupShopItem : public SingletonPopup<PopupShopItem> {
 public:
  PopupShopItem();

  void Close() { CloseThen({}); }
  void OnClickCoins() { ShowPage(TABPOPUP::Coins); }
  void OnClickBosster() { ShowPage(TABPOPUP::Boosters); }
  void OnClickRewardedCoin();
  /// The coins that a video earns.
  int GetRewardValue() const;

  /// Takes `price` from the balance, which the caller has checked.
  void UpdateCoinTextShop(int price);

  /// Credits a coin pack at once, and flies its coins into the counter.
  void ShowCoin(int value);
  /// Grants any other pack, and closes so that the home screen can pay it out.
  void BuyPack(const PIAPPack& pack);

 private:
  void Bind(Binder& bind) override;
  void OnFirstActive() override;

  /// Shows the stored balance, unless a coin pack is about to count up to it.
  void FollowBalance();
  void SlideTopBarIn();
  void ShowPage(TABPOPUP page);
  void CheckRemoveAdsPack();
  void GrantFreeCoins();
  Steps CountCoinsUp(int from);
  /// Hides, brings the home screen's bars back, and then runs `next`.
  void CloseThen(Action next);

  Ref<ScrollView> _coinScroll;
  Ref<ScrollView> _boosterScroll;
  Ref<TabButtonBase> _tabCoins;
  Ref<TabButtonBase> _tabBooster;
  Ref<Node> _themeDefaultObj;
  Ref<Node> _themeMoonFestivalObj;
  Ref<Node> _packRemoveAdsObj;
  Ref<Group> _top;
  Ref<CoinFan> _coinFan;
  Ref<Label> _adscointext;
  Ref<Label> _valueRewardTxt;
  CountingLabel _coinNumbertext;
  float _delayTime = 0.2;
  float _duration = 0.5;
  /// The free coins, in multiples of the base coin value.
  int _value = 1;
  StepsHandle _coinSequence;
  TABPOPUP _currentTab = TABPOPUP::None;
};

}  // namespace roost
