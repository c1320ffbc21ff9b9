/*
 * Takes records through JSON and back using the members they list in JSON_MEMBERS, and checks that
 * misfits are refused with an error that says where. ParseRecord answers bad input with an empty
 * result, while Json::Parse and FromJson throw.
 */
#include <gmock/gmock.h>

#include <map>

#include "platform/core/json_record.h"

namespace roost {
namespace {

struct Visit {
  Weekday day = Weekday::Monday;
  DateTime time;
  JSON_MEMBERS(day, time)
};

struct Diary {
  std::string owner = "nobody";
  float mood = 0.1F;
  std::vector<Visit> visits;
  std::map<Weekday, int> seeds;
  std::map<int, bool> pages;
  std::vector<bool> ticks;
  std::optional<std::string> note;
  JSON_MEMBERS(owner, mood, visits, seeds, pages, ticks, note)
};

TEST(JsonRecord, KeepsOrderAndDefaultsThroughARoundTrip) {
  // The members come out of order. The unknown `extra` is skipped, the null `owner` and the absent
  // `mood` keep their defaults, and the text "7" is read as a number.
  const auto diary = ParseRecord<Diary>(R"({"pages":{"3":true},"seeds":{"Friday":"7"},"extra":1,
      "ticks":[true],"visits":[{"time":"2025-03-05T10:00:00"},{"day":"Sunday"}],"owner":null})");
  ASSERT_TRUE(diary);
  const std::string text = ToJson(*diary).ToString();
  EXPECT_EQ(text,
            R"({"owner":"nobody","mood":0.1,"visits":[{"day":1,"time":"2025-03-05T10:00:00"},)"
            R"({"day":0,"time":"0001-01-01T00:00:00"}],"seeds":{"Friday":7},"pages":{"3":true},)"
            R"("ticks":[true],"note":null})");
  EXPECT_EQ(ToJson(ParseRecord<Diary>(text)).ToString(), text);
}

TEST(JsonRecord, RefusesWhatDoesNotFit) {
  // 1e300 is too large for a float and 99999999999 for an int. The 100,000 open brackets must be
  // refused without exhausting the stack.
  for (const std::string& text : std::vector<std::string>{
           "", "null", "[]", "{", R"({"mood":"glad"})", R"({"mood":1e300})", R"({"owner":[]})",
           R"({"seeds":{"Friday":99999999999}})", R"({"seeds":{"Someday":1}})",
           R"({"visits":[{"day":9}]})", std::string(100'000, '[')}) {
    EXPECT_FALSE(ParseRecord<Diary>(text)) << text.substr(0, 40);
  }
}

TEST(Json, ErrorsSayWhere) {
  EXPECT_THAT([] { Json::Parse("[1,\n2,\nx]"); },
              testing::Throws<JsonError>(testing::Field(&JsonError::line, 3)));
  // The path runs from the outermost member inwards, and rows count from 1.
  EXPECT_THAT([] { FromJson<Diary>(Json::Parse(R"({"visits":[{},{"day":"x"}]})")); },
              testing::ThrowsMessage<JsonError>(testing::StartsWith("visits: row 2: day: \"x\"")));
}

TEST(Json, WritesBrokenTextAsValidJson) {
  EXPECT_EQ(Json(Json::Object{{"name", "a\xFF\n"}}).ToString(), "{\"name\":\"a\uFFFD\\n\"}");
}

}  // namespace
}  // namespace roost
