#include "drive/auto_player.h"

#include <algorithm>

#include "data/player/player_data.h"
#include "drive/board_probe.h"
#include "platform/core/fault.h"
#include "platform/core/format.h"

namespace roost {
namespace {

constexpr int kMostStepsPerLevel = 600;

/// The handlers that lead on without costing anything, the most tempting first.
constexpr std::string_view kWaysOn[] = {
    "OnClickHome",    "NextLevel",   "OnClickPlay", "OnClickContinue",   "OnOpenChest",
    "OpenChest",      "OnClickTask", "NextChapter", "GetFree",           "Claim",
    "OnlickPlayGame", "Close",       "OnClose",     "CloseWithCallback", "Hide",
    "OnPlayGame"};

int Rank(std::string_view button) {
  return static_cast<int>(std::ranges::find(kWaysOn, button.substr(button.find('.') + 1)) -
                          std::begin(kWaysOn));
}

}  // namespace

void AutoPlayer::PlayTo(int level) {
  int current = 0;
  for (int steps = 0; current < level || !IsBoardReady(); ++steps) {
    if (std::exchange(current, PlayerData::HighestLevel.Get()) != current) steps = 0;
    if (steps > kMostStepsPerLevel) {
      throw CommandError(Format("stuck at level {0}: {1}", current, Do("state").ToString()));
    }
    if (current < level || !IsBoardReady()) Step();
  }
}

void AutoPlayer::Step() {
  if (IsBoardReady()) {
    _presses.clear();
    Solve();
  } else if (const std::string button = ChooseButton(Do("state")); !button.empty()) {
    ++_presses[button];
    Do("press " + button);
  }
  Do("wait 0.5");
}

void AutoPlayer::Solve() {
  try {
    Do("solve");
  } catch (const CommandError&) {
    // A lesson may open in the middle of a wave. It is answered, and the wave taken up again.
    if (FaultCount() > 0 || Do("state")["popups"].Items().empty()) throw;
  }
}

/// The least worn of the ways on; failing those, the only button there is, as in a tutorial.
std::string AutoPlayer::ChooseButton(const Json& state) const {
  std::vector<std::string> buttons;
  for (const Json& button : state["buttons"].Items()) buttons.push_back(button.AsString());
  std::erase(buttons, "PopupManager.OnClickOverlay");
  const bool isLesson = buttons.size() == 1 && !buttons[0].starts_with("SettingGamePlay.") &&
                        !buttons[0].ends_with(".SkipTutorial");
  if (!isLesson) {
    std::erase_if(buttons, [](const auto& each) { return Rank(each) == std::ssize(kWaysOn); });
  }
  const auto best = std::ranges::min_element(buttons, {}, [this](const std::string& button) {
    return std::pair(_presses.contains(button) ? _presses.at(button) : 0, Rank(button));
  });
  return best == buttons.end() ? "" : *best;
}

Json AutoPlayer::Do(const std::string& command) {
  Json reply = _driver.Execute(command);
  if (!reply["ok"].AsBool()) {
    throw CommandError(Format("level {0}, {1}: {2}", PlayerData::HighestLevel.Get(), command,
                              reply["error"].AsString()));
  }
  return reply;
}

}  // namespace roost
