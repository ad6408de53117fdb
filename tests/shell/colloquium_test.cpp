/*
 * Checks how lines of a question list become a table of sections, and how that table becomes exam
 * sheets. ParseColloquiumList fills global tables; the tests then read these directly or let
 * RunColloquium write a document from them, so a parse has to come before a run, and the latest
 * parse is what counts. Documents stay in memory and are cut back into question lists for
 * comparison, except in the refusal test, which uses a real empty folder.
 */
#include "shell/colloquium.h"

#include "shell/error.h"
#include "shell/state.h"
#include "shell/texout/channel.h"
#include "tests/shell/temp_dir.h"
#include "tests/test_support.h"

namespace {

using ColloquiumTest = StateTest;
using Lines = std::vector<std::string>;
using Sections = std::vector<Lines>;

// Copies the global table into nested vectors so that a whole parse compares in one step. Indices
// start at 1, and cells beyond the current counts are not read.
Sections Parsed() {
  Sections sections;
  for (int s = 1; s <= ColloquiumSectionCount; ++s) {
    Lines questions;
    for (int q = 1; q <= ColloquiumSectionSize[s]; ++q)
      questions.push_back(ColloquiumQuestions[s][q]);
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
      // Two separators in a row are one: "###" is no question.
      {"separator twice", {"a", "###", "###", "b", "***"}, {{"a"}, {"b"}}},
      {"separator three times at the end", {"a", "###", "###", "###"}, {{"a"}, {}}},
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
  // Shorter than the parse before it: section 1 shrinks from three questions to one and section 2
  // goes away. Parsed stops at the counts, so two cells beyond them are read directly below to
  // catch old text.
  ParseColloquiumList({"x1", "***"}, messages);
  EXPECT_EQ(Parsed(), Sections{{"x1"}});
  EXPECT_EQ(ColloquiumQuestions[1][2], "");
  EXPECT_EQ(ColloquiumQuestions[2][1], "");
}

TEST_F(ColloquiumTest, LongListsAreCutWithAMessage) {
  Lines lines = Numbered(23, "q");
  // With the 23 questions of section 1 this makes 22 sections, past both limits of 20. The other
  // sections hold one question each, so the message about questions names section 1 alone.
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

// The questions of each sheet, in order.
std::vector<Lines> Sheets(const std::string& text) {
  std::vector<Lines> sheets;
  std::size_t pos = 0;
  while ((pos = text.find("\\begin{enumerate}", pos)) != std::string::npos) {
    const std::size_t end = text.find("\\end{enumerate}", pos);
    Lines items;
    // The space in the search text keeps \itemsep from counting as an item. With no item left,
    // find gives npos, which is not below end, so the loop stops.
    for (std::size_t i = text.find("\\item ", pos); i < end; i = text.find("\\item ", i + 1)) {
      // 6 is the length of "\item ": for "\item a1" at i = 0 the newline is at 8, and 8 - 0 - 6 =
      // 2 characters give "a1".
      items.push_back(text.substr(i + 6, text.find('\n', i) - i - 6));
    }
    sheets.push_back(items);
    pos = end;
  }
  return sheets;
}

RunEnvironment MemoryEnv(RandomBelow random) {
  RunEnvironment env;
  env.documentsInMemory = true;
  env.random = std::move(random);
  return env;
}

TEST_F(ColloquiumTest, SheetsTurnTheSectionsAndDrawAfterTheLastQuestion) {
  Messages messages;
  ParseColloquiumList({"a1", "a2", "a3", "###", "b1", "b2", "b3", "b4", "b5", "***"}, messages);
  const ModeRunResult result = RunColloquium({1, 5}, MemoryEnv([](int size) { return size - 1; }));
  EXPECT_EQ(result.baseName, "vprA");
  // Sheet k takes question k of both sections, and even sheets begin with section 2. Past the end
  // of a section the question is drawn: sheet 4 wants a fourth question where section 1 has 3, and
  // the lambda's 3 - 1 = 2, counted from 0, is a3.
  EXPECT_EQ(Sheets(Main()), (std::vector<Lines>{{"a1", "b1"},
                                                {"b2", "a2"},
                                                {"a3", "b3"},
                                                {"b4", "a3"},  // drawn: the last of 3
                                                {"a3", "b5"}}));
  const std::string head =
      "\\newcounter{vrnt}\\setcounter{vrnt}{2}\\newcommand{\\vrn}{\\refstepcounter{vrnt}"
      "\\arabic{vrnt}}\\newcounter{wrnt}\\setcounter{wrnt}{2}\\newcommand{\\wrn}{"
      "\\refstepcounter{wrnt}\\arabic{wrnt}}\\newcounter{urnt}\\setcounter{urnt}{2}"
      "\\newcommand{\\urn}{\\refstepcounter{urnt}\\arabic{urnt}}"
      "\\fboxsep=8pt\\parindent=0pt\\leftskip=9.1pt\\relax "
      "\\fbox{\\parbox{490pt}{{\\bf Вариант 1}\\par \\begin{enumerate}\\itemsep=-5pt\n"
      "\\item a1\n\\item b1\n\\end{enumerate}\n}}\\par\\vskip4mm \n"
      "\\fbox{\\parbox{490pt}{{\\bf Вариант 2}";
  EXPECT_NE(Main().find("\\input{sav.txt}"), std::string::npos);
  EXPECT_NE(Main().find("\\voffset=-10mm"), std::string::npos);
  EXPECT_NE(Main().find("\n" + head), std::string::npos);
  EXPECT_TRUE(Main().ends_with("\\vskip4mm \n\\end{document}"));
  // The answers file may be closed, or open with nothing in it; both pass.
  EXPECT_FALSE(AnswersFile.IsOpen() && !Ans().empty());
}

TEST_F(ColloquiumTest, EmptySectionsAddNoItemAndCountsAreNotWrapped) {
  Messages messages;
  ParseColloquiumList({"a1", "###", "###", "c1"}, messages);  // section 2: {"###", "c1"}
  ParseColloquiumList({"a1", "###"}, messages);               // section 2 empty
  // 300 does not fit in a byte: a wrapped count would give 300 - 256 = 44 sheets. Section 1 has a
  // single question, so later sheets draw, and 0 picks a1 again.
  RunColloquium({3, 300}, MemoryEnv([](int) { return 0; }));
  const auto sheets = Sheets(Main());
  ASSERT_EQ(sheets.size(), 300u);
  EXPECT_EQ(sheets[0], Lines{"a1"});
  EXPECT_EQ(sheets[299], Lines{"a1"});
  EXPECT_EQ(OutputBaseName.str(), "vprC");
}

TEST_F(ColloquiumTest, RunWithoutQuestionsIsRefused) {
  TempDir dir;
  RunEnvironment env;
  env.startDir = dir.path();
  Messages messages;
  for (const Lines& lines : {Lines{}, Lines{"***"}, Lines{"###"}}) {
    // The empty list is not parsed at all: it stands for a run before any list was read, which
    // needs a state without earlier questions.
    ResetState();
    if (!lines.empty()) ParseColloquiumList(lines, messages);
    EXPECT_THROW(RunColloquium({1, 3}, env), RunError);
  }
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

}  // namespace
