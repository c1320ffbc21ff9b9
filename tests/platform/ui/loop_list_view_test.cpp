/*
 * Drives a list that fills its rows through a function given to InitListView, and checks which
 * indexes are shown, where they lie and how many nodes exist. The fixture writes two row templates
 * and builds a scroll view around the list; tests then move the content node or change the count,
 * and run a frame before they look at the result.
 */
#include "platform/ui/loop_list_view.h"

#include <gtest/gtest.h>

#include "platform/ui/label.h"
#include "support/scene.h"

namespace roost {
namespace {

constexpr double kFrame = 1.0 / 60;

class LoopList : public testing::Test {
 protected:
  void SetUp() override {
    // The templates are written before the layout that names them is built.
    WriteContent("layouts/test_rows/Tall.xml", R"(<node size="600 90"><label id="text"/></node>)");
    WriteContent("layouts/test_rows/Other.xml", R"(<node size="600 90"/>)");
    view = BuildLayout(R"(<scrollView size="600 1000">
      <LoopListView templates="test_rows/Tall test_rows/Other" itemHeight="90" spacing="10"/>
      <node id="content" anchor="fillTop" pivot="top"/></scrollView>)")
               .Get<LoopListView>();
  }

  /// The index that each item in sight shows, from its text.
  std::vector<std::string> Texts() const {
    // Needs a node called "text" with a Label in every shown row, which rows from Other do not
    // have.
    std::vector<std::string> texts;
    for (const auto& [index, node] : view->ShownItems()) {
      texts.push_back(node->Find("text")->Get<Label>()->Text());
    }
    return texts;
  }

  LoopListView* view = nullptr;
  int made = 0;
};

TEST_F(LoopList, MakesOnlyTheItemsInSightAndReusesThem) {
  std::string prefix = "a";
  // The function captures prefix and made by reference, so a later change of prefix shows which
  // rows were filled again.
  view->InitListView(10'000, [&](LoopListView& list, int index) {
    ++made;
    Node& item = list.NewListViewItem("Tall");
    item.Find("text")->Get<Label>()->SetLiteral(prefix + std::to_string(index));
    return &item;
  });
  RunFor(kFrame);
  // A row takes 90 + 10 = 100, so a view of 1000 holds rows 0 to 9, and row 10 begins right at its
  // edge.
  EXPECT_EQ(view->ShownItems().size(), 11);
  EXPECT_EQ(Texts().front(), "a0");
  EXPECT_EQ(view->ShownItems()[3].second->anchoredPosition.y, -300);
  const int firstFill = made;

  auto& content = *view->GetNode().Find("content");
  content.anchoredPosition.y = 150'000;
  RunFor(kFrame);
  // 150000 / 100 = 1500 rows have gone by above the view.
  EXPECT_EQ(Texts().front(), "a1500");
  EXPECT_EQ(view->GetNode().FindAll<Label>().size(), 11) << "the items are reused";

  prefix = "b";
  view->SetListItemCount(2);
  RunFor(kFrame);
  // Two rows and one gap: 2 * 90 + 10. The content is still scrolled far beyond that, hence the
  // move to the top before the texts are read.
  EXPECT_EQ(content.Size().y, 190);
  view->MovePanelToTop();
  RunFor(kFrame);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"b0", "b1"}));
  EXPECT_GT(made, firstFill);
}

TEST_F(LoopList, AnItemFunctionMayGiveNothing) {
  view->InitListView(3, [](LoopListView& list, int index) -> Node* {
    Node& item = list.NewListViewItem(index == 1 ? "Other" : "Tall");
    // The item for index 2 has already been taken from the list when nothing is returned for it;
    // it must not count as shown.
    return index == 2 ? nullptr : &item;
  });
  RunFor(kFrame);
  ASSERT_EQ(view->ShownItems().size(), 2);
  EXPECT_EQ(view->ShownItems()[1].first, 1);
  EXPECT_THROW(view->NewListViewItem("Missing"), std::out_of_range);
}

}  // namespace
}  // namespace roost
