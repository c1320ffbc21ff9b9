/*
 * Flies a bird down to its perch when its stage is built, and has it cheer and then loop its habit
 * clip.
 */
#include "home/decoration/buildings/building_resident.h"

#include "platform/animation/rig.h"
#include "platform/animation/tweens.h"
#include "platform/layout/binder.h"

namespace roost {
namespace {

constexpr float kFlightTime = 1;
constexpr float kFlightHeight = 1900;
constexpr float kFlapSpeed = 3;

}  // namespace

ROOST_COMPONENT(BuildingResident);

void BuildingResident::Bind(Binder& bind) {
  bind.Field("bird", _bird);
  bind.Field("fromStage", _fromStage);
  bind.Field("habit", _habit);
}

void BuildingResident::Greet(int stage) {
  if (stage < _fromStage) return;
  // A bird that is already active is on its perch, so it cheers without flying in again.
  if (GetNode().IsActiveSelf()) return Cheer();
  SetActive(true);
  Node& node = GetNode();
  // Read before the node is raised: a perch at 200 means a start at 2100 and a flight back down to
  // 200.
  const float perch = node.anchoredPosition.y;
  node.anchoredPosition.y += kFlightHeight;
  _bird->Play("Fly", true).SetSpeed(kFlapSpeed);
  Tweens::AnchorPosY(node, perch, kFlightTime).OnComplete([this] { Cheer(); });
}

void BuildingResident::Cheer() {
  _bird->Play("Cheer").OnComplete([this] { _bird->Play(_habit, true); });
}

}  // namespace roost
