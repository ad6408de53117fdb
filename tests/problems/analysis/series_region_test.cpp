// Regions of convergence: functional series and power series.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "problems/analysis/functional_series.h"
#include "problems/analysis/power_series_region.h"
#include "tests/test_support.h"

namespace {

// Adds a shortcut for the global parameters that the variant writers read; the level and the
// in-memory documents are left to each test.
class SeriesRegionTest : public StateTest {
 protected:
  // Also makes the variant the first of its set, which is why the expected answer rows begin with
  // 1.
  void SetParams(int p1, int p2, int p3, int p4, int p5) {
    VariantParam1 = p1, VariantParam2 = p2, VariantParam3 = p3;
    VariantParam4 = p4, VariantParam5 = p5;
    FirstVariantNo = 1, VariantIndex = 1;
  }
};

// In the rising rows the walk starts from P1*P2: 4*4 = 16 is folded to 1, and 2*3 = 6 is kept. The
// row with P3 = 3 walks down instead. The level is the length of the list.
TEST(SeriesRegionKinds, FunctionalSeriesWalk) {
  struct Case {
    int p1, p2, p3, level;
    std::vector<int> kinds;
  } const cases[] = {
      {4, 4, 1, 4, {1, 2, 3, 4}},      // 16 folds to 1
      {1, 1, 3, 4, {15, 14, 13, 12}},  // 0 steps to -1, which becomes 15
      {2, 3, 2, 2, {6, 7}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.p1 << "," << c.p2 << "," << c.p3);
    EXPECT_EQ(FunctionalSeriesKinds(c.p1, c.p2, c.p3, c.level), c.kinds);
  }
}

// The three kinds form a ring: at level 4 a walk up from 1 comes back to 1, and a walk down from 3
// comes back to 3.
TEST(SeriesRegionKinds, PowerSeriesWalk) {
  struct Case {
    int p2, p3, level;
    std::vector<int> kinds;
  } const cases[] = {
      {3, 1, 4, {1, 2, 3, 1}},  // 4 folds to 1
      {1, 4, 4, {3, 2, 1, 3}},  // 0 becomes 3
      {2, 3, 1, {1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.p2 << "," << c.p3);
    EXPECT_EQ(PowerSeriesKinds(c.p2, c.p3, c.level), c.kinds);
  }
}

// Both heads lower the level before they open the table, so the header and
// every row have four series at most.
TEST_F(SeriesRegionTest, HeadsLowerTheLevelBeforeTheTable) {
  struct Case {
    const char* what;
    void (*head)();
    int level, after;
  } const cases[] = {
      {"functional, level 7", Analysis20Head, 7, 4},
      {"power, level 9", Analysis28Head, 9, 4},
      {"functional, level 2", Analysis20Head, 2, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    AnswersFile.OpenMemory();
    AnswerTableOpen = false;  // the driver clears it before every head
    Level = c.level;
    c.head();
    EXPECT_EQ(Level, c.after);
    std::string header = "\\tabcolsep=1pt\\begin{tabular}{|";
    // Level 7 lowered to 4 gives 4 + 3 = 7 columns and the item labels 1 to 4; a header built
    // before the lowering would have ten columns.
    for (int k = 0; k < c.after + 3; ++k) header += "l|";
    header += "}\\hline \n";
    for (int j = 1; j <= c.after; ++j) header += " & " + std::to_string(j) + "\n";
    header += " & \\\\\\hline ";
    EXPECT_TEXT_EQ(header, Ans());
  }
}

// In the first row x^2/16 < 1 gives (-4,4); at the ends the power tends to e^(-11/16) while n^6
// grows, so they are out. In the kind 5 item (5x^2 + 1)/21 < 1 gives |x| < 2, and at the ends the
// power falls like e^(-5n/21), so they are in.
TEST_F(SeriesRegionTest, FunctionalSeriesTexts) {
  struct Case {
    const char* what;
    int level, p1, p2, p3, p4, p5;
    const char* main;
    const char* ans;
  } const cases[] = {
      {"level 1: no item number", 1, 2, 2, 1, 3, 1,
       "\\par $\\displaystyle{ \\sum_{n=3}^{\\infty}\n"
       " n^6\\left(\\frac{x^{2}n+2}{16n+\n"
       "13}\\right)^n\n"
       "}$\\vskip1pt",
       "1\n&$(-4,4)\n $ "},
      {"two numbered items; kind 5 with P2 = 1 begins with n", 2, 4, 1, 1, 2, 1,
       "\\par$\\displaystyle{1) \n"
       "\\sum_{n=2}^{\\infty}\n"
       " n^7\\left(\\frac{x^{2}n+2}{9n+\n"
       "15}\\right)^n\n"
       "}$\\vskip1pt$\\displaystyle{2) \n"
       "\\sum_{n=2}^{\\infty}\n"
       "n\\left(\\frac{(5x^2+1)n^2\n"
       "+2}{5n+21n^2}\\right)^{n^2}\n"
       "}$\\vskip1pt",
       "1\n&$(-3,3)\n $ &$[-2,2]\n $ "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TexFile.OpenMemory();
    AnswersFile.OpenMemory();
    Level = c.level;
    SetParams(c.p1, c.p2, c.p3, c.p4, c.p5);
    Analysis20Variant();
    EXPECT_TEXT_EQ(c.main, Main());
    EXPECT_TEXT_EQ(c.ans, Ans());
  }
}

// 3e^x + 0.6 is positive, so convergence needs only 3e^x + 0.6 > 1, that is e^x > 0.4/3 = 2/15. In
// the kind 12 row the terms go like n^(x/2 - 5), summable when x/2 - 5 < -1, so x < 8.
TEST_F(SeriesRegionTest, FunctionalSeriesLastItems) {
  struct Case {
    const char* what;
    int level, p1, p2, p3, p4, p5;
    const char* term;
    const char* lastAnswer;
  } const cases[] = {
      {"kind 8 with P2 = 3: a single right ray", 3, 2, 3, 1, 1, 2,
       "\\frac{\\sin(3n)\n}{(3\ne^x+0.6)^{2n}}\n}$\\vskip1pt", "&$(\\ln(2/15),\\infty)\n $ "},
      {"kind 12 with P1 = 1: a plain square root", 4, 1, 1, 3, 2, 1,
       "\\frac{(\\sqrt{n}+2)^x}\n{2n^5+\n12}}$\\vskip1pt", "&$(-\\infty,8)\n $ "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TexFile.OpenMemory();
    AnswersFile.OpenMemory();
    Level = c.level;
    SetParams(c.p1, c.p2, c.p3, c.p4, c.p5);
    Analysis20Variant();
    const std::string term = c.term, answer = c.lastAnswer;
    // The length is asserted first, because the unsigned subtraction below would wrap for a
    // shorter text.
    ASSERT_GE(Main().size(), term.size());
    EXPECT_EQ(Main().substr(Main().size() - term.size()), term) << Main();
    ASSERT_GE(Ans().size(), answer.size());
    EXPECT_EQ(Ans().substr(Ans().size() - answer.size()), answer) << Ans();
  }
}

TEST_F(SeriesRegionTest, PowerSeriesTexts) {
  Level = 2;
  SetParams(1, 3, 1, 1, 1);  // kinds 1, 2; kind 1 from 0 to 2
  Analysis28Variant();
  // With the growing factor n + 12 both ends of |x - 1| < 1 are out. Dividing by n + 12 instead
  // makes x = -2 an alternating, convergent series, while x = 0 is a harmonic tail and stays out.
  EXPECT_TEXT_EQ(
      "$\\displaystyle{1) \n"
      "\\sum_{n=1}^{\\infty}\n"
      "(n+12)(x-1)^n\n"
      "}$\\vskip1 pt$\\displaystyle{2) \n"
      "\\sum_{n=1}^{\\infty}\n"
      "\\frac{(x+1)^n}{n+\n"
      "12}}$\\vskip1 pt",
      Main());
  EXPECT_TEXT_EQ("1\n&$ (0,2)\n $ &$ [-2,0)\n $ ", Ans());
}

// The region of every form whose ends or domain need care, as the key cell
// prints it: why each end is in or out is told by the case.
TEST_F(SeriesRegionTest, FunctionalSeriesRegionsAtTheirEndsAndOverTheDomain) {
  // For the first ln x row, |5 ln x + 0.4| > 1 means ln x > 0.12 or ln x < -0.28, hence two rays,
  // the left one starting at 0 where the logarithm's domain does.
  struct Case {
    const char* why;
    int p1, p2, p3, p4, p5, kind;
    const char* region;
  } const cases[] = {
      {"base^(n^2) ~ exp(-A n/c) at |x| = D", 2, 1, 1, 2, 1, 5, "[-2,2]"},
      {"base^(n^2) -> exp(-A/c) at |x| = D", 2, 2, 1, 3, 1, 5, "(-3,3)"},
      {"(2n+Q)/n^2 at the ends", 1, 4, 1, 3, 1, 7, "(-3,3)"},
      {"(3n+Q)/n^3 at the ends", 2, 2, 1, 3, 1, 7, "[-3,3]"},
      {"15/(5 ln x + 0.4)^(4n): x > 0, 15 at the ends", 4, 2, 2, 2, 1, 8,
       "(0,e^{-0.28})$,$(e^{0.12},\\infty)"},
      {"1/n^5 at the ends", 4, 2, 1, 1, 6, 8, "(0,e^{-0.28}]$,$[e^{0.12},\\infty)"},
      {"e^x: one ray, 1/n^5 at its end", 4, 3, 3, 1, 6, 8, "[\\ln(0.08),\\infty)"},
      {"arcsin(2x/n) from n = 2: |x| <= 1; every term 0 at x = 0", 3, 2, 1, 2, 1, 9, "[0,1]"},
      {"sin(x/n): every term 0 at x = 0", 2, 4, 1, 1, 1, 9, "[0,\\infty)"},
      {"sin(n/(n^2+x)) ~ 1/n at x = 0", 4, 2, 1, 1, 1, 9, "(0,\\infty)"},
      {"sqrt(nx): x >= 0; n^(-3/2) at x = 0", 2, 4, 2, 1, 1, 10, "[0,\\infty)"},
      {"sqrt(nx): 1/n at x = 0", 2, 4, 1, 1, 1, 10, "(0,\\infty)"},
      {"x^3 + 1 = 0 at x = -1", 4, 2, 1, 2, 1, 10, "(-\\infty,-1)$,$(-1,\\infty)"},
      {"1/(n^2 + 15) at x = 1, alternating at x = -1", 4, 2, 1, 1, 1, 11, "[-1,1]"},
      {"n^n/(n! e^n) ~ 1/sqrt(2 pi n): alternating at the left end", 2, 1, 3, 1, 1, 13,
       "[-2-e^{-1},e^{-1}-2)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    TexFile.OpenMemory();
    AnswersFile.OpenMemory();
    Level = 4;
    SetParams(c.p1, c.p2, c.p3, c.p4, c.p5);
    // The level passed here must equal the global Level, so that the k-th kind belongs to the k-th
    // answer cell.
    const std::vector<int> kinds = FunctionalSeriesKinds(c.p1, c.p2, c.p3, 4);
    const auto item = std::find(kinds.begin(), kinds.end(), c.kind);
    // A row whose parameters do not reach its kind stops here; the walk over the cells below needs
    // item to be a real element.
    ASSERT_NE(item, kinds.end());
    Analysis20Variant();
    // The cells follow "&$"; blanks and line ends are dropped.
    std::string ans = Ans(), cell;
    std::size_t at = 0;
    // Each step moves just past the next cell's opening, so the loop ends inside the wanted cell.
    // Two intervals are joined by "$,$", which neither opens a cell here nor, having no blanks,
    // ends the copy below.
    for (auto i = kinds.begin(); i <= item; ++i) at = ans.find("&$", at) + 2;
    for (std::size_t i = at; i < ans.size() && ans.compare(i, 3, " $ ") != 0; ++i) {
      if (ans[i] != ' ' && ans[i] != '\n') cell += ans[i];
    }
    EXPECT_EQ(cell, c.region);
  }
}

}  // namespace
