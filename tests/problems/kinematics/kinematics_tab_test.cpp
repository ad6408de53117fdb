// The "Кинематика" tab: its routing, catalogue rows and every routed problem
// as a whole set at every level, plain and named.
#include <regex>
#include <string>
#include <vector>

#include "shell/textbooks.h"
#include "shell/catalogue.h"
#include "shell/dispatch.h"
#include "shell/state.h"
#include "shell/texout/channel.h"
#include "tests/problems/kinematics/kinematics_test_support.h"
#include "tests/problems/problem_set_support.h"
#include "tests/shell/temp_dir.h"

namespace {

// The fixture adds no state of its own: the tests work through program-wide globals such as Level,
// ActiveTab, TexFile and the answer files. Text read from those files belongs to the run made
// last, so it has to be taken before the next one.
class KinematicsTabTest : public StateTest {};

// For each case runs the head and then one variant. The order matters: KinHead sets Level, and
// KinVariant takes no level but works with the one left behind.
TEST_F(KinematicsTabTest, RoutesByIndexAndLevel) {
  // The statement names a textbook only when the teacher has named one.
  TakeTextbooks({"Книга.", "", "Сборник задач.", "7", "", "7"});
  // The level goes to the head only. headMark may stand anywhere in the head's text, whereas
  // variantMark must open the variant's.
  struct Case {
    int index, level;
    const char* headMark;  // what only the expected head writes
    const char* variantMark;
  };
  // Where a problem is listed at 1, 2 and 10, levels 2 and 10 share their marks and level 1 has
  // others. Where both rows of a problem carry the same marks, the level must not change the
  // routing. A problem with a new text above level 1 needs its own pair of marks here.
  const Case cases[] = {
      {1, 1, "$t=0$", "$$x="},
      {1, 2, "$t=t_1$", " $x = "},
      {1, 10, "$t=t_1$", " $x = "},
      {2, 1, "$t=0$", "$x="},
      {2, 2, "$t=t_1$", "\\vskip6mm $x = "},
      {2, 10, "$t=t_1$", "\\vskip6mm $x = "},
      {3, 1, "постоянной скоростью", "\\vskip3mm $y = "},
      {3, 2, "постоянной скоростью", "\\vskip3mm $y = "},
      {4, 1, "$t=0$", "$\\rho="},
      {4, 2, "полярных,", "\\vskip3mm\\hfill\\parbox"},
      {4, 10, "полярных,", "\\vskip3mm\\hfill\\parbox"},
      {5, 1, "\\Red{(с.7.)}", " Диск вращается"},
      {5, 10, "\\Red{(с.7.)}", " Диск вращается"},
      {7, 1, "шарниров плоского механизма", "\\par\n\\noindent\\begin{picture}"},
      {7, 10, "шарниров плоского механизма", "\\par\n\\noindent\\begin{picture}"},
      {8, 1, "ускорение указанной точки", "\\par\\noindent\\vbox{%"},
      {8, 10, "ускорение указанной точки", "\\par\\noindent\\vbox{%"},
      {9, 1, "приводится в  движение", "\\noindent\\begin{picture}(117,"},
      {9, 10, "приводится в  движение", "\\noindent\\begin{picture}(117,"},
      {14, 1, "определить скорость муфты относительно", "{\\small Муфта $B$, закрепленная"},
      {14, 2, "скорость и ускорение муфты $B$", "\\noindent\\begin{picture}(60,80)(-15,-7)"},
      {14, 10, "скорость и ускорение муфты $B$", "\\noindent\\begin{picture}(60,80)(-15,-7)"},
      {15, 1, "модуль угловой скорости", "$\\psi="},
      {15, 2, "положение которой", " $\\psi = "},
      {15, 10, "положение которой", " $\\psi = "},
      {23, 1, "угловая скорость одного из его звеньев",
       "\\noindent\\begin{picture}(150,90)(-15,-11)%"},
      {23, 10, "угловая скорость одного из его звеньев",
       "\\noindent\\begin{picture}(150,90)(-15,-11)%"},
      {24, 1, "звена $OA$ (рад/с)", "\\noindent\\begin{picture}(140,90)(-15,-10)%"},
      {24, 10, "звена $OA$ (рад/с)", "\\noindent\\begin{picture}(140,90)(-15,-10)%"},
      {26, 1, "Диск катится по горизонтальной", "\\noindent\\begin{picture}(140,90)(-35,-11)%"},
      {26, 10, "Диск катится по горизонтальной", "\\noindent\\begin{picture}(140,90)(-35,-11)%"},
      {27, 1, "в произвольном положении", "\\noindent\\begin{picture}(140,105)(-25,-15)%"},
      {27, 10, "в произвольном положении", "\\noindent\\begin{picture}(140,105)(-25,-15)%"},
      {33, 1, "треугольной пластины", "\\small $A("},
      {33, 10, "треугольной пластины", "\\small $A("},
      {34, 1, "\\input{SavCiL.txt}", "\\noindent\\begin{picture}(90,120)"},
      {34, 10, "\\input{SavCiL.txt}", "\\noindent\\begin{picture}(90,120)"},
      {35, 1, "\\input{sav3D.txt}", "\\noindent\\begin{picture}(90,"},
      {35, 10, "\\input{sav3D.txt}", "\\noindent\\begin{picture}(90,"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "index " << c.index << " level " << c.level);
    const KinWritten head = KinHead(c.index, c.level);
    EXPECT_NE(head.main.find(c.headMark), std::string::npos);
    // Runs at the level the head above has just set. All parameters are 1 except the seventh,
    // which is 2.
    const KinWritten variant = KinVariant(c.index, {1, 1, 1, 1, 1, 1, 2});
    // rfind with start position 0 can match only at the very beginning, so this is a "starts with"
    // test. find would also accept the mark further on, where another problem's text might hold
    // it.
    EXPECT_EQ(variant.main.rfind(c.variantMark, 0), 0u) << variant.main;
  }
  // Each path tests the level itself: a head run at level 1 and a variant at level 2.
  KinHead(1, 1);
  // Set directly, with no second head: a variant that relied on something its head had remembered
  // would still write the level 1 opening "$$x=" and fail below.
  Level = 2;
  EXPECT_EQ(KinVariant(1, {1, 1, 1, 1, 1, 1, 2}).main.rfind(" $x = ", 0), 0u);
}

// Takes numbers from both sides of the 35 catalogue titles: 0 below them, 36 just past them, and
// 255, the largest that survives the cast to byte in TabHead and TabVariant.
TEST_F(KinematicsTabTest, IndexesWithoutAProblemWriteNothing) {
  for (int index : {0, 36, 200, 255}) {
    for (int level : {1, 2}) {
      SCOPED_TRACE(::testing::Message() << index << " level " << level);
      const KinWritten head = KinHead(index, level);
      const KinWritten variant = KinVariant(index, {1, 1, 1, 1, 1, 1, 1});
      // Joining the six channels lets one comparison cover them all, and a failure prints whatever
      // was written.
      EXPECT_EQ(head.main + head.ans + head.ans2 + variant.main + variant.ans + variant.ans2, "");
    }
  }
}

// Pins the titles and parameter bounds of the tab. The bounds lie in one flat table, seven to a
// problem, so problem n begins at 7(n - 1): problem 3 at 14 and problem 7 at 42.
TEST_F(KinematicsTabTest, CatalogueRows) {
  EXPECT_EQ(TitleCount(6), 35);
  EXPECT_EQ(ProblemTitle(6, 2), "Декартовы координаты. Пространственная траектория");
  EXPECT_EQ(ProblemTitle(6, 10), "Сложное движение точки, плоская траектория");
  const BoundTable& bounds = ParamRangeTable(6);
  const byte row1[7] = {23, 10, 4, 10, 56, 15, 15}, row3[7] = {27, 4, 2, 6, 10, 33, 32};
  const byte row7[7] = {4, 4, 4, 8, 5, 33, 32};
  for (int k = 0; k < 7; ++k) {
    EXPECT_EQ(bounds[k], row1[k]);
    EXPECT_EQ(bounds[14 + k], row3[k]);
    EXPECT_EQ(bounds[42 + k], row7[k]);
  }
  // Six more rows follow the 35 problems, entries 245 to 286, and each bound there must be 1.
  for (int i = 7 * 35; i < 7 * 41; ++i) EXPECT_EQ(bounds[i], 1) << i;
}

// ExpectEverySetSound is given the list of problems, and the callback adds what is particular to a
// few of them: row counts in the two answer files. A problem left out of the list is not covered
// here.
TEST_F(KinematicsTabTest, EveryRoutedProblemMakesSoundSets) {
  ExpectEverySetSound(6, {1, 2, 3, 4, 5, 7, 8, 9, 15, 33, 34, 35}, [](const WholeSet& set) {
    const std::string& ans = AnswersFile.Text();
    const std::string& ans2 = AnswersFile2.Text();
    if (set.problem == 1 && set.level > 1) {
      // Every row ends with the radius text, thirty blanks and "$".
      EXPECT_EQ(CountOf(ans, std::string(30, ' ') + std::string("$ ")), 34);
    }
    // Ten cells to a row that close a formula right before the column mark, over 34 rows: 340 in
    // all.
    if (set.problem == 2 && set.level > 1) {
      EXPECT_EQ(CountOf(ans, "$&"), 34 * 10);
    }
    if (set.problem == 4 || set.problem == 15) {
      // The second table only above level 1, one row per variant there
      // (problem 15's header ends with a row end too).
      const int rows = set.level == 1 ? 0 : set.problem == 15 ? 35 : 34;
      // At level 1 the count must be 0. Above it, problem 4 needs 34 row ends and problem 15 needs
      // 35, its header being the extra one.
      EXPECT_EQ(CountOf(ans2, " \\\\"), rows);
    }
  });
}


// Every problem of the tab, and those other tabs offer through its
// generators, says what to find on the sheet and on every exam ticket (a
// ticket has no heading of its own to say it), and prints the rule of the
// signed values its key gives.
TEST_F(KinematicsTabTest, EveryProblemStatesItsTaskAndItsSignRules) {
  const char* ccw = "положительны при вращении против часовой стрелки";
  const char* z = "Ось $z$ перпендикулярна плоскости рисунка и направлена к читателю.";
  // The tab is part of the case because some rows belong to tabs 7 and 9, not to tab 6.
  struct Case {
    int tab, index, level;
    const char* rule;  // "" where the key holds no sign a rule must fix
  };
  const Case cases[] = {
      {6, 1, 1, ""}, {6, 1, 2, ""}, {6, 2, 1, ""}, {6, 2, 2, ""},
      {6, 3, 1, "Точка движется в сторону возрастания $x$"}, {6, 4, 1, ""}, {6, 4, 2, ""},
      {6, 5, 1, ""}, {6, 6, 1, ""}, {6, 6, 2, ""}, {6, 6, 3, ""}, {6, 7, 1, ccw}, {6, 8, 1, ccw},
      {6, 9, 1, ccw}, {6, 10, 1, "$a_e^\\tau$ --- на касательную"}, {6, 11, 1, ""},
      {6, 12, 1, "Орт $\\tau$ направлен в сторону возрастания $\\sigma$"},
      {6, 13, 1, "$v_r>0$, если муфта движется"}, {6, 14, 1, ""}, {6, 14, 2, z},
      {6, 15, 1, ""}, {6, 15, 2, "на те же подвижные оси"}, {6, 16, 1, ccw}, {6, 17, 1, z},
      {6, 18, 1, ccw}, {6, 19, 1, ccw}, {6, 20, 1, z},
      {6, 21, 1, "на ось $z$, направленную вдоль валов"}, {6, 22, 1, ""},
      {6, 23, 1, "(по модулю"}, {6, 24, 1, z}, {6, 25, 1, z}, {6, 26, 1, z},
      {6, 27, 1, "ось $z$ --- к читателю"}, {6, 28, 1, z}, {6, 29, 1, ""}, {6, 30, 1, ""},
      {6, 31, 1, ""}, {6, 32, 1, ""}, {6, 33, 1, ""}, {6, 34, 1, ""}, {6, 35, 1, ""},
      {7, 12, 1, "$M>0$, если момент направлен в сторону вращения звена $OA$"},
      {7, 15, 1, "оси $x$ (направлена вправо) и $y$ (направлена вверх)"},
      {7, 21, 1, "направлены вправо и вверх"},
      {7, 24, 1, "$F>0$, если сила направлена так, как показано на рисунке"},
      {9, 17, 1, "$M>0$, если момент направлен в сторону вращения звена $OA$"},
  };
  // One of these words anywhere is enough. "Найти" and "определить" are listed in both cases,
  // since they may open a sentence or stand inside one.
  const std::regex task(
      "Найти|найти|Определить|определить|Подобрать|Вычислить|За какое|На каком|Через какое|"
      "Сколько|Чему");
  TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "tab " << c.tab << " problem " << c.index << " level "
                                      << c.level);
    RunWholeSet(c.tab, c.index, c.level, false, dir.path());
    // A copy, checked before the ticket run, because the tickets are read from the same TexFile
    // afterwards.
    const std::string sheet = TexFile.Text();
    EXPECT_TRUE(std::regex_search(sheet, task));
    EXPECT_NE(sheet.find(c.rule), std::string::npos);
    EXPECT_TRUE(RunWholeTickets(c.tab, c.index, c.level, dir.path()).complete);
    const std::string tickets = TexFile.Text();
    std::vector<std::string> each;
    // Cuts the text at each ticket heading and drops what precedes the first. Searching from at +
    // 1 steps past the heading just found. After the last one next is npos, so substr takes the
    // rest and the loop ends.
    for (std::size_t at = tickets.find("Экзаменационный билет"); at != std::string::npos;) {
      const std::size_t next = tickets.find("Экзаменационный билет", at + 1);
      each.push_back(tickets.substr(at, next - at));
      at = next;
    }
    // Without this count a text with no headings would leave the loop below nothing to check, and
    // the case would pass.
    EXPECT_EQ(each.size(), 32u);
    for (const std::string& ticket : each) {
      EXPECT_TRUE(std::regex_search(ticket, task)) << ticket;
      EXPECT_NE(ticket.find(c.rule), std::string::npos) << ticket;
      // Ends the whole test, not just this case, so that one broken statement does not print
      // dozens of tickets. HasFailure covers everything checked so far in the test, so a sheet
      // that failed above also stops it, after the first ticket.
      if (HasFailure()) return;
    }
  }
}

}  // namespace
