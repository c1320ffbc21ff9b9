/*
 * Loads the product table on first use and looks rows up in it by product id.
 */
#include "economy/store/catalogue.h"

#include <algorithm>
#include <stdexcept>

namespace roost::Catalogue {

const std::vector<PIAPPack>& All() {
  // Loaded once and constant from then on, so the pointers and references that `Find` and `Get`
  // hand out stay valid while the program runs.
  static const auto packs = LoadTable<std::vector<PIAPPack>>("tables/products.json");
  return packs;
}

const PIAPPack* Find(std::string_view productID) {
  const auto found = std::ranges::find(All(), productID, &PIAPPack::productID);
  return found == All().end() ? nullptr : &*found;
}

const PIAPPack& Get(std::string_view productID) {
  const PIAPPack* pack = Find(productID);
  if (!pack) throw std::invalid_argument("No product is called " + std::string(productID));
  return *pack;
}

}  // namespace roost::Catalogue
