// Problem 36 of the "Статика" tab: the heavy composite frame of two parts.
#include "problems/statics/heavy_composite_frame.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "shell/state.h"
#include "tests/problems/statics/equilibrium_model.h"
#include "tests/problems/statics/figure_reader.h"
#include "tests/problems/statics/integer_construction_reading.h"
#include "tests/problems/statics/statics_test_support.h"

namespace {

using namespace statics_test;
using eqcheck::kGround;
using eqcheck::PlaneModel;
using eqcheck::Vec2;

class HeavyCompositeFrameTest : public StaticsTest {};

std::string Joined(const std::string& s) {
  std::string out;
  for (char ch : s) {
    if (ch != '\n') out += ch;
  }
  return out;
}

// "$6X_A-3Y_A-51=0$" as (6, -3, -51).
struct Equation {
  double x = 0, y = 0, c = 0;
};

double Coefficient(const std::string& s) {
  if (s.empty() || s == "+") return 1;
  if (s == "-") return -1;
  return std::stod(s);
}

Equation ParseCell(const std::string& cell) {
  std::string s;
  for (char ch : cell) {
    if (ch != '$' && ch != ' ' && ch != '\n') s += ch;
  }
  // Terms "kX_A", "kY_A" (k may be a bare sign or left out) and a constant,
  // any of them missing when zero.
  Equation e;
  std::size_t pos = 0;
  const std::size_t eq = s.find("=0");
  while (pos < eq) {
    std::size_t next = s.find_first_of("+-", pos + 1);
    if (next > eq) next = eq;
    const std::string term = s.substr(pos, next - pos);
    if (term.size() >= 3 && term.compare(term.size() - 3, 3, "X_A") == 0) {
      e.x = Coefficient(term.substr(0, term.size() - 3));
    } else if (term.size() >= 3 && term.compare(term.size() - 3, 3, "Y_A") == 0) {
      e.y = Coefficient(term.substr(0, term.size() - 3));
    } else {
      e.c = std::stod(term);
    }
    pos = next;
  }
  return e;
}

// The two moment equations of the short solution, "N & $\\sum M_C$: $..=0$;
// \\ \\ $\\sum M_B$: $..=0$", in that order.
std::pair<Equation, Equation> Equations(const std::string& ans2) {
  const std::string row = Joined(ans2);
  const std::string mc = "$\\sum M_C$: ", mb = "$\\sum M_B$: ";
  const std::size_t c = row.find(mc), b = row.find(mb);
  if (c == std::string::npos || b == std::string::npos) return {};
  const std::size_t from = c + mc.size();
  return {ParseCell(row.substr(from, row.find(';', c) - from)), ParseCell(row.substr(b + mb.size()))};
}

// The points as drawn, in metres, with the shifts of the moment and support
// symbols taken back: point 1 slid 4 units toward A, A lowered by 1.4 units
// under a standing hinge (raised under a hanging one), point 5 lowered 3.
Vec2 Pt36(int i) {
  if (i == 1) {
    const double dx = PointX[2] > PointX[1] ? 4 : -4;
    return {(PointX[1] - dx) / DimScale, PointY[1] / DimScale};
  }
  if (i == 2) {
    const double dy = PointY[3] > PointY[2] ? 1.4 : -1.4;
    return {PointX[2] / DimScale, (PointY[2] + dy) / DimScale};
  }
  if (i == 5) return {PointX[5] / DimScale, PointY[4] / DimScale};
  return DrawnPoint(i);
}

// The frame as drawn with every bar weighing rho per metre (integrated by
// the model), F along its drawn arrow at its point (on part 2 when it acts
// on the hinge), M1 and M2 by their boxes; the printed reactions must be
// the model's, and must satisfy both printed equations, whose determinant
// is not zero.
::testing::AssertionResult Balances(const StaticsParams& p, const StaticsWritten& w) {
  PlaneModel m;
  const eqcheck::BodyId p1 = m.AddBody("part 1"), p2 = m.AddBody("part 2");
  Vec2 pt[8];
  for (int i = 1; i <= 7; ++i) pt[i] = Pt36(i);
  m.Hinge(p1, p2, pt[4], "HX", "HY");
  m.Hinge(p1, kGround, pt[2], "XA", "YA");
  m.Hinge(p2, kGround, pt[7], "XB", "YB");
  const double rho = NumberAfter(w.main, "$\\rho="), F = NumberAfter(w.main, "$F=");
  const double M1 = NumberAfter(w.main, "$M_1="), M2 = NumberAfter(w.main, "$M_2=");
  for (auto [a, b, body] : {std::tuple{1, 2, p1}, {2, 3, p1}, {3, 4, p1}, {4, 5, p2}, {5, 6, p2},
                            {6, 7, p2}}) {
    m.LinearLoad(body, pt[a], pt[b], rho, rho, {0, -1});
  }
  const std::vector<Vec2> arrows = DrawnVectors(w.main);
  if (arrows.size() != 1) return ::testing::AssertionFailure() << arrows.size() << " arrows";
  const int at = p[3] == 1 ? 3 : p[3] == 2 ? 6 : 4;
  m.Force(at == 3 ? p1 : p2, pt[at], Scaled(arrows[0], F));
  m.Couple(p1, BoxSenseAtPoint(w.main, 1, "vmoment", "vmomentp") * M1);
  m.Couple(p2, BoxSenseAtPoint(w.main, 5, "umomentm", "umomentp") * M2);
  const std::vector<std::string> cells = SplitCells(Joined(w.ans));
  if (cells.size() != 5) return ::testing::AssertionFailure() << cells.size() << " cells";
  const std::vector<double> r = {CellNumber(cells[1]), CellNumber(cells[2]), CellNumber(cells[3]),
                                 CellNumber(cells[4])};
  const ::testing::AssertionResult agree = CellsAgree(m.Solve(), r, {"XA", "YA", "XB", "YB"});
  if (!agree) return agree;
  const auto [c, b] = Equations(w.ans2);
  for (const Equation& e : {c, b}) {
    if (e.x * r[0] + e.y * r[1] + e.c != 0) {
      return ::testing::AssertionFailure() << "an equation does not hold: " << e.x << " " << e.y
                                           << " " << e.c;
    }
  }
  if (c.x * b.y - c.y * b.x == 0) return ::testing::AssertionFailure() << "dependent equations";
  return ::testing::AssertionSuccess();
}

TEST_F(HeavyCompositeFrameTest, HeadAndWorkedVariant) {
  const StaticsWritten head = StaticsHead(36);
  EXPECT_EQ(head.ans.substr(0, 6), "\\small");
  EXPECT_NE(head.ans.find("\\ru\\No  &\\mc{$X_A$}&\\mc{$Y_A$}&\\mc{$X_B$}&\\mc{$Y_B $} \\\\\\hline\n"),
            std::string::npos);
  EXPECT_NE(head.ans2.find("Уравнения равновесия"), std::string::npos);
  EXPECT_NE(head.main.find("Задан погонный вес $\\rho$  стержней рамы."), std::string::npos);
  EXPECT_EQ(LabelColor, "\\Blue");
  const StaticsParams p = {1, 1, 1, 1, 1, 64, 64};
  const StaticsWritten w = StaticsVariant(36, p);
  // The key answers the reactions only; the equations go with the solution.
  EXPECT_EQ(w.ans, "1&$     7$&$    -3$&$   -11$&$    23$");
  EXPECT_EQ(w.ans2, "1 & $\\sum M_C$: $6X_A-3Y_A-51=0$; \\ \\ $\\sum M_B$: $3X_A-10Y_A-51=0$");
  EXPECT_EQ(w.main.substr(w.main.find("\\end{picture}") + 14),
            "\\vskip2mm$F=5$~кН, $M_1=84.5$~кН$\\cdot$м, $M_2=91.5$~кН$\\cdot$м,\\\\\n"
            " $\\rho=1$~кН/м,  $\\cos\\alpha=0.8$.\\vskip4pt\n");
  EXPECT_EQ(BoxSenseAtPoint(w.main, 1, "vmoment", "vmomentp"), -1);
  EXPECT_EQ(BoxSenseAtPoint(w.main, 5, "umomentm", "umomentp"), -1);
  EXPECT_TRUE(Balances(p, w));
}

// The coefficient g - h of the second equation: 1 and -1 are not written.
TEST_F(HeavyCompositeFrameTest, UnitCoefficientSpellings) {
  StaticsHead(36);
  struct Case {
    StaticsParams p;
    const char* start;
  } cases[] = {
      {{1, 1, 1, 1, 1, 32, 64}, "M_B$: $-X_A"},  // g = 3, h = 4
      {{1, 1, 1, 1, 1, 64, 1}, "M_B$: $X_A"},    // g = 4, h = 3
      // H = -1: the constants keep their digit.
      {{1, 2, 1, 1, 1, 2, 34}, "Y_A+1=0$; "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start);
    const StaticsWritten w = StaticsVariant(36, c.p);
    EXPECT_NE(Joined(w.ans2).find(c.start), std::string::npos) << w.ans2;
    EXPECT_TRUE(Balances(c.p, w));
  }
}

// A, C and B in one line (H = 0) would leave the reactions undetermined;
// over every set of the lengths' parameters the printed equations stay
// independent and hold, and the frame balances.
TEST_F(HeavyCompositeFrameTest, EveryLengthSetIsDetermined) {
  StaticsHead(36);
  for (int p1 = 1; p1 <= 4; ++p1)
    for (int p2 = 1; p2 <= 4; ++p2)
      for (int p6 = 1; p6 <= 64; ++p6)
        for (int p7 = 1; p7 <= 64; ++p7) {
          const StaticsParams p = {p1, p2, 1 + (p6 + p7) % 2, 1 + (p6 + p7) % 3, 1 + p7 % 3, p6,
                                   p7};
          const StaticsWritten w = StaticsVariant(36, p);
          // The model on a sample, the equations everywhere.
          if ((p6 * 7 + p7) % 16 == 0 || (p1 == 2 && p2 == 2 && p6 == 4 && p7 == 4)) {
            ASSERT_TRUE(Balances(p, w)) << p1 << p2 << " " << p6 << " " << p7;
            continue;
          }
          const std::vector<std::string> cells = SplitCells(Joined(w.ans));
          ASSERT_EQ(cells.size(), 5u);
          const auto [c, b] = Equations(w.ans2);
          const double xa = CellNumber(cells[1]), ya = CellNumber(cells[2]);
          ASSERT_NE(c.x * b.y - c.y * b.x, 0) << p1 << p2 << " " << p6 << " " << p7;
          ASSERT_EQ(c.x * xa + c.y * ya + c.c, 0) << p1 << p2 << " " << p6 << " " << p7;
          ASSERT_EQ(b.x * xa + b.y * ya + b.c, 0) << p1 << p2 << " " << p6 << " " << p7;
        }
}

// Where F acts, its size and the mirror image, over every combination.
// F acts where the model puts it by P4: its arrow's tail or tip at that
// point, on its line.
::testing::AssertionResult FDrawnAtItsPoint(const StaticsParams& p, const StaticsWritten& w) {
  const int at = p[3] == 1 ? 3 : p[3] == 2 ? 6 : 4;
  const Vec2 point = Pt36(at);
  const std::vector<ArrowAtPoint> placed =
      ArrowsAtPoints(ReadPicture(w.main), {{point.x * DimScale, point.y * DimScale}}, 3);
  if (placed.size() != 1 || placed[0].point != 0) {
    return ::testing::AssertionFailure() << "F not drawn at point " << at;
  }
  return ::testing::AssertionSuccess();
}

TEST_F(HeavyCompositeFrameTest, EveryLoadCaseBalances) {
  StaticsHead(36);
  for (int p1 = 1; p1 <= 4; ++p1)
    for (int p2 = 1; p2 <= 4; ++p2)
      for (int p3 = 1; p3 <= 2; ++p3)
        for (int p4 = 1; p4 <= 3; ++p4)
          for (int p5 = 1; p5 <= 3; ++p5) {
            const StaticsParams p = {p1, p2, p3, p4, p5, 1 + 13 * (p1 + p5) % 64,
                                     1 + 29 * (p2 + p4) % 64};
            const StaticsWritten w = StaticsVariant(36, p);
            ASSERT_TRUE(Balances(p, w)) << p1 << p2 << p3 << p4 << p5;
            ASSERT_TRUE(FDrawnAtItsPoint(p, w)) << p1 << p2 << p3 << p4 << p5;
          }
}

// The bottom chain's numbers under the standing hinges' hatching (from 8.5
// to 10.5 under a hinge's centre, 10 left and 8 right of it): clear of it by
// a unit over every shape of the frame, a number too long for its span
// standing a line higher included. Among them the three shapes where a
// number once sat in A's or B's hatching and the check found it touching a
// tick.
TEST_F(HeavyCompositeFrameTest, BottomChainNumbersClearOfTheHatching) {
  StaticsHead(36);
  std::vector<StaticsParams> shapes = {
      {2, 1, 2, 3, 3, 49, 49}, {4, 2, 1, 2, 3, 45, 37}, {4, 2, 1, 2, 3, 15, 12}};
  for (int p1 = 1; p1 <= 4; ++p1)
    for (int p2 = 1; p2 <= 4; ++p2)
      for (int p3 = 1; p3 <= 2; ++p3)
        for (int p6 = 1; p6 <= 64; p6 += 3)
          for (int p7 : {1, 22, 43, 64}) shapes.push_back({p1, p2, p3, 1 + p6 % 3, 3, p6, p7});
  for (const StaticsParams& p : shapes) {
    const std::string main = StaticsVariant(36, p).main;
    const std::size_t from = main.find("%RAZMeR%begin%"), to = main.find("%RAZMeR Vert");
    ASSERT_NE(from, std::string::npos);
    const auto numbers = PutTextBoxes(main.substr(from, to - from), R"(\\scriptsize [0-9.]+)");
    ASSERT_FALSE(numbers.empty());
    for (const Drawn& hinge : OfKind(ReadPicture(main), Drawn::kBox, "hing")) {
      const PlaceBox hatch{hinge.x - 10, hinge.y - 10.5, hinge.x + 8, hinge.y - 8.5};
      for (const auto& [text, box] : numbers) {
        const bool apart = box.x1 < hatch.x0 || box.x0 > hatch.x1 || box.y1 < hatch.y0 - 1 ||
                           box.y0 > hatch.y1;
        EXPECT_TRUE(apart) << text << " at " << box.x0 << "," << box.y0 << " under the hinge at "
                           << hinge.x << "," << hinge.y << "; P = " << p[0] << " " << p[1] << " "
                           << p[2] << " " << p[3] << " " << p[4] << " " << p[5] << " " << p[6];
      }
    }
  }
}

// The bottom chain's numbers keep clear of M_1's couple (its circle and the
// arrowhead hanging 9.5 under its centre), a number lifted a line over its
// span too: one lifted under the arrowhead read as the couple's.
TEST_F(HeavyCompositeFrameTest, BottomChainNumbersClearOfTheCouple) {
  StaticsHead(36);
  std::vector<StaticsParams> shapes = {{4, 1, 1, 3, 1, 61, 10}};
  for (int p1 = 1; p1 <= 4; ++p1)
    for (int p2 = 1; p2 <= 4; ++p2)
      for (int p3 = 1; p3 <= 2; ++p3)
        for (int p6 = 1; p6 <= 64; p6 += 3)
          for (int p7 : {1, 10, 22, 43, 64}) shapes.push_back({p1, p2, p3, 1 + p6 % 3, 1 + p7 % 3, p6, p7});
  int lifted = 0;
  for (const StaticsParams& p : shapes) {
    SCOPED_TRACE(::testing::Message() << "P = " << p[0] << " " << p[1] << " " << p[2] << " " << p[3] << " "
                                      << p[4] << " " << p[5] << " " << p[6]);
    const std::string main = StaticsVariant(36, p).main;
    const std::size_t from = main.find("%RAZMeR%begin%"), to = main.find("%RAZMeR Vert");
    ASSERT_NE(from, std::string::npos);
    const auto numbers = PutTextBoxes(main.substr(from, to - from), R"(\\scriptsize [0-9.]+)");
    ASSERT_FALSE(numbers.empty());
    double line = 1e9;
    for (const auto& n : numbers) line = std::min(line, n.second.y0);
    for (const Drawn& couple : OfKind(ReadPicture(main), Drawn::kBox)) {
      if (couple.name != "vmoment" && couple.name != "vmomentp") continue;
      for (const auto& [text, box] : numbers) {
        lifted += box.y0 > line + 1;
        const bool apart = box.x1 < couple.x - 9.5 || box.x0 > couple.x + 9.5 || box.y1 < couple.y - 10.5;
        EXPECT_TRUE(apart) << text << " at " << box.x0 << "," << box.y0 << " under the couple at " << couple.x
                           << "," << couple.y;
      }
    }
  }
  EXPECT_GT(lifted, 0);
}

TEST_F(HeavyCompositeFrameTest, AWrongMomentIsCaught) {
  StaticsHead(36);
  const StaticsParams p = {3, 2, 2, 2, 3, 45, 19};
  StaticsWritten w = StaticsVariant(36, p);
  ASSERT_TRUE(Balances(p, w));
  const std::size_t at = w.main.find("$M_2=") + 5;
  w.main[at] = w.main[at] == '9' ? '8' : static_cast<char>(w.main[at] + 1);
  EXPECT_FALSE(Balances(p, w));
}

}  // namespace
