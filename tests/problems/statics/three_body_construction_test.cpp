// Problem 16 of the "Статика" tab: three bodies hinged at C, each on its
// support, some with a second support D, checked as drawn (to an integer
// scale, in metres) and printed with the equilibrium model; the equations of
// the second answer file with the printed reactions.
#include "problems/statics/three_body_construction.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "figures/figstate.h"
#include "shell/state.h"
#include "tests/problems/statics/equilibrium_model.h"
#include "tests/problems/statics/figure_reader.h"
#include "tests/problems/statics/statics_test_support.h"

namespace {

using namespace statics_test;

using eqcheck::BodyId;
using eqcheck::kGround;
using eqcheck::PlaneModel;
using eqcheck::Vec2;

class ThreeBodyTest : public StaticsTest {};

// The bars of each body: A 1-2, 2-3, 3-9, 3-C; E C-5, 5-6; B C-7, 7-8.
struct Bar {
  int from, to;
  char body;
};
constexpr Bar kBars[] = {{1, 2, 'A'}, {2, 3, 'A'}, {3, 9, 'A'}, {3, 4, 'A'},
                         {4, 5, 'E'}, {5, 6, 'E'}, {4, 7, 'B'}, {7, 8, 'B'}};

char BodyOfPoint(int i) { return i == 5 || i == 6 ? 'E' : i == 7 || i == 8 ? 'B' : 'A'; }

// The distinct coordinates' gaps of points 1..9, as a dimension chain shows them.
std::vector<double> Gaps(bool x) {
  std::vector<double> v;
  for (int i = 1; i <= 9; ++i) v.push_back(x ? PointX[i] : PointY[i]);
  std::sort(v.begin(), v.end());
  std::vector<double> gaps;
  for (std::size_t k = 1; k < v.size(); ++k) {
    if (v[k] - v[k - 1] > 1e-6) gaps.push_back(v[k] - v[k - 1]);
  }
  return gaps;
}

bool SameNumbers(const std::vector<double>& a, const std::vector<double>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t k = 0; k < a.size(); ++k) {
    if (std::fabs(a[k] - b[k]) > 0.01) return false;
  }
  return true;
}

// Reads the variant as drawn and printed, solves its model and compares the
// eight cells; printed keeps them by unknown name.
::testing::AssertionResult ConstructionBalances(const StaticsWritten& v,
                                                std::map<std::string, double>& printed) {
  const std::string& text = v.main;
  const double unit = 2 * FitUnitScale;  // picture units per metre on both axes
  const std::vector<Drawn> items = ReadPicture(text);
  const DimensionChains chains = ReadDimensionChains(text);
  if (!SameNumbers(chains.horizontal, Gaps(true)) || !SameNumbers(chains.vertical, Gaps(false))) {
    return ::testing::AssertionFailure() << "the dimension chains are not the drawn metres";
  }

  PlaneModel m;
  std::map<char, BodyId> body = {
      {'A', m.AddBody("A")}, {'E', m.AddBody("E")}, {'B', m.AddBody("B")}};
  const BodyId pin = m.AddJoint("C", Pt(4));
  for (const auto& [name, id] : body)
    m.Hinge(id, pin, Pt(4), std::string("H") + name + "x", std::string("H") + name + "y");

  // Supports: the box at or beside each support point; D where it is lettered.
  const std::vector<std::string> supports = {"hing",        "uphing", "hingmobil",
                                             "uphingmobil", "lster",  "rster"};
  std::vector<std::pair<int, std::string>> points = {{1, "A"}, {6, "E"}, {8, "B"}};
  if (!OfKind(items, Drawn::kLabel, "$D$").empty()) {
    for (int i : {2, 5, 7}) {
      if (BoxNear(items, PointX[i] * unit, PointY[i] * unit, 2, supports))
        points.push_back({i, "D"});
    }
  }
  for (const auto& [i, letter] : points) {
    const Drawn* box = BoxNear(items, PointX[i] * unit, PointY[i] * unit, 2, supports);
    if (!box) return ::testing::AssertionFailure() << "no support at " << letter;
    const BodyId b = body[BodyOfPoint(i)];
    if (box->name == "hing" || box->name == "uphing") {
      m.Hinge(b, kGround, Pt(i), "X" + letter, "Y" + letter);
    } else if (box->name == "lster" || box->name == "rster") {
      m.Roller(b, Pt(i), {1, 0}, "X" + letter);
    } else {
      m.Roller(b, Pt(i), {0, 1}, "Y" + letter);
    }
  }

  // Loads: values printed, senses and places drawn.
  const double P = NumberAfter(text, " $P="), alpha = NumberAfter(text, "$\\alpha=") * kDegree;
  const std::map<std::string, double> axial = {{"$\\vec Q$", NumberAfter(text, " $Q=")},
                                               {"$\\vec F$", NumberAfter(text, " $F=")}};
  const auto applyAt = [&](int i, Vec2 f) {
    if (i == 4 || i == 10) {
      m.Force(pin, Pt(4), f);  // at the hinge itself
    } else {
      m.Force(body[BodyOfPoint(i)], Pt(i), f);
    }
  };
  const auto pointAt = [&](double x, double y, double tolerance) {
    for (int i = 1; i <= 10; ++i) {
      if (std::hypot(PointX[i] * unit - x, PointY[i] * unit - y) < tolerance) return i;
    }
    return 0;
  };
  int loads = 0;
  // P in its own picture at its point: its arrow and its arc at the printed
  // alpha.
  const std::vector<Stroke> strokes = ReadStrokes(text);
  for (const Drawn& local : OfKind(items, Drawn::kLocalPicture)) {
    const DrawnLoad p = ReadDrawnLoad(strokes, {local.x, local.y});
    if (!p.found) continue;
    const int i = pointAt(local.x, local.y, 0.01);
    if (i == 0) return ::testing::AssertionFailure() << "P off the points";
    if (auto drawn = AtPrintedAngle(p, alpha / kDegree); !drawn) return drawn << " (P, alpha)";
    applyAt(i, {(p.dir.x > 0 ? 1 : -1) * P * std::cos(alpha),
                (p.dir.y > 0 ? 1 : -1) * P * std::sin(alpha)});
    ++loads;
  }
  for (const Drawn& d : items) {
    if (d.kind != Drawn::kVector || d.depth > 1) continue;
    // Q or F along an axis: the letter beside it names it, its line of
    // action runs through one of the points.
    const Drawn* letter = nullptr;
    for (const Drawn& l : items) {
      if (l.kind == Drawn::kLabel && axial.count(l.name) &&
          (!letter ||
           std::hypot(l.x - d.x, l.y - d.y) < std::hypot(letter->x - d.x, letter->y - d.y))) {
        letter = &l;
      }
    }
    int i = 0;
    for (int k : {9, 10}) {
      const double across = d.dx == 0 ? PointX[k] * unit - d.x : PointY[k] * unit - d.y;
      const double along = d.dx == 0 ? PointY[k] * unit - d.y : PointX[k] * unit - d.x;
      if (std::fabs(across) < 0.01 && std::fabs(along) < 17) i = k;
    }
    if (!letter || i == 0) return ::testing::AssertionFailure() << "an axial load off its point";
    const double f = axial.at(letter->name);
    applyAt(i, {d.dx * f, d.dy * f});
    ++loads;
  }
  if (loads != 3) return ::testing::AssertionFailure() << loads << " loads drawn";
  const double M = NumberAfter(text, "$M=");
  for (const Drawn& d : items) {
    if (d.name != "momentplus" && d.name != "momentminus") continue;
    const Vec2 at{d.x / unit, d.y / unit};
    const Bar* nearest = &kBars[0];
    for (const Bar& bar : kBars) {
      if (DistanceToSegment(at, Pt(bar.from), Pt(bar.to)) <
          DistanceToSegment(at, Pt(nearest->from), Pt(nearest->to)))
        nearest = &bar;
    }
    m.Couple(body[nearest->body], d.name == "momentplus" ? M : -M);
  }

  const eqcheck::Solution s = m.Solve();
  if (!s.ok()) return ::testing::AssertionFailure() << s.error();
  const std::vector<std::string> cells = SplitCells(v.ans.substr(v.ans.find(" $")));
  if (cells.size() != 9) return ::testing::AssertionFailure() << cells.size() - 1 << " cells";
  const std::string columns[] = {"XA", "YA", "XB", "YB", "XE", "YE", "XD", "YD"};
  for (int k = 0; k < 8; ++k) {
    const std::string& name = columns[k];
    const double value = CellNumber(cells[static_cast<std::size_t>(k + 1)]);
    const bool has = s.values().count(name) > 0;
    if (has != !std::isnan(value))
      return ::testing::AssertionFailure()
             << name << ": cell '" << cells[static_cast<std::size_t>(k + 1)] << "'";
    if (!has) continue;
    // Four decimals cut to three: up to 0.001 below or above.
    if (std::fabs(value - s[name]) > 0.0011) {
      return ::testing::AssertionFailure()
             << name << ": printed " << value << ", model " << s[name];
    }
    printed[name] = value;
  }
  return ::testing::AssertionSuccess();
}

// The equations of the second file hold with the printed reactions, and no
// system is near singular.
::testing::AssertionResult EquationsHold(const StaticsWritten& v,
                                         const std::map<std::string, double>& printed,
                                         std::size_t count) {
  const std::vector<LinearEquation> equations = ParseEquationPairs(v.ans2);
  if (equations.size() != count)
    return ::testing::AssertionFailure() << equations.size() << " equations";
  for (std::size_t k = 0; k < equations.size(); k += 2) {
    std::vector<std::string> names;
    for (const auto& [name, c] : equations[k].terms) names.push_back(name);
    if (names.size() != 2) {
      for (const auto& [name, c] : equations[k + 1].terms) names.push_back(name);
      std::sort(names.begin(), names.end());
      names.erase(std::unique(names.begin(), names.end()), names.end());
    }
    const auto c = [&](std::size_t e, const std::string& n) {
      const auto it = equations[e].terms.find(n);
      return it == equations[e].terms.end() ? 0.0 : it->second;
    };
    const double det = c(k, names[0]) * c(k + 1, names[1]) - c(k, names[1]) * c(k + 1, names[0]);
    if (std::fabs(det) < 0.99) return ::testing::AssertionFailure() << "determinant " << det;
    for (std::size_t e : {k, k + 1}) {
      const auto holds = Holds(equations[e], printed, 0.0011);
      if (!holds) return holds;
    }
  }
  return ::testing::AssertionSuccess();
}

TEST_F(ThreeBodyTest, HeadSetsBlueAndOpensBothTables) {
  const StaticsWritten head = StaticsHead(16);
  EXPECT_EQ(head.ans,
            "\\small\\tabcolsep=2pt\\begin{tabular}{|l|l|l|l|l|l|l|l|l|l|l|}\\hline \n"
            "\\ru\\No  &\\mc{$X_A$}&\\mc{$Y_A$}&\\mc{$X_B$}&\\mc{$Y_B $}&\\mc{$X_E$}&\\mc{$Y_E "
            "$}&\\mc{$X_D $}&\\mc{$Y_D $}\\\\\\hline\n");
  EXPECT_EQ(head.ans2,
            "\\scriptsize\\noindent\\begin{center}\\begin{tabular}{|r|r|r|r|r|r|}\\hline \n"
            "\\No & Уравнения равновесия\\\\\\hline\n");
  EXPECT_EQ(LabelColor, "\\Blue");
  EXPECT_EQ(VariantBoxWidth, 206);
}

// The D cells and the equations by arrangement, and how the first system of
// the rollers is written (its first coefficient 1 and zero second term left
// out).
TEST_F(ThreeBodyTest, DCellsAndEquationsByArrangement) {
  struct Case {
    StaticsParams p;
    const char *xD, *yD;  // "#" a number
    std::size_t equations;
    const char* second;  // in the second file
  } cases[] = {
      {{1, 1, 1, 1, 1, 3, 2}, "  - ", "  - ", 2, "\\cdot X_E"},
      {{5, 2, 1, 2, 2, 3, 2}, "  - ", "  - ", 2, "\\cdot Y_E"},
      {{3, 1, 2, 3, 3, 3, 2}, "  - ", "  - ", 2, "\\cdot Y_B"},
      {{2, 1, 1, 4, 1, 3, 2}, "  - ", "#", 4, "& $X_E+"},
      {{6, 2, 2, 6, 4, 3, 2}, "#", "  - ", 4, "& $Y_E"},
      {{7, 1, 1, 8, 2, 3, 2}, "#", "  - ", 4, "\\cdot X_D"},
      {{4, 2, 1, 8, 3, 3, 2}, "  - ", "#", 4, "\\cdot Y_D"},
      {{8, 1, 2, 5, 1, 3, 2}, "#", "  - ", 4, "& $Y_B"},
  };
  StaticsHead(16);
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "P1 " << c.p[0] << " P4 " << c.p[3]);
    const StaticsWritten v = StaticsVariant(16, c.p, 1, 3);
    const std::vector<std::string> cells = SplitCells(v.ans.substr(v.ans.find(" $")));
    ASSERT_EQ(cells.size(), 9u);
    const std::string cell[] = {cells[7].substr(2, cells[7].size() - 4),
                                cells[8].substr(2, cells[8].size() - 3)};
    const char* expected[] = {c.xD, c.yD};
    for (int k = 0; k < 2; ++k) {
      if (std::string(expected[k]) == "#") {
        EXPECT_FALSE(std::isnan(CellNumber(cell[k]))) << cell[k];
      } else {
        EXPECT_EQ(cell[k], expected[k]);
      }
    }
    EXPECT_EQ(v.ans2.rfind("3& $", 0), 0u) << v.ans2;
    EXPECT_NE(v.ans2.find(c.second), std::string::npos) << v.ans2;
    std::map<std::string, double> printed;
    EXPECT_TRUE(ConstructionBalances(v, printed));
    EXPECT_TRUE(EquationsHold(v, printed, c.equations));
  }
}

// A, C and B on one line would leave the hinges A and B without a solution;
// the arrangement gets A two units higher, off the line, and its figure is
// no larger than those of other arrangements (up to 161 by 129.6 units).
TEST_F(ThreeBodyTest, AOffTheLineThroughCAndB) {
  StaticsHead(16);
  const StaticsWritten v = StaticsVariant(16, {5, 2, 1, 3, 2, 4, 5}, 1);
  EXPECT_EQ(FrameDims[3], 6);
  const double cross = (PointX[1] - PointX[4]) * (PointY[8] - PointY[4]) -
                       (PointY[1] - PointY[4]) * (PointX[8] - PointX[4]);
  EXPECT_GT(std::fabs(cross), 1);
  EXPECT_EQ(FigureSpanX, 144);
  EXPECT_DOUBLE_EQ(FigureSpanY, 104.4);
  std::map<std::string, double> printed;
  EXPECT_TRUE(ConstructionBalances(v, printed));
  EXPECT_TRUE(EquationsHold(v, printed, 2));
}

// Every shape, side, arrangement and load placement (all 1152), levels 1, 2
// and 5 in turn (the problem does not depend on the level), P and Q taking
// turns: the model of the figure as drawn gives the printed reactions, the
// printed equations hold and their systems are far from singular.
TEST_F(ThreeBodyTest, EveryArrangementBalancesAsDrawn) {
  StaticsHead(16);
  int turn = 0, checked = 0;
  const int levels[] = {1, 2, 5};
  for (int p1 = 1; p1 <= 8; ++p1) {
    for (int p2 = 1; p2 <= 2; ++p2) {
      for (int p3 = 1; p3 <= 2; ++p3) {
        for (int p4 = 1; p4 <= 9; ++p4) {
          for (int p5 = 1; p5 <= 4; ++p5) {
            ++turn;
            const StaticsParams p{p1, p2, p3, p4, p5, 1 + turn % 9, 1 + turn * 5 % 9};
            const StaticsWritten v = StaticsVariant(16, p, levels[turn % 3]);
            std::map<std::string, double> printed;
            const auto trace = ::testing::Message()
                               << p1 << " " << p2 << " " << p3 << " " << p4 << " " << p5;
            ASSERT_TRUE(ConstructionBalances(v, printed)) << trace;
            ASSERT_TRUE(EquationsHold(v, printed, p4 <= 3 ? 2 : 4)) << trace;
            ASSERT_EQ(v.ans.find("-0.000"), std::string::npos) << trace << "\n" << v.ans;
            ++checked;
          }
        }
      }
    }
  }
  EXPECT_EQ(checked, 8 * 2 * 2 * 9 * 4);
}

// A reaction just below zero is cut, not rounded, to three decimals: the
// answer row shows it as an unsigned zero (these sets printed "-0.000").
TEST_F(ThreeBodyTest, AReactionJustBelowZeroPrintsAsZero) {
  StaticsHead(16);
  const StaticsParams sets[] = {{2, 2, 2, 3, 4, 6, 8}, {8, 2, 1, 1, 2, 1, 1}, {8, 2, 2, 4, 1, 2, 2}};
  for (const StaticsParams& p : sets) {
    const StaticsWritten v = StaticsVariant(16, p, 2);
    EXPECT_EQ(v.ans.find("-0.000"), std::string::npos) << v.ans;
    EXPECT_NE(v.ans.find(" 0.000"), std::string::npos) << v.ans;
  }
}

// A couple put on the wrong body changes the reactions and is caught.
TEST_F(ThreeBodyTest, ACoupleOnTheWrongBodyIsCaught) {
  StaticsHead(16);
  const StaticsWritten v = StaticsVariant(16, {1, 1, 1, 1, 3, 3, 2}, 1);
  std::map<std::string, double> printed;
  ASSERT_TRUE(ConstructionBalances(v, printed));
  // The couple of body B drawn beside body E's bar instead.
  StaticsWritten moved = v;
  const std::size_t at = moved.main.find("\\usebox{\\momentplus}");
  ASSERT_NE(at, std::string::npos);
  const std::size_t put = moved.main.rfind("\\put(", at);
  moved.main.replace(put, at - put,
                     "\\put(" + std::to_string(PointX[5] * 2 * FitUnitScale + 3) + "," +
                         std::to_string((PointY[5] + PointY[6]) * FitUnitScale) + "){");
  EXPECT_FALSE(ConstructionBalances(moved, printed));
}

// The integer scales stretch an 8 m frame to 130 units where 100 are aimed
// at: the picture grows with it, so that the top bar, Q and F stay under the
// variant's heading; a frame of ordinary height keeps the usual picture.
TEST_F(ThreeBodyTest, ATallFrameStaysUnderTheHeading) {
  StaticsHead(16);
  const struct {
    StaticsParams p;
    double height;  // of the picture
  } cases[] = {{{1, 2, 2, 1, 1, 3, 3}, 179.6}, {{1, 2, 2, 9, 4, 3, 3}, 179.6},
               {{1, 1, 1, 1, 1, 3, 3}, 150}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.p[0] * 1000 + c.p[1] * 100 + c.p[2] * 10 + c.p[3]);
    const std::string text = StaticsVariant(16, c.p, 3).main;
    const PictureFrame f = FirstPictureFrame(text);
    EXPECT_NEAR(f.y1 - f.y0, c.height, 0.01);
    EXPECT_LE(InkExtent(text).top, f.y1);
  }
}

// Shape 4 with A's roller on the top bar, P at the bar's corner: a pull
// there left its angle's name no room between the bar, the arrow and the
// roller. Over every angle and load digit, the name stands clear of every
// drawn line, and the load still balances as drawn.
TEST_F(ThreeBodyTest, TheAngleNameAtTheTopCornerIsClear) {
  StaticsHead(16);
  for (int p6 = 1; p6 <= 9; ++p6) {
    for (int p7 = 1; p7 <= 9; ++p7) {
      SCOPED_TRACE(::testing::Message() << "P6 " << p6 << " P7 " << p7);
      const StaticsWritten v = StaticsVariant(16, {4, 1, 2, 4, 2, p6, p7}, 1 + (p6 + p7) % 10);
      const std::vector<Drawn> names = OfKind(ReadPicture(v.main), Drawn::kLabel, " $ \\alpha$");
      ASSERT_EQ(names.size(), 1u);
      const Extent box = LabelExtent(names[0]);
      for (const Stroke& s : ReadStrokes(v.main)) {
        EXPECT_FALSE(Crosses(box, s.from, s.to))
            << "(" << s.from.x << "," << s.from.y << ")-(" << s.to.x << "," << s.to.y << ")";
      }
      std::map<std::string, double> printed;
      EXPECT_TRUE(ConstructionBalances(v, printed));
    }
  }
}

}  // namespace
