#pragma once

#include "data/config/const.h"
#include "data/player/player_data.h"
#include "framework/popups/singleton_popup.h"
#include "platform/core/ref.h"
#include "platform/layout/binder.h"
#include "platform/scene/node.h"

namespace roost {

/// What the candy skin packs share.
namespace CandySkinPackSteps {

inline constexpr int kPrice = 100;

/// The counter of candy over the pack, or back under the popups.
void ShowCandy(bool shown);
/// Buys the Christmas skin of `bird` for candy; true once it is bought. `popup` hides either way
/// unless the skin was owned already, and opens the earn-candy popup when candy is short.
bool Buy(BasePopup& popup, const StoredFlag& bought, int bird, bool isShop);
/// Whether the skin is the player's, through the pack or otherwise.
bool IsBought(const StoredFlag& bought, int bird);

}  // namespace CandySkinPackSteps

/// A pack that dresses one bird in its Christmas skin for 100 candy, once. `T` names the bird,
/// `kBird`, and the flag that keeps the purchase, `kBought`.
template <class T>
class CandySkinPack : public SingletonPopup<T> {
 public:
  void Show() { Show(false, T::kBird); }
  /// `isShop`: opened for the card of bird `index` on the My Bird screen.
  void Show(bool isShop, int index) {
    _isShop = isShop;
    _index = index;
    CandySkinPackSteps::ShowCandy(true);
    SingletonPopup<T>::Show();
  }
  void Hide() { BasePopup::Hide(); }
  void ShowSample() override { Show(); }

  /// The buy button: spends the candy, or sends the player to earn some.
  void Buy() {
    if (CandySkinPackSteps::Buy(*this, T::kBought, T::kBird, _isShop)) ActiveButton();
  }
  /// Shows the pack as claimed, unless it was opened from My Bird.
  void ActiveButton() {
    if (_isShop) return;
    _icon->SetActive(false);
    _value->SetActive(false);
    _claim->SetActive(true);
  }
  /// Sends the player to earn candy, and leaves the pack.
  void ShowTut();

 private:
  void Bind(Binder& bind) override {
    bind.Field("icon", _icon);
    bind.Field("t_value", _value);
    bind.Field("t_claim", _claim);
    bind.Handler(T::kBuyHandler, &CandySkinPack::Buy);
    bind.Handler("ShowTut", &CandySkinPack::ShowTut);
  }
  void OnFirstActive() override {
    if (CandySkinPackSteps::IsBought(T::kBought, T::kBird)) ActiveButton();
  }
  void OnDestroy() override { CandySkinPackSteps::ShowCandy(false); }

  Ref<Node> _icon;
  Ref<Node> _value;
  Ref<Node> _claim;
  bool _isShop = false;
  int _index = 0;
};

class PopupSantaVictorPack : public CandySkinPack<PopupSantaVictorPack> {
 public:
  static constexpr int kBird = 0;
  static constexpr const StoredFlag& kBought = PlayerData::isBoughtSantaVictor;
  static constexpr char kBuyHandler[] = "OnBuySantaVictor";
};

class PopupElfFredPack : public CandySkinPack<PopupElfFredPack> {
 public:
  static constexpr int kBird = 7;
  static constexpr const StoredFlag& kBought = PlayerData::isBoughtElfFred;
  static constexpr char kBuyHandler[] = "OnBuyElfFred";
};

class PopupRudolfTrevorPack : public CandySkinPack<PopupRudolfTrevorPack> {
 public:
  static constexpr int kBird = 9;
  static constexpr const StoredFlag& kBought = PlayerData::isBoughtRudolfTrevor;
  static constexpr char kBuyHandler[] = "OnBuyRudolfTrevor";
};

}  // namespace roost
