/*
 * Keeps sales in one stored record that is read afresh for each call and written back whole after
 * a change. A sale waits in `unconfirmed` until `Confirm` removes it, while `owned` is untouched
 * by that.
 */
#include "platform/outside/store/store_ledger.h"

#include "platform/core/numbers.h"
#include "platform/storage/stored_record.h"

namespace roost::StoreLedger {
namespace {

constexpr std::string_view kKey = "LOCAL_STORE_LEDGER";

struct Sale {
  int transaction = 0;
  std::string connection;
  std::string productId;
  JSON_MEMBERS(transaction, connection, productId)
};

struct Books {
  int lastTransaction = 0;
  std::vector<Sale> unconfirmed;
  std::vector<std::string> owned;
  JSON_MEMBERS(lastTransaction, unconfirmed, owned)
};

Books Read() { return LoadRecord<Books>(kKey).value_or(Books{}); }

}  // namespace

StorePurchase Charge(std::string_view connection, const StoreProduct& product) {
  Books books = Read();
  books.lastTransaction = SaturatingAdd(books.lastTransaction, 1);
  books.unconfirmed.push_back({books.lastTransaction, std::string(connection), product.id});
  // Subscriptions count as owned too. Both lists go out in the one save below, so neither is
  // stored without the other.
  if (product.type != ProductType::Consumable) books.owned.push_back(product.id);
  SaveRecord(kKey, books);
  return {books.lastTransaction, product.id};
}

void Confirm(int transaction) {
  Books books = Read();
  const auto isConfirmed = [&](const Sale& sale) { return sale.transaction == transaction; };
  // A repeated or unknown number erases nothing, and then nothing is written.
  if (std::erase_if(books.unconfirmed, isConfirmed) > 0) SaveRecord(kKey, books);
}

std::vector<StorePurchase> Unconfirmed(std::string_view connection) {
  std::vector<StorePurchase> purchases;
  // The range refers to a member of the returned `Books`, which keeps that temporary alive
  // throughout the loop.
  for (const Sale& sale : Read().unconfirmed) {
    if (sale.connection == connection) purchases.push_back({sale.transaction, sale.productId});
  }
  return purchases;
}

std::vector<std::string> Owned() { return Read().owned; }

}  // namespace roost::StoreLedger
