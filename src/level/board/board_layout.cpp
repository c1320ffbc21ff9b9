/*
 * Shares a wave's branches between two columns and, at each layout pass, spaces and scales them to
 * fit the node. FitBirds sets the bird scale that ArrangeColumn uses to judge how much room a row
 * needs. The row counts used for spacing glide towards the real child counts.
 */
#include "level/board/board_layout.h"

#include "level/branch/tube.h"
#include "platform/core/clock.h"
#include "platform/layout/binder.h"

namespace roost {
namespace {

/// Only in a wave of this many branches is the right column the longer one.
constexpr int kRightHeavyWave = 7;
/// How fast the rows close in on their places, per second.
constexpr float kGlideRate = 10;

float EntryFor(const std::vector<float>& list, int count) {
  // Count 0 reads the first entry, and 9 in a list of 5 reads the fifth. The list must not be
  // empty.
  return list.at(std::clamp(count, 1, static_cast<int>(list.size())) - 1);
}

void Follow(float& shown, int rows) {
  constexpr float kNearEnough = 0.002;
  const float way = static_cast<float>(rows) - shown;
  // A column at 0 has shown nothing yet and takes its place at once. The last 0.002 is jumped too,
  // so that the glide comes to an end.
  const bool jumps = shown == 0 || std::abs(way) < kNearEnough;
  // At 60 frames a second a step covers 1 - exp(-10 / 60), about 15% of the way, so 3 rows on the
  // way to 4 show as 3.15.
  shown += jumps ? way : way * (1 - std::exp(-kGlideRate * Time::RealDelta()));
}

}  // namespace

ROOST_COMPONENT(BoardLayout);

void BoardLayout::Bind(Binder& bind) {
  bind.Field("branch", _branchTemplate);
  bind.Field("leftBranches", _leftBranches);
  bind.Field("rightBranches", _rightBranches);
  bind.Field("endParent", _endParent);
  bind.Field("rectEndLeft", _rectEndLeft);
  bind.Field("rectEndRight", _rectEndRight);
  bind.Field("scaleByRows", _scaleByRows);
  bind.Field("scaleBySlots", _scaleBySlots);
  bind.Field("birdHeight", _birdHeight);
  bind.Field("rowGap", _rowGap);
  bind.Field("maxPitch", _maxPitch);
  bind.Field("maxScale", _maxScale);
}

BoardLayout::Columns BoardLayout::Split(int branches) {
  // 5 branches split into 3 and 2, 6 into 3 and 3, and 7 into 3 and 4.
  const int left = branches == kRightHeavyWave ? branches / 2 : (branches + 1) / 2;
  return {left, branches - left};
}

Tube& BoardLayout::CreateBranch(bool onLeft) {
  Tube& branch = _branchTemplate.Instantiate<Tube>(onLeft ? *_leftBranches : *_rightBranches);
  branch.IsOnLeftSide = onLeft;
  return branch;
}

void BoardLayout::SetUp(Tube& branch, int slots, BranchType type) const {
  branch.Init(*_endParent, branch.IsOnLeftSide ? *_rectEndRight : *_rectEndLeft, slots, type);
}

void BoardLayout::FitBirds(int branches, int slots) {
  const Columns columns = Split(branches);
  _birdScale = std::min(EntryFor(_scaleByRows, std::max(columns.left, columns.right)),
                        EntryFor(_scaleBySlots, slots));
}

void BoardLayout::Arrange() {
  Follow(_leftRows, _leftBranches->ChildCount());
  Follow(_rightRows, _rightBranches->ChildCount());
  // The floor of 1 keeps the division below from being by zero when both columns are empty.
  const float rows = std::max({_leftRows, _rightRows, 1.F});
  const float pitch = std::min(_maxPitch, GetNode().Size().y / rows);
  ArrangeColumn(*_leftBranches, 1, _leftRows, pitch);
  ArrangeColumn(*_rightBranches, -1, _rightRows, pitch);
}

void BoardLayout::ArrangeColumn(const Node& column, float side, float rows, float pitch) const {
  const float halfWidth = GetNode().Size().x / 2;
  const float fittingScale = std::min(_maxScale, pitch / (_birdHeight * _birdScale + _rowGap));
  for (int row = 0; row < column.ChildCount(); ++row) {
    Node& branch = column.Child(row);
    // The second limit keeps a wide branch within its half of the node.
    const float scale = std::min(fittingScale, halfWidth / branch.sizeDelta.x);
    // A side of -1 mirrors the branches of the right column.
    branch.scale = {side * scale, scale};
    // The rows touch, so that no tap falls between two branches.
    branch.sizeDelta.y = pitch / scale;
    // A branch 500 wide at scale 1 in a half of 540 gets x = -290 on the left, so its outer edge
    // lies at -540. With 3 rows and a pitch of 200, y runs 200, 0, -200.
    branch.anchoredPosition = {side * (branch.sizeDelta.x * scale / 2 - halfWidth),
                               pitch * ((rows - 1) / 2 - row)};
  }
}

}  // namespace roost
