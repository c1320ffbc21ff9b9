// The commands that wait, tap and look.

#include <algorithm>

#include "drive/driver.h"
#include "drive/probe.h"
#include "framework/screens/manager.h"
#include "platform/core/format.h"
#include "platform/core/random.h"
#include "platform/scene/stage.h"
#include "platform/ui/input.h"
#include "platform/ui/text_input.h"

namespace roost {
namespace {

// A drag takes this many steps plus the starting one, each in a frame of its own.
constexpr int kDragFrames = 12;
constexpr float kMonkeyStrayShare = 0.1F;
constexpr float kMonkeyLongestPause = 0.4F;
constexpr float kMonkeyLookInterval = 0.25F;
// Looking every 0.25 seconds, the monkey waits 240 times before it gives up.
constexpr float kMonkeyPatience = 60;

void UntilScreen(Driver& driver, Arguments& arguments, Json&) {
  const std::string name = arguments.Take();
  // The name alone is not enough: the wait goes on while the shield is active.
  driver.Until("the screen " + name,
               [&] { return ScreenName() == name && !Manager::IsActiveShield(); });
}

void UntilPopup(Driver& driver, Arguments& arguments, Json&) {
  const std::string name = arguments.Take();
  driver.Until("the popup " + name, [&] { return std::ranges::count(PopupNames(), name) > 0; });
}

void UntilButton(Driver& driver, Arguments& arguments, Json&) {
  const std::string name = arguments.Take();
  driver.Until("the button " + name, [&] { return !ReachableButtons(name).empty(); });
}

// The name is that of a handler, as in "Class.Handler", and the optional index counts from 0 among
// the reachable buttons bound to it, lowest in the draw order first. With two matches, index 1 is
// the one drawn later. The failure message carries the whole state, so that a log shows what could
// be reached instead.
void Press(Driver& driver, Arguments& arguments, Json&) {
  const std::string name = arguments.Take();
  const int index = arguments.TakeOr(0);
  const std::vector<ReachableButton> buttons = ReachableButtons(name);
  if (index < 0 || index >= std::ssize(buttons)) {
    throw CommandError(
        Format("no tap reaches {0} {1} at {2}", name, index, DescribeState().ToString()));
  }
  // Taps the point and does not call the handler, so the press takes the same way as a player's.
  driver.Tap(buttons[index].point);
}

void Drag(Driver& driver, Arguments& arguments, Json&) {
  const Vec2 from = arguments.TakePoint();
  const Vec2 to = arguments.TakePoint();
  Input::Press(from);
  // The bound is inclusive: 13 moves run from 0/12 to 12/12, so the pointer visits both ends, and
  // frame 6 lies halfway. The cast keeps the division from rounding down to 0.
  for (int frame = 0; frame <= kDragFrames; ++frame) {
    Input::Move(Lerp(from, to, static_cast<float>(frame) / kDragFrames));
    driver.RunFrame();
  }
  Input::Release(to);
  // Lets the game handle the release before the next command runs.
  driver.RunFrame();
}

void ExpectText(Driver&, Arguments& arguments, Json&) {
  const std::string wanted = arguments.TakeRest();
  // A part of one label's text is enough, so "Level 4" is also found in "Level 41". Text spread
  // over two labels is not found.
  const auto holdsIt = [&](const std::string& text) { return text.find(wanted) != text.npos; };
  if (std::ranges::none_of(VisibleTexts(), holdsIt)) {
    throw CommandError("no text holds \"" + wanted + "\" at " + DescribeState().ToString());
  }
}

void Monkey(Driver& driver, Arguments& arguments, Json&) {
  for (int taps = arguments.Take<int>(); taps > 0; --taps) {
    // Looked up anew for each tap, since the tap before may have changed what can be reached.
    std::vector<ReachableButton> buttons = ReachableButtons();
    for (float waited = 0; buttons.empty(); waited += kMonkeyLookInterval) {
      if (waited >= kMonkeyPatience)
        throw CommandError("nothing can be reached at " + DescribeState().ToString());
      driver.Wait(kMonkeyLookInterval);
      buttons = ReachableButtons();
    }
    const Vec2 anywhere = Stage::CanvasSize() * Vec2{Random::Value(), Random::Value()};
    // About one tap in ten lands anywhere on the canvas, to hit places where no button is.
    driver.Tap(Random::Value() < kMonkeyStrayShare ? anywhere : Random::Pick(buttons).point);
    // The product of two random values favours short pauses: 0.5 and 0.5 give 0.1 seconds, and 0.4
    // is the upper limit.
    driver.Wait(Random::Value() * Random::Value() * kMonkeyLongestPause);
  }
}

}  // namespace

void AddPlayCommands(Commands& commands) {
  commands["wait"] = [](Driver& driver, Arguments& in, Json&) { driver.Wait(in.Take<double>()); };
  commands["until loaded"] = [](Driver& driver, Arguments&, Json&) { driver.UntilLoaded(); };
  commands["until screen"] = UntilScreen;
  commands["until popup"] = UntilPopup;
  commands["until button"] = UntilButton;
  commands["press"] = Press;
  commands["tap"] = [](Driver& driver, Arguments& in, Json&) { driver.Tap(in.TakePoint()); };
  commands["drag"] = Drag;
  commands["type"] = [](Driver& driver, Arguments& in, Json&) {
    // The text replaces what the field being edited holds, as a player who selects it all would.
    for (TextInput* field : Stage::Root().FindAll<TextInput>()) {
      // Fields that are not being edited keep their text.
      if (field->IsEditing()) field->SetText("");
    }
    Input::Type(in.TakeRest());
    driver.RunFrame();
  };
  commands["state"] = [](Driver&, Arguments&, Json& reply) {
    const Json state = DescribeState();
    // Members are set one by one, so what the reply already holds under other names is kept.
    for (const auto& [name, value] : state.Members()) reply.Set(name, value);
  };
  commands["expect text"] = ExpectText;
  commands["monkey"] = Monkey;
}

}  // namespace roost
