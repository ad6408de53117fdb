/*
 * Checks runs of exam tickets from the request to the finished TeX, using a fake problem type in
 * place of a real one. The fixture routes tab 1, problem 5 to FakeHead and FakeVariant, fills both
 * question lists and gives each ticket a valid question of either list. A test then changes the
 * request or the global ticket state, runs RunExamTickets in memory or into a temporary folder,
 * and compares the text, the recorded calls, the messages and the files. A run that writes files
 * leaves the exam date out of the order file until its commit is called.
 */
#include "shell/tickets.h"

#include "shell/dispatch.h"
#include "shell/error.h"
#include "shell/lists.h"
#include "shell/texout/channel.h"
#include "shell/texout/codec.h"
#include "shell/texout/writers.h"
#include "tests/doc_checks.h"
#include "tests/shell/raw_files.h"
#include "tests/shell/temp_dir.h"
#include "tests/test_support.h"

namespace {

// A fake problem type of tab 1, index 5 that opens both answer tables.
struct FakeTicketProblem {
  // The order of head and variant calls, including the trial calls made while a new set is drawn.
  std::vector<std::string> calls;
  // Parameter 1 as each variant call saw it, trials included, so the tickets' own values are the
  // last ones.
  std::vector<int> firstParams;
} fake;

void FakeHead() {
  fake.calls.push_back("head");
  // As heads write: a saved picture, then the task sentence.
  TexWriteLn(R"(\newsavebox{\fig}\sbox{\fig}{%)");
  // This assignment is inside the saved box and goes with the declarations. The one on the next
  // line is outside it and has to reach the tickets together with the task sentence.
  TexWriteLn(R"(\unitlength=2pt\put(0,0){x}})");
  TexWriteLn(R"(\unitlength=1.5pt Найти $x$.\\)");
  // The head writes the start of the table by hand and so raises the flag itself; the end of the
  // table is left to the run.
  AnswerTableOpen = true;
  TexWriteLnAns(R"(\begin{tabular}{|l|l|}\hline )");
  TexWriteLnAns(R"(\No\ru & x\\\hline)");
  AnswerTable2Open = true;
  TexWriteLnAns2(R"(\noindent\begin{center}\begin{tabular}{|r|r|}\hline )");
}

void FakeVariant() {
  fake.calls.push_back("variant " + std::to_string(VariantIndex));
  fake.firstParams.push_back(VariantParam1);
  // The printed number counts from the first one asked for: with a first number of 7, the second
  // variant is 8.
  const std::string n = std::to_string(FirstVariantNo + VariantIndex - 1);
  TexWriteLn(" $x=" + std::to_string(VariantParam1) + "$");
  // No row end is written here. The run adds it, which is why the expected tables below have " \\"
  // after each row.
  TexWriteAns(n + " & " + std::to_string(VariantParam1));
  TexWriteAns2(n + " & 1");
}

class TicketsTest : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    // The record is a global that outlives the fixture, so calls from an earlier test would
    // otherwise be counted in this one.
    fake = FakeTicketProblem{};
    SetRouteOverride(1, 5, {5, &FakeHead, &FakeVariant});
    bounds_.fill(1);
    // Seven parameters per problem, so problem 5 starts at (5 - 1) * 7 = 28. The other bounds stay
    // at 1, and a drawn record differs from another in its first number alone.
    bounds_[7 * 4] = 30;  // parameter 1 of problem 5 varies
    Messages messages;
    TakeQuestions(1, {"Q1a", "Q1b", "Q1c"}, messages);
    TakeQuestions(2, {"Q2a", "Q2b"}, messages);
    // Tickets go round the lists: ticket 2 gets question 2 of both, ticket 4 gets question 1 of
    // list 1 and 2 of list 2.
    for (int t = 1; t <= kTicketCount; ++t) {
      TicketQuestion1[t] = static_cast<byte>(1 + (t - 1) % 3);
      TicketQuestion2[t] = static_cast<byte>(1 + (t - 1) % 2);
    }
  }
  void TearDown() override {
    // Route overrides are global too and would send later tests to the fakes.
    ClearRouteOverrides();
    StateTest::TearDown();
  }
  RunEnvironment Env(bool memory) {
    RunEnvironment env;
    env.startDir = dir_.path();
    env.documentsInMemory = memory;
    env.random = SeededRandom(3);
    // The environment borrows the fixture's table by pointer, so it must not be kept longer than
    // the test.
    env.bounds = &bounds_;
    return env;
  }
  static TicketRequest Request(int count, bool problem) {
    TicketRequest r;
    r.run.tab = 1;
    r.run.problem = 5;
    r.run.set = 12;
    r.run.count = count;
    r.ticketProblem = problem;
    r.university = "Университет";
    r.department = "Кафедра";
    r.date = "12 июня 2026г.";
    return r;
  }

  TempDir dir_;
  BoundTable bounds_;
};

TEST_F(TicketsTest, TicketWithoutProblem) {
  TicketRequest r = Request(2, false);
  // Numbering starts at 7, but questions go by place in the order: ticket 7 prints entry 1 (Q1a,
  // Q2a) and ticket 8 entry 2 (Q1b, Q2b).
  r.run.first = 7;
  const ModeRunResult result = RunExamTickets(r, Env(true));
  // With no problem asked for, neither the head nor a variant may run, although a route is set.
  EXPECT_TRUE(fake.calls.empty());
  EXPECT_EQ(result.baseName, "mathA");
  EXPECT_TRUE(result.messages.empty());
  const std::string ticket =
      "\\par\\noindent{\\parbox{487pt}{\n"
      "\\noindent\\fboxsep=8pt\\fbox{\\parbox{470pt}{\\begin{center}\\sf\\Blue{Университет}\\end{center}\n"
      "{\\small Кафедра} \\hfill \\Blue{Студент} \\rule{88pt}{0.1pt}гр.\\rule{22pt}{0.1pt}\\par\n"
      "{ \\noindent\\Blue{{\\bf Экзаменационный билет} 7 \\hfill 12 июня 2026г. "
      "\\rule{25pt}{0.1pt}ч.\\rule{20pt}{0.1pt} мин.\\vskip1pt}\n"
      "{\\bf Вопрос 1. }Q1a\\\\\n"
      "{\\bf Вопрос 2. }Q2a\\\\\n"
      "}}}}\\par\\vskip4mm ";
  const std::size_t start = Main().find("\\par\\noindent{\\parbox{487pt}");
  ASSERT_NE(start, std::string::npos);
  EXPECT_TEXT_EQ(ticket, Main().substr(start, ticket.size()));
  EXPECT_NE(Main().find("билет} 8 \\hfill"), std::string::npos);
  EXPECT_NE(Main().find("}Q1b\\\\\n{\\bf Вопрос 2. }Q2b\\\\\n}}}}\\par\\vskip4mm \\leftskip=0pt\\relax \\end{document}"),
            std::string::npos);
  EXPECT_NE(Main().find("\\textheight700pt\\textwidth500pt"), std::string::npos);
  EXPECT_NE(Main().find("\\voffset=-30mm"), std::string::npos);
  // No table was opened, so no row ends: the answer files stay empty.
  EXPECT_EQ(Ans(), "");
  EXPECT_EQ(Ans2(), "");
}

TEST_F(TicketsTest, TicketWithProblem) {
  const ModeRunResult result = RunExamTickets(Request(3, true), Env(true));
  // The newly drawn set first tries its 34 variants: the tickets' calls come last.
  EXPECT_EQ(fake.calls.front(), "head");
  // One head serves the whole run, trial variants included.
  EXPECT_EQ(std::count(fake.calls.begin(), fake.calls.end(), "head"), 1);
  EXPECT_EQ(std::vector<std::string>(fake.calls.end() - 3, fake.calls.end()),
            (std::vector<std::string>{"variant 1", "variant 2", "variant 3"}));
  // Each ticket loads its own record of the set.
  const SetTable set = ParseSetFile(ReadTextFile(dir_.path() / "dat1/5/12.txt").value(), "set",
                                    {30, 1, 1, 1, 1, 1, 1});
  // Skips the values recorded by the trials; the last three belong to tickets 1 to 3.
  const std::size_t first = fake.firstParams.size() - 3;
  for (int v = 0; v < 3; ++v) EXPECT_EQ(fake.firstParams[first + v], set[v][0]);
  // The head's declarations stand once, before the first ticket; its task
  // sentence is on every ticket, before the variant, with the assignment.
  const std::string declared =
      "\\newsavebox{\\fig}\\sbox{\\fig}{%\n\\unitlength=2pt\\put(0,0){x}}\n";
  // The assignment follows the declarations here and is repeated on each ticket below. If the text
  // were absent, find would give npos, which is not less than the ticket's position, so the check
  // fails then too.
  EXPECT_LT(Main().find(declared + "\\unitlength=1.5pt"), Main().find("\\parbox{487pt}"));
  EXPECT_GT(Main().find("Найти"), Main().find("\\parbox{487pt}"));
  // A5.2. stands for tab 1, problem 5, ticket 2; the small 12 after it is the set number.
  for (const char* ticket : {"A5.1.", "A5.2.", "A5.3."}) {
    EXPECT_NE(Main().find(std::string("\\bf Задача~") + ticket +
                          "}}}\n\\hfill{\\tiny{\\it 12}}\\par \n"
                          "\\rightskip=0pt plus1fil\\relax \\unitlength=1.5pt Найти $x$.\\\\\n"
                          "\\par\\rightskip=0pt\\relax\n $x="),
              std::string::npos)
        << ticket;
  }
  EXPECT_EQ(VariantBoxWidth, 500);
  std::string rows;
  for (int v = 0; v < 3; ++v)
    rows += std::to_string(v + 1) + " & " + std::to_string(set[v][0]) + " \\\\";
  EXPECT_TEXT_EQ(
      "\\begin{tabular}{|l|l|}\\hline \n\\No\\ru & x\\\\\\hline\n" + rows + "\\hline\\end{tabular}",
      Ans());
  EXPECT_TEXT_EQ(
      "\\noindent\\begin{center}\\begin{tabular}{|r|r|}\\hline \n"
      "1 & 1 \\\\2 & 1 \\\\3 & 1 \\\\\\hline\\end{tabular}\\end{center}",
      Ans2());
  EXPECT_TRUE(CheckDocuments(Main(), Ans(), Ans2()).empty());
  EXPECT_TRUE(result.messages.empty());
}

TEST_F(TicketsTest, AQuestionOutsideTheListsRefusesTheRun) {
  struct Case {
    int list, number;
    std::string message;
  } cases[] = {
      {1, 9, "Билет 2: номер вопроса 9 вне списка 1: в нем вопросы 1..3"},
      {2, 0, "Билет 2: номер вопроса 0 вне списка 2: в нем вопросы 1..2"},
  };
  // Each case spoils ticket 2, so two tickets are asked for. SetUp gave that ticket question 2 of
  // both lists, and writing 2 back at the end of the loop restores either.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    (c.list == 1 ? TicketQuestion1 : TicketQuestion2)[2] = static_cast<byte>(c.number);
    try {
      RunExamTickets(Request(2, false), Env(true));
      FAIL() << "a ticket without its question";
    } catch (const RunError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
    (c.list == 1 ? TicketQuestion1 : TicketQuestion2)[2] = 2;
  }
}

TEST_F(TicketsTest, TheDateIsKeptWithTheOrderOnlyByTheCommit) {
  Messages messages;
  QuestionSetNumber = 4;
  // The lists hold 3 and 2 questions and the set is 4, which gives the name b_3_2.4.
  LoadTicketOrderFile(dir_.path(), SeededRandom(1), messages);
  const std::string drawn = RawBytes(dir_.path() / "dat/b_3_2.4");
  const ModeRunResult result = RunExamTickets(Request(1, false), Env(false));
  EXPECT_TRUE(result.messages.empty());
  EXPECT_TRUE(std::filesystem::exists(dir_.path() / "mathA.tex"));
  EXPECT_TRUE(std::filesystem::exists(dir_.path() / "otv/otvmathA.tex"));
  EXPECT_EQ(RawBytes(dir_.path() / "dat/b_3_2.4"), drawn);  // latex has not said yes yet
  // Calling an empty std::function would throw, so the test stops here if the run returned no
  // commit.
  ASSERT_TRUE(result.commit);
  result.commit();
  const std::string saved = RawBytes(dir_.path() / "dat/b_3_2.4");
  // The match starts at the CR LF after the second line: 128 characters, 2 for the first line end,
  // and 128 more.
  EXPECT_EQ(saved.find("\r\n12 \xE8\xFE\xED\xFF 2026\xE3.\r\n"), 128u + 2 + 128);
}

TEST_F(TicketsTest, RefusalsChangeNoFile) {
  Messages messages;
  // Puts a good order file in place, so that each refusal below comes from the case's own change.
  LoadTicketOrderFile(dir_.path(), SeededRandom(1), messages);
  const std::filesystem::path order = TicketFileName;
  const std::string order_bytes = RawBytes(order);
  struct Case {
    const char* name;
    std::function<void(TicketRequest&)> change;
  };
  const Case cases[] = {
      {"33 tickets", [](TicketRequest& r) { r.run.count = 33; }},
      {"named without a list", [](TicketRequest& r) { r.run.named = true; }},
      {"named, the group line only",
       [](TicketRequest& r) {
         // The first line names the group, so this list has no student to print a ticket for.
         TakeStudentNames({"Группа"});
         r.run.named = true;
       }},
      {"level 0", [](TicketRequest& r) { r.run.level = 0; }},
      {"problem beyond the tab", [](TicketRequest& r) { r.run.problem = 99; }},
      {"problem with no generator",
       [](TicketRequest&) {
         SetRouteOverride(1, 5, {5, nullptr, nullptr});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TicketRequest r = Request(2, true);
    c.change(r);
    EXPECT_THROW(RunExamTickets(r, Env(false)), RunError);
    // The checks come before the first write: no document, no newly drawn set, and the order file
    // byte for byte as it was.
    EXPECT_FALSE(std::filesystem::exists(dir_.path() / "mathA.tex"));
    EXPECT_FALSE(std::filesystem::exists(dir_.path() / "dat1"));
    EXPECT_EQ(RawBytes(order), order_bytes);
    // Undoes the last case's empty route.
    SetRouteOverride(1, 5, {5, &FakeHead, &FakeVariant});
  }
  // A hand-edited order file that no longer reads refuses the run and stays.
  PutBytes(order, "1 2 x\r\n");
  // No problem is asked for and the request is otherwise valid, so the unreadable order file is
  // the one reason left to refuse.
  EXPECT_THROW(RunExamTickets(Request(2, false), Env(false)), RunError);
  EXPECT_EQ(RawBytes(order), "1 2 x\r\n");
  EXPECT_FALSE(std::filesystem::exists(dir_.path() / "mathA.tex"));
}

// A date goes on one line of the order file: a NUL before a line break
// must not let the break through.
TEST_F(TicketsTest, ADateWithAControlBehindANulIsRefused) {
  TicketRequest r = Request(1, false);
  // Joined from pieces because a C string literal would end at the NUL and drop the line break
  // behind it.
  r.date = std::string("5 июня") + '\0' + "\n2026";
  try {
    CheckTicketRequest(r);
    ADD_FAILURE() << "accepted";
  } catch (const RunError& e) {
    // The code named is 0, that of the NUL, which comes before the line break.
    EXPECT_NE(std::string(e.what()).find("недопустимый знак с кодом 0"), std::string::npos) << e.what();
  }
}

TEST_F(TicketsTest, UniversityAndDepartmentPrintAsTyped) {
  TicketRequest r = Request(1, false);
  r.university = "НИУ «МЭИ» & Co_1";
  r.department = "Кафедра №5 {ТМ} 100%";
  RunExamTickets(r, Env(true));
  // The signs & and _ are escaped for TeX, while the Russian quotes pass unchanged.
  EXPECT_NE(Main().find("\\Blue{НИУ «МЭИ» \\& Co\\_1}\\end{center}"), std::string::npos) << Main();
  EXPECT_NE(Main().find("{\\small Кафедра №5 \\{ТМ\\} 100\\%} \\hfill"), std::string::npos);
}

TEST_F(TicketsTest, AFailedProblemLeavesTheRunIncomplete) {
  // Variant 2 fails after it has already written its text, as a generator may that finds out late
  // that its numbers do not work.
  SetRouteOverride(1, 5, {5, &FakeHead, [] {
                            FakeVariant();
                            if (VariantIndex == 2) throw RunError("degenerate");
                          }});
  const ModeRunResult result = RunExamTickets(Request(3, true), Env(true));
  EXPECT_FALSE(result.complete);
  // The message gives the ticket's number and the reason thrown.
  EXPECT_EQ(result.messages, Messages{"Не построены задачи билетов (2: degenerate)"});
  // With one ticket, variant 2 is on no ticket, so its failure does not count against the run.
  EXPECT_TRUE(RunExamTickets(Request(1, true), Env(true)).complete);
}

// A variant that opens with the head's instruction says it alone; a task
// that sets something for the variant stays before it all the same.
TEST_F(TicketsTest, AVariantThatStatesTheTaskSaysItOnce) {
  // Opens with the same two words as the heads below, which is what marks the task as said twice.
  const auto variant = [] { TexWriteLn(" Найти корень $x$ уравнения $x^2=4$."); };
  const auto times = [](const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
      ++n;
    return n;
  };
  SetRouteOverride(1, 5, {5, [] { TexWriteLn(R"( Найти корень.\\)"); }, variant});
  RunExamTickets(Request(2, true), Env(true));
  // One for each of the two tickets; printing the head's sentence as well would give four.
  EXPECT_EQ(times(Main(), "Найти"), 2) << Main();
  EXPECT_EQ(times(Main(), "plus1fil\\relax  Найти"), 0);
  SetRouteOverride(1, 5, {5, [] { TexWriteLn(R"(\unitlength=1.5pt Найти корень.\\)"); }, variant});
  RunExamTickets(Request(2, true), Env(true));
  EXPECT_EQ(times(Main(), "plus1fil\\relax \\unitlength=1.5pt Найти корень."), 2) << Main();
}

TEST_F(TicketsTest, AMissingOrderIsDrawnForTheRunAndOneThatCannotBeRefuses) {
  Messages messages;
  LoadTicketOrderFile(dir_.path(), SeededRandom(1), messages);
  const std::filesystem::path order = TicketFileName;
  // TicketFileName still names the file, but the run finds nothing there and has to draw an order
  // and save it.
  std::filesystem::remove(order);
  RunExamTickets(Request(1, false), Env(false));
  EXPECT_TRUE(std::filesystem::exists(order));

  std::filesystem::remove_all(dir_.path() / "dat");
  // A plain file now has the name of the folder, so the order file cannot be created.
  PutBytes(dir_.path() / "dat", "a file");
  // Removes the document of the run above; otherwise the last check could not tell whether the
  // refused run wrote one.
  std::filesystem::remove(dir_.path() / "mathA.tex");
  try {
    RunExamTickets(Request(1, false), Env(false));
    FAIL() << "tickets without an order file";
  } catch (const RunError& e) {
    EXPECT_EQ(std::string(e.what()), "Не удается создать файл " + order.string() + ": " +
                                         order.parent_path().string() + " - не папка");
  }
  EXPECT_FALSE(std::filesystem::exists(dir_.path() / "mathA.tex"));
}

TEST_F(TicketsTest, NamedTicketsOnePerStudent) {
  TakeStudentNames({"Группа", "Иванов", "Петров"});
  // The 30 must give way to the number of students: two names after the group line make two
  // tickets.
  TicketRequest r = Request(30, false);
  r.run.named = true;
  RunExamTickets(r, Env(true));
  EXPECT_NE(Main().find("билет} 2 \\hfill"), std::string::npos);
  EXPECT_EQ(Main().find("билет} 3 \\hfill"), std::string::npos);
}

}  // namespace
