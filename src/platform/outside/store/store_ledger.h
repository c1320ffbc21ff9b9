#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/outside/store/store_types.h"

/// The local store's books. They lie in the preference store, so that a confirmation reaches the
/// disk in the same commit as what the game granted for it.
namespace roost::StoreLedger {

/// Books a sale. It stays unconfirmed until `Confirm`.
StorePurchase Charge(std::string_view connection, const StoreProduct& product);
void Confirm(int transaction);

/// Oldest first.
std::vector<StorePurchase> Unconfirmed(std::string_view connection);

/// The products bought that are not consumed.
std::vector<std::string> Owned();

}  // namespace roost::StoreLedger
