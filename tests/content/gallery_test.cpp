#include "drive/gallery.h"

#include <gmock/gmock.h>

#include "platform/layout/template.h"
#include "platform/scene/stage.h"
#include "platform/ui/label.h"

namespace roost {
namespace {

TEST(Content, EveryScreenAndPopupBinds) {
  for (const char* folder : {"screens", "PopupBase", "sheets"}) {
    for (const Template& layout : Template::AllIn(folder)) {
      Guarded([&layout] { layout.Build(Stage::Persistent()).Destroy(); });
    }
  }
}

class SlowGallery : public testing::TestWithParam<const char*> {};

TEST_P(SlowGallery, OpensWithoutAFaultOrAClippedText) {
  Driver game({.language = GetParam()});
  WalkGallery(game, [](const std::string& name, Node& root) {
    // Hidden labels too: most are other states of the same popup.
    for (const Label* label : root.FindAll<Label>()) {
      EXPECT_FALSE(label->IsClipped()) << name << ": " << label->Text();
      EXPECT_FALSE(label->HasMissingGlyph()) << name << ": " << label->Text();
    }
  });
}

INSTANTIATE_TEST_SUITE_P(Content, SlowGallery,
                         testing::Values("EN", "NL", "FR", "DE", "IT", "JA", "KO", "PT", "ES",
                                         "VI"),
                         [](const auto& test) { return test.param; });

}  // namespace
}  // namespace roost
