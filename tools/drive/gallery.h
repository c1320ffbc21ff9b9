#pragma once

#include "drive/driver.h"

namespace roost {

class Node;

/// Brings every screen, popup and sample sheet into view in turn, and calls `visit` with its name
/// and its root. It finds them by their folders, so a new one needs no entry here.
void WalkGallery(Driver& driver, const std::function<void(const std::string&, Node&)>& visit);

}  // namespace roost
