#pragma once

#include "home/collection/shelf_tab.h"

namespace roost {

/// The shelf's tab of the Glam skins.
class TabGlamManager : public ShelfTab {};

}  // namespace roost
