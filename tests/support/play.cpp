#include "support/play.h"

#include <sys/wait.h>
#include <unistd.h>

#include "platform/core/fault.h"

namespace roost {

testing::AssertionResult Play(Driver& driver, std::string_view script) {
  for (const std::string_view line : Split(script, '\n')) {
    if (Trim(line).empty()) continue;
    const Json reply = driver.Execute(line);
    if (!reply["ok"].AsBool()) {
      return testing::AssertionFailure() << Trim(line) << ": " << reply["error"].AsString();
    }
  }
  return testing::AssertionSuccess();
}

testing::AssertionResult InOwnRun(const std::function<void()>& run) {
  std::fflush(stdout);
  const pid_t child = fork();
  if (child == 0) {
    EXPECT_NO_THROW(run());
    KillRun();
  }
  int status = 0;
  waitpid(child, &status, 0);
  if (status == 0) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "the run ended with status " << status;
}

void KillRun() {
  std::fflush(stdout);
  _exit(testing::Test::HasFailure() || !TakeFaults().empty() ? 1 : 0);
}

}  // namespace roost
