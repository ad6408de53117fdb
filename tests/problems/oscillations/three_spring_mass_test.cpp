// Problem 5: the reduced stiffness recomputed from the printed springs by the
// series and parallel rules of each drawn arrangement, k = sqrt(c0/m) with the
// printed mass, every printed stiffness at least 1 N/m, and k = P7 at level 1.
#include "problems/oscillations/three_spring_mass.h"

#include <cmath>
#include <string>

#include "shell/state.h"
#include "tests/problems/oscillations/oscillations_test_support.h"
#include "tests/problems/statics/figure_reader.h"

namespace {

class ThreeSpringMassTest : public StateTest {};

double Series(double a, double b) { return 1 / (1 / a + 1 / b); }

// c0 of arrangement p1 from the three printed stiffnesses.
double Reduced(int p1, double c1, double c2, double c3) {
  switch (p1) {
    case 1:
      return Series(c1, c2 + c3);
    case 2:
      return Series(c1, c2) + c3;
    case 3:
      return Series(Series(c1, c2), c3);
    case 6:
      return c1 + Series(c2, c3);
    default:
      return c1 + c2 + c3;
  }
}

struct Printed {
  double c1, c2, c3, m, c0, k;
};

Printed Read(const OscWritten& w) {
  const std::vector<double> cells = AnswerCells(w.ans);
  return {NumberAfter(w.main, "$c_1="), NumberAfter(w.main, "$c_2="),
          NumberAfter(w.main, "$c_3="), NumberAfter(w.main, " $m="),
          cells.size() == 2 ? cells[0] : NAN, cells.size() == 2 ? cells[1] : NAN};
}

// Level 1 over every P1..P6 with the frequencies P7 = 1, 2, 3 (the series
// layouts' limit), 5 and 12; level 2, where P6 plays no part, over every
// P1..P5 and P7 (30720 + 18432 variants).
TEST_F(ThreeSpringMassTest, StiffnessAndFrequencyOverEveryTuple) {
  OscHead(11, 5);
  int failures = 0;
  const int kFrequencies[5] = {1, 2, 3, 5, 12};
  for (int level : {1, 2}) {
    const int count = level == 1 ? 6 * 4 * 4 * 4 * 4 * 4 * 5 : 6 * 4 * 4 * 4 * 4 * 12;
    for (int t = 0; t < count && failures < 5; ++t) {
      int rest = t;
      auto next = [&](int bound) {
        const int v = rest % bound + 1;
        rest /= bound;
        return v;
      };
      VariantParams p{next(6), next(4), next(4), next(4), next(4), 1, 1};
      if (level == 1) {
        p.p6 = next(4);
        p.p7 = kFrequencies[next(5) - 1];
      } else {
        p.p7 = next(12);
      }
      const OscWritten w = OscVariant(11, 5, p, level);
      const Printed r = Read(w);
      const double c0 = Reduced(p.p1, r.c1, r.c2, r.c3);
      // The mass is printed to hundredths when the level-1 series layouts derive it.
      const double mTol = 0.006 / r.m;
      bool ok = r.c1 >= 1 && r.c2 >= 1 && r.c3 >= 1 && r.m > 0 &&
                std::abs(r.c0 - c0) <= 5e-4 + 1e-9 * c0 &&
                std::abs(r.k - std::sqrt(c0 / r.m)) <= 5e-4 + r.k * mTol;
      if (level == 1) {
        const int k = (p.p1 == 1 || p.p1 == 3) && p.p7 > 3 ? 1 : p.p7;
        ok = ok && std::abs(r.k - k) < 5e-4 && VariantParam7 == k;
      }
      if (!ok) {
        ++failures;
        ADD_FAILURE() << "level " << level << " P " << p.p1 << p.p2 << p.p3 << p.p4 << p.p5 << p.p6
                      << " " << p.p7 << "\n" << w.main << "\n" << w.ans;
      }
    }
  }
}

TEST_F(ThreeSpringMassTest, PinnedCases) {
  OscHead(11, 5);
  // P3 = P4: c2 = 5. P2 = P3 != P4: c1 = 6, which arrangement 1 makes 1.
  Printed r = Read(OscVariant(11, 5, {4, 2, 3, 3, 2, 1, 1}, 2));
  EXPECT_EQ(r.c2, 5);
  r = Read(OscVariant(11, 5, {4, 2, 2, 3, 2, 1, 1}, 2));
  EXPECT_EQ(r.c1, 6);
  r = Read(OscVariant(11, 5, {1, 2, 2, 3, 2, 1, 1}, 2));
  EXPECT_EQ(r.c1, 1);
  // Level 1, arrangement 4, P5 = P6 = P7 = 1: c2 = 5 (c2 = c3), so
  // c1 = m - 5 - 1 would be -5; the load becomes 7 kg and c1 = 1, k still 1.
  const OscWritten w = OscVariant(11, 5, {4, 1, 1, 1, 1, 1, 1}, 1, 7);
  EXPECT_EQ(w.main.substr(w.main.find("\\vskip2mm")),
            "\\vskip2mm\\small $c_1=1$~Н/м, $c_2=5$~Н/м, \\\\ $c_3=1$~Н/м,\n"
            " $m=7$~кг.\\vskip7pt\n");
  EXPECT_EQ(w.ans, " 7&  7.000&  1.000");
  // Arrangement 6 at level 3: c1 = m P7^2 - 0.1 c2 c3 = 2 - 2 < 1 raises m to 3: c1 = 1.
  r = Read(OscVariant(11, 5, {6, 1, 4, 5, 2, 1, 1}, 3));
  EXPECT_EQ(r.m, 3);
  EXPECT_EQ(r.c1, 1);
}

// Every spring stands clear of the floor line (its coils reach 3 units off
// the axis), and a label stands over its own spring's coils, not between two
// springs of a chain; only the stack of arrangement 4 has them beside.
TEST_F(ThreeSpringMassTest, SpringsClearOfTheFloorAndLabelledOverTheirCoils) {
  OscHead(11, 5);
  using statics_test::Drawn;
  for (int p1 = 1; p1 <= 6; ++p1) {
    SCOPED_TRACE(p1);
    const std::vector<Drawn> items =
        statics_test::ReadPicture(OscVariant(11, 5, {p1, 1, 2, 3, 1, 1, 1}, 3).main);
    int springs = 0;
    for (const Drawn& s : items) {
      if (s.kind != Drawn::kBox || (s.name != "Pruzina" && s.name != "Pruzi")) continue;
      ++springs;
      EXPECT_GE(s.y - 3, 2.5) << "coils on the floor line";
      const double length = s.name == "Pruzina" ? 40 : 28;
      int over = 0;
      for (const Drawn& l : statics_test::OfKind(items, Drawn::kLabel)) {
        const statics_test::Extent e = statics_test::LabelExtent(l);
        if (e.x0 >= s.x + 4 && e.x1 <= s.x + length - 4 && e.y0 >= s.y + 3 && e.y0 < s.y + 6) {
          ++over;
        }
      }
      EXPECT_EQ(over, p1 == 4 ? 0 : 1);
    }
    EXPECT_EQ(springs, 3);
  }
}

}  // namespace
