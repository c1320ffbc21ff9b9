/*
 * Plays purchases through the local store, from connecting and tapping the sheet to confirming,
 * and checks the notices that reach the game. The fixture grants a purchase by raising a saved
 * counter and then confirms it. A purchase left unconfirmed is delivered again to the next
 * connection of the same name, which is what the tests on delivery and on killing the game rest
 * on.
 */
#include <gmock/gmock.h>

#include <optional>

#include "platform/core/format.h"
#include "platform/outside/network.h"
#include "platform/outside/store/local_store.h"
#include "platform/outside/store/store_connection.h"
#include "platform/storage/prefs.h"
#include "support/outside.h"
#include "support/temp_folder.h"

namespace roost {
namespace {

using testing::ElementsAre;

class StoreTest : public testing::Test {
 protected:
  void Connect(std::string name = "shop") {
    // Replaces any connection from before, as a restart of the game would. The subscriptions come
    // before Open, so nothing that opening delivers goes unheard.
    store.emplace(name);
    store->purchased.Subscribe([this](const StorePurchase& purchase) {
      notices.push_back(purchase.productId + (purchase.isRestored ? " restored" : ""));
      if (!grants) return;
      // Granted before it is confirmed: a confirmed purchase is not delivered again, so the other
      // order could lose it if the game ended in between.
      Prefs::SetInt("granted", Prefs::GetInt("granted") + 1);
      store->Confirm(purchase);
    });
    store->purchaseFailed.Subscribe([this](const std::string&, PurchaseFailure reason) {
      notices.push_back(Format("{0}", reason));
    });
    store->Open(
        {{"coins", ProductType::Consumable, 0.99}, {"no_ads", ProductType::NonConsumable, 5}});
    AwaitServices();
  }

  void Buy(const std::string& productId) {
    store->Purchase(productId);
    // A purchase refused at once, such as an unknown product, leaves no sheet to tap.
    if (auto* sheet = OpenSheet<LocalStore>()) sheet->Buy();
    AwaitServices();
  }

  std::optional<StoreConnection> store;
  std::vector<std::string> notices;
  bool grants = true;
};

TEST_F(StoreTest, EveryPurchaseThatFailsSaysWhyAndChargesNothing) {
  Outside::SetMode(Service::Store, ServiceMode::Fail);
  Connect();
  Buy("coins");
  Outside::SetMode(Service::Store, ServiceMode::Ok);
  Connect();
  Buy("gems");
  store->Purchase("coins");
  // The sheet for the coins is still open, so this second purchase is refused with
  // ExistingPurchasePending. Cancelling the sheet then gives UserCancelled for the coins.
  store->Purchase("no_ads");
  OpenSheet<LocalStore>()->Cancel();
  AwaitServices();
  Network::SetReachable(false);
  Buy("coins");
  // Adds no notice: a sale booked by one of the failed attempts would be delivered here.
  Connect();
  EXPECT_THAT(notices, ElementsAre("PurchasingUnavailable", "ProductUnavailable",
                                   "ExistingPurchasePending", "UserCancelled", "PaymentDeclined"));
}

TEST_F(StoreTest, DeliversToItsOwnConnectionUntilConfirmed) {
  grants = false;
  Connect();
  Buy("coins");
  Connect("other");
  EXPECT_THAT(notices, ElementsAre("coins"));
  grants = true;
  // The first of these connections gets the coins again and confirms them; the second gets
  // nothing, which leaves two notices in all.
  Connect();
  Connect();
  EXPECT_THAT(notices, ElementsAre("coins", "coins"));
}

TEST_F(StoreTest, SellsALastingProductOnceAndRestoresIt) {
  Connect();
  EXPECT_EQ(store->Find("no_ads")->localizedPriceString, "$5.00");
  // The second "no_ads" gives AlreadyOwned. Restoring then brings back only the lasting product,
  // not the coins, and does so before its callback reports success.
  for (const char* productId : {"coins", "no_ads", "no_ads"}) Buy(productId);
  store->Restore(
      [this](bool succeeded, const std::string&) { notices.push_back(Format("{0}", succeeded)); });
  AwaitServices();
  EXPECT_THAT(notices, ElementsAre("coins", "no_ads", "AlreadyOwned", "no_ads restored", "True"));
}

TEST_F(StoreTest, GrantsExactlyOnceWheneverTheGameIsKilled) {
  for (const ServiceMode mode : {ServiceMode::Ok, ServiceMode::Slow}) {
    for (int frames = 0; frames < 7; ++frames) {
      // A new folder each round starts the counter at 0, so no grant carries over from another
      // round.
      const TempFolder temp;
      Prefs::Open(temp.Path() + "/prefs.db");
      Connect();
      // Set only after connecting, so that the mode affects the purchase and not the opening of
      // the store.
      Outside::SetMode(Service::Store, mode);
      store->Purchase("coins");
      OpenSheet<LocalStore>()->Buy();
      // The game is killed after 0 to 6 frames of a second each, so the kill falls at different
      // stages of the sale.
      for (int frame = 0; frame < frames; ++frame) Engine::RunFrame(1);
      Prefs::Close();
      Engine::Shutdown();

      Outside::SetMode(Service::Store, ServiceMode::Ok);
      Prefs::Open(temp.Path() + "/prefs.db");
      Connect();
      // Killed before the frame of the tap was over, the sale itself was never booked.
      EXPECT_EQ(Prefs::GetInt("granted"), frames == 0 ? 0 : 1) << frames;
      Prefs::Close();
    }
  }
}

}  // namespace
}  // namespace roost
