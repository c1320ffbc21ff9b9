/*
 * Reads small documents into typed values and checks that errors point to their place in the file.
 */
#include "platform/core/xml.h"

#include <gmock/gmock.h>

#include "platform/core/content.h"

namespace roost {
namespace {

using testing::StartsWith;
using testing::ThrowsMessage;

enum class Side { Left, Right };

TEST(Xml, ReadsTypedAttributes) {
  const XmlElement root = ParseXml(R"(<a pos="1 -2" tint="#ff000080" side="Right"/>)", "a.xml");
  EXPECT_EQ(root.Require<Vec2>("pos"), (Vec2{1, -2}));
  // The last pair of digits is the alpha: 0x80 is 128 of 255.
  EXPECT_EQ(root.Require<Color>("tint"), (Color{1, 0, 0, 128 / 255.F}));
  EXPECT_EQ(root.Require<Side>("side"), Side::Right);
  EXPECT_EQ(root.Get("absent", 7), 7);
}

TEST(Xml, ErrorsNameTheFileAndLine) {
  EXPECT_THAT([] { ParseXml("<a>\n<b>\n</a>", "a.xml"); },
              ThrowsMessage<ContentError>(StartsWith("a.xml:3: ")));
  // The value is refused only when it is read, so the element must still know its line after
  // parsing.
  EXPECT_THAT([] { ParseXml("<a>\n<b n='1x'/></a>", "a.xml").children[0].Get("n", 0); },
              ThrowsMessage<ContentError>(StartsWith("a.xml:2: ")));
}

}  // namespace
}  // namespace roost
