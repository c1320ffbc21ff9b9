/*
 * Carries a purchase from request to notice: `Purchase` checks for a refusal and opens the sheet,
 * then `OnSheetAnswered` books an accepted sale in the ledger before announcing it. Opening,
 * refusals, results and restores all pass through `Later`. Products come from the last successful
 * `Open`, while owned and unconfirmed sales are read from the ledger when needed.
 */
#include "platform/outside/store/store_connection.h"

#include <algorithm>
#include <optional>

#include "platform/core/format.h"
#include "platform/outside/service_log.h"
#include "platform/outside/store/local_store.h"
#include "platform/outside/store/store_ledger.h"

namespace roost {
namespace {

constexpr const char* kUnavailable = "The store is unavailable";

StoreProduct Describe(const ProductDefinition& definition) {
  return {.id = definition.id,
          .type = definition.type,
          .availableToPurchase = true,
          .localizedPriceString = Format("${0:F2}", definition.price),
          .localizedPrice = definition.price,
          .isoCurrencyCode = "USD"};
}

// The first match wins, so before opening even an unknown id gives `PurchasingUnavailable`.
// Consumables never enter the owned list and can be bought again.
std::optional<PurchaseFailure> Refusal(const StoreConnection& store, const std::string& productId) {
  if (!store.IsInitialized()) return PurchaseFailure::PurchasingUnavailable;
  if (store.IsPurchasing()) return PurchaseFailure::ExistingPurchasePending;
  if (!store.Find(productId)) return PurchaseFailure::ProductUnavailable;
  if (std::ranges::count(StoreLedger::Owned(), productId) > 0) return PurchaseFailure::AlreadyOwned;
  return std::nullopt;
}

}  // namespace

void StoreConnection::Open(std::vector<ProductDefinition> catalogue) {
  ServiceLog::Record(Service::Store, "Open",
                     {{"connection", _name}, {"products", catalogue.size()}});
  Later(
      [this, catalogue](bool succeeded) {
        if (succeeded) {
          OnOpened(catalogue);
        } else {
          initializeFailed(kUnavailable);
        }
      },
      Needs::Nothing);
}

const StoreProduct* StoreConnection::Find(std::string_view productId) const {
  const auto found = std::ranges::find(_products, productId, &StoreProduct::id);
  return found == _products.end() ? nullptr : &*found;
}

void StoreConnection::Purchase(const std::string& productId, const std::string& title) {
  ServiceLog::Record(Service::Store, "Purchase", {{"product", productId}});
  if (const std::optional<PurchaseFailure> refusal = Refusal(*this, productId)) {
    // `_isPurchasing` stays as it is: after `ExistingPurchasePending` the earlier purchase is
    // still running.
    Later([this, productId, refusal](bool) { purchaseFailed(productId, *refusal); });
    return;
  }
  // A copy, because `OnOpened` clears `_products` and may run again while the sheet is up, which
  // would leave a pointer dangling.
  const StoreProduct product = *Find(productId);
  LocalStore::Open(title, product.localizedPriceString,
                   [self = Ref<StoreConnection>(this), product](bool accepted) {
                     if (self) self->OnSheetAnswered(product, accepted);
                   });
  _isPurchasing = true;
}

void StoreConnection::Confirm(const StorePurchase& purchase) {
  ServiceLog::Record(Service::Store, "Confirm", {{"product", purchase.productId}});
  StoreLedger::Confirm(purchase.transaction);
}

void StoreConnection::Restore(std::function<void(bool, const std::string&)> answer) {
  ServiceLog::Record(Service::Store, "Restore");
  Later([this, answer](bool reached) {
    if (!reached || !_isInitialized) return Call(answer, false, kUnavailable);
    for (const std::string& productId : StoreLedger::Owned()) {
      // A restored purchase keeps transaction 0, while the ledger numbers sales from 1, so
      // confirming it removes nothing.
      if (Find(productId)) purchased({.productId = productId, .isRestored = true});
    }
    Call(answer, true, "");
  });
}

// The answers passed in capture a bare `this`; testing `self` first drops them once the connection
// is gone.
void StoreConnection::Later(std::function<void(bool)> answer, Needs needs) {
  Outside::Answer(
      Service::Store,
      [self = Ref<StoreConnection>(this), answer](bool succeeded) {
        if (self) answer(succeeded);
      },
      needs);
}

void StoreConnection::OnOpened(const std::vector<ProductDefinition>& catalogue) {
  _products.clear();
  for (const ProductDefinition& definition : catalogue) _products.push_back(Describe(definition));
  // Opening again replaces the products and raises `initialized` again, but unconfirmed sales are
  // delivered only the first time, after `initialized`.
  const bool wasInitialized = std::exchange(_isInitialized, true);
  initialized();
  if (wasInitialized) return;
  for (const StorePurchase& purchase : StoreLedger::Unconfirmed(_name)) purchased(purchase);
}

void StoreConnection::OnSheetAnswered(const StoreProduct& product, bool accepted) {
  // The sale is booked as the player agrees to it, so a game that ends before the notice owes it.
  std::optional<StorePurchase> sale;
  // If the player accepts while the service is not working, nothing is booked and the empty `sale`
  // ends in `PaymentDeclined`.
  if (accepted && Outside::IsWorking(Service::Store)) sale = StoreLedger::Charge(_name, product);
  Later([this, sale, accepted, productId = product.id](bool) {
    // Cleared before the notice, so that a handler can start the next purchase at once. The
    // answer's own flag is ignored, since a booked sale is announced whatever became of the
    // network.
    _isPurchasing = false;
    if (sale) return purchased(*sale);
    purchaseFailed(productId,
                   accepted ? PurchaseFailure::PaymentDeclined : PurchaseFailure::UserCancelled);
  });
}

}  // namespace roost
