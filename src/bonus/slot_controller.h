#pragma once

#include "platform/scene/component.h"

namespace roost {

class BirdTripleMatchController;

/// One place in the triple game's row, where a picked bird waits for two more of its kind.
class SlotController : public Component {
 public:
  int Index() const { return index; }
  bool IsActive() const { return _isActive; }
  /// Its bird belongs to a triple that is leaving.
  bool IsDone() const { return _isDone; }
  void SetIsDone(bool value) { _isDone = value; }
  BirdTripleMatchController* Bird() const { return _birdCurrent.Get(); }

  void ActiveSlot(bool value, BirdTripleMatchController* bird);
  void Deactive();
  /// Where a bird in this slot stands.
  Vec2 GetPosition() const;
  /// Sends this slot's bird to `slot`. This slot keeps its marks until the caller clears them.
  void MovementBird(SlotController& slot);
  /// Hands this slot's bird to `slot` without changing its flight: a leaving bird goes on gathering
  /// with its kind while the row closes up around it.
  void HandOverBird(SlotController& slot);
  bool CheckSameType(const BirdTripleMatchController& bird) const;
  /// Sends the bird back to a perch, wherever it is on its way, and frees the slot.
  void BackBird();
  void Done(SlotController& slot, bool value, Action callBack);

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;

  int index = 0;
  bool _isActive = false;
  bool _isDone = false;
  Ref<BirdTripleMatchController> _birdCurrent;
  float _y = 40;
};

}  // namespace roost
