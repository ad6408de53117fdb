// Whole problem sets of the "Анализ" problem types: every level, plain and named.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "shell/state.h"
#include "shell/texout/channel.h"
#include "tests/problems/analysis/quadrature.h"
#include "tests/problems/problem_set_support.h"
#include "tests/shell/temp_dir.h"

namespace {

/// "" when the answer text is a run of tables each opened and closed in
/// turn, count of them; else what went wrong.
std::string TablesInTurn(const std::string& ans, int count) {
  const std::string open = "\\begin{tabular}", close = "\\end{tabular}";
  int tables = 0;
  std::size_t at = 0;
  while ((at = ans.find(open, at)) != std::string::npos) {
    const std::size_t end = ans.find(close, at);
    if (end == std::string::npos) return "table " + std::to_string(tables + 1) + " never closed";
    const std::size_t next = ans.find(open, at + open.size());
    if (next != std::string::npos && next < end) {
      return "table " + std::to_string(tables + 1) + " still open at the next one";
    }
    ++tables;
    at = end;
  }
  if (tables != count) return std::to_string(tables) + " tables";
  return "";
}

TEST(AnalysisProblemSetTest, LimitsAndDerivatives) {
  ExpectEverySetSound(1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
}

TEST(AnalysisProblemSetTest, IndefiniteIntegralsOpenAndCloseATablePerVariant) {
  ExpectEverySetSound(1, {14, 15, 16, 21, 27}, [](const WholeSet&) {
    EXPECT_EQ(TablesInTurn(AnswersFile.Text(), 34), "");
    EXPECT_EQ(TexFile.Text().find("\\int }"), std::string::npos);
  });
}

TEST(AnalysisProblemSetTest, DefiniteMultipleAndLineIntegrals) {
  ExpectEverySetSound(1, {17, 22, 23, 24, 26, 30, 31, 32, 33, 34}, [](const WholeSet& set) {
    // The run starts from the window's level whatever a head lowered last time.
    if (set.problem == 33 || set.problem == 34) {
      EXPECT_EQ(Level, set.level > 4 ? 4 : set.level);
    }
  });
}

// "Анализ" 22 over 50 freshly drawn sets: no line touches its parabola (a
// draw that would is drawn again), and each key row holds the integral of
// the printed integrand over the printed region, by quadrature between the
// crossings found from the printed curves, and those crossings in order.
TEST(AnalysisProblemSetTest, FreshParabolaLineSetsHoldRegionsAndTheirIntegrals) {
  const std::regex variant(
      R"(\\limits_D \(x\+(\d+)\)\n\\ dxdy,\}\$ \\ \\ \\ \$y=x\^2(?:([+-]\d*)x)?\n?([+-]\d+)?\n?\$, \\ \$y=(\d+)x\+(\d+)\n?\.\$)");
  const std::regex row(R"((\d+)&\s*(-?\d+)&(-?\d+)&(-?\d+))");
  TempDir dir;
  int regions = 0;
  for (unsigned seed = 1; seed <= 50; ++seed) {
    SCOPED_TRACE(::testing::Message() << "seed " << seed);
    std::filesystem::remove_all(dir.path() / "dat1");
    RunWholeSet(1, 22, 1 + seed % 10, false, dir.path(), seed);
    const std::string main = TexFile.Text(), ans = AnswersFile.Text();
    EXPECT_NE(ans.find("& интеграл & $x$ от & $x$ до \\\\\\hline"), std::string::npos);
    std::vector<std::smatch> rows;
    for (auto it = std::sregex_iterator(ans.begin(), ans.end(), row); it != std::sregex_iterator();
         ++it)
      rows.push_back(*it);
    ASSERT_EQ(rows.size(), 34u) << ans;
    std::size_t k = 0;
    for (auto it = std::sregex_iterator(main.begin(), main.end(), variant);
         it != std::sregex_iterator(); ++it, ++k) {
      ASSERT_LT(k, rows.size());
      const std::smatch& v = *it;
      const double c = std::stod(v[1]);
      const std::string bx = v[2];
      const double b = !v[2].matched ? 0 : bx == "+" ? 1 : bx == "-" ? -1 : std::stod(bx);
      const double c0 = v[3].matched ? std::stod(v[3]) : 0;
      const double m = std::stod(v[4]), q = std::stod(v[5]);
      // The line minus the parabola, -x^2 + (m - b)x + q - c0, is positive
      // between its roots; a double root or none leaves no region.
      const double disc = (m - b) * (m - b) + 4 * (q - c0);
      EXPECT_GT(disc, 0) << v.str();
      if (disc <= 0) continue;
      const double x1 = ((m - b) - std::sqrt(disc)) / 2, x2 = ((m - b) + std::sqrt(disc)) / 2;
      const double integral =
          Integrate([&](double x) { return (x + c) * (m * x + q - (x * x + b * x + c0)); }, x1, x2);
      EXPECT_NEAR(std::stod(rows[k][2]), integral, 1e-6) << v.str();
      EXPECT_NEAR(std::stod(rows[k][3]), x1, 1e-9) << v.str();
      EXPECT_NEAR(std::stod(rows[k][4]), x2, 1e-9) << v.str();
      ++regions;
    }
    EXPECT_EQ(k, 34u);
  }
  EXPECT_EQ(regions, 50 * 34);
}

}  // namespace
