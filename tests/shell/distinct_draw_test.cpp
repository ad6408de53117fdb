#include "shell/distinct_draw.h"

#include <map>
#include <set>

#include "shell/dispatch.h"
#include "shell/error.h"
#include "shell/lists.h"
#include "shell/problemset.h"
#include "shell/texout/channel.h"
#include "shell/texout/codec.h"
#include "shell/texout/writers.h"
#include "shell/tickets.h"
#include "tests/problems/problem_set_support.h"
#include "tests/shell/temp_dir.h"
#include "tests/test_support.h"

namespace {

// A trial whose statements depend on the parameters only, as most
// generators' do: statement(variant) gives the text, "" rejects the draw.
VariantTrial TrialOf(std::function<std::string(const std::array<int, 7>&)> statement,
                     int* calls = nullptr) {
  return [=](const SetTable& set) {
    if (calls) ++*calls;
    std::vector<TriedVariant> got;
    for (const auto& variant : set) {
      const std::string s = statement(variant);
      got.push_back({s, s.empty()});
    }
    return got;
  };
}

SetTable DrawSet(const std::array<int, 7>& bounds, const RandomBelow& random) {
  SetTable set;
  for (int k = 0; k < 7; ++k) {
    for (auto& variant : set) variant[k] = random(bounds[k]) + 1;
  }
  return set;
}

// How many variants of set give each statement.
std::map<std::string, int> Uses(const SetTable& set,
                                const std::function<std::string(const std::array<int, 7>&)>& f) {
  std::map<std::string, int> uses;
  for (const auto& variant : set) ++uses[f(variant)];
  return uses;
}

std::string FirstTwo(const std::array<int, 7>& p) {
  return std::to_string(p[0]) + "," + std::to_string(p[1]);
}

// Problem types with as many distinct problems as variants or more get 34
// different ones; with fewer, every problem is used and none more than the
// even share; rejected draws are drawn again.
TEST(SpreadRepeatedVariants, SpreadsAsFarAsTheProblemsAllow) {
  struct Case {
    const char* what;
    std::array<int, 7> bounds;
    std::function<std::string(const std::array<int, 7>&)> statement;
    int distinct, most;
  } const cases[] = {
      {"36 problems, most draws repeat one", {6, 6, 1, 1, 1, 1, 1}, FirstTwo, 34, 1},
      // 34 problems over 7 parameters: the last ones are found by chance.
      {"just enough",
       {34, 9, 9, 1, 1, 1, 1},
       [](const std::array<int, 7>& p) { return std::to_string(p[0]); },
       34,
       1},
      {"10 problems",
       {10, 5, 1, 1, 1, 1, 1},
       [](const std::array<int, 7>& p) { return std::to_string(p[0]); },
       10,
       4},
      {"one problem", {1, 8, 1, 1, 1, 1, 1}, [](const std::array<int, 7>&) { return "x"; }, 1, 34},
      {"P1 = 1 rejected, 2 problems left",
       {3, 1, 1, 1, 1, 1, 1},
       [](const std::array<int, 7>& p) { return p[0] == 1 ? "" : std::to_string(p[0]); },
       2,
       17},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const RandomBelow random = SeededRandom(3);
    SetTable set = DrawSet(c.bounds, random);
    SpreadRepeatedVariants(set, c.bounds, random, TrialOf(c.statement));
    const std::map<std::string, int> uses = Uses(set, c.statement);
    EXPECT_EQ(static_cast<int>(uses.size()), c.distinct);
    EXPECT_EQ(uses.count(""), 0u);
    for (const auto& [statement, n] : uses) EXPECT_LE(n, c.most) << statement;
    for (const auto& variant : set) {
      for (int k = 0; k < 7; ++k) {
        EXPECT_GE(variant[k], 1);
        EXPECT_LE(variant[k], c.bounds[k]);
      }
    }
  }
}

// Only the repeating variants change: the first of each statement keeps its
// parameters, and a set with no repeats is not tried twice.
TEST(SpreadRepeatedVariants, KeepsWhatDoesNotRepeat) {
  const std::array<int, 7> bounds = {20, 20, 1, 1, 1, 1, 1};
  const RandomBelow random = SeededRandom(11);
  const SetTable drawn = DrawSet(bounds, random);
  SetTable set = drawn;
  SpreadRepeatedVariants(set, bounds, random, TrialOf(FirstTwo));
  std::set<std::string> seen;
  for (int v = 0; v < kSetVariants; ++v) {
    if (seen.insert(FirstTwo(drawn[v])).second) {
      EXPECT_EQ(set[v], drawn[v]) << "variant " << v + 1;
    }
  }
  ASSERT_LT(seen.size(), 34u) << "the seed must draw a repeat";

  int calls = 0;
  const SetTable distinct = set;
  SpreadRepeatedVariants(set, bounds, random, TrialOf(FirstTwo, &calls));
  EXPECT_EQ(set, distinct);
  EXPECT_EQ(calls, 1);
}

// What the sheet shows decides: statements that differ only in a LaTeX
// comment are the same problem; an escaped percent sign is text.
TEST(SpreadRepeatedVariants, ComparesTheShownText) {
  struct Case {
    const char* a;
    const char* b;
    bool same;
  } const cases[] = {
      {"$x=1$%%% Вариант 3\n", "$x=1$%%% Вариант 17\n", true},
      {"$x=1$ 5\\% \n", "$x=1$ 6\\% \n", false},
      {"\\\\%3\n$x$", "\\\\%4\n$x$", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.a);
    // Odd variants state a, even ones b; P1 alone picks further problems.
    const auto statement = [&](const std::array<int, 7>& p) {
      return p[0] == 1 ? std::string(p[1] % 2 ? c.a : c.b) : std::to_string(p[0]);
    };
    SetTable set{};
    for (int v = 0; v < kSetVariants; ++v) set[v] = {v < 2 ? 1 : v + 1, v + 1, 1, 1, 1, 1, 1};
    const SetTable drawn = set;
    SpreadRepeatedVariants(set, {80, 2, 1, 1, 1, 1, 1}, SeededRandom(2), TrialOf(statement));
    EXPECT_EQ(set[1] != drawn[1], c.same);
  }
}

// A figure is compared by what it draws: order, the way a segment runs and
// a stroke drawn twice leave the page as it is; width, colour, place (to a
// tenth of a unit), an arrow's direction and the text around do not.
TEST(ShownStatement, ComparesFiguresByWhatTheyDraw) {
  const auto picture = [](const std::string& body) {
    return "Дано:\\begin{picture}(100,90)(0,21)%\n" + body + "\\end{picture}\n$n=3$";
  };
  struct Case {
    const char* what;
    std::string a, b;
    bool same;
  } const cases[] = {
      {"edges in another order", picture("\\speh\\mt{0}{0}\\pp{10}{0}\\mt{10}{0}\\pp{10}{10}"),
       picture("\\speh\\mt{10}{0}\\pp{10}{10}\\mt{0}{0}\\pp{10}{0}"), true},
      {"a segment drawn the other way, a path split",
       picture("\\spe\\mt{0}{0}\\pp{10}{0}\\pp{10}{10}"),
       picture("\\special{em:linewidth 0.1pt}\\mt{10}{10}\\pp{10}{0}%\n\\mt{0}{0}\\pp{10}{0}"), true},
      {"a stroke drawn twice", picture("\\speh\\mt{0}{0}\\pp{10}{0}\\mt{0}{0}\\pp{10}{0}"),
       picture("\\speh\\mt{0}{0}\\pp{10}{0}"), true},
      {"texts placed in another order", picture("\\put(1,2){\\scriptsize 1}\\put(5,2){\\scriptsize 2}"),
       picture("\\put(5,2){\\scriptsize 2}\n\\put(1,2){\\scriptsize 1}"), true},
      {"a hundredth apart", picture("\\speh\\mt{34.83}{0}\\pp{65.17}{0}"),
       picture("\\speh\\mt{65.16}{0}\\pp{34.84}{0}"), true},
      {"colour groups the same, filled in another order",
       picture("\\Blue{\\put(0,0){\\CR}\\put(9,0){\\CR}}\\Red{\\put(3,3){A}}"),
       picture("\\Red{\\put(3,3){A}}\\Blue{\\put(9,0){\\CR}\\put(0,0){\\CR}}"), true},
      {"a unit apart", picture("\\speh\\mt{0}{0}\\pp{10}{0}"), picture("\\speh\\mt{0}{0}\\pp{11}{0}"),
       false},
      {"another width", picture("\\speh\\mt{0}{0}\\pp{10}{0}"), picture("\\spehh\\mt{0}{0}\\pp{10}{0}"),
       false},
      {"the width set inside a colour group holds after it",
       picture("\\Blue{\\speh}\\mt{0}{0}\\pp{10}{0}"), picture("\\Blue{\\spe}\\mt{0}{0}\\pp{10}{0}"),
       false},
      {"another colour", picture("\\Blue{\\put(0,0){\\CR}}"), picture("\\Red{\\put(0,0){\\CR}}"), false},
      {"thick lines for one arrow only",
       picture("{\\thicklines\\put(0,0){\\vector(1,0){5}}}\\put(0,9){\\vector(1,0){5}}"),
       picture("{\\thicklines\\put(0,9){\\vector(1,0){5}}}\\put(0,0){\\vector(1,0){5}}"), false},
      {"an arrow turned round", picture("\\put(0,0){\\vector(1,0){10}}"),
       picture("\\put(10,0){\\vector(-1,0){10}}"), false},
      {"another box", picture("\\put(0,0){\\usebox{\\hing}}"), picture("\\put(0,0){\\usebox{\\uphing}}"),
       false},
      {"another number", picture("\\put(1,2){\\scriptsize 1}"), picture("\\put(1,2){\\scriptsize 7}"),
       false},
      {"another text around", picture("\\put(1,2){1}"),
       "Дано:\\begin{picture}(100,90)(0,21)%\n\\put(1,2){1}\\end{picture}\n$n=4$", false},
      {"another size", picture("\\put(1,2){1}"),
       "Дано:\\begin{picture}(100,80)(0,21)%\n\\put(1,2){1}\\end{picture}\n$n=3$", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ShownStatement(c.a) == ShownStatement(c.b), c.same)
        << ShownStatement(c.a) << "\n--\n" << ShownStatement(c.b);
  }
}

// A type whose figure is the problem is compared by its figures alone: the
// text around (a point to evaluate at) makes no other problem, a figure
// drawn elsewhere or of another size does.
TEST(ShownProblem, ComparesByFigureAloneWhenTheFigureIsTheProblem) {
  const auto statement = [](const char* size, const char* body, const char* text) {
    return std::string("\\begin{picture}") + size + "(0,0)%\n" + body + "\\end{picture}\n" + text;
  };
  struct Case {
    const char* what;
    std::string a, b;
    bool sameByFigure, sameAsShown;
  } const cases[] = {
      {"another point", statement("(9,9)", "\\mt{0}{0}\\pp{5}{5}", "$x_0=3$"),
       statement("(9,9)", "\\mt{5}{5}\\pp{0}{0}", "$x_0=4$"), true, false},
      {"another edge", statement("(9,9)", "\\mt{0}{0}\\pp{5}{5}", "$x_0=3$"),
       statement("(9,9)", "\\mt{0}{0}\\pp{5}{4}", "$x_0=3$"), false, false},
      {"another size", statement("(9,9)", "\\mt{0}{0}\\pp{5}{5}", "$x_0=3$"),
       statement("(9,8)", "\\mt{0}{0}\\pp{5}{5}", "$x_0=3$"), false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ShownProblem({c.a, false, true}) == ShownProblem({c.b, false, true}), c.sameByFigure);
    EXPECT_EQ(ShownProblem({c.a}) == ShownProblem({c.b}), c.sameAsShown);
  }
  EXPECT_EQ(ShownProblem({"x", true, true}), std::nullopt);
}

// A fake problem of tab 1, index 5 whose statement is "x=P1": P1 = 2 is a
// degenerate draw, P1 = 3 makes the entry fail, and the entry changes state
// that a variant may change.
void FakeHead() {
  AnswerTableOpen = true;
  TexWriteLnAns("\\begin{tabular}{|l|l|}\\hline ");
}

void FakeVariant() {
  TexWrite("$x=" + std::to_string(VariantParam1) + "$ " + std::to_string(VariantBoxWidth));
  TexWriteAns(std::to_string(VariantIndex) + " & 1");
  Level = 2;
  LabelColor = "\\Black";
  if (VariantParam1 == 2) DrawRejected = true;
  if (VariantParam1 == 3) throw RunError("деление на ноль");
}

class DistinctRunTest : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    SetRouteOverride(1, 5, {5, &FakeHead, &FakeVariant});
    bounds_.fill(1);
    bounds_[7 * 4] = 40;
  }
  void TearDown() override {
    ClearRouteOverrides();
    StateTest::TearDown();
  }
  RunEnvironment Env() {
    RunEnvironment env;
    env.startDir = dir_.path();
    env.documentsInMemory = true;
    env.random = SeededRandom(4);
    env.bounds = &bounds_;
    return env;
  }
  static ProblemSetRequest Request() {
    ProblemSetRequest r;
    r.tab = 1;
    r.problem = 5;
    r.level = 7;
    r.set = 12;
    r.count = 34;
    return r;
  }
  // P1 of the 34 variants in the set file.
  std::vector<int> FirstParams() const {
    const SetTable set = ParseSetFile(dir_.Read("dat1/5/12.txt"), "set", {40, 1, 1, 1, 1, 1, 1});
    std::vector<int> p1;
    for (const auto& variant : set) p1.push_back(variant[0]);
    return p1;
  }

  TempDir dir_;
  BoundTable bounds_;
};

TEST_F(DistinctRunTest, TryVariantsTellsEachAndLeavesNoTrace) {
  TexFile.Write("preamble");
  ActiveTab = 1;
  ProblemIndex = 5;
  Level = 7;
  VariantIndex = 1;
  VariantBoxWidth = 300;
  SetTable set{};
  for (int v = 0; v < kSetVariants; ++v) set[v] = {v + 1, 1, 1, 1, 1, 1, 1};
  const std::vector<TriedVariant> got = TryVariants(set, [] { VariantBoxWidth = 500; });
  ASSERT_EQ(got.size(), 34u);
  EXPECT_EQ(got[0].statement, "$x=1$ 500");
  EXPECT_FALSE(got[0].rejected);
  EXPECT_TRUE(got[1].rejected);  // DrawRejected
  EXPECT_TRUE(got[2].rejected);  // failed
  EXPECT_FALSE(got[3].rejected);
  EXPECT_EQ(got[33].statement, "$x=34$ 500");
  EXPECT_FALSE(got[0].byFigure);
  EXPECT_EQ(Main(), "preamble");
  EXPECT_EQ(Ans(), "");
  EXPECT_EQ(Level, 7);
  EXPECT_EQ(VariantIndex, 1);
  EXPECT_EQ(VariantBoxWidth, 300);
  EXPECT_EQ(LabelColor, "\\Brown");
  EXPECT_FALSE(DrawRejected);

  // A route whose figure is the problem has its variants compared by figure.
  SetRouteOverride(1, 5, {.index = 5, .head = &FakeHead, .variant = &FakeVariant, .figureIsProblem = true});
  EXPECT_TRUE(TryVariants(set)[0].byFigure);
}

// A newly drawn set of a problem set, plain or named, or of tickets with a
// problem, holds 34 different problems and no rejected or failing draw.
TEST_F(DistinctRunTest, NewSetsHoldDifferentProblems) {
  for (const char* mode : {"plain", "named", "tickets"}) {
    SCOPED_TRACE(mode);
    std::filesystem::remove_all(dir_.path() / "dat1");
    ProblemSetRequest r = Request();
    if (std::string(mode) == "tickets") {
      Messages messages;
      TakeQuestions(1, {"Q1"}, messages);
      TakeQuestions(2, {"Q2"}, messages);
      for (int t = 1; t <= kTicketCount; ++t) TicketQuestion1[t] = TicketQuestion2[t] = 1;
      TicketRequest t;
      t.run = r;
      t.run.count = 3;
      t.ticketProblem = true;
      RunExamTickets(t, Env());
    } else {
      if (std::string(mode) == "named") {
        TakeStudentNames({"12", "Иванов"});
        GroupName = "12";
        r.named = true;
      }
      RunProblemSet(r, Env());
    }
    const std::vector<int> p1 = FirstParams();
    EXPECT_EQ(std::set<int>(p1.begin(), p1.end()).size(), 34u);
    for (int p : p1) EXPECT_TRUE(p != 2 && p != 3) << p;
  }
}

// A stored set is used as it is, repeats and rejected draws included.
TEST_F(DistinctRunTest, StoredSetsAreReadAsTheyAre) {
  SetTable set{};
  for (auto& variant : set) variant = {2, 1, 1, 1, 1, 1, 1};
  const std::string text = FormatSetFile(set, {40, 1, 1, 1, 1, 1, 1}, "12", 5, 7);
  std::filesystem::create_directories(dir_.path() / "dat1/5");
  WriteTextFile(dir_.path() / "dat1/5/12.txt", text);
  RunProblemSet(Request(), Env());
  EXPECT_EQ(dir_.Read("dat1/5/12.txt"), text);
  EXPECT_EQ(CountOf(Main(), "$x=2$"), 34);
}

}  // namespace
