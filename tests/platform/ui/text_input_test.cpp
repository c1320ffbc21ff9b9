/*
 * Plays a user who taps a text field, types, deletes and taps elsewhere, then compares the field's
 * text with what its label shows. The layout is written to a temporary folder that must be set as
 * the content overlay before the template is instantiated.
 */
#include "platform/ui/text_input.h"

#include <gtest/gtest.h>

#include "platform/core/content.h"
#include "platform/engine.h"
#include "platform/layout/template.h"
#include "platform/scene/stage.h"
#include "platform/ui/label.h"
#include "support/temp_folder.h"

namespace roost {
namespace {

void Frame() { Engine::RunFrame(1.0 / 60); }

// Press and release get a frame each, so that neither hides the other.
void Tap(Vec2 point) {
  Input::Press(point);
  Frame();
  Input::Release(point);
  Frame();
}

TEST(TextInput, TakesLiteralTextUpToItsLimitWhileItIsEdited) {
  const TempFolder content;
  content.Write(
      "layouts/field.xml",
      R"(<node size="400 100"><TextInput characterLimit="5"/><label id="label"/></node>)");
  Content::SetOverlay(content.Path());
  auto& field = Template("field").Instantiate<TextInput>(Stage::Persistent());

  Tap(Stage::CanvasSize() / 2);
  // The limit counts characters, not bytes: "<b>é鳥" is five, though eight bytes in UTF-8.
  // Backspace then takes off the whole of 鳥.
  Input::Type("<b>é鳥 and more");
  Frame();
  Input::PressKey(Key::Backspace);
  Frame();
  // This corner lies outside the centred field, so editing ends and the "x" is dropped.
  Tap({1, 1});
  Input::Type("x");
  Frame();

  EXPECT_EQ(field.Text(), "<b>é");
  EXPECT_EQ(field.GetNode().FindInChildren<Label>()->PlainText(), "<b>é");
}

}  // namespace
}  // namespace roost
