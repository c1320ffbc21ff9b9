/*
 * Runs the row of the triple game. `ChooseSlot` closes the gaps, opens a place beside the same
 * kind, seats the bird, and then looks for a triple and for a full row. `CanMatch3Birds` leaves
 * its find in `_slotTriples` for `Done`, whose callback frees the slots later, so leaving birds
 * hold their places until then. `_birds` keeps the order of picking, from which `BackSlot` takes
 * the latest birds to send back.
 */
#include "bonus/slots_manager.h"

#include <algorithm>

#include "bonus/bird_triple_match_controller.h"
#include "bonus/bonus_combo_controller.h"
#include "bonus/slot_controller.h"
#include "bonus/triple_matchmanager.h"
#include "data/sound/sound_manager.h"
#include "platform/layout/binder.h"

namespace roost {
namespace {

constexpr int kTriple = 3;
/// The birds picked first that stay in a full row when the rest go back.
constexpr int kKeptInFullRow = 4;
constexpr float kReliefDelay = 1;
constexpr int kMatchVibration = 5;

bool Holds(const SlotController& slot) { return slot.Bird() != nullptr; }

/// `from`'s bird goes to `to`, which takes its marks, and `from` is cleared.
void Shift(SlotController& from, SlotController& to) {
  // A leaving bird changes its slot but keeps its flight, while a staying one gets a new target.
  // `from` is cleared last, since both moves read the bird from it.
  from.IsDone() ? from.HandOverBird(to) : from.MovementBird(to);
  from.Deactive();
}

}  // namespace

ROOST_COMPONENT(SlotsManager);

void SlotsManager::Bind(Binder& bind) { bind.Field("slots", _slots); }

void SlotsManager::OnFirstActive() {
  TripleMatchmanager::ResetSlot.Subscribe(this, [this] { _birds.clear(); });
}

bool SlotsManager::CanChoose() const {
  return std::ranges::any_of(
      _slots, [](const Ref<SlotController>& slot) { return !Holds(*slot) && !slot->IsDone(); });
}

// Each empty slot takes the nearest bird to its right, which keeps their order: birds in slots 0,
// 2 and 4 end up in 0, 1 and 2.
void SlotsManager::CloseUp() {
  for (std::size_t i = 0; i < _slots.size(); ++i) {
    if (Holds(*_slots[i])) continue;
    for (std::size_t j = i + 1; j < _slots.size(); ++j) {
      if (!Holds(*_slots[j])) continue;
      Shift(*_slots[j], *_slots[i]);
      break;
    }
  }
}

SlotController& SlotsManager::GetSlot(const BirdTripleMatchController& bird) {
  // Searching from the right finds the last of the kind. With A A B in the row, another A gets
  // slot 2, where B stands until `ChooseSlot` moves it.
  for (int i = std::ssize(_slots) - 1; i >= 0; --i) {
    if (_slots[i]->CheckSameType(bird) && i + 1 < std::ssize(_slots)) return *_slots[i + 1];
  }
  for (const Ref<SlotController>& slot : _slots) {
    if (!Holds(*slot) && !slot->IsDone()) return *slot;
  }
  return *_slots.front();
}

bool SlotsManager::ChooseSlot(BirdTripleMatchController& bird) {
  if (!CanChoose()) return false;
  CloseUp();
  SlotController& target = GetSlot(bird);
  // Going from the right, each bird moves into a slot that is already empty. With birds in 0 to 3
  // and target 2, the bird in 3 goes to 4, then the one in 2 goes to 3. `Index` has to match the
  // slot's position in `_slots` for this.
  for (int i = std::ssize(_slots) - 2; i >= target.Index(); --i) {
    if (Holds(*_slots[i])) Shift(*_slots[i], *_slots[i + 1]);
  }
  bird.DetechBird(target.GetPosition());
  target.ActiveSlot(true, &bird);
  target.SetIsDone(false);
  _birds.emplace_back(&bird);

  // The triple is looked for before the loss: `Done` marks its slots at once, so a bird that fills
  // the row and completes a triple does not lose.
  if (CanMatch3Birds(bird)) Done();
  if (CheckLose()) {
    TripleMatchmanager::Instance().ChangeStateGame(StateGame::LOSE);
    Run(BackSlot());
  }
  return true;
}

bool SlotsManager::CanMatch3Birds(const BirdTripleMatchController& bird) {
  _slotTriples.clear();
  for (const Ref<SlotController>& slot : _slots) {
    // Slots that are already leaving are skipped, so a bird is not counted in two triples.
    if (slot->IsDone() || !slot->CheckSameType(bird)) continue;
    _slotTriples.push_back(slot);
    if (_slotTriples.size() == kTriple) return true;
  }
  return false;
}

void SlotsManager::Done() {
  if (_slotTriples.size() != kTriple) return;
  // The birds are remembered rather than their slots, because the row may shift while they gather.
  std::vector<Ref<BirdTripleMatchController>> leaving;
  for (const Ref<SlotController>& slot : _slotTriples) leaving.emplace_back(slot->Bird());
  SlotController& middle = *_slotTriples[1];
  auto cleared = Owned([this, leaving] {
    for (const Ref<BirdTripleMatchController>& bird : leaving) {
      if (!bird) continue;
      // The bird may have been handed to another slot by now, and a slot is cleared only if it
      // still holds this bird.
      if (SlotController* slot = bird->SlotItem(); slot && slot->Bird() == bird.Get()) {
        slot->Deactive();
      }
      std::erase(_birds, bird);
    }
    if (TripleMatchmanager* game = TripleMatchmanager::Find()) {
      game->BonusTime().UpdateCombo();
      game->BonusTime().UpdateText();
    }
    TripleMatchmanager::OnCheckWin();
    SoundManager::Instance().PlaySfxOverride("Branch Complete");
    SoundManager::Instance().PlayVibrate(kMatchVibration);
    SortBird();
  });
  for (std::size_t k = 0; k < _slotTriples.size(); ++k) {
    const bool isMiddle = k == 1;
    // Only the middle bird carries the callback, so one triple is cleared and counted once.
    _slotTriples[k]->Done(middle, isMiddle, isMiddle ? Action(cleared) : Action());
  }
}

bool SlotsManager::CheckLose() const {
  return std::ranges::all_of(
      _slots, [](const Ref<SlotController>& slot) { return Holds(*slot) && !slot->IsDone(); });
}

Steps SlotsManager::BackSlot() {
  co_await Seconds(kReliefDelay);
  // With seven birds in the row, the three picked last go back and four stay.
  while (std::ssize(_birds) > kKeptInFullRow) {
    const Ref<BirdTripleMatchController> bird = _birds.back();
    _birds.pop_back();
    if (!bird) continue;
    SlotController* slot = bird->SlotItem();
    if (slot && slot->Bird() == bird.Get()) {
      slot->BackBird();
    } else {
      // A bird that no slot holds any more is sent back directly.
      bird->SendBack();
    }
  }
  SortBird();
  TripleMatchmanager::Instance().ChangeStateGame(StateGame::PLAYING);
}

void SlotsManager::SortBird() {
  for (std::size_t i = 0; i < _slots.size(); ++i) {
    if (Holds(*_slots[i])) continue;
    for (std::size_t j = i + 1; j < _slots.size(); ++j) {
      // Leaving birds are passed over, unlike in `CloseUp`: with a gap in 0, a leaving bird in 1
      // and a staying one in 3, the last moves to 0.
      if (!Holds(*_slots[j]) || _slots[j]->IsDone()) continue;
      _slots[j]->MovementBird(*_slots[i]);
      _slots[j]->Deactive();
      break;
    }
  }
}

}  // namespace roost
