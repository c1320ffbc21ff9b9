#pragma once

#include <deque>
#include <functional>
#include <string>

#include "platform/outside/store/store_connection.h"

namespace roost {

/// What the two purchase paths share: a connection that sells the catalogue, and the rule that a
/// purchase is granted only on the home or the level screen, and confirmed in the same frame.
class StoreListener : public StoreConnection {
 public:
  using Grant = std::function<void(const StorePurchase&)>;

  StoreListener(std::string name, Grant grant);

  void OpenCatalogue();
  /// Starts a purchase under the product's translated title, and tells whether it did. One whose
  /// goods the balances could not take whole is refused, before it is paid for.
  bool Buy(const std::string& productID);
  /// Grants and confirms what has been paid for, if the screen allows it. Call it every frame. A
  /// grant that fails is taken back and left unconfirmed, so the store delivers it at the next
  /// start.
  void GrantWaiting();

 private:
  /// Whether the whole of the grant went through.
  bool Grants(const StorePurchase& purchase) const;

  Grant _grant;
  std::deque<StorePurchase> _waiting;
};

}  // namespace roost
