/*
 * Checks that a ParticleField created just to be looked at does not change the random stream of
 * the fields created after it.
 */
#include "platform/animation/particle_field.h"

#include <gtest/gtest.h>

namespace roost {
namespace {

std::vector<Vec2> FirstPositions(ParticleField& field) {
  field.settings.burst = 8;
  field.settings.area = {500, 500};
  field.Play();
  field.Advance(0.01F);
  std::vector<Vec2> positions;
  for (const ParticleField::Particle& particle : field.Living()) {
    positions.push_back(particle.position);
  }
  return positions;
}

TEST(ParticleField, FieldsMadeWhileSeedsAreKeptLeaveTheNextFieldAsItWouldHaveBeen) {
  std::vector<Vec2> lookedAt;
  {
    // When this leaves its scope, the seeding returns to where it was, however many fields were
    // made meanwhile, so next repeats the positions of onlyLookedAt.
    const ParticleField::SeedsKept seeds;
    ParticleField onlyLookedAt;
    lookedAt = FirstPositions(onlyLookedAt);
    ParticleField another;
  }
  ParticleField next;
  const std::vector<Vec2> made = FirstPositions(next);
  ASSERT_EQ(made.size(), 8U);
  EXPECT_EQ(made, lookedAt);

  // Without the kept seeds, each field has a stream of its own.
  ParticleField after;
  EXPECT_NE(FirstPositions(after), made);
}

}  // namespace
}  // namespace roost
