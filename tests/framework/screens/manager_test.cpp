/*
 * Follows screens through loading, stacking and closing by recording their hooks in one shared
 * list, in the order they fire. Layouts are written first, since a screen is loaded by its
 * layout's name, and time is then run in slices to catch states in the middle of a fade.
 */
#include "framework/screens/manager.h"

#include <gmock/gmock.h>

#include "framework/screens/controller.h"
#include "platform/layout/binder.h"
#include "platform/scene/screens.h"
#include "support/scene.h"

namespace roost {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;

std::vector<std::string> hooks;

class Witness : public Controller {
  void OnActive(const std::any& data) override {
    // The data must be passed as a plain string literal; the cast throws on another type.
    hooks.push_back(SceneName() + " active " + std::any_cast<const char*>(data));
  }
  void OnShown() override { hooks.push_back(SceneName() + " shown"); }
  void OnHidden() override { hooks.push_back(SceneName() + " hidden"); }
  void OnReFocus() override { hooks.push_back(SceneName() + " refocus"); }
};
ROOST_COMPONENT(Witness);

std::vector<std::string> HooksWithin(double seconds) {
  RunFor(seconds);
  // Empties the list as it returns it, so each check sees only the hooks since the last one.
  return std::exchange(hooks, {});
}

TEST(Manager, LoadsThroughAFadeAndStacksOverlayScreens) {
  WriteContent("layouts/screens/A.xml", "<witness/>");
  WriteContent("layouts/screens/B.xml",
               R"(<witness fullScreen="true"><sceneDefaultAnimation/></witness>)");

  Manager::Load("A", "one");
  EXPECT_THAT(HooksWithin(1.2), ElementsAre("A active one"));
  // The screen is active but not yet shown, and input stays shielded until its fade ends.
  EXPECT_TRUE(Manager::IsActiveShield());
  EXPECT_THAT(HooksWithin(0.2), ElementsAre("A shown"));

  Manager::Add("B", "two", {}, [] { hooks.push_back("closed"); });
  EXPECT_THAT(HooksWithin(0.4), ElementsAre("B active two"));
  EXPECT_TRUE(Manager::IsActiveShield());
  EXPECT_THAT(HooksWithin(0.3), ElementsAre("B shown"));
  // B is marked as full screen, so the screen beneath is switched off once B is shown.
  EXPECT_FALSE(Screens::Main()->IsActive());

  Manager::Close();
  // A must be back at once, because it can be seen while B animates away.
  EXPECT_TRUE(Screens::Main()->IsActive());
  EXPECT_THAT(HooksWithin(1), ElementsAre("B hidden", "closed", "A refocus"));
  EXPECT_FALSE(Manager::IsActiveShield());

  Manager::Load("B", "three");
  EXPECT_THAT(HooksWithin(2), ElementsAre("A hidden", "B active three", "B shown"));
  EXPECT_EQ(Screens::All().size(), 1U);
}

TEST(Manager, AScreenKeepsItsDataWhenAnOverlayArrivesDuringItsFade) {
  WriteContent("layouts/screens/A.xml", "<witness/>");
  WriteContent("layouts/screens/B.xml", "<witness><sceneDefaultAnimation/></witness>");
  WriteContent("layouts/screens/C.xml", "<witness/>");
  Manager::Load("A", "one");
  RunFor(2);
  hooks.clear();

  Manager::Load("C", "three");
  // Arrives while C is still loading, so each screen has to keep its own data; the order of the
  // two is left open.
  Manager::Add("B", "two");
  EXPECT_THAT(HooksWithin(2), AllOf(Contains("B active two"), Contains("C active three")));
  EXPECT_EQ(Screens::Main()->name, "C");
}

}  // namespace
}  // namespace roost
