#include "shell/texout/table_fit.h"

#include <gtest/gtest.h>

#include <string>

#include "shell/texout/answers.h"
#include "shell/texout/channel.h"
#include "tests/doc_checks.h"
#include "tests/test_support.h"

namespace {

// An answer table as a head and the driver write it: the number column, then
// columns of numbers, one row per variant.
std::string Table(int columns, int rows, const std::string& header = "") {
  std::string t = "\\begin{tabular}{|";
  for (int k = 0; k < columns; ++k) t += "l|";
  t += "}\\hline \n" + header;
  for (int r = 1; r <= rows; ++r) {
    t += std::to_string(r);
    for (int k = 1; k < columns; ++k) t += "&  -123.456";
    t += " \\\\";
  }
  return t + "\\hline\\end{tabular}";
}

int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST(TableFitTest, ATableThatFitsStaysAsWritten) {
  for (const std::string& t :
       {Table(6, 34), Table(2, 3),
        std::string("\\begin{tabular}{|l|}\\hline 1 \\\\\\hline\\end{tabular}")}) {
    EXPECT_EQ(FitAnswerTable(t, 545), t);
  }
}

TEST(TableFitTest, AWideTableGetsSmallTypeThenPartsThatRepeatTheNumber) {
  const std::string header = "\\No\\ru &\\multicolumn{3}{|c|}{$a$}&\\mc{$b$}";
  std::string head = header;
  for (int k = 5; k < 30; ++k) head += "&\\mc{$c$}";
  head += "\\\\\\hline\n";
  const std::string wide = Table(30, 4, head);
  const std::string fitted = FitAnswerTable(wide, 545);
  // Latex chooses: as written, small, or parts.
  EXPECT_TRUE(fitted.starts_with("\\setbox0\\hbox{" + wide + "}%\n\\ifdim\\wd0>\\linewidth"));
  EXPECT_NE(fitted.find("\\setbox0\\hbox{\\small\\tabcolsep=0.5\\tabcolsep " + wide + "}\\fi"),
            std::string::npos);
  EXPECT_TRUE(fitted.ends_with("\\par\\else\\noindent\\box0 \\fi"));

  const std::size_t split = fitted.rfind("\\ifdim\\wd0>\\linewidth");
  const std::string parts = fitted.substr(split);
  const int n = Count(parts, "\\begin{tabular}");
  EXPECT_GE(n, 2);
  // Every part is a sound table of its own that repeats the four variant numbers,
  // and the parts hold every number cell once.
  EXPECT_EQ(CheckAnswerTables(parts), std::vector<std::string>{});
  EXPECT_EQ(Count(parts, "\n1&"), n);
  for (int r = 2; r <= 4; ++r) EXPECT_EQ(Count(parts, "\\\\" + std::to_string(r) + "&"), n) << r;
  EXPECT_EQ(Count(parts, "-123.456"), 4 * 29);
  // The three columns under one heading stay in one part.
  EXPECT_EQ(Count(parts, "\\multicolumn{3}{|c|}{$a$}"), 1);
}

TEST(TableFitTest, LastTableStartSkipsNestedTables) {
  const std::string text =
      "x\\begin{tabular}{|l|}a\\\\\\end{tabular} y \\begin{tabular}{|l|l|}1 & "
      "\\begin{tabular}{l}b\\\\c\\end{tabular}\\\\\\hline\\end{tabular}";
  EXPECT_EQ(LastTableStart(text), text.find("\\begin{tabular}{|l|l|}"));
  EXPECT_EQ(LastTableStart("no table"), std::string::npos);
}

TEST(TableFitTest, WidthEstimates) {
  struct Case {
    const char* what;
    std::string wider, narrower;
  } cases[] = {
      {"more digits", "-123.456", "1.5"},
      {"fraction by its wider part", "$\\frac{1234}{5}$", "$\\frac{12}{5}$"},
      {"a rule's width", "\\rule{30pt}{2pt}", "\\rule{0pt}{14pt}12"},
      {"Cyrillic capitals", "ВВВ", "ввв"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_GT(EstimateCellWidth(c.wider, 12), EstimateCellWidth(c.narrower, 12));
  }
  EXPECT_EQ(EstimateCellWidth("\\hline\\ru\\small\\bf", 12), 0);
  // Six digits, a point and a sign at 12pt are about 42pt wide in latex.
  EXPECT_NEAR(EstimateCellWidth("-123.456", 12), 46, 6);
}

// Rows whose answer wraps in a \parbox are several lines tall: 34 of them
// pass a page although 34 one-line rows do not.
TEST(TableFitTest, WrappedRowsCountTheirLinesAgainstThePage) {
  const std::string code =
      " 2, 4, 3, 2, 7, 7, 8, 8, 13, 15, 12, 13, 18, 19, 20, 21, 18, 23, 19, 24, 22, 23,24 ";
  std::string t = "\\begin{tabular}{|l|l|}\\hline \n &  Код \\\\\\hline\n";
  for (int r = 1; r <= 34; ++r)
    t += std::to_string(r) + " & \\parbox[t]{240pt}{" + code + "} \\\\";
  t += "\\hline\\end{tabular}";
  const std::string fitted = FitAnswerTable(t, 545, 735);
  const int parts = Count(fitted, "\\begin{tabular}");
  EXPECT_GE(parts, 2);
  EXPECT_EQ(Count(fitted, " &  Код \\\\"), parts);  // every part under the heading
  EXPECT_EQ(Count(fitted, " &  Код \\\\\\hline"), parts);  // and the rule under it
  EXPECT_EQ(Count(fitted, code), 34);
  EXPECT_NE(fitted.find("34 & \\parbox"), std::string::npos);

  const std::string shortRows = Table(2, 34);
  EXPECT_EQ(FitAnswerTable(shortRows, 545, 735), shortRows);
}

TEST(TableFitTest, TypeSizeInEffect) {
  struct Case {
    const char* text;
    double em;
  } cases[] = {
      {"", 12},
      {"{\\large\\nobreak\\vskip14pt\\noindent ", 14.4},
      {"{\\large x}{\\small y}\\{z", 12},  // closed groups, an escaped brace
      {"{\\large{\\small\\Red{x}}", 14.4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(TypeSizeAt(c.text).em, c.em);
  }
}

TEST(TableFitTest, EndedParagraphsStopAtTheLastParCommand) {
  struct Case {
    const char* text;
    const char* ended;
  } cases[] = {
      {"note\\par\\tabcolsep=2pt ", "note"},
      {"a\\par b\\par\\noindent\\parbox{9pt}{c}", "a\\par b"},  // \parbox ends nothing
      {"\\parskip=0pt x", ""},
      {"x\\par", "x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(EndedParagraphs(c.text), c.ended);
  }
}

class CloseTablesTest : public StateTest {};

// A key in \large (as every problem set's is, under its heading) over a
// table of 34 or 35 variants: with a two-line note above it, 35 rows of 18pt and
// the note pass what the heading leaves of a page, so the table is split and
// its first part stays with the heading; a setting in the table's own
// paragraph takes no line, and in 12pt type the rows fit whole.
TEST_F(CloseTablesTest, LargeKeyUnderItsNoteSplitsToShareTheHeadingsPage) {
  const std::string note =
      "{\\small Столбец $k$ --- общее качество популяции после $k$-го этапа ($0$ --- "
      "начальной), max --- наибольшее качество хромосомы после четвертого этапа.}\\par\n";
  const struct {
    const char* size;
    std::string above;
    int rows, tables;
  } cases[] = {
      {"\\large", note, 34, 2},
      {"\\large", "\\tabcolsep=2pt", 35, 1},
      {"\\normalsize", note, 34, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.size) + " " + c.above);
    TextHeightPt = 735;
    const std::size_t from = AnswersFile.Mark();
    AnswersFile.Write(std::string("{") + c.size + "\\nobreak\\vskip14pt\\noindent ");
    const std::size_t keyStart = AnswersFile.Mark();
    AnswersFile.Write(c.above);
    OpenAnswerTable(1);
    AnswersFile.Write("\\No\\ru & 0 & max \\\\\\hline");
    for (int r = 1; r <= c.rows; ++r) AnswersFile.Write(std::to_string(r) + "&2.072&2.000 \\\\");
    CloseAnswerTables(545, true, keyStart, AnswersHeadingPt("Генетический алгоритм", 545));
    const std::string key = Ans().substr(from);
    EXPECT_EQ(Count(key, "\\begin{tabular}"), c.tables);
    EXPECT_EQ(Count(key, "&2.072&"), c.rows);
    AnswersFile.Write("}");
  }
}

// The longest titles, measured on rendered keys: one shares its line with
// the date, the other pushes the date to a line of its own.
TEST(AnswersHeadingTest, ALongTitleTakesASecondLine) {
  const double one = AnswersHeadingPt("Стесненное кручение тонкостенных стержней открытого профиля   ", 545);
  const double two = AnswersHeadingPt("Секториальные характеристики сечений стержней открытого профиля", 545);
  EXPECT_NEAR(one, 65.5 + 6, 2);
  EXPECT_NEAR(two - one, 18, 0.01);
}

TEST_F(CloseTablesTest, ClosesBothTablesAndFitsOnlyWhatMayNotFit) {
  OpenAnswerTable(1);
  AnswersFile.WriteLn("1 & 2 & 3 \\\\");
  OpenAnswerTable2(40);
  AnswersFile2.Write("1");
  for (int k = 0; k < 40; ++k) AnswersFile2.Write("& 12.345");
  AnswersFile2.Write(" \\\\");
  CloseAnswerTables(545, true);
  EXPECT_TEXT_EQ("\\begin{tabular}{|l|l|l|}\\hline \n1 & 2 & 3 \\\\\n\\hline\\end{tabular}", Ans());
  EXPECT_TRUE(Ans2().starts_with("\\noindent\\begin{center}\\setbox0\\hbox{\\begin{tabular}{|r|"));
  EXPECT_TRUE(Ans2().ends_with("\\box0 \\fi\\end{center}"));
}

TEST_F(CloseTablesTest, DocumentsInMemoryKeepTheTablesAsWritten) {
  OpenAnswerTable2(40);
  AnswersFile2.Write("1");
  for (int k = 0; k < 40; ++k) AnswersFile2.Write("& 12.345");
  const std::string written = Ans2();
  CloseAnswerTables(545, false);
  EXPECT_EQ(Ans2(), written + "\\hline\\end{tabular}\\end{center}");
}

}  // namespace
