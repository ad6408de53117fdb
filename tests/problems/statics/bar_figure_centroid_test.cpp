// Problem 21 at level 1 of the "Статика" tab: the four-bar space figure.
#include "problems/statics/bar_figure_centroid.h"

#include <cmath>
#include <regex>
#include <utility>
#include <vector>
#include <string>

#include "shell/state.h"
#include "tests/problems/problem_set_support.h"
#include "tests/problems/statics/statics_test_support.h"

namespace {

using namespace statics_test;

class BarFigureTest : public StaticsTest {};

struct P3 {
  double x, y, z;
};
struct Bar {
  P3 from, to;
};

// The four bars of shape s laid out as the statement describes them (x
// towards the viewer, y to the right, z up), from the lengths alone.
std::vector<Bar> Bars(int s, const std::array<int, 5>& l) {
  const double l1 = l[1], l2 = l[2], l3 = l[3], l4 = l[4];
  const P3 o{0, 0, 0};
  switch (s) {
    case 1: return {{o, {l1, 0, 0}}, {o, {0, l2, 0}}, {o, {0, 0, l3}}, {o, {0, 0, -l4}}};
    case 2:
      return {{o, {0, l1, 0}}, {o, {0, 0, l2}}, {{l4, 0, l2}, {l4, 0, l2 - l3}}, {{0, 0, l2}, {l4, 0, l2}}};
    case 3: return {{o, {l1, 0, 0}}, {o, {0, l2, 0}}, {{l1, 0, 0}, {0, l2, 0}}, {o, {0, 0, l4}}};
    case 4:
    case 5: {
      const double end = s == 4 ? -l2 : l2;
      return {{o, {0, 0, l1}}, {{l3, 0, 0}, {l3, 0, end}}, {o, {l3, 0, 0}}, {o, {0, l4, 0}}};
    }
    case 6:
      return {{{l2, 0, 0}, {l2, 0, l1}}, {o, {l2, 0, 0}}, {o, {0, l3, 0}}, {{0, l3, 0}, {0, l3, l4}}};
    default:
      return {{o, {l1, 0, 0}}, {o, {0, 0, l2}}, {{0, 0, l2}, {0, l3, l2}}, {{0, 0, l2}, {0, 0, l2 + l4}}};
  }
}

TEST_F(BarFigureTest, HeadWritesStatementAndTable) {
  const StaticsWritten head = StaticsHead(21, 1);
  EXPECT_EQ(head.ans, "\\begin{tabular}{|l|l|l|l|l|l|l|}\\hline \n"
                      " &$ x_c$&$ y_c$&$ z_c$ & $ L $\\\\\\hline\n");
  EXPECT_NE(head.main.find("Найти   координаты   центра   тяжести пространственной фигуры, "
                           "состоящей из четырех однородных стержней. Размеры даны в метрах.\n"),
            std::string::npos);
}

TEST_F(BarFigureTest, WorkedRows) {
  struct Case {
    int shape, row;
    const char* ans;
  } cases[] = {
      {1, 1, " 4& $       1$&$       4$&$      -2$&$ 50$"},
      {2, 2, " 4& $       8$&$       4$&$      15$&$ 98$"},
      {4, 4, " 4& $       3$&$       2$&$      -3$&$ 36$"},
      {3, 5, " 4& $       2$&$       3$&$       3$&$ 54$"},
  };
  StaticsHead(21, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape * 10 + c.row);
    EXPECT_EQ(StaticsVariant(21, {1, 1, c.shape, 1, c.row, 1, 1}, 1, 4).ans, c.ans);
  }
}

// Every shape and row: the printed centre and length are those of the four
// bars as laid out, and whole.
TEST_F(BarFigureTest, EveryRowMatchesTheCentreOfItsBars) {
  StaticsHead(21, 1);
  for (int s = 1; s <= 7; ++s) {
    for (int r = 1; r <= 6; ++r) {
      SCOPED_TRACE(s * 10 + r);
      const BarFigure f = Statics21Figure(s, r);
      double length = 0, mx = 0, my = 0, mz = 0;
      for (const Bar& b : Bars(s, f.l)) {
        const double len = std::sqrt((b.to.x - b.from.x) * (b.to.x - b.from.x) +
                                     (b.to.y - b.from.y) * (b.to.y - b.from.y) +
                                     (b.to.z - b.from.z) * (b.to.z - b.from.z));
        length += len;
        mx += len * (b.from.x + b.to.x) / 2;
        my += len * (b.from.y + b.to.y) / 2;
        mz += len * (b.from.z + b.to.z) / 2;
      }
      const std::vector<double> cells = CellNumbers(StaticsVariant(21, {1, 1, s, 1, r, 1, 1}).ans);
      ASSERT_EQ(cells.size(), 4u);
      EXPECT_EQ(cells[3], length);
      for (int k = 0; k < 3; ++k) {
        const double exact = (k == 0 ? mx : k == 1 ? my : mz) / length;
        EXPECT_EQ(exact, std::nearbyint(exact)) << "axis " << k;
        EXPECT_EQ(cells[static_cast<std::size_t>(k)], exact) << "axis " << k;
      }
      if (s == 4 && r != 2 && r != 4) {
        EXPECT_EQ(cells[2], 0);
      }
    }
  }
}

TEST_F(BarFigureTest, ABarLaidTheWrongWayIsCaught) {
  // Shape 4 with its second bar drawn up (as in shape 5) moves the centre.
  const BarFigure f = Statics21Figure(4, 2);
  double length = 0, mz = 0;
  for (const Bar& b : Bars(5, f.l)) {
    const double len = std::fabs(b.to.x - b.from.x) + std::fabs(b.to.y - b.from.y) +
                       std::fabs(b.to.z - b.from.z);  // each bar lies along one axis
    length += len;
    mz += len * (b.from.z + b.to.z) / 2;
  }
  EXPECT_EQ(length, f.total);
  EXPECT_GE(std::fabs(mz / length - f.zc), 0.5);  // l2² / L = 16 / 32
}

TEST_F(BarFigureTest, EveryVariantGoesBackToTheThinLine) {
  StaticsHead(21, 1);
  for (int s = 1; s <= 7; ++s) {
    SCOPED_TRACE(s);
    const std::string main = StaticsVariant(21, {1, 1, s, 1, 3, 1, 1}).main;
    const std::size_t thick = main.find("\\special{em:linewidth2pt}%");
    ASSERT_NE(thick, std::string::npos);
    const std::size_t thin = main.find("\\spe%", thick);
    ASSERT_NE(thin, std::string::npos);
    EXPECT_LT(thin, main.find("\\end{picture}"));
  }
}

// Every shape and row: the four bars are drawn as the printed lengths lay
// them, one scale for all (y and z true, x at 0.4 of it on the 45-degree
// line): a bar the old drawing gave a fixed length for every row fails.
TEST_F(BarFigureTest, TheBarsAreDrawnInThePrintedLengths) {
  static const std::regex bar(
      R"(\\mt\{([-0-9.]+)\}\{([-0-9.]+)\}\\pp\{([-0-9.]+)\}\{([-0-9.]+)\})");
  StaticsHead(21, 1);
  for (int s = 1; s <= 7; ++s) {
    for (int r = 1; r <= 6; ++r) {
      SCOPED_TRACE(s * 10 + r);
      const BarFigure f = Statics21Figure(s, r);
      const std::string main = StaticsVariant(21, {1, 1, s, 1, r, 1, 1}).main;
      const std::size_t from = main.find("\\Blue{\\mt"), to = main.find("}\\spe", from);
      const std::string paths = main.substr(from, to - from);
      std::vector<std::pair<double, double>> drawn;
      for (std::sregex_iterator m(paths.begin(), paths.end(), bar), end; m != end; ++m) {
        drawn.emplace_back(std::stod((*m)[3]) - std::stod((*m)[1]),
                           std::stod((*m)[4]) - std::stod((*m)[2]));
      }
      const std::vector<Bar> bars = Bars(s, f.l);
      ASSERT_EQ(drawn.size(), bars.size());
      double unit = 0;  // from the longest bar along y or z
      for (std::size_t k = 0; k < bars.size(); ++k) {
        const P3 v{bars[k].to.x - bars[k].from.x, bars[k].to.y - bars[k].from.y,
                   bars[k].to.z - bars[k].from.z};
        if (v.x == 0 && std::hypot(v.y, v.z) * unit < std::hypot(drawn[k].first, drawn[k].second)) {
          unit = std::hypot(drawn[k].first, drawn[k].second) / std::hypot(v.y, v.z);
        }
      }
      for (std::size_t k = 0; k < bars.size(); ++k) {
        const P3 v{bars[k].to.x - bars[k].from.x, bars[k].to.y - bars[k].from.y,
                   bars[k].to.z - bars[k].from.z};
        const double q = 0.4 * 0.707 * unit;
        const double wx = unit * v.y - q * v.x, wy = unit * v.z - q * v.x;
        const double len = std::hypot(wx, wy);
        EXPECT_NEAR(drawn[k].first, wx, 0.02 * len) << "bar " << k + 1;
        EXPECT_NEAR(drawn[k].second, wy, 0.02 * len) << "bar " << k + 1;
      }
    }
  }
}

}  // namespace
