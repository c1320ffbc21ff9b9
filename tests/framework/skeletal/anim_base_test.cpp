/*
 * Drives one rig clip by clip and records the callbacks in a string, so both their order and any
 * dropped request show.
 */
#include "framework/skeletal/anim_base.h"

#include <gtest/gtest.h>

#include "support/scene.h"

namespace roost {
namespace {

TEST(AnimBase, IgnoresARequestForTheCurrentClipUntilThatIsCleared) {
  auto& anim = *BuildLayout(R"(<rig src="chests/chest"><AnimBase animName="Idle Open"/></rig>)")
                    .Get<AnimBase>();
  std::string heard;
  const auto say = [&](const char* word) { return [&heard, word] { heard += word; }; };
  anim.SetAnimationUI(1, false, 4, say("done "), "Event", say("event "));
  anim.SetAnimationUI(1, false, 4, say("ignored "));
  RunFor(1);
  // The clip has finished but still counts as current; without this the next request would be
  // dropped too.
  anim.CurrentAnim.clear();
  anim.SetAnimation(1, false, 4, say("again"), "VFX", say("never "), "Event", say("final "));
  RunFor(1);
  EXPECT_EQ(heard, "event done final again");
}

}  // namespace
}  // namespace roost
