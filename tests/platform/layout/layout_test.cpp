/*
 * Builds node trees from layout XML and checks what was expanded, how mistakes are reported and
 * which button gets a tap. The Till component stands in for game code: the layout binds its field
 * and its handler by name, and the handler records each call.
 */
#include <gmock/gmock.h>

#include "platform/layout/binder.h"
#include "platform/ui/input.h"
#include "support/scene.h"

namespace roost {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class Till : public Component {
 public:
  std::vector<int> picks;
  Ref<Node> drawer;

 private:
  void Pick(int number) { picks.push_back(number); }
  void Bind(Binder& bind) override {
    // The layout must hold a node with this id. A bare till is one of the mistakes tested below.
    bind.Field("drawer", drawer);
    bind.Handler("Pick", &Till::Pick);
  }
};
ROOST_COMPONENT(Till);

// Equal points make a tap. The frames run afterwards let the input take effect.
void Swipe(Vec2 from, Vec2 to) {
  Input::Press(from);
  Input::Release(to);
  RunFor(0.05);
}

TEST(Layout, ExpandsPiecesStylesAndRepeats) {
  Node& root = BuildLayout(R"xml(
    <node>
      <style name="turned" rotation="90" scale="2"/>
      <piece name="crate" width="10">
        <node size="$width $(width / 2 + 1)"><node id="inside"><slot/></node></node>
      </piece>
      <repeat each="a b"><crate id="$item" width="$(20 * (i + 1))"><node id="fruit" if="$i"/></crate></repeat>
      <crate id="c" style="turned" scale="3"/>
    </node>)xml");
  // The index `i` starts at 0, so "b" has i = 1: the width is 20 * 2 = 40 and the height 40 / 2 +
  // 1 = 21.
  EXPECT_EQ(root.Find("b")->Size(), (Vec2{40, 21}));
  EXPECT_EQ(root.Find("a")->Find("fruit"), nullptr);
  EXPECT_EQ(root.Find("b")->Find("fruit")->Parent()->name, "inside");
  // The style supplies the rotation, while the crate's own scale of 3 wins over the style's 2.
  EXPECT_EQ(root.Find("c")->rotation, 90);
  EXPECT_EQ(root.Find("c")->scale, (Vec2{3, 3}));
}

TEST(Layout, MistakesNameTheirLineAndLeaveNothingBehind) {
  const std::pair<const char*, const char*> mistakes[] = {
      {"<nosuch/>", "Nosuch"},
      {R"(<node colour="red"/>)", "colour"},
      {R"(<group alpha="half"/>)", "half"},
      {R"(<node style="nosuch"/>)", "nosuch"},
      {R"(<node id="$nosuch"/>)", "nosuch"},
      {R"(<button onClick="Nosuch"/>)", "Nosuch"},
      {"<till/>", "drawer"},
      {R"xml(<till id="drawer"><button onClick="Pick(x)"/></till>)xml", "Pick(x)"},
      {R"(<piece name="loop"><loop/></piece><loop/>)", "itself"},
  };
  for (const auto& [xml, word] : mistakes) {
    EXPECT_THAT(
        [xml] { BuildLayout(std::string("<node>\n") + xml + "</node>"); },
        testing::ThrowsMessage<ContentError>(AllOf(HasSubstr(".xml:2: "), HasSubstr(word))));
  }
  EXPECT_EQ(Stage::Persistent().ChildCount(), 0);
}

TEST(Layout, TheTopmostHitTakesTheTap) {
  Till& till = *BuildLayout(R"xml(
    <till id="drawer" anchor="bottomLeft">
      <button pos="100 100" size="100" onClick="Pick(1)"><Canvas order="1"/></button>
      <button pos="100 100" size="100" onClick="Pick(2)"/>
      <button pos="300 100" size="100" onClick="Pick(3)"/>
      <image pos="300 100" size="100" alpha="0"/>
      <button pos="500 100" size="100" onClick="Pick(4)"/>
      <button pos="500 100" size="100" onClick="Pick(5)" interactable="false"/>
      <mask pos="700 100" size="20"><button size="100" onClick="Pick(6)"/></mask>
    </till>)xml")
                    .Get<Till>();
  // At 100 the higher canvas order beats the later sibling. At 300 the invisible image takes the
  // tap, and at 500 the disabled button does, so nothing is picked. 740 lies outside the mask and
  // 700 inside it.
  for (const float x : {100, 300, 500, 740, 700}) Swipe({x, 100}, {x, 100});
  // A press released far from the button is no tap, so it adds no second 1.
  Swipe({100, 100}, {100, 900});
  EXPECT_THAT(till.picks, ElementsAre(1, 6));
}

}  // namespace
}  // namespace roost
