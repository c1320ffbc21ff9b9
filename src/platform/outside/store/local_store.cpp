/*
 * Builds the purchase sheet from a template and turns its two buttons into a single yes or no for
 * the caller. An empty title leaves the template's own text.
 */
#include "platform/outside/store/local_store.h"

#include "platform/layout/binder.h"
#include "platform/scene/stage.h"
#include "platform/ui/label.h"

namespace roost {

ROOST_COMPONENT(LocalStore);

void LocalStore::Open(const std::string& title, const std::string& price,
                      std::function<void(bool)> onAnswered) {
  auto& sheet = Template("outside/local_store").Instantiate<LocalStore>(Stage::Persistent());
  if (!title.empty()) sheet._product->SetText(title);
  sheet._price->SetText(price);
  sheet._onAnswered = std::move(onAnswered);
}

void LocalStore::Bind(Binder& bind) {
  bind.Field("product", _product);
  bind.Field("price", _price);
  bind.Handler("Buy", &LocalStore::Buy);
  bind.Handler("Cancel", &LocalStore::Cancel);
}

void LocalStore::Answer(bool accepted) {
  GetNode().Destroy();
  // Emptying the member before the call keeps a second press from running the same callback again.
  Call(std::exchange(_onAnswered, {}), accepted);
}

}  // namespace roost
