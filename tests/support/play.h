#pragma once

#include <gtest/gtest.h>

#include "drive/driver.h"

namespace roost {

/// Runs driver commands, one a line, up to the first that fails.
///
///     Driver game;
///     ASSERT_TRUE(Play(game, "until screen Home\n press HomeManager.Play"));
testing::AssertionResult Play(Driver& driver, std::string_view script);

/// Runs `run` in a process of its own, as one start of the game, and tells whether its expectations
/// held. A test that restarts the game makes all its drivers in such runs, on one data folder.
testing::AssertionResult InOwnRun(const std::function<void()>& run);

/// Ends the run on the spot, as a kill would: nothing more is saved.
[[noreturn]] void KillRun();

}  // namespace roost
