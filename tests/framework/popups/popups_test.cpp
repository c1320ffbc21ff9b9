/*
 * Exercises the popup stack with two tiny popups whose layouts are written by the fixture. The
 * tests show, hide and queue them, let time run so that fades and callbacks finish, and then read
 * the stack or the buttons a player could reach. A popup that is hiding already counts as gone,
 * though it is still on screen, and several checks rest on that.
 */
#include <gmock/gmock.h>

#include "drive/probe.h"
#include "framework/global_setting.h"
#include "framework/popups/singleton_popup.h"
#include "platform/layout/binder.h"
#include "platform/ui/input.h"
#include "support/scene.h"

namespace roost {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PopupLow : public SingletonPopup<PopupLow> {};
// A type of its own, so it has an instance separate from PopupLow's.
class PopupHigh : public SingletonPopup<PopupHigh> {};
ROOST_COMPONENT(PopupLow);
ROOST_COMPONENT(PopupHigh);

class Popups : public testing::Test {
 protected:
  Popups() {
    WriteContent("layouts/PopupBase/PopupLow.xml",
                 R"(<popup><PopupLow/><dialog size="800" onClose="Hide"/></popup>)");
    // Only this popup allows the overlay to close it, so the same tap has different effects
    // depending on which one is on top.
    WriteContent(
        "layouts/PopupBase/PopupHigh.xml",
        R"(<popup><PopupHigh canCloseWithOverlay="true"/><dialog size="800" onClose="Hide"/></popup>)");
  }

  static std::vector<std::string> Open() {
    std::vector<std::string> names;
    for (BasePopup* popup : PopupManager::Instance().Stack()) names.push_back(popup->ClassName());
    return names;
  }

  static void TapOverlay() {
    // A point in the corner, outside the dialog, so that the tap meets the overlay.
    Input::Press({5, 5});
    Input::Release({5, 5});
    RunFor(0.05);
  }
};

TEST_F(Popups, OnlyTheTopOfTheStackIsReachedOrClosedByTheOverlay) {
  PopupHigh::Instance().Show();
  PopupLow::Instance().Show();
  RunFor(1);
  TapOverlay();
  EXPECT_THAT(ReachableButtons("PopupHigh.Hide"), IsEmpty());

  // Showing a popup that is already open moves it to the top and does not list it twice.
  PopupHigh::Instance().Show();
  EXPECT_THAT(Open(), ElementsAre("PopupLow", "PopupHigh"));
  TapOverlay();
  RunFor(1);
  EXPECT_THAT(Open(), ElementsAre("PopupLow"));
  EXPECT_EQ(ReachableButtons("PopupLow.Hide").size(), 1U);
}

TEST_F(Popups, AHidingPopupSwallowsTapsAndCountsAsGone) {
  int hidden = 0;
  PopupLow& first = PopupLow::Instance();
  first.Show({}, true, first.Owned([&] { ++hidden; }));
  RunFor(1);
  first.Hide();
  EXPECT_THAT(ReachableButtons("PopupLow.Hide"), IsEmpty());
  // While the first fades out, asking for the instance builds a new one.
  EXPECT_NE(&PopupLow::Instance(), &first);

  // The second was never shown, so the overlay goes too; a tap as it fades meets no popup.
  for (int tap = 0; tap < 20; ++tap) TapOverlay();
  // Twenty taps of 0.05 seconds cover a full second of fading, and the callback still ran just
  // once.
  EXPECT_EQ(hidden, 1);
  EXPECT_EQ(PopupLow::Find(), nullptr);
  EXPECT_FALSE(PopupManager::GetHasPopUp());
  EXPECT_THAT(ReachableButtons(), IsEmpty());
}

TEST_F(Popups, OneShownAloneClosesTheOthersAndAQueuedOneWaits) {
  PopupLow::Instance().Show();
  // The false closes the popups already open, where the default stacks on them.
  PopupHigh::Instance().Show({}, false);
  RunFor(1);
  EXPECT_THAT(Open(), ElementsAre("PopupHigh"));

  PopupLow::Instance().Queue({});
  RunFor(1);
  EXPECT_THAT(Open(), ElementsAre("PopupHigh"));
  PopupHigh::Instance().Hide();
  RunFor(1);
  EXPECT_THAT(Open(), ElementsAre("PopupLow"));
}

TEST_F(Popups, ClearingSkipsTheDeadAndSparesWhatACallbackOpens) {
  // This callback runs during the clearing, and the popup it opens must survive.
  PopupLow::Instance().Show({}, true, [] { PopupHigh::Instance().Show(); });
  PopupHigh::Instance().Show();
  PopupHigh::Instance().Hide();
  RunFor(1);
  GlobalSetting::ClearPopupBase();
  RunFor(1);
  EXPECT_THAT(Open(), ElementsAre("PopupHigh"));
  EXPECT_EQ(ReachableButtons("PopupManager.OnClickOverlay").size(), 1U);
}

}  // namespace
}  // namespace roost
