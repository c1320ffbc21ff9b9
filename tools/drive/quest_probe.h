#pragma once

#include "platform/core/json.h"

namespace roost {

/// What `state` answers under "quests": the rows of the quest book's open tab, in their order, each
/// with its name, its progress and whether it can be claimed. Null while the book is not shown.
Json DescribeQuestBook();

}  // namespace roost
