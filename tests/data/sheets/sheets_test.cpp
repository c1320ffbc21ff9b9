/*
 * Checks the readers that turn sheet text into rows of named cells, and the helpers that copy
 * cells into members and properties. CSVOnlineReader is tried on comma-separated text and on
 * downloads from a loopback server, CSVReader on semicolon-separated text.
 */
#include <gmock/gmock.h>

#include "data/config/web_config.h"
#include "data/sheets/csv_online_reader.h"
#include "data/sheets/csv_reader.h"
#include "support/loopback_server.h"

namespace roost {
namespace {

// The defaults matter: a cell that does not convert leaves its member as it was, so target stays 5
// for "many".
struct Task {
  std::string name;
  int target = 5;
  float share = 0;
  JSON_MEMBERS(name, target, share)
};

class Stock {
 public:
  static void Properties(auto property) { property("Count", &Stock::Count, &Stock::SetCount); }
  int Count() const { return _count; }
  // The cap shows that the setter ran: "12" reads back as 9.
  void SetCount(int count) { _count = std::min(count, 9); }

 private:
  int _count = 0;
};

TEST(CSVOnlineReader, UndoesQuoting) {
  // ReadNew keeps the empty last line as a row with one blank cell. A repeated header keeps its
  // first value, and cells beyond the header are dropped.
  const std::pair<const char*, const char*> cases[] = {
      {"a,b\r\n1,\"x,\ny\"\r\n", R"([{"a":"1","b":"x,\ny"},{"a":""}])"},
      {"a,b\n\"\",\"\"\"hi\"\", you\"", R"([{"a":"","b":"\"hi\", you"}])"},
      {"a,a\n1,2,3", R"([{"a":"1"}])"},
      {"", "[]"},
  };
  for (const auto& [text, rows] : cases) {
    EXPECT_EQ(ToJson(CSVOnlineReader::ReadNew(text)).ToString(), rows);
  }
}

TEST(CSVOnlineReader, FillsTheMembersThatConvert) {
  // Read skips the line whose first cell is empty, and the "other" column has no member to go to.
  const Sheet sheet =
      CSVOnlineReader::Read("\"name\",target,share,other\n,skipped\nSort,many,0.5,x");
  ASSERT_EQ(sheet.size(), 1U);
  EXPECT_EQ(ToJson(CSVOnlineReader::Create<Task>(sheet[0])).ToString(),
            R"({"name":"Sort","target":5,"share":0.5})");
}

TEST(CSVOnlineReader, ReachesPropertiesByName) {
  Stock stock;
  CSVOnlineReader::SetPropertyValue(stock, "Count", "12");
  CSVOnlineReader::SetPropertyValue(stock, "Count", "many");
  CSVOnlineReader::SetPropertyValue(stock, "Other", "3");
  EXPECT_EQ(CSVOnlineReader::GetPropertyValue(stock, "Count").ToString(), "9");
  EXPECT_EQ(CSVOnlineReader::GetPropertyValue(stock, "Other").ToString(), "null");
}

TEST(CSVOnlineReader, DownloadsATabButNotAnErrorPage) {
  // No server is set yet, so the result is an empty sheet.
  EXPECT_TRUE(CSVOnlineReader::ReadGSheet("doc", 7).empty());

  LoopbackServer server("HTTP/1.0 200 OK\r\n\r\na\n1");
  WebConfig::Instance().sheetServer = server.Address();
  EXPECT_EQ(CSVOnlineReader::ReadGSheet("x/y&z", 7), (Sheet{{{"a", "1"}}}));
  // The document name must be escaped in both the path and the query, or its slash and ampersand
  // would change the address.
  EXPECT_THAT(server.Stop(),
              testing::HasSubstr("/spreadsheets/d/x%2Fy%26z/export?format=csv&id=x%2Fy%26z&gid=7"));

  // The body has two lines and would pass for a sheet with one row, so only the status tells it
  // apart.
  LoopbackServer failing("HTTP/1.0 404 Not Found\r\n\r\n<html>\n</html>");
  WebConfig::Instance().sheetServer = failing.Address();
  EXPECT_TRUE(CSVOnlineReader::ReadGSheet("doc", 7).empty());
}

TEST(CSVReader, TurnsBarsIntoSpacesAndSkipsIncompleteLines) {
  EXPECT_EQ(CSVReader::ReadStringDataType("name;title\r\nVictor;\"red|bird\";surplus\n;x"),
            (Sheet{{{"name", "Victor"}, {"title", "red bird"}}}));
  // Here spaces part the lines, which is why a bar stands for a space. The later "a" wins, and
  // lines lacking a key or a value are left out.
  EXPECT_EQ(CSVReader::ReadKeyValueType("key;value a;1 a;b|c ;2 alone"), (SheetRow{{"a", "b c"}}));
}

}  // namespace
}  // namespace roost
