// Problem 8 of the "Статика" tab: the rectangular frame of two parts joined
// by a hinge or a sliding clamp, stretched into its picture, checked as
// drawn and printed with the equilibrium model; the second answer file's
// short solution with the printed values.
#include "problems/statics/rect_composite_frame.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "figures/figstate.h"
#include "figures/free_place.h"
#include "shell/state.h"
#include "shell/texout/numfmt.h"
#include "tests/problems/letter_ink.h"
#include "tests/problems/statics/equilibrium_model.h"
#include "tests/problems/statics/figure_reader.h"
#include "tests/problems/statics/statics_test_support.h"

namespace {

using namespace statics_test;

using eqcheck::BodyId;
using eqcheck::kGround;
using eqcheck::PlaneModel;
using eqcheck::Vec2;

class RectFrameTest : public StaticsTest {};

// A one-reaction support by its box: vertical for a roller, horizontal for a
// rod end.
bool Horizontal(const std::string& box) { return box == "lster" || box == "rster"; }

// Reads the variant as drawn and printed, solves its model and compares the
// seven cells; printed keeps the cells by unknown name.
::testing::AssertionResult FrameBalances(const StaticsWritten& v,
                                         std::map<std::string, double>& printed) {
  const std::string& text = v.main;
  const double scale = DimScale;
  const std::vector<Drawn> items = ReadPicture(text);
  const auto near = [&](int i, double tolerance, const std::vector<std::string>& names) {
    return BoxNear(items, PointX[i] * scale, PointY[i] * scale, tolerance, names);
  };

  PlaneModel m;
  const BodyId part1 = m.AddBody("A..C"), part2 = m.AddBody("C..B");
  const auto partOf = [&](Vec2 p) { return NearestMember(p, 5) <= 3 ? part1 : part2; };
  // C: a hinge, or a sliding clamp that takes no force along its slide.
  if (const Drawn* clamp = near(4, 0.01, {"promzadvd", "promzadvu", "promzadhl"})) {
    const bool slidesVertically = clamp->name != "promzadhl";
    m.UnknownForce(part1, part2, Pt(4), slidesVertically ? Vec2{1, 0} : Vec2{0, 1}, "HC");
    m.UnknownCouple(part1, part2, "MC");
  } else {
    m.Hinge(part1, part2, Pt(4), "XC", "YC");
  }
  const Drawn* a = near(1, 1.1, {"hing", "uphing", "hingmobil", "uphingmobil", "lster", "rster"});
  const Drawn* b = near(6, 0.01, {"hing", "uphing", "zadelka", "upzadelka"});
  if (!a || !b) return ::testing::AssertionFailure() << "supports A and B not found";
  if (a->name == "hing" || a->name == "uphing") {
    m.Hinge(part1, kGround, Pt(1), "XA", "YA");
  } else {
    m.Roller(part1, Pt(1), Horizontal(a->name) ? Vec2{1, 0} : Vec2{0, 1},
             Horizontal(a->name) ? "XA" : "YA");
  }
  if (!OfKind(items, Drawn::kLabel, "$D$").empty()) {
    const Drawn* d = near(7, 1.7, {"hingmobil", "uphingmobil", "lster"});
    if (!d) return ::testing::AssertionFailure() << "D lettered but not supported";
    m.Roller(part1, Pt(7), Horizontal(d->name) ? Vec2{1, 0} : Vec2{0, 1},
             Horizontal(d->name) ? "XD" : "YD");
  }
  if (b->name.find("zadelka") != std::string::npos) {
    m.Clamp(part2, kGround, Pt(6), "XB", "YB", "MB");
  } else {
    m.Hinge(part2, kGround, Pt(6), "XB", "YB");
  }

  // Loads: values printed, senses and places drawn.
  const double rho =
      text.find(" $\\rho=") != std::string::npos ? NumberAfter(text, " $\\rho=") : 0;
  const double magnitude[] = {NumberAfter(text, "$P="), NumberAfter(text, "$Q=")};
  const double angle[] = {NumberAfter(text, " $\\alpha=") * kDegree,
                          NumberAfter(text, " $\\beta=") * kDegree};
  int loads = 0;
  const std::vector<Stroke> strokes = ReadStrokes(text);
  // Each load is a local picture at its point holding its arrow, its arc and
  // its letter; the arrow and the arc stand at the printed angle.
  for (const Drawn& local : OfKind(items, Drawn::kLocalPicture)) {
    int k = -1;
    for (const Drawn& d : items) {
      if (d.ox != local.x || d.oy != local.y || d.kind == Drawn::kLocalPicture) continue;
      if (d.kind == Drawn::kLabel && d.name == "$\\vec P$") k = 0;
      if (d.kind == Drawn::kLabel && d.name == "$\\vec Q$") k = 1;
    }
    const DrawnLoad arrow = ReadDrawnLoad(strokes, {local.x, local.y});
    if (k < 0 || !arrow.found)
      return ::testing::AssertionFailure() << "a load without its arrow or letter";
    if (auto drawn = AtPrintedAngle(arrow, angle[k] / kDegree); !drawn)
      return drawn << " (load " << k + 1 << ")";
    // The load acts at the frame point where its picture stands.
    int point = 0;
    for (int i = 1; i <= 6; ++i) {
      if (std::hypot(PointX[i] * scale - local.x, PointY[i] * scale - local.y) < 0.02) point = i;
    }
    if (point == 0) return ::testing::AssertionFailure() << "a load off the frame's points";
    const Vec2 at = Pt(point);
    const double sx = arrow.dir.x > 0 ? 1 : -1, sy = arrow.dir.y > 0 ? 1 : -1;
    m.Force(partOf(at), at,
            {sx * magnitude[k] * std::cos(angle[k]), sy * magnitude[k] * std::sin(angle[k])});
    ++loads;
  }
  if (loads != 2) return ::testing::AssertionFailure() << loads << " loads drawn";
  int couples = 0;
  for (const Drawn& d : items) {
    if (d.name == "momentminus" || d.name == "vmoment")
      return ::testing::AssertionFailure() << "a clockwise couple";
    if (d.name != "momentplus" && d.name != "vmomentp") continue;
    m.Couple(partOf({d.x / scale, d.y / scale}), NumberAfter(text, " $M="));
    ++couples;
  }
  if (couples != 1) return ::testing::AssertionFailure() << couples << " couples drawn";
  for (int k = 1; k <= 5; ++k)
    m.LinearLoad(k <= 3 ? part1 : part2, Pt(k), Pt(k + 1), rho, rho, {0, -1});

  const eqcheck::Solution s = m.Solve();
  if (!s.ok()) return ::testing::AssertionFailure() << s.error();
  const std::vector<std::string> cells = SplitCells(v.ans);
  if (cells.size() != 8) return ::testing::AssertionFailure() << cells.size() - 1 << " cells";
  const std::string columns[] = {"XA", "YA", "XB", "YB", "XD", "YD", "MB"};
  for (int k = 0; k < 7; ++k) {
    const std::string& name = columns[k];
    const double value = CellNumber(cells[static_cast<std::size_t>(k + 1)]);
    const bool has = s.values().count(name) > 0;
    if (has != !std::isnan(value))
      return ::testing::AssertionFailure()
             << name << ": cell '" << cells[static_cast<std::size_t>(k + 1)] << "'";
    if (!has) continue;
    if (std::fabs(value - s[name]) > 0.0005 + 1e-9) {
      return ::testing::AssertionFailure()
             << name << ": printed " << value << ", model " << s[name];
    }
    printed[name] = value;
  }
  return ::testing::AssertionSuccess();
}

// The second file's row: equation pairs, or one of the explicit forms
// "X_A=(num)/(den)" and "M_B=-(S-(v)(d))", taken as linear equations in the
// printed reactions.
std::vector<LinearEquation> SecondFileEquations(const std::string& row) {
  if (row.find("\\cdot") != std::string::npos) return ParseEquationPairs(row);
  LinearEquation e;
  const std::size_t mb = row.find("M_B=-(");
  if (mb != std::string::npos) {
    // M_B + S - d·Y_A = 0 ("-(") or M_B + S + d·X_A = 0 ("+(").
    std::size_t pos = mb + 6;
    const std::size_t sign = row.find_first_of("+-", row.find_first_of("0123456789", pos));
    const bool vertical = row[sign] == '-';
    e.terms["MB"] = 1;
    e.terms[vertical ? "YA" : "XA"] = (vertical ? -1 : 1) * NumberAfter(row.substr(sign), ")(");
    e.constant = NumberAfter(row, "M_B=-(");
    return {e};
  }
  // den·R - num = 0 for "R=(num)/(den)".
  const std::size_t eq = row.find("=(");
  const std::string name = {static_cast<char>(std::toupper(row[eq - 3])),
                            static_cast<char>(std::toupper(row[eq - 1]))};
  e.terms[name] = NumberAfter(row, ")/(");
  e.constant = -NumberAfter(row, "=(");
  return {e};
}

::testing::AssertionResult EquationsHold(const StaticsWritten& v,
                                         const std::map<std::string, double>& printed) {
  const std::vector<LinearEquation> equations = SecondFileEquations(v.ans2);
  if (equations.empty()) return ::testing::AssertionFailure() << "no equations in " << v.ans2;
  for (const LinearEquation& e : equations) {
    if (!Holds(e, printed, 0.0005)) return Holds(e, printed, 0.0005) << " in " << v.ans2;
  }
  return ::testing::AssertionSuccess();
}

TEST_F(RectFrameTest, HeadByLevel) {
  const StaticsWritten head = StaticsHead(8, 1);
  EXPECT_EQ(head.ans,
            "\\small\\tabcolsep=2pt\\begin{tabular}{|l|l|l|l|l|l|l|l|l|l|}\\hline \n"
            "  "
            "&\\mc{$X_A$}&\\mc{$Y_A$}&\\mc{$X_B$}&\\mc{$Y_B$}&\\mc{$X_D$}&\\mc{$Y_D$}&\\mc{$M_B$}"
            "\\\\\\hline\n");
  EXPECT_EQ(head.ans2,
            "\\small\\noindent\\begin{center}\\begin{tabular}{|r|r|r|r|r|r|r|r|r|}\\hline \n"
            "\\No & Уравнения равновесия\\\\\\hline\n");
  EXPECT_NE(head.main.find("% Программа S8\n"), std::string::npos);
  EXPECT_NE(head.main.find("Размеры даны в метрах. Найти реакции опор (силы в кН, моменты в кН$\\cdot$м).\n"
                           "Реакции опор и их проекции положительны, если направлены вправо или "
                           "вверх. Моменты в заделках положительны против хода часовой "
                           "стрелки.\\par \n"),
            std::string::npos);
  EXPECT_NE(
      StaticsHead(8, 4).main.find("Дан погонный вес рамы $\\rho$, размеры в метрах и нагрузки."),
      std::string::npos);
}

// The drawn dimensions: the shortened member of P1, P2, P3 = 1 and the
// stretch that fills the picture, in the chains and in the answers' metres.
TEST_F(RectFrameTest, ShortenedMemberAndStretch) {
  struct Case {
    StaticsParams p;
    std::vector<double> horizontal, vertical;
    double a[2];  // A - C in metres
  } cases[] = {
      // A at (4, -3) from C; the 6 m wide frame stretched 2.5 times.
      {{1, 1, 1, 1, 1, 1, 1}, {10, 5}, {3, 3, 4}, {10, -3}},
      // Stretch 3.5: 4 and 6 become 14 and 21 (chain 14, then 7 to 21).
      {{2, 1, 2, 1, 1, 1, 1}, {14, 7}, {4, 6, 4}, {14, -10}},
      {{2, 1, 3, 2, 1, 1, 1}, {14, 7}, {4, 6, 4}, {14, -10}},
      // Without the shortening A is 2 m under C's level less.
      {{1, 1, 2, 1, 1, 1, 1}, {10, 5}, {4, 2, 4}, {10, -2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.p[0] << " " << c.p[1] << " " << c.p[2] << " " << c.p[3]);
    ResetState();
    StaticsHead(8, 2);
    const StaticsWritten v = StaticsVariant(8, c.p, 2);
    const DimensionChains chains = ReadDimensionChains(v.main);
    EXPECT_EQ(chains.horizontal, c.horizontal);
    EXPECT_EQ(chains.vertical, c.vertical);
    EXPECT_NEAR(PointX[1] - PointX[4], c.a[0], 1e-9);
    EXPECT_NEAR(PointY[1] - PointY[4], c.a[1], 1e-9);
    std::map<std::string, double> printed;
    EXPECT_TRUE(FrameBalances(v, printed));
    EXPECT_TRUE(EquationsHold(v, printed));
  }
  EXPECT_EQ(FrameDims[3], 4);
}

// Rows by scheme and group: which cells hold numbers, and the sliding clamp
// and supports drawn.
TEST_F(RectFrameTest, RowsBySchemeAndGroup) {
  struct Case {
    int p1, scheme;
    const char* after;  // the row after the variant number, up to its first number
    const char* box;    // drawn at C, A or D
  } cases[] = {
      {1, 1, "&$", "\\CR"},           {5, 2, "&$", "promzadhl"},   {9, 2, "&$", "promzadvu"},
      {2, 3, "&---&$", "hingmobil"},  {6, 3, "&---&$", "lster"},   {3, 4, "&---&$", "promzadvd"},
      {10, 5, "&---&$", "upzadelka"}, {7, 6, "&$", "{\\zadelka}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.p1 << " scheme " << c.scheme);
    ResetState();
    StaticsHead(8, 3);
    const StaticsWritten v = StaticsVariant(8, {c.p1, c.p1 % 2 + 1, 2, c.scheme, 3, 5, 7}, 3, 12);
    EXPECT_EQ(v.ans.rfind(std::string("12") + c.after, 0), 0u) << v.ans;
    EXPECT_NE(v.main.find(c.box), std::string::npos);
    EXPECT_EQ(v.ans2.rfind("12\n", 0), 0u);
    std::map<std::string, double> printed;
    EXPECT_TRUE(FrameBalances(v, printed));
    EXPECT_TRUE(EquationsHold(v, printed));
  }
}

// Every layout, side of B, load placement and scheme at levels 1, 2 and 5:
// the cells are the model's reactions and the short solution holds with
// them. The angle pair, M and Q take turns (they change no geometry).
TEST_F(RectFrameTest, EveryFrameBalancesAsDrawn) {
  int turn = 0, checked = 0;
  for (int level : {1, 2, 5}) {
    ResetState();
    StaticsHead(8, level);
    for (int p1 = 1; p1 <= 12; ++p1) {
      for (int p2 = 1; p2 <= 2; ++p2) {
        for (int p3 = 1; p3 <= 3; ++p3) {
          for (int scheme = 1; scheme <= 6; ++scheme) {
            ++turn;
            const StaticsParams p{p1, p2, p3, scheme, 1 + turn % 6, 1 + turn % 9, 1 + turn * 4 % 9};
            const StaticsWritten v = StaticsVariant(8, p, level);
            std::map<std::string, double> printed;
            const auto trace = ::testing::Message() << p1 << " " << p2 << " " << p3 << " " << scheme
                                                    << " level " << level;
            ASSERT_TRUE(FrameBalances(v, printed)) << trace;
            ASSERT_TRUE(EquationsHold(v, printed)) << trace;
            ++checked;
          }
        }
      }
    }
  }
  EXPECT_EQ(checked, 3 * 12 * 2 * 3 * 6);
}

// A weight left out of the whole frame's balance (B's vertical reaction
// without the members' weight) is caught.
TEST_F(RectFrameTest, AMissingWeightIsCaught) {
  StaticsHead(8, 2);
  const StaticsWritten v = StaticsVariant(8, {4, 2, 3, 1, 2, 3, 4}, 2);
  std::map<std::string, double> printed;
  ASSERT_TRUE(FrameBalances(v, printed));
  double weight = 0;
  for (int k = 1; k <= 5; ++k)
    weight += std::hypot(PointX[k + 1] - PointX[k], PointY[k + 1] - PointY[k]);
  // ρ = P4 = 1 kN/m.
  StaticsWritten broken = v;
  const std::string yB = Str(printed["YB"], 5, 3), lighter = Str(printed["YB"] - weight, 5, 3);
  broken.ans.replace(broken.ans.find(yB), yB.size(), lighter);
  EXPECT_FALSE(FrameBalances(broken, printed));
}

// Every frame's couple: its M stands nearer the couple's arc than any joint
// or pin of C's clamp (just right of the arc it stood over the clamp's pin
// and read as the joint's name, "M C"), and clear of the strokes.
TEST_F(RectFrameTest, CoupleNameByItsArc) {
  StaticsHead(8, 5);
  int faults = 0;
  const auto gap = [](const Extent& e, double x, double y) {
    return std::hypot(std::max({e.x0 - x, 0.0, x - e.x1}), std::max({e.y0 - y, 0.0, y - e.y1}));
  };
  for (int p1 = 1; p1 <= 12; ++p1) {
    for (int p2 = 1; p2 <= 2; ++p2) {
      for (int p3 = 1; p3 <= 3; ++p3) {
        for (int scheme = 1; scheme <= 6; ++scheme) {
          const StaticsWritten v = StaticsVariant(8, {p1, p2, p3, scheme, 3, 4, 6}, 5);
          const std::vector<Drawn> items = ReadPicture(v.main);
          const Drawn* arc = nullptr;
          const Drawn* m = nullptr;
          std::vector<std::pair<double, double>> joints;
          for (const Drawn& d : items) {
            if (d.name == "vmomentp" || d.name == "momentplus") arc = &d;
            if (d.kind == Drawn::kLabel && d.name == "$M$") m = &d;
            if (d.name.rfind("promzad", 0) == 0) {
              // The clamp's pins, as the macro file draws them about C.
              for (double along : {2.0, 8.0}) {
                for (double side : {-4.0, 4.0}) {
                  joints.emplace_back(d.x + (d.name == "promzadhl" ? -along : side),
                                      d.y + (d.name == "promzadvd"   ? -along
                                             : d.name == "promzadvu" ? along
                                                                     : side));
                }
              }
            }
            if (d.name == "hing" || d.name == "uphing") joints.emplace_back(d.x, d.y);
          }
          const auto trace = ::testing::Message() << p1 << " " << p2 << " " << p3 << " " << scheme;
          ASSERT_TRUE(arc && m) << trace;
          const Extent e = LabelExtent(*m);
          const double own = gap(e, arc->x, arc->y);
          bool fault = false;
          for (const auto& [x, y] : joints) fault = fault || gap(e, x, y) <= own;
          const std::optional<double> cost = LetterCostOnItsPicture(v.main, "M");
          fault = fault || !cost || *cost >= FreePlaceFinder::kThroughGlyph;
          if (fault && ++faults <= 20) ADD_FAILURE() << trace;
        }
      }
    }
  }
  EXPECT_EQ(faults, 0);
}

}  // namespace
