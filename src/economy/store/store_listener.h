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
  /// Starts a purchase under the product's translated title.
  void Buy(const std::string& productID);
  /// Grants and confirms what has been paid for, if the screen allows it. Call it every frame.
  void GrantWaiting();

 private:
  Grant _grant;
  std::deque<StorePurchase> _waiting;
};

}  // namespace roost
