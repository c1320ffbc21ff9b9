#pragma once

#include <vector>

#include "framework/game_types.h"
#include "platform/layout/template.h"

namespace roost {

class Tube;

/// The two columns of branches. It makes the branches, spreads them over its node, and shrinks them
/// all alike when the longer column would not fit.
class BoardLayout : public Component {
 public:
  struct Columns {
    int left = 0;
    int right = 0;
  };
  /// How a wave's branches are shared out.
  static Columns Split(int branches);

  /// Adds a branch at the foot of a column. It has yet to be set up and slid in.
  Tube& CreateBranch(bool onLeft);
  /// Readies a branch for a wave, its birds to leave by the other side of the screen.
  void SetUp(Tube& branch, int slots, BranchType type) const;

  /// Sizes the birds for a wave of that many branches and slots.
  void FitBirds(int branches, int slots);
  float BirdScale() const { return _birdScale; }

 private:
  void Bind(Binder& bind) override;
  void OnLayout() override { Arrange(); }

  void Arrange();
  void ArrangeColumn(const Node& column, float side, float rows, float pitch) const;

  Template _branchTemplate;
  Ref<Node> _leftBranches;
  Ref<Node> _rightBranches;
  Ref<Node> _endParent;
  Ref<Node> _rectEndLeft;
  Ref<Node> _rectEndRight;
  /// The largest scale of a bird: by the length of the longer column, and by a branch's slots.
  /// Each list counts from 1, and its last entry holds for all beyond.
  std::vector<float> _scaleByRows;
  std::vector<float> _scaleBySlots;
  /// The room that a row needs: `birdHeight` at the birds' scale, and `rowGap` for limb and lift.
  float _birdHeight = 0;
  float _rowGap = 0;
  float _maxPitch = 0;
  float _maxScale = 1;

  float _birdScale = 1;
  /// The length of each column as shown. It trails the true one, so that rows glide to make room.
  float _leftRows = 0;
  float _rightRows = 0;
};

}  // namespace roost
