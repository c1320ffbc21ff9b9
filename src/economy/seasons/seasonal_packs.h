#pragma once

#include <string_view>

#include "data/config/const.h"
#include "data/player/player_data.h"
#include "framework/popups/singleton_popup.h"
#include "platform/layout/binder.h"

namespace roost {

/// What the seasonal store packs share.
namespace SeasonalPackSteps {

/// Grants `productID`, which the store has reported as bought: the coins fly, or show in the reward
/// banner, and the boosters arrive at once; `bird`, unless it is -1, is dressed in its seasonal
/// `skin`; `popup`, if it is open, hides with the gift sound; and the event-pack window closes.
void Grant(std::string_view productID, BasePopup* popup, int bird, const char* skin);

/// While a pack opened from a card of My Bird is up, the home bottom bar goes beneath it.
void LowerBottomBar(bool lowered);

}  // namespace SeasonalPackSteps

/// A popup that sells one seasonal product. `T` names it, `kProductID`; the flag that says the
/// calendar may still offer it, `kOffered` (null for packs that are offered again); and, for a pack
/// that dresses a bird, `kBird` (else -1) and `kSkin`. A pack may be bought again: then the coins
/// and boosters arrive, and a skin that the bird owns already is left as it is.
template <class T>
class SeasonalPack : public SingletonPopup<T> {
 public:
  void Show() { Show(false, 0); }
  /// `isShop`: opened for the card of bird `index` on the My Bird screen.
  void Show(bool isShop, int index) {
    _isShop = isShop;
    _index = index;
    if constexpr (T::kLowersBottomBar) {
      if (isShop) SeasonalPackSteps::LowerBottomBar(true);
    }
    SingletonPopup<T>::Show();
  }
  void Close() { this->Hide(); }
  void ShowSample() override { Show(); }

  /// Grants the pack, which the store has reported as bought, whether or not its popup is open.
  static void GetReward() {
    SeasonalPackSteps::Grant(T::kProductID, T::Find(), T::kBird, T::kSkin);
    if (T::kOffered) T::kOffered->Set(false);
  }

  static constexpr int kBird = -1;
  static constexpr const char* kSkin = "";
  static constexpr bool kLowersBottomBar = false;

 private:
  void Bind(Binder& bind) override {
    bind.Handler("Close", [this] { Close(); });
  }

  /// However it goes, a pack opened from My Bird gives the bottom bar back its place.
  void OnDestroy() override {
    if (_isShop) SeasonalPackSteps::LowerBottomBar(false);
  }

  bool _isShop = false;
  int _index = 0;
};

class PopupMoonFestivalPack : public SeasonalPack<PopupMoonFestivalPack> {
 public:
  static constexpr char kProductID[] = "pack_event_1";
  static constexpr const StoredFlag* kOffered = &PlayerData::IsMoonFestivalPack;
};

class PopupMoonRabbitPack : public SeasonalPack<PopupMoonRabbitPack> {
 public:
  static constexpr char kProductID[] = "pack_event_2";
  static constexpr const StoredFlag* kOffered = &PlayerData::IsMoonRabbitPack;
  static constexpr int kBird = 2;
  static constexpr const char* kSkin = Const::SKIN_MOON_FESTIVAL;
};

class PopupMoonGoddessPack : public SeasonalPack<PopupMoonGoddessPack> {
 public:
  static constexpr char kProductID[] = "pack_event_3";
  static constexpr const StoredFlag* kOffered = &PlayerData::IsMoonGoddessPack;
  static constexpr int kBird = 6;
  static constexpr const char* kSkin = Const::SKIN_MOON_FESTIVAL;
};

class PopupPartyPack : public SeasonalPack<PopupPartyPack> {
 public:
  static constexpr char kProductID[] = "pack_event_4";
  static constexpr const StoredFlag* kOffered = &PlayerData::canShowPartyPack;
};

class PopupBewitchingPack : public SeasonalPack<PopupBewitchingPack> {
 public:
  static constexpr char kProductID[] = "pack_event_5";
  static constexpr const StoredFlag* kOffered = &PlayerData::canShowBewitchingPack;
  static constexpr int kBird = 1;
  static constexpr const char* kSkin = Const::SKIN_HALLOWEEN;
};

class PopupWickedPack : public SeasonalPack<PopupWickedPack> {
 public:
  static constexpr char kProductID[] = "pack_event_6";
  static constexpr const StoredFlag* kOffered = &PlayerData::canSHowWickedPack;
  static constexpr int kBird = 3;
  static constexpr const char* kSkin = Const::SKIN_HALLOWEEN;
  static constexpr bool kLowersBottomBar = true;
};

class PopupHauntingPack : public SeasonalPack<PopupHauntingPack> {
 public:
  static constexpr char kProductID[] = "pack_event_7";
  static constexpr const StoredFlag* kOffered = &PlayerData::canShowHauntingPack;
  static constexpr int kBird = 5;
  static constexpr const char* kSkin = Const::SKIN_HALLOWEEN;
};

class PopupChristmasPack : public SeasonalPack<PopupChristmasPack> {
 public:
  static constexpr char kProductID[] = "pack_event_8";
  static constexpr const StoredFlag* kOffered = nullptr;
};

class PopupNewYearPack : public SeasonalPack<PopupNewYearPack> {
 public:
  static constexpr char kProductID[] = "pack_event_9";
  static constexpr const StoredFlag* kOffered = nullptr;
};

/// Opens the seasonal pack that sells the skin of `bird` in its season, for that bird's card on the
/// My Bird screen, and tells whether there was one. A purchase raises `ActionEvent::OnShowSkin` and
/// `ActionEvent::OnUnlockNewSkin`, and the cards redraw themselves from the skin record.
bool OpenSeasonalSkinPack(int bird);
/// Whether a seasonal pack sells the skin of `bird` now.
bool HasSeasonalSkinPack(int bird);

}  // namespace roost
