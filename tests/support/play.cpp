/*
 * Runs driver scripts for the tests, and runs part of a test in a child process that ends as
 * abruptly as a kill. InOwnRun forks, the child leaves through KillRun with its verdict as exit
 * status, and the parent turns that into an assertion result.
 */
#include "support/play.h"

#include <sys/wait.h>
#include <unistd.h>

#include "platform/core/fault.h"

namespace roost {

testing::AssertionResult Play(Driver& driver, std::string_view script) {
  for (const std::string_view line : Split(script, '\n')) {
    // Lets scripts be raw strings with blank lines.
    if (Trim(line).empty()) continue;
    const Json reply = driver.Execute(line);
    if (!reply["ok"].AsBool()) {
      return testing::AssertionFailure() << Trim(line) << ": " << reply["error"].AsString();
    }
  }
  return testing::AssertionSuccess();
}

namespace {

/// The first of the current test's results that belongs to this run: a run inherits those that
/// came before it, and is judged without them.
int firstResultOfRun = 0;

const testing::TestResult* CurrentResult() {
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  return test ? test->result() : nullptr;
}

bool HasFailedInThisRun() {
  const testing::TestResult* result = CurrentResult();
  if (!result) return testing::Test::HasFailure();
  for (int i = firstResultOfRun; i < result->total_part_count(); ++i) {
    if (result->GetTestPartResult(i).failed()) return true;
  }
  return false;
}

}  // namespace

testing::AssertionResult InOwnRun(const std::function<void()>& run) {
  std::fflush(stdout);
  const pid_t child = fork();
  if (child == 0) {
    // With two results before the fork, the child judges from index 2 on.
    if (const testing::TestResult* result = CurrentResult())
      firstResultOfRun = result->total_part_count();
    // An escaping exception becomes a failure, so the child still reaches KillRun and never
    // returns into the test.
    EXPECT_NO_THROW(run());
    KillRun();
  }
  int status = 0;
  waitpid(child, &status, 0);
  if (status == 0) return testing::AssertionSuccess();
  // This is the raw wait status, so an exit code of 1 shows as 256.
  return testing::AssertionFailure() << "the run ended with status " << status;
}

void KillRun() {
  std::fflush(stdout);
  // Skips static destructors and exit handlers, and also the flushing of output, which is why that
  // comes first.
  _exit(HasFailedInThisRun() || !TakeFaults().empty() ? 1 : 0);
}

}  // namespace roost
