/*
 * Draws the streak as segments scaled between 0 and 1, with one icon lit for the last step
 * reached. SetProcess jumps to a state, while InitProcess and ResetProcess animate and also change
 * the perk held by DataManager.
 */
#include "level/streak/process_super_streak.h"

#include <ranges>

#include "data/hub/data_manager.h"
#include "platform/animation/tweens.h"
#include "platform/layout/binder.h"

namespace roost {
namespace {

constexpr float kSegmentTime = 0.5;

Tween Fill(const Ref<Node>& segment, float to) {
  return Tweens::ScaleX(segment, to, kSegmentTime).SetEase(Ease::Linear);
}

}  // namespace

ROOST_COMPONENT(ProcessSuperStreak);

void ProcessSuperStreak::Bind(Binder& bind) {
  bind.Field("iconProcess", _iconProcess);
  bind.Field("process", _process);
}

void ProcessSuperStreak::OnCreate() {
  for (const Ref<Node>& segment : _process) segment->scale.x = 0;
}

void ProcessSuperStreak::ShowOnlyIcon(int index) {
  for (int i = 0; i < std::ssize(_iconProcess); ++i) _iconProcess[i]->SetActive(i == index);
}

void ProcessSuperStreak::SetProcess(int value) {
  if (value <= 0) return;
  // For 2, the first two segments fill and icon 1 shows; take stops at the bar's end for a larger
  // value.
  for (const Ref<Node>& segment : _process | std::views::take(value)) segment->SetScale(1);
  ShowOnlyIcon(value - 1);
}

void ProcessSuperStreak::InitProcess(int value) {
  if (value <= 0) return;
  Sequence filling;
  for (const Ref<Node>& segment : _process | std::views::take(value))
    filling.Append(Fill(segment, 1));
  ShowOnlyIcon(value - 1);
  DataManager::UpdateSuperStreackConsecutive(DataManager::PerkOfStep(value));
}

void ProcessSuperStreak::ResetProcess() {
  Sequence emptying;
  // Empty segments are animated too: with one of three filled, two tweens of 0.5 pass before it
  // shrinks.
  for (const Ref<Node>& segment : _process | std::views::reverse) emptying.Append(Fill(segment, 0));
  ShowOnlyIcon(0);
  DataManager::UpdateSuperStreackConsecutive(nullptr);
}

}  // namespace roost
