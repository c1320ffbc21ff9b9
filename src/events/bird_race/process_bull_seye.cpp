/*
 * Marks the player's current step on the ladder and, on a give-up, puts it out and plays the
 * warning over it. Process and Warn both rely on Current, which derives the step from the saved
 * ProcessSeyes.
 */
#include "events/bird_race/process_bull_seye.h"

#include "events/bird_race/data_bird_race_manager.h"
#include "events/bird_race/process_item_bull_seye.h"
#include "platform/layout/binder.h"
#include "platform/ui/label.h"

namespace roost {
namespace {

constexpr float kWarningTime = 0.5F;

}  // namespace

ROOST_COMPONENT(ProcessBullSeye);

void ProcessBullSeye::Bind(Binder& bind) {
  bind.Field("ladderStep", _process);
  bind.Field("ladderText", _lstText);
  bind.Field("ladderWarning", _aniWarning);
  bind.Field("currentColor", _currentColor);
  bind.Field("otherColor", _otherColor);
}

// Searches from the end for the last item whose Index is not above the step, so the items must be
// in ascending order. With indexes 1, 2 and 3, step 5 stays on 3, and step 0 or less gives the
// first item.
ProcessItemBullSeye* ProcessBullSeye::Current() const {
  if (_process.empty()) return nullptr;
  const int step = DataBirdRaceManager::UserDataBirdRace.ProcessSeyes;
  if (step <= 0) return _process.front().Get();
  for (auto item = _process.rbegin(); item != _process.rend(); ++item) {
    if ((*item)->Index <= step) return item->Get();
  }
  return nullptr;
}

void ProcessBullSeye::Process() {
  for (const Ref<ProcessItemBullSeye>& item : _process) item->OnActive(false);
  ProcessItemBullSeye* current = Current();
  if (current) current->OnActive(true);
  for (std::size_t i = 0; i < _lstText.size(); ++i) {
    // Texts and items are paired by position; a text with no item gets the other color.
    const bool isCurrent = i < _process.size() && _process[i].Get() == current;
    _lstText[i]->color = isCurrent ? _currentColor : _otherColor;
  }
}

// Changes only what is shown, not the saved step. Without a current item the warning plays where
// it already stands.
Steps ProcessBullSeye::Warn() {
  if (ProcessItemBullSeye* current = Current()) {
    for (std::size_t i = 0; i < _process.size() && i < _lstText.size(); ++i) {
      if (_process[i].Get() == current) _lstText[i]->color = _otherColor;
    }
    current->OnActive(false);
    _aniWarning->SetWorldPosition(current->GetNode().WorldPosition());
  }
  _aniWarning->SetActive(true);
  co_await Seconds(kWarningTime);
}

}  // namespace roost
