#include "shell/colloquium.h"

#include "shell/state.h"
#include "tests/test_support.h"

namespace {

using ColloquiumTest = StateTest;
using Lines = std::vector<std::string>;
using Sections = std::vector<Lines>;

Sections Parsed() {
  Sections sections;
  for (int s = 1; s <= ColloquiumSectionCount; ++s) {
    Lines questions;
    for (int q = 1; q <= ColloquiumSectionSize[s]; ++q) questions.push_back(ColloquiumQuestions[s][q]);
    sections.push_back(questions);
  }
  return sections;
}

Lines Numbered(int n, const std::string& prefix) {
  Lines lines;
  for (int i = 1; i <= n; ++i) lines.push_back(prefix + std::to_string(i));
  return lines;
}

TEST_F(ColloquiumTest, ParsesSections) {
  struct Case {
    const char* name;
    Lines lines;
    Sections sections;
  };
  const Case cases[] = {
      {"two sections", {"a1", "a2", "###", "b1", "***"}, {{"a1", "a2"}, {"b1"}}},
      // The line after "###" is a question whatever it holds.
      {"separator taken as a question", {"A", "###", "***", "B", "***"}, {{"A"}, {"***", "B"}}},
      {"lines after the end are ignored", {"a", "***", "b", "###", "c"}, {{"a"}}},
      {"no closing line", {"a", "###", "b"}, {{"a"}, {"b"}}},
      {"separator as the last line", {"a", "###"}, {{"a"}, {}}},
      {"empty first section", {"###", "b", "***"}, {{}, {"b"}}},
      {"no lines", {}, {{}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Messages messages;
    ParseColloquiumList(c.lines, messages);
    EXPECT_EQ(Parsed(), c.sections);
    EXPECT_TRUE(messages.empty());
  }
}

TEST_F(ColloquiumTest, EveryParseStartsFromAnEmptyTable) {
  Messages messages;
  ParseColloquiumList({"a1", "a2", "a3", "###", "b1", "b2"}, messages);
  ParseColloquiumList({"x1", "***"}, messages);
  EXPECT_EQ(Parsed(), Sections{{"x1"}});
  EXPECT_EQ(ColloquiumQuestions[1][2], "");
  EXPECT_EQ(ColloquiumQuestions[2][1], "");
}

TEST_F(ColloquiumTest, LongListsAreCutWithAMessage) {
  Lines lines = Numbered(23, "q");
  for (int s = 2; s <= 22; ++s) {
    lines.push_back("###");
    lines.push_back("s" + std::to_string(s));
  }
  Messages messages;
  ParseColloquiumList(lines, messages);
  EXPECT_EQ(ColloquiumSectionCount, 20);
  EXPECT_EQ(ColloquiumSectionSize[1], 20);
  EXPECT_EQ(ColloquiumQuestions[1][20], "q20");
  EXPECT_EQ(ColloquiumQuestions[20][1], "s20");
  EXPECT_EQ(messages, (Messages{"Коллоквиум: в разделе 1 вопросов 23, взяты первые 20",
                                "Коллоквиум: разделов больше 20, взяты первые 20"}));
}

}  // namespace
