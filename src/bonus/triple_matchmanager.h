#pragma once

#include <deque>
#include <vector>

#include "framework/game_types.h"
#include "framework/singleton.h"
#include "platform/layout/template.h"

namespace roost {

class BirdTripleMatchController;
class BonusComboController;
class PointController;
class SlotsManager;

/// The triple game: birds of six to nine kinds, three of each kind or a multiple, fly in to
/// perches. The player picks them one at a time into the row; three of a kind leave together, and
/// the game is won when every bird has left.
class TripleMatchmanager : public SingletonComponent<TripleMatchmanager> {
 public:
  /// Empties the row.
  static inline Event<> ResetSlot;
  /// After every triple that has left.
  static inline Event<> OnCheckWin;
  /// A perch was taken at the start, and wants a bird.
  Event<PointController&> OnSpwanBird;

  StateGame Type() const { return _type; }
  SlotsManager& GetSlotsManager() const { return *_slotManager; }
  BirdTripleMatchController* BirdController() const { return _birdController.Get(); }
  BonusComboController& BonusTime() const { return *_bonusTime; }

  void SpawnBird(PointController& point);
  /// A free perch at random; null when every one is taken.
  PointController* GetPoint();
  void RemovedBirds(BirdTripleMatchController& bird);
  /// A press has ended that picks the bird under it.
  void ChooseSlot();
  void Win();
  /// Every bird has left, and the row is empty.
  bool CheckWin() const;
  void ChangeStateGame(StateGame state) { _type = state; }
  void ChangeBird(BirdTripleMatchController* bird);

  /// Those not yet matched.
  const std::vector<Ref<BirdTripleMatchController>>& Birds() const {
    return _birdTripleMatchControllers;
  }

  /// A press on a bird is going on.
  bool IsHolding = false;

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnFirstActive() override;
  void FillQueue();

  StateGame _type = StateGame::NONE;
  Ref<SlotsManager> _slotManager;
  std::vector<Ref<PointController>> _listPoint;
  Template _birdTemplate;
  Vec2 _spawnSpots[2];
  Ref<Node> _pointTrans;
  Ref<Node> _birdsTrans;
  Ref<BirdTripleMatchController> _birdController;
  Ref<BonusComboController> _bonusTime;
  int _valueMax = 27;
  int _valueDefault = 3;
  std::vector<Ref<BirdTripleMatchController>> _birdTripleMatchControllers;
  std::deque<int> datas;
  bool _won = false;
};

}  // namespace roost
