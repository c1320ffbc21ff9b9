#pragma once

#include <vector>

#include "platform/core/json.h"

// The bonus game on screen.

namespace roost {

/// What `state` answers under "bonus"; null outside the bonus screen.
Json DescribeBonus();

class BirdTripleMatchController;
class TripleMatchmanager;

/// The birds of the triple game that wait on a perch and would answer a tap.
std::vector<BirdTripleMatchController*> PickableBirds(const TripleMatchmanager& game);

}  // namespace roost
