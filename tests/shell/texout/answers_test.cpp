/*
 * Checks the LaTeX that the answer-table, variant-header, note and textbook writers produce. A
 * test puts the shared mode flags, variant numbers and textbook entries in place, calls the
 * writers, and compares the text gathered in Main(), Ans() and Ans2() character by character. The
 * streams accumulate, so loops call SetUp() again to start each case from a fresh state. Flags and
 * textbooks therefore have to be set after SetUp(), not before it.
 */
#include "shell/texout/answers.h"

#include <algorithm>
#include <string>

#include "shell/error.h"
#include "shell/texout/codec.h"
#include "tests/test_support.h"

class AnswersTest : public StateTest {
 protected:
  // The groups a text leaves open: "{" minus "}".
  static int OpenGroups(const std::string& s) {
    // std::count returns a signed difference type, so surplus closing braces give a negative
    // result instead of wrapping. Braces are counted as plain characters: textbook B with a page
    // opens three and closes one, which gives 2.
    return static_cast<int>(std::count(s.begin(), s.end(), '{') -
                            std::count(s.begin(), s.end(), '}'));
  }
  static bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
  }
  // Switches to named mode with variant k current. With FirstVariantNo at 1 the printed number
  // equals k, so NamedVariant(2) prints "2".
  void NamedVariant(int k) {
    NamedAssignmentsMode = true;
    VariantIndex = k;
    FirstVariantNo = 1;
    StudentNames[1] = "Группа 101";
    // Entry 1 holds the group line, so student k sits one place further: for k = 2 the name is in
    // StudentNames[3].
    StudentNames[k + 1] = "Студент Номер" + std::to_string(k);
  }
};

// The answers table gets n + 2 left-aligned columns and the second table n + 1 right-aligned ones:
// n = 3 gives five and four, n = 0 gives two and one.
TEST_F(AnswersTest, TableOpeningsDeclareTheirColumns) {
  struct Case {
    int n;
    const char* ans;
    const char* ans2;
  } cases[] = {
      {3, "\\begin{tabular}{|l|l|l|l|l|}\\hline \n",
       "\\noindent\\begin{center}\\begin{tabular}{|r|r|r|r|}\\hline \n"},
      {0, "\\begin{tabular}{|l|l|}\\hline \n",
       "\\noindent\\begin{center}\\begin{tabular}{|r|}\\hline \n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.n);
    SetUp();
    OpenAnswerTable(c.n);
    OpenAnswerTable2(c.n);
    EXPECT_EQ(Ans(), c.ans);
    EXPECT_EQ(Ans2(), c.ans2);
    EXPECT_TRUE(AnswerTableOpen);
    EXPECT_TRUE(AnswerTable2Open);
  }
  // A negative count is refused with a RunError.
  EXPECT_THROW(OpenAnswerTable(-1), RunError);
}

// The printed number is FirstVariantNo + VariantIndex - 1, here 5 + 1 - 1 = 5.
TEST_F(AnswersTest, RowEndsAndRowHeaders) {
  EndAnswerRow();
  VariantIndex = 1;
  FirstVariantNo = 5;
  WriteAnswerRowHeader();
  EXPECT_FALSE(AnswerTableOpen);  // the variant closes this table, not the driver
  WriteVariantCardAns(250);       // unnamed: 380 pt, width unused, line left open
  EXPECT_EQ(Ans(),
            "  \\\\\\hline \n"
            "\\vskip2mm 5. \\par\\nobreak\n"
            "\\begin{tabular}{|l|l|l|l|}\\hline \n"
            "\\noindent\\fbox{\\parbox{380pt}{{\\bf 5.} \\\\ ");
}

// Named mode changes three things: the row end gains a "&" for the extra column, the header
// becomes a table row with number and student, and the card takes the width passed to it (250pt)
// and ends its line.
TEST_F(AnswersTest, NamedModeShowsTheVariantsStudentNotTheGroupLine) {
  NamedVariant(2);
  EndAnswerRow();
  WriteAnswerRowHeader();
  EXPECT_FALSE(AnswerTableOpen);
  WriteVariantCardAns(250);
  EXPECT_EQ(Ans(),
            " & \\\\\\hline \n"
            "\\begin{tabular}{|l|l|l|l|}\\hline \n"
            "{\\bf 2} & Студент Номер2\\\\\\hline \n"
            "\\noindent\\fbox{\\parbox{250pt}{{\\bf 2.}\\hfill Студент Номер2 \\\\ \n");
}

TEST_F(AnswersTest, NotesAreLeftOutOfTickets) {
  WriteSmallNote(" Указание.");
  WriteNote("См. рис.");
  // Set only after the first pair of notes, so the expected text is that pair alone and the
  // repeated calls must add nothing.
  TicketMode = true;
  WriteSmallNote(" Указание.");
  WriteNote("См. рис.");
  EXPECT_EQ(Main(), "{\\small Указание.}\nСм. рис.");
}

// Each reference prints the teacher's book with the page the teacher gave it,
// or with no page; the page a statement passes is of another book and never
// printed.
TEST_F(AnswersTest, TextbookReferences) {
  struct Case {
    const char* name;
    void (*cite)();
    const char* withPage;  // the teacher's page 5
    const char* noPage;
    // Groups left open for the caller to close; zero means the reference is balanced by itself.
    int openGroups;
  };
  const Case cases[] = {
      {"A", [] { CiteTextbookA(12); },
       "\\vskip1mm{\\small\\par\\noindentКнига А. \\Red{(с.5.)}\\vskip3mm\\noindent\n",
       "\\vskip1mm{\\small\\par\\noindentКнига А.\\vskip3mm\\noindent\n", 1},
      {"A line", [] { WriteTextbookALine(96); },
       "\\vskip1mm{\\small\\par\\noindentКнига А. \\Red{(с.5.)}}\\vskip3mm\\noindent\n",
       "\\vskip1mm{\\small\\par\\noindentКнига А.}\\vskip3mm\\noindent\n", 0},
      {"B", [] { CiteTextbookB(345); },
       "\\vskip1mm{\\small\\par\\noindentКнига Б. {\\bf\\Red{(с.5)}\\par\\noindent\n",
       "\\vskip1mm{\\small\\par\\noindentКнига Б. {\\bf\\par\\noindent\n", 2},
      {"C", [] { EndRowCiteTextbookC(7); },
       "\\vskip1pt{\\small\\par\\noindentКнига В.} \\Red{(с.5.)}\\\\\\noindent\n",
       "\\vskip1pt{\\small\\par\\noindentКнига В.}\\\\\\noindent\n", 0},
      {"C example", [] { CiteTextbookCExample(224, "пример 10.3"); },
       "\\vskip1mm{\\small\\par\\noindentКнига В. \\Red{(с.5)}\\par}\\vskip1mm\\noindent\n",
       "\\vskip1mm{\\small\\par\\noindentКнига В.\\par}\\vskip1mm\\noindent\n", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const bool page : {true, false}) {
      SetUp();
      // The list holds the three books A, B, C and then their pages in the same order, so an empty
      // p means a book with no page.
      const std::string p = page ? "5" : "";
      TakeTextbooks({"Книга А.", "Книга Б.", "Книга В.", p, p, p});
      c.cite();
      const std::string main = Main();
      EXPECT_EQ(main, page ? c.withPage : c.noPage);
      EXPECT_EQ(OpenGroups(main), c.openGroups);
      EXPECT_EQ(Ans(), "");  // no table open: no row end
      // One line, and every character has its Windows-1251 byte.
      EXPECT_EQ(std::count(main.begin(), main.end(), '\n'), 1);
      EXPECT_NO_THROW(Utf8ToCp1251(main));
    }
  }
}

// Without a book named no reference and no page is printed, while the
// groups the references leave open stay, so the text after them looks alike.
TEST_F(AnswersTest, NoTextbookNoReference) {
  struct Case {
    const char* name;
    void (*cite)();
    const char* main;
    int openGroups;
  };
  const Case cases[] = {
      {"A", [] { CiteTextbookA(12); }, "\\vskip1mm{\\small\\par\\vskip3mm\\noindent\n", 1},
      {"A line", [] { WriteTextbookALine(96); }, "\\par\\vskip3mm\\noindent\n", 0},
      {"B", [] { CiteTextbookB(345); }, "\\vskip1mm{\\small{\\bf\\par\\noindent\n", 2},
      {"C", [] { EndRowCiteTextbookC(7); }, "\\par\\noindent\n", 0},
      {"C example", [] { CiteTextbookCExample(224, "пример 10.3"); },
       "\\par\\vskip1mm\\noindent\n", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // No TakeTextbooks call follows, so every book is unnamed here.
    SetUp();
    c.cite();
    EXPECT_EQ(Main(), c.main);
    EXPECT_EQ(OpenGroups(Main()), c.openGroups);
  }
  // EXPECT_STREQ tells a null pointer from an empty string, so an unnamed book has to yield real
  // empty text.
  EXPECT_STREQ(TextbookAText(), "");
  EXPECT_STREQ(TextbookCText(), "");
}

// Cyrillic "с" looks just like Latin "c" but is byte F1 in Windows-1251, where the Latin letter is
// 63. Searching the converted bytes catches a mix-up that the eye would miss in the source.
TEST_F(AnswersTest, PageNoteLetterIsCyrillicEsOnDisk) {
  TakeTextbooks({"Книга.", "", "", "3"});
  CiteTextbookA(40);
  const std::string bytes = Utf8ToCp1251(Main());
  EXPECT_NE(bytes.find(" \\Red{(\xF1.3.)}"), std::string::npos);
}

// Both tables are opened first because the row end is written only to tables that are open;
// TextbookReferences shows Ans() staying empty without them.
TEST_F(AnswersTest, EndRowCiteTextbookCEndsTheOpenRows) {
  NamedVariant(1);
  OpenAnswerTable(1);
  OpenAnswerTable2(1);
  TicketMode = true;  // the reference goes, the row ends stay
  EndRowCiteTextbookC(7);
  EXPECT_EQ(Ans(), "\\begin{tabular}{|l|l|l|}\\hline \n &  \\\\\\hline \n");
  EXPECT_EQ(Ans2(), "\\noindent\\begin{center}\\begin{tabular}{|r|r|}\\hline \n \\\\\\hline \n");
  EXPECT_EQ(Main(), "");

  // Starts again with no open tables; TicketMode has to be set once more after the reset.
  SetUp();
  TicketMode = true;
  CiteTextbookA(3);
  EXPECT_EQ(Main(), "");
  CiteTextbookB(3);  // written in every mode
  EXPECT_NE(Main(), "");
}
