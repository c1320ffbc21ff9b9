#pragma once

#include "drive/driver.h"

namespace roost {

class Node;

/// Brings every screen, popup and sample sheet into view in turn, and calls `visit` with its name
/// and its root. It finds them by their folders, so a new one needs no entry here. `opening`, if
/// given, is called with a popup's name just before the popup is made.
void WalkGallery(Driver& driver, const std::function<void(const std::string&, Node&)>& visit,
                 const std::function<void(const std::string&)>& opening = {});

}  // namespace roost
