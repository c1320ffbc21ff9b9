#pragma once

#include "economy/offers/packs/offer_pack.h"

namespace roost {

// The regular offers. They differ only in their layouts and their rows of the catalogue.
class PopupStarterPack : public OfferPack<PopupStarterPack> {};
class PopupVictorPack : public OfferPack<PopupVictorPack> {};
class PopupBillyPack : public OfferPack<PopupBillyPack> {};
class PopupBranchStockpile : public OfferPack<PopupBranchStockpile> {};
class PopupWeekendOffer : public OfferPack<PopupWeekendOffer> {};
class PopupLimitedTimeDeal : public OfferPack<PopupLimitedTimeDeal> {};
class PopupPreparationisKey : public OfferPack<PopupPreparationisKey> {};
class PopupPuzzleSolver : public OfferPack<PopupPuzzleSolver> {};
class PopupJigsawSolvers : public OfferPack<PopupJigsawSolvers> {};

/// A list of packs, which closes once any is bought.
class PopupPack : public SingletonPopup<PopupPack> {
 public:
  void Close() { Hide(); }

 private:
  void Bind(Binder& bind) override { bind.Handler("Close", &PopupPack::Close); }
  void OnCreate() override;
};

/// A list of packs that stays open.
class PopupIAP : public SingletonPopup<PopupIAP> {
 public:
  void Close() { Hide(); }

 private:
  void Bind(Binder& bind) override { bind.Handler("Close", &PopupIAP::Close); }
};

}  // namespace roost
