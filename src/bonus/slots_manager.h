#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace roost {

class BirdTripleMatchController;
class SlotController;

/// The triple game's row of slots. A picked bird goes next to its kind; three of a kind leave
/// together. A row that fills without a triple sends back the birds picked after the fourth.
class SlotsManager : public Component {
 public:
  /// Puts the bird in the row; false when the row has no room for it.
  bool ChooseSlot(BirdTripleMatchController& bird);
  /// Whether some slot holds no bird, leaving or not.
  bool CanChoose() const;
  /// Where a bird of this kind goes: after the last of its kind, else in the first free slot.
  SlotController& GetSlot(const BirdTripleMatchController& bird);
  bool CanMatch3Birds(const BirdTripleMatchController& bird);
  /// The three found by `CanMatch3Birds` leave.
  void Done();
  /// Whether every slot holds a bird that stays.
  bool CheckLose() const;
  /// Moves the birds that stay to the left, over the gaps; leaving birds stay where they are.
  void SortBird();

  /// In the order they were picked.
  const std::vector<Ref<BirdTripleMatchController>>& Birds() const { return _birds; }
  const std::vector<Ref<SlotController>>& Slots() const { return _slots; }

 private:
  void Bind(Binder& bind) override;
  void OnFirstActive() override;
  /// Closes every gap in order, leaving birds included, so that the birds form one block from the
  /// left before another is put in.
  void CloseUp();
  Steps BackSlot();

  std::vector<Ref<SlotController>> _slots;
  std::vector<Ref<SlotController>> _slotTriples;
  std::vector<Ref<BirdTripleMatchController>> _birds;
};

}  // namespace roost
