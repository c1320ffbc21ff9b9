/*
 * Dresses the win popup's bird: the highest level decides how many table rows are eligible, a
 * random row gives the rig, skin and sound, and the skin decides which dances can play.
 */
#include "level/win/win_bird.h"

#include "data/config/const.h"
#include "data/player/player_data.h"
#include "framework/skeletal/anim_base.h"
#include "home/collection/bird_skin_manager.h"
#include "home/collection/profile_data_so.h"
#include "platform/core/random.h"
#include "platform/layout/binder.h"

namespace roost {
namespace {

struct Flock {
  int fromLevel;
  int birds;
};
// Ordered from the highest level down, because GetBirdProfileID takes the first row that fits:
// level 100 skips 180 and 120 and gets 10 birds. In rising order it would stop at the row for
// level 5.
constexpr Flock kFlocks[] = {{180, 12}, {120, 11}, {80, 10}, {50, 9}, {30, 8}, {15, 6}, {5, 5}};
constexpr int kFirstFlock = 3;

/// The Unique skin has a dance of its own beside the common one.
constexpr int kUniqueDances = 2;

}  // namespace

ROOST_COMPONENT(WinBird);

void WinBird::Bind(Binder& bind) { bind.Field("birdAnim", _birdAnim); }

int WinBird::GetBirdProfileID(int highestLevel) {
  for (const Flock& flock : kFlocks) {
    if (highestLevel >= flock.fromLevel) return flock.birds;
  }
  // Levels below 5 end up here.
  return kFirstFlock;
}

void WinBird::SetBird() {
  const int eligible = GetBirdProfileID(PlayerData::HighestLevel.Get());
  const ProfileData& bird = ProfileDataSO::Instance().Row(Random::Range(0, eligible));
  const std::string skin = BirdSkinManager::GetSkinName(bird.id, false, true);
  _birdAnim->SkeAnim().SetRig(BirdSkinManager::GetSkeleton(bird.id));
  _birdAnim->SkeAnim().SetSkin(skin);
  bird.PlayBirdSound();
  const int dance = skin == Const::SKIN_SPECIAL_4 ? Random::Range(0, kUniqueDances) : 0;
  _birdAnim->SetAnimationUI(dance, true);
}

}  // namespace roost
