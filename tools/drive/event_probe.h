#pragma once

#include "platform/core/json.h"

namespace roost {

/// What `state` answers under "quests": the rows of the quest book's open tab, in their order, each
/// with its name, its progress and whether it can be claimed. Null while the book is not shown.
Json DescribeQuestBook();

/// What `state` answers under "wheel": the ids of the lucky wheel's slots in their order on the
/// wheel. Null while the wheel is not shown.
Json DescribeLuckyWheel();

/// What `state` answers under "saveBirds": the bird that the save-the-birds cycle asks for, how
/// many have been saved of how many, and whether the chest waits. Null before the widget shows.
Json DescribeSaveBirds();

}  // namespace roost
