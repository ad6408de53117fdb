// Problem 9 of the "Статика" tab: a frame of two bodies hinged at C, a
// triangular load on AB and a radial load on the quarter circle CD. Each
// variant is read back (the points in metres, the supports from their boxes,
// the loads' senses and extents from the drawn arrows, intensities and the
// loaded arc from the data table) and solved by the equilibrium model, which
// integrates both loads numerically; the printed reactions and the short
// solution must agree with it.
#include "problems/statics/frame_linear_arc_load.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "figures/figstate.h"
#include "figures/picture_ink.h"
#include "shell/state.h"
#include "shell/texout/channel.h"
#include "tests/problems/problem_set_support.h"
#include "tests/problems/statics/equilibrium_model.h"
#include "tests/problems/statics/figure_reader.h"
#include "tests/problems/statics/statics_test_support.h"

namespace {

using namespace statics_test;

using eqcheck::BodyId;
using eqcheck::kGround;
using eqcheck::PlaneModel;
using eqcheck::Vec2;

class ArcLoadFrameTest : public StaticsTest {};

constexpr double kPi = std::numbers::pi;
constexpr int kA = 1, kB = 2, kC = 3, kD = 4, kE = 5, kO = 6;

bool Has(const std::string& text, const std::string& what) {
  return text.find(what) != std::string::npos;
}

// The first stroke "\mt{x}{y}\pp{x}{y}" of every path in the picture, dashes
// of "\multiput" left out: for the arrows, their start and tip.
struct Stroke {
  Vec2 from, to;
};

std::vector<Stroke> ReadStrokes(const std::string& text) {
  std::vector<Stroke> strokes;
  for (std::size_t at = text.find("\\mt{"); at != std::string::npos;
       at = text.find("\\mt{", at + 1)) {
    if (at >= 2 && text.compare(at - 2, 2, "}{") == 0) continue;  // a multiput's dash
    double v[4];
    const char* p = text.c_str() + at + 4;
    char* end = nullptr;
    bool ok = true;
    for (int k = 0; k < 4 && ok; ++k) {
      v[k] = std::strtod(p, &end);
      ok = end != p && *end == '}';
      p = end + (k == 1 ? 5 : 2);  // "}\pp{" after the second number, "}{" otherwise
      if (k == 1 && ok) ok = std::string(end, 5) == "}\\pp{";
    }
    if (ok) strokes.push_back({{v[0], v[1]}, {v[2], v[3]}});
  }
  return strokes;
}

Vec2 Sub(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
double Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
double Norm(Vec2 a) { return std::hypot(a.x, a.y); }

// What a variant shows, with the model built from it.
struct FrameReading {
  std::map<std::string, double> printed;  // by unknown name; dashes left out
  std::vector<std::string> dashes;        // unknown names whose cell is a dash
  std::string momentName;                 // "MA" or "ME"
  std::string error;
};

// The support box at point i (picture units) or "".
std::string SupportAt(const std::vector<Drawn>& items, Vec2 at) {
  static const std::vector<std::string> kSupports = {"hing",        "uphing",      "hingmobil",
                                                     "uphingmobil", "zadelka",     "upzadelka",
                                                     "leftzadelka", "rightzadelka"};
  const Drawn* box = BoxNear(items, at.x, at.y, 2.5, kSupports);
  return box ? box->name : "";
}

// Reads the variant and fills the model; flipLinear puts the triangular
// load's maximum at the wrong end (a broken reading for the check's test).
FrameReading BuildModel(const StaticsWritten& v, PlaneModel& m, bool flipLinear = false) {
  FrameReading r;
  const std::string& t = v.main;
  const std::vector<Drawn> items = ReadPicture(t);
  const double unit = DimScale;  // picture units per metre
  const auto pic = [unit](int i) { return Vec2{PointX[i] * unit, PointY[i] * unit}; };
  const double q1 = NumberAfter(t, "$ q_1="), q2 = NumberAfter(t, " $q_2="),
               radius = NumberAfter(t, " $R=");

  const BodyId abc = m.AddBody("ABC"), cde = m.AddBody("CDE");
  m.Hinge(abc, cde, Pt(kC), "HX", "HY");

  // Supports: the box at A, at E and (a roller from above) just over D; D
  // and E are drawn 1.5 units off the hinge at C.
  const auto support = [&](int i, BodyId body, const std::string& letter) {
    std::string box = SupportAt(items, pic(i));
    for (Vec2 off :
         {Vec2{1.5, 0}, Vec2{0, 1.5}, Vec2{0, -1.5}, Vec2{1.5, 1.9}, Vec2{0, 3.4}, Vec2{0, 0.4}}) {
      if (box.empty()) box = SupportAt(items, {pic(i).x + off.x, pic(i).y + off.y});
    }
    if (box == "hing" || box == "uphing") {
      m.Hinge(body, kGround, Pt(i), "X" + letter, "Y" + letter);
    } else if (box == "hingmobil" || box == "uphingmobil") {
      m.Roller(body, Pt(i), {0, 1}, "Y" + letter);
    } else if (!box.empty()) {
      m.Clamp(body, kGround, Pt(i), "X" + letter, "Y" + letter, "M" + letter);
      r.momentName = "M" + letter;
    }
    return box;
  };
  if (support(kA, abc, "A").empty()) r.error = "no support at A";
  if (support(kE, cde, "E").empty()) r.error = "no support at E";
  support(kD, cde, "D");

  // The triangular load: arrows starting on AB, longest at its maximum.
  const std::vector<Stroke> strokes = ReadStrokes(t);
  const Vec2 a = pic(kA), b = pic(kB);
  Stroke atA{}, atB{};
  double nearA = 1e9, nearB = 1e9;
  int linear = 0;
  const Vec2 ab = Sub(b, a);
  for (const Stroke& s : strokes) {
    const Vec2 along = Sub(s.to, s.from);
    // Arrows stand on AB across it (the bar and the load's edge do not).
    if (DistanceToSegment(s.from, a, b) > 0.02 || Norm(along) < 0.5 ||
        std::fabs(Dot(along, ab)) > 1e-3 * Norm(along) * Norm(ab)) {
      continue;
    }
    ++linear;
    if (Norm(Sub(s.from, a)) < nearA) nearA = Norm(Sub(s.from, a)), atA = s;
    if (Norm(Sub(s.from, b)) < nearB) nearB = Norm(Sub(s.from, b)), atB = s;
  }
  if (linear < 3) r.error = "no triangular load";
  const bool maxAtA = (Norm(Sub(atA.to, atA.from)) > Norm(Sub(atB.to, atB.from))) != flipLinear;
  const Vec2 dir = Sub(atA.to, atA.from);
  m.LinearLoad(abc, Pt(kA), Pt(kB), maxAtA ? q1 : 0, maxAtA ? 0 : q1, dir);

  // The arc load: from the end the data names (C for CK, D for DK, the whole
  // quarter when no K) over pi R / n; arrows along the radius, away from O
  // or towards it.
  const Vec2 o = Pt(kO);
  const double tc = std::atan2(PointY[kC] - o.y, PointX[kC] - o.x);
  double td = std::atan2(PointY[kD] - o.y, PointX[kD] - o.x);
  while (td - tc > kPi) td -= 2 * kPi;
  while (tc - td > kPi) td += 2 * kPi;
  double t0 = tc, t1 = td;
  if (Has(t, " $CK=\\pi R/")) t1 = tc + (td > tc ? 1 : -1) * kPi / NumberAfter(t, " $CK=\\pi R/");
  if (Has(t, " $DK=\\pi R/")) {
    t0 = td;
    t1 = td + (tc > td ? 1 : -1) * kPi / NumberAfter(t, " $DK=\\pi R/");
  }
  int outward = 0, inward = 0, outside = 0;
  const Vec2 op = pic(kO);
  for (const Stroke& s : strokes) {
    const Vec2 from = Sub(s.from, op), along = Sub(s.to, s.from);
    const double rho = Norm(from);
    // The load's arrows are 10 units long, on or just off the arc (the
    // dashed radii's dashes are shorter).
    if (std::fabs(rho - radius * unit) > 12 || std::fabs(Norm(along) - 10) > 0.05) continue;
    const double radial = Dot(from, along) / rho / Norm(along);
    if (std::fabs(std::fabs(radial) - 1) > 2e-3) continue;  // not along a radius
    (radial > 0 ? outward : inward) += 1;
    // Every arrow stands on the loaded arc.
    double ang = std::atan2(from.y, from.x);
    while (ang - (t0 + t1) / 2 > kPi) ang -= 2 * kPi;
    while ((t0 + t1) / 2 - ang > kPi) ang += 2 * kPi;
    // The arc is drawn off the hinge circle at C by 1.5 units.
    if (std::fabs(ang - (t0 + t1) / 2) > std::fabs(t1 - t0) / 2 + 2 / rho) ++outside;
  }
  if (outward + inward < 3 || (outward > 0 && inward > 0) || outside > 0) {
    r.error = "arc arrows: " + std::to_string(outward) + " out, " + std::to_string(inward) +
              " in, " + std::to_string(outside) + " off the loaded arc";
  }
  const double sense = outward > 0 ? 1 : -1;
  m.CurveLoad(
      cde,
      [&](double th) {
        return Vec2{o.x + radius * std::cos(th), o.y + radius * std::sin(th)};
      },
      [=](double th) {
        return Vec2{sense * q2 * radius * std::cos(th), sense * q2 * radius * std::sin(th)};
      },
      std::fmin(t0, t1), std::fmax(t0, t1));

  // The row: "$ 1$&$ X_A$&$ Y_A$&$ Y_D$&$ X_E$&$ Y_E$&$ M$ ".
  const std::vector<std::string> cells = SplitCells(v.ans);
  if (cells.size() != 7) {
    r.error = "row of " + std::to_string(cells.size()) + " cells";
    return r;
  }
  const std::string names[] = {"XA", "YA", "YD", "XE", "YE", r.momentName};
  for (int k = 0; k < 6; ++k) {
    const std::string cell = cells[k + 1];
    const std::string bare = cell.substr(cell.find('$') == 0 ? 1 : 0);
    if (bare.rfind("  -  ", 0) == 0) {
      r.dashes.push_back(names[k]);
    } else {
      r.printed[names[k]] = CellNumber(cell);
    }
  }
  return r;
}

// The model's reactions against the printed cells: a number wherever the
// model has that unknown, a dash wherever it has not.
::testing::AssertionResult FrameBalances(const StaticsWritten& v, bool flipLinear = false) {
  PlaneModel m;
  const FrameReading r = BuildModel(v, m, flipLinear);
  if (!r.error.empty()) return ::testing::AssertionFailure() << r.error;
  const eqcheck::Solution s = m.Solve();
  if (!s.ok()) return ::testing::AssertionFailure() << s.error();
  for (const auto& [name, value] : r.printed) {
    if (!s.values().count(name)) return ::testing::AssertionFailure() << name << " printed";
    // Three decimals cut to two.
    if (!(std::fabs(value - s[name]) <= 0.0106)) {
      return ::testing::AssertionFailure()
             << name << ": printed " << value << ", model " << s[name];
    }
  }
  for (const std::string& name : r.dashes) {
    // The clamp at E leaves the roller at A no horizontal reaction: a dash.
    if (s.values().count(name)) return ::testing::AssertionFailure() << name << " left out";
  }
  const std::size_t unknowns = s.values().size() - 2;  // the hinge at C aside
  if (r.printed.size() != unknowns) {
    return ::testing::AssertionFailure() << r.printed.size() << " cells for " << unknowns;
  }
  return ::testing::AssertionSuccess();
}

// The second answer file's short solution holds with the printed cells: two
// moment equations, or Y = a/(b) and M = c + d + e·Y.
::testing::AssertionResult SolutionHolds(const StaticsWritten& v) {
  PlaneModel m;
  const FrameReading r = BuildModel(v, m);
  if (!r.error.empty()) return ::testing::AssertionFailure() << r.error;
  const std::string& row = v.ans2;
  if (Has(row, "=0. $")) {
    const std::vector<LinearEquation> eqs = ParseEquationPairs(row);
    if (eqs.size() != 2) return ::testing::AssertionFailure() << row;
    for (const LinearEquation& e : eqs) {
      ::testing::AssertionResult ok = Holds(e, r.printed, 0.0106);
      if (!ok) return ok << " in " << row;
    }
    return ::testing::AssertionSuccess();
  }
  const bool clampA = r.momentName == "MA";
  const std::string y = clampA ? "Y_E" : "Y_A", mLabel = clampA ? "$M_A=" : "$M_E=";
  const double num = NumberAfter(row, "& $" + y + "="), den = NumberAfter(row, "/(");
  const double yPrinted = r.printed.at(clampA ? "YE" : "YA");
  // Numerator and denominator in the number format: each within 0.01.
  const double quotient = num / den;
  if (!(std::fabs(quotient - yPrinted) <=
        0.0106 + (0.01 + 0.01 * std::fabs(quotient)) / std::fabs(den))) {
    return ::testing::AssertionFailure() << y << "=" << num << "/" << den << " but " << yPrinted;
  }
  const std::size_t at = row.find(mLabel);
  if (at == std::string::npos) return ::testing::AssertionFailure() << "no " << mLabel << row;
  const std::size_t from = at + mLabel.size();
  const LinearEquation e = ParseEquation("M=" + row.substr(from, row.rfind('$') - from));
  std::map<std::string, double> values = r.printed;
  values["M"] = r.printed.at(r.momentName);
  return Holds(e, values, 0.0106);
}

StaticsWritten Variant(const StaticsParams& p, int number = 1) {
  TexFile.Rollback(0);
  AnswersFile.Rollback(0);
  AnswersFile2.Rollback(0);
  return StaticsVariant(9, p, 1, number);
}

TEST_F(ArcLoadFrameTest, HeadWritesMarksStatementAndTables) {
  const StaticsWritten head = StaticsHead(9);
  EXPECT_EQ(head.main.rfind("\\font\\circl=lcircle10\n\\newsavebox{\\ugn}\\sbox{\\ugn}{%\n"
                            "\\noindent\\begin{picture}(9,9)(0,0)%\n",
                            0),
            0u);
  EXPECT_TRUE(Has(head.main, "\\newsavebox{\\ugv}\\sbox{\\ugv}{%\n"));
  EXPECT_TRUE(Has(head.main, " Найти реакции опор плоской составной рамы,"));
  EXPECT_TRUE(Has(head.main, "радиуса $R$ с центром в $O$.\n"));
  EXPECT_TRUE(Has(head.ans, " & $ X_A $&$ Y_A$&$ Y_D $&$ X_E $&$ Y_E $&$ M_{A(E)}$\\\\\\hline\n"));
  EXPECT_TRUE(Has(head.ans2, "\\noindent\\begin{center}\\begin{tabular}{|r|r|r|r|r|r|r|r|r|}"));
  EXPECT_EQ(VariantBoxWidth, 400);
}

// Every arrangement of P1..P5 at the extreme loads (P6) and radii (P7): the
// printed reactions are the model's, and the short solution holds.
TEST_F(ArcLoadFrameTest, EveryArrangementBalances) {
  StaticsHead(9);
  int n = 0;
  for (int p1 = 1; p1 <= 4; ++p1)
    for (int p2 = 1; p2 <= 2; ++p2)
      for (int p3 = 1; p3 <= 2; ++p3)
        for (int p4 = 1; p4 <= 2; ++p4)
          for (int p5 = 1; p5 <= 8; ++p5)
            for (int p6 : {1, 10})
              for (int p7 : {1, 8}) {
                SCOPED_TRACE(::testing::Message()
                             << p1 << p2 << p3 << p4 << p5 << " " << p6 << " " << p7);
                const StaticsWritten v = Variant({p1, p2, p3, p4, p5, p6, p7});
                ASSERT_TRUE(FrameBalances(v)) << v.ans;
                ASSERT_TRUE(SolutionHolds(v)) << v.ans2;
                ++n;
              }
  EXPECT_EQ(n, 1024);
}

TEST_F(ArcLoadFrameTest, LengthsLoadsAndArrangements) {
  StaticsHead(9);
  struct Case {
    StaticsParams p;
    std::vector<const char*> has, hasNot;
  } cases[] = {
      // The whole quarter is loaded: no K.
      {{2, 1, 1, 2, 7, 3, 2}, {" $R=7$~м, \\\\\n", "$DE=6$~м.\\\\ \n"}, {"$K$", "K=\\pi"}},
      {{2, 2, 2, 1, 8, 3, 2}, {}, {"$K$", "K=\\pi"}},
      {{4, 1, 1, 1, 1, 1, 1},
       {"  $AB=6$~м,\\\\ \n", "  $BC=9$~м, & \n", " $CK=\\pi R/6$~м,\\\\ \n"},
       {}},
      {{4, 2, 1, 1, 3, 1, 1},
       {"  $AB=7$~м,\\\\ \n", "  $BC=10$~м, & \n", " $DK=\\pi R/4$~м,\\\\ \n"},
       {}},
      {{3, 1, 1, 1, 6, 1, 1},
       {"  $AB=9$~м,\\\\ \n", "  $BC=9$~м, & \n", " $CK=\\pi R/3$~м,\\\\ \n"},
       {}},
      {{1, 2, 2, 1, 1, 1, 1}, {"  $AB=9$~м,\\\\ \n", "  $BC=8$~м, & \n"}, {}},
      {{1, 2, 1, 1, 1, 10, 8},
       {"$ q_1=19$~кН/м,& \n", " $q_2=3$~кН/м, & \n", " $R=13$~м, \\\\\n"},
       {}},
      {{1, 1, 1, 1, 1, 1, 1},
       {"\\hfill\\parbox[b]{170pt}{\\small\\begin{tabular}{ll}\n",
        "\\end{tabular}\\par\\rule{0pt}{15pt}}\\vskip3mm\n", "%%%%%%%%%%%%%%%%   Вариант  1%\n"},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.p[0] << c.p[1] << c.p[2] << c.p[3] << c.p[4]);
    const StaticsWritten v = Variant(c.p);
    for (const char* s : c.has) EXPECT_TRUE(Has(v.main, s)) << s;
    for (const char* s : c.hasNot) EXPECT_FALSE(Has(v.main, s)) << s;
  }
}

// Which reactions a row prints, by arrangement: the dash cells and the
// moment's name in the short solution.
TEST_F(ArcLoadFrameTest, DashCellsByArrangement) {
  StaticsHead(9);
  for (int p1 = 1; p1 <= 4; ++p1)
    for (int p2 = 1; p2 <= 2; ++p2)
      for (int p3 = 1; p3 <= 2; ++p3)
        for (int p4 = 1; p4 <= 2; ++p4)
          for (int p5 = 1; p5 <= 8; ++p5) {
            SCOPED_TRACE(::testing::Message() << p1 << p2 << p3 << p4 << p5);
            const StaticsWritten v = Variant({p1, p2, p3, p4, p5, 4, 4});
            const std::vector<std::string> c = SplitCells(v.ans);
            ASSERT_EQ(c.size(), 7u);
            const auto dash = [&](int k) { return c[k] == "$  -  $" || c[k] == "$  -  $ "; };
            const bool rollers = p5 <= 3 && p2 == 1 && (p4 == 2 || p3 == 1);
            if (p3 == 2 && p4 == 1) {  // a vertical DE has no roller at D
              EXPECT_TRUE(dash(3));
            }
            if (p5 <= 4) {
              EXPECT_EQ(dash(3), !rollers);  // Y_D
              EXPECT_EQ(dash(4), rollers);   // X_E
              EXPECT_TRUE(dash(6));          // M
            } else {
              const bool clampA = p5 == 5 || p5 == 7;
              EXPECT_EQ(dash(1), !clampA);  // X_A: the roller at A has none
              EXPECT_TRUE(dash(3));
              EXPECT_EQ(dash(4), clampA);
              EXPECT_FALSE(dash(6));
              EXPECT_TRUE(Has(v.ans2, clampA ? "$, $M_A=" : "$, $M_E="));
            }
            for (int k = 1; k <= 6; ++k) {
              // A number is cut to two decimals in 8 characters.
              const std::string cell = c[k].substr(1, 8);
              if (!dash(k)) {
                EXPECT_EQ(cell.find('.'), 5u) << cell;
              }
            }
          }
}

// The worked row: X_A = -(30 + 60 sin 15 cos 75) = -34.0192 is cut to
// "  -34.01", not rounded; a unit coefficient is not written ("Y_E", not
// "1\cdot Y_E").
TEST_F(ArcLoadFrameTest, RowStartsAndTheCutCell) {
  StaticsHead(9);
  const StaticsWritten v = Variant({1, 1, 1, 1, 1, 1, 1}, 35);
  EXPECT_EQ(v.ans, "$35$&$  -34.01$&$   13.11$&$    4.44$&$  -  $&$   -2.55$&$  -  $ ");
  EXPECT_EQ(
      v.ans2,
      "35& $8.8\\cdot Y_E+13.8\\cdot Y_D-38.83=0; \\ \\ Y_E+6\\cdot Y_D-24.12=0. $  ");
}

// The check itself: the triangular load's maximum at the other end of AB
// does not give the printed reactions.
TEST_F(ArcLoadFrameTest, AWrongLoadIsCaught) {
  StaticsHead(9);
  const StaticsWritten v = Variant({2, 1, 2, 2, 3, 5, 5});
  ASSERT_TRUE(FrameBalances(v));
  EXPECT_FALSE(FrameBalances(v, true));
}

// O names a point with no mark of its own, close under E's support in
// these draws: its letter keeps a gap from the support's drawing and stands
// farther from each of its rings than E's letter, else a ring reads as O's
// (a roller's wheels by O in the first, the hinge's hatching on O's top in
// the second).
TEST_F(ArcLoadFrameTest, OKeepsOffTheSupportAtE) {
  StaticsHead(9);
  for (const StaticsParams& p :
       {StaticsParams{2, 1, 2, 1, 7, 9, 2}, StaticsParams{1, 1, 2, 1, 3, 4, 2}}) {
    SCOPED_TRACE(p[0] * 100 + p[4] * 10 + p[6]);
    const std::vector<Drawn> items = ReadPicture(StaticsVariant(9, p, 5).main);
    const Drawn *o = nullptr, *e = nullptr, *support = nullptr;
    for (const Drawn& d : items) {
      if (d.kind == Drawn::kLabel && d.name == "$O$") o = &d;
      if (d.kind == Drawn::kLabel && d.name == "$E$") e = &d;
      if (d.kind == Drawn::kBox && (d.name == "hing" || d.name == "hingmobil")) support = &d;
    }
    ASSERT_TRUE(o && e && support);
    // The letters' glyphs as latex sets them.
    const auto box = [](const Drawn& d) {
      const PlaceBox b = ShapeOfPutText("\\scriptsize " + d.name).Bounds();
      return Extent{d.x + b.x0, d.y + b.y0, d.x + b.x1, d.y + b.y1};
    };
    // The drawing from the ring down to the hatching's foot, a unit's gap.
    const Extent drawn{support->x - 11, support->y - 11.5, support->x + 9, support->y + 1};
    EXPECT_FALSE(Overlap(box(*o), drawn, 0));
    std::vector<Vec2> rings{{support->x, support->y}};
    if (support->name == "hingmobil") {
      rings.push_back({support->x - 2.8, support->y - 7.25});
      rings.push_back({support->x + 2.8, support->y - 7.25});
    }
    const auto gap = [](const Extent& b, Vec2 r) {
      return std::hypot(std::max({b.x0 - r.x, r.x - b.x1, 0.0}),
                        std::max({b.y0 - r.y, r.y - b.y1, 0.0}));
    };
    for (const Vec2& r : rings) EXPECT_GT(gap(box(*o), r), gap(box(*e), r));
  }
}

// No arrow of a load lies along a bar, read from the page: the bars (the
// strokes drawn a point wide) against every arrow 10 long. The radial load
// over the whole quarter put its arrow at D along DE, red over black, where
// DE leaves D along the radius on the arrows' side.
TEST_F(ArcLoadFrameTest, NoLoadArrowLiesAlongABar) {
  StaticsHead(9);
  for (int p1 = 1; p1 <= 4; ++p1)
    for (int p2 = 1; p2 <= 2; ++p2)
      for (int p3 = 1; p3 <= 2; ++p3)
        for (int p4 = 1; p4 <= 2; ++p4)
          for (int p5 = 1; p5 <= 8; ++p5) {
            const std::string t = Variant({p1, p2, p3, p4, p5, 8, 4}).main;
            const std::size_t from = t.find("\\spehh%");
            ASSERT_NE(from, std::string::npos);
            const std::vector<Stroke> bars =
                ReadStrokes(t.substr(from, t.find("\\spe%", from + 7) - from));
            for (const Stroke& a : ReadStrokes(t)) {
              if (std::fabs(Norm(Sub(a.to, a.from)) - 10) > 0.05) continue;
              for (const Stroke& b : bars) {
                const Vec2 along = Sub(b.to, b.from);
                const double len = Norm(along);
                auto off = [&](Vec2 q) {  // distance from the bar, and how far along it
                  const Vec2 w = Sub(q, b.from);
                  return std::pair{std::fabs(along.x * w.y - along.y * w.x) / len,
                                   Dot(w, along) / len};
                };
                const auto [d0, s0] = off(a.from);
                const auto [d1, s1] = off(a.to);
                const bool on =
                    d0 < 0.6 && d1 < 0.6 && std::max(s0, s1) > 0.5 && std::min(s0, s1) < len - 0.5;
                EXPECT_FALSE(on) << "P " << p1 << p2 << p3 << p4 << p5 << ": arrow (" << a.from.x
                                 << "," << a.from.y << ")-(" << a.to.x << "," << a.to.y
                                 << ") along the bar (" << b.from.x << "," << b.from.y << ")-("
                                 << b.to.x << "," << b.to.y << ")";
              }
            }
          }
}

// Supports hanging from the frame's top point, their hatching and the
// letters over it stay under the heading: within the 8pt skip over the
// picture (the case at level 6: D's hinge on the top).
TEST_F(ArcLoadFrameTest, TopSupportsKeepUnderTheHeading) {
  StaticsHead(9);
  for (const StaticsParams& p : {StaticsParams{1, 1, 1, 1, 1, 1, 6}, StaticsParams{2, 1, 1, 1, 1, 1, 1},
                                 StaticsParams{1, 2, 1, 2, 6, 1, 3}, StaticsParams{4, 2, 2, 2, 8, 10, 8}}) {
    SCOPED_TRACE(p[0] * 100 + p[4] * 10 + p[6]);
    const std::string text = StaticsVariant(9, p, 6).main;
    EXPECT_LE(InkExtent(text).top, FirstPictureFrame(text).y1 + 6);
  }
}

// A draw whose hinges A, C, E lie within about 6 degrees of one line is
// rejected: its reactions run to many times the loads (the draw:
// 19 times). Across every two-hinge draw, the reactions of those kept stay
// within 8 times the larger resultant, as the solved frame shows.
TEST_F(ArcLoadFrameTest, NearlyStraightArchesAreRejected) {
  StaticsHead(9);
  DrawRejected = false;
  StaticsVariant(9, {3, 1, 1, 2, 4, 9, 4}, 3);
  EXPECT_TRUE(DrawRejected);
  int kept = 0, rejected = 0;
  for (int p1 = 1; p1 <= 4; ++p1)
    for (int p2 = 1; p2 <= 2; ++p2)
      for (int p3 = 1; p3 <= 2; ++p3)
        for (int p4 = 1; p4 <= 2; ++p4)
          for (int p5 = 1; p5 <= 4; ++p5)
            for (int p7 = 1; p7 <= 8; ++p7) {
              const bool rollers = p5 <= 3 && p2 == 1 && (p4 == 2 || p3 == 1);
              if (rollers) continue;  // not the two-hinge arch
              DrawRejected = false;
              const StaticsWritten v = StaticsVariant(9, {p1, p2, p3, p4, p5, 1, p7}, 3);
              const std::vector<double> cells = CellNumbers(v.ans);
              if (DrawRejected) {
                ++rejected;
                continue;
              }
              ++kept;
              SCOPED_TRACE(testing::Message() << p1 << p2 << p3 << p4 << p5 << p7);
              // The resultants from the printed data: q1 AB / 2 and the arc's
              // 2 q2 R sin(alpha / 2).
              const double q1 = NumberAfter(v.main, "$ q_1="), q2 = NumberAfter(v.main, " $q_2=");
              const double ab = NumberAfter(v.main, "$AB="), r = NumberAfter(v.main, " $R=");
              const double alpha = (p5 <= 2 ? 30 : 45) * kDegree;
              const double load = std::max(q1 * ab / 2, 2 * q2 * r * std::sin(alpha / 2));
              for (const double c : cells) {
                if (!std::isnan(c)) {
                  EXPECT_LE(std::fabs(c), 8 * load);
                }
              }
            }
  EXPECT_GT(kept, 0);
  EXPECT_GT(rejected, 0);
}

}  // namespace
