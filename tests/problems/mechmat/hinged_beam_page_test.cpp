// The multi-span hinged beam (problem 9 of the "Механика материалов" tab)
// read as written: the spans from the dimension chain, the supports (left to
// right, as the statement numbers them), the hinges, the distributed loads,
// the forces and the couple with their senses off the picture, their values
// from the data. The four reactions are re-derived from the equilibrium of
// the whole beam and the free hinges.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "tests/problems/mechmat/beam_page.h"
#include "tests/problems/mechmat/mechmat_test_support.h"
#include "tests/problems/page_reading.h"
#include "tests/problems/problem_set_support.h"
#include "tests/problems/statics/figure_reader.h"
#include "tests/shell/temp_dir.h"

namespace {

class HingedBeamPageTest : public StateTest {};

// The moment about x (counter-clockwise) of the loads left of x, reactions
// r at the supports included.
double MomentLeftOf(const PageBeam& b, const std::array<double, 4>& r, double x) {
  double m = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    if (b.supports[i] < x) m += r[i] * (b.supports[i] - x);
  }
  for (const PageBeam::Force& f : b.forces) {
    if (f.x < x) m += f.f * (f.x - x);
  }
  for (const PageBeam::Spread& s : b.spread) {
    const double e = std::min(s.to, x);
    if (e > s.from) m += s.q * ((e * e - s.from * s.from) / 2 - x * (e - s.from));
  }
  if (b.coupleX < x) m += b.couple;
  return m;
}

// R1..R4: the forces and moments of the whole beam, and no moment passed
// through either hinge. Every equation is linear in r, so its columns are
// its values at unit reactions less its value at none.
std::array<double, 4> Reactions(const PageBeam& b) {
  const double end = 1e6;  // right of everything: the whole beam
  const auto equations = [&](const std::array<double, 4>& r) {
    double force = 0;
    for (std::size_t i = 0; i < 4; ++i) force += r[i];
    for (const PageBeam::Force& f : b.forces) force += f.f;
    for (const PageBeam::Spread& s : b.spread) force += s.q * (s.to - s.from);
    return std::array<double, 4>{force, MomentLeftOf(b, r, end), MomentLeftOf(b, r, b.hinges[0]),
                                 MomentLeftOf(b, r, b.hinges[1])};
  };
  const std::array<double, 4> zero = equations({});
  std::vector<std::vector<double>> a(4, std::vector<double>(5, 0.0));
  for (std::size_t j = 0; j < 4; ++j) {
    std::array<double, 4> unit{};
    unit[j] = 1;
    const std::array<double, 4> e = equations(unit);
    for (std::size_t i = 0; i < 4; ++i) a[i][j] = e[i] - zero[i];
  }
  for (std::size_t i = 0; i < 4; ++i) a[i][4] = -zero[i];
  const std::vector<double> x = SolveDense(a);
  std::array<double, 4> r{};
  std::copy(x.begin(), x.end(), r.begin());
  return r;
}

void ExpectReactionsOfThePage(const std::string& box, const std::vector<std::string>& cells) {
  PageBeam b;
  ASSERT_EQ(ReadBeamPage(box, b), "") << box;
  ASSERT_EQ(b.supports.size(), 4u) << box;
  ASSERT_EQ(b.hinges.size(), 2u) << box;
  const std::array<double, 4> r = Reactions(b);
  ASSERT_EQ(cells.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    const std::string cell = std::regex_replace(cells[i], std::regex(R"(\$)"), "");
    EXPECT_NEAR(std::strtod(cell.c_str(), nullptr), r[i], 5.1e-4 + 1e-9 * std::abs(r[i]))
        << "R" << i + 1 << "\n"
        << box;
  }
}

// Every layout (the scheme, where the loads run, whether F and P act), the
// spans and values varied along.
TEST_F(HingedBeamPageTest, EveryLayoutsReactionsFollowFromThePage) {
  int variant = 0;
  for (int level : {1, 5, 10}) {
    MechHead(9, level);
    const int third = level == 1 ? 0 : level == 5 ? 1 : 2;
    for (int p1 = 1; p1 <= 4; ++p1)
      for (int p2 = 1; p2 <= 6; ++p2)
        for (int p3 = 1; p3 <= 6; ++p3) {
          if ((p1 + p2 + p3) % 3 != third) continue;
          const MechParams p{p1,
                             p2,
                             p3,
                             1 + variant % 5,
                             1 + (variant / 5) % 5,
                             1 + (variant / 2) % 5,
                             1 + (variant / 3) % 5};
          ++variant;
          SCOPED_TRACE(::testing::Message() << "level " << level << " P " << p.p1 << p.p2 << p.p3
                                            << p.p4 << p.p5 << p.p6 << p.p7);
          const MechWritten w = MechVariant(9, p);
          ExpectReactionsOfThePage(w.main, RowCells(w.ans2));
        }
  }
  EXPECT_EQ(variant, 4 * 6 * 6);
}

// Fresh sets as a teacher draws them.
TEST_F(HingedBeamPageTest, FreshSetsKeyThePage) {
  TempDir dir;
  for (int level : {1, 5, 10}) {
    SCOPED_TRACE(::testing::Message() << "level " << level);
    const FreshSet set = ReadFreshSet(2, 9, level, 12970u + level, dir.path());
    ASSERT_EQ(set.rows2.size(), set.boxes.size());
    for (std::size_t v = 0; v < set.boxes.size(); ++v) {
      SCOPED_TRACE("variant " + std::to_string(v + 1));
      ExpectReactionsOfThePage(set.boxes[v], set.rows2[v]);
    }
  }
}

}  // namespace
