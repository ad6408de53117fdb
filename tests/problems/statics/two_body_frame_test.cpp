// Problem 7 of the "Статика" tab: the frame of two bodies hinged at C, on
// three support schemes, checked as drawn and printed with the equilibrium
// model; the equations of the second answer file with the printed values.
#include "problems/statics/two_body_frame.h"

#include <cmath>
#include <map>
#include <string>
#include <vector>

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

class TwoBodyFrameTest : public StaticsTest {};

// What the check read, for the second-file checks and the pinned cases.
struct Read {
  std::map<std::string, double> printed;  // cells by unknown name
  bool layoutII = false;
  int scheme = 0;
};

// Reads the variant as drawn and printed, solves its model and compares the
// six cells: a number where the model has that unknown, a dash or nothing
// where it has not.
::testing::AssertionResult FrameBalances(const StaticsWritten& v, Read& read) {
  const std::string& text = v.main;
  const double scale = DimScale;
  const std::vector<Drawn> items = ReadPicture(text);
  read.layoutII = text.find("$BK=") != std::string::npos;
  const int c = read.layoutII ? 4 : 3;  // the hinge C
  const int named[] = {1, read.layoutII ? 3 : 2, c, c + 1, read.layoutII ? 6 : 5};
  const char* keys[] = {" $AB=", "$BC=", " $CD=", "$DE="};
  for (int k = 0; k < 4; ++k) {
    if (std::fabs(NumberAfter(text, keys[k]) - Length(Pt(named[k]), Pt(named[k + 1]))) > 1e-9) {
      return ::testing::AssertionFailure() << keys[k] << " is not the drawn length";
    }
  }
  const Vec2 B = Pt(named[1]), C = Pt(c), D = Pt(c + 1);
  const Vec2 K = read.layoutII ? Along(B, C, NumberAfter(text, " $BK="))
                               : Along(C, D, NumberAfter(text, "$CK="));
  const Vec2 N = Along(C, read.layoutII ? D : B, NumberAfter(text, " $CN="));

  PlaneModel m;
  const BodyId body1 = m.AddBody("ABC"), body2 = m.AddBody("CDE");
  const auto bodyOf = [&](Vec2 p) { return NearestMember(p, 5) + 1 <= c ? body1 : body2; };
  m.Hinge(body1, body2, C, "XC", "YC");

  // Supports at A (point 1) and E (point 6), and the rod at L.
  const std::vector<std::string> supports = {"hing",        "uphing",  "hingmobil",
                                             "uphingmobil", "zadelka", "upzadelka"};
  for (const auto& [point, letter] :
       {std::pair{1, std::string("A")}, std::pair{6, std::string("E")}}) {
    const Drawn* box = BoxNear(items, PointX[point] * scale, PointY[point] * scale, 1.1, supports);
    if (!box) return ::testing::AssertionFailure() << "no support at " << letter;
    const BodyId b = point == 1 ? body1 : body2;
    if (box->name.find("hingmobil") != std::string::npos) {
      m.Roller(b, Pt(point), {0, 1}, "Y" + letter);
    } else if (box->name.find("zadelka") != std::string::npos) {
      m.Clamp(b, kGround, Pt(point), "X" + letter, "Y" + letter, "M" + letter);
    } else {
      m.Hinge(b, kGround, Pt(point), "X" + letter, "Y" + letter);
    }
  }
  const bool rod = text.find("$LD=") != std::string::npos || text.find("$LC=") != std::string::npos;
  if (rod) {
    const Vec2 L = read.layoutII ? Along(C, B, NumberAfter(text, " $LC="))
                                 : Along(D, C, NumberAfter(text, " $LD="));
    // The rod runs from L to O, up or down as drawn; its force is the
    // tension the statement keys, a pull on the frame towards O.
    int towardsO = 0;
    for (const Drawn& d : OfKind(items, Drawn::kLine))
      if (d.dx == 0 && std::fabs(d.x - L.x * scale) < 0.01) towardsO = d.dy > 0 ? 1 : -1;
    if (towardsO == 0) return ::testing::AssertionFailure() << "the rod is not drawn at L";
    m.Roller(bodyOf(L), L, {0, static_cast<double>(towardsO)}, "S");
  }

  // Loads: magnitudes and angles printed, senses drawn.
  const double rho = text.find("$\\rho=") != std::string::npos ? NumberAfter(text, "$\\rho=") : 0;
  const double P = NumberAfter(text, " $P="), Q = NumberAfter(text, "  $Q="),
               beta = NumberAfter(text, "$\\beta=") * kDegree;
  double M = text.find(" $M=") != std::string::npos ? NumberAfter(text, " $M=") : 0;
  const Drawn* couple = nullptr;
  for (const Drawn& d : items) {
    if (d.name == "momentplus" || d.name == "momentminus") couple = &d;
  }
  if ((M != 0) != (couple != nullptr))
    return ::testing::AssertionFailure() << "the couple printed and drawn differ";
  int pSign = 0;
  for (const Drawn& d : OfKind(items, Drawn::kVector)) {
    if (std::hypot(d.ox - N.x * scale, d.oy - N.y * scale) < 0.1 && d.dy == 0) pSign = d.dx;
  }
  // Q: its sense as drawn, its arrow and its arc at the printed beta.
  const DrawnLoad q = ReadDrawnLoad(ReadStrokes(text), {K.x * scale, K.y * scale});
  if (pSign == 0 || !q.found) return ::testing::AssertionFailure() << "P or Q not drawn at N or K";
  if (auto drawn = AtPrintedAngle(q, beta / kDegree); !drawn) return drawn << " (Q, beta)";
  const int qx = q.dir.x > 0 ? 1 : -1, qy = q.dir.y > 0 ? 1 : -1;
  m.Force(bodyOf(N), N, {pSign * P, 0});
  m.Force(bodyOf(K), K, {qx * Q * std::cos(beta), qy * Q * std::sin(beta)});
  if (couple)
    m.Couple(bodyOf({couple->x / scale, couple->y / scale}), couple->name == "momentplus" ? M : -M);
  for (int k = 1; k <= 5; ++k) {
    if (Length(Pt(k), Pt(k + 1)) > 0)
      m.LinearLoad(k + 1 <= c ? body1 : body2, Pt(k), Pt(k + 1), rho, rho, {0, -1});
  }

  const eqcheck::Solution s = m.Solve();
  if (!s.ok()) return ::testing::AssertionFailure() << s.error();
  const std::vector<std::string> cells = SplitCells(v.ans.substr(0, v.ans.find('\n')));
  if (cells.size() != 7) return ::testing::AssertionFailure() << cells.size() - 1 << " cells";
  const std::string columns[] = {"XA", "YA", "XE", "YE", "S", "M"};
  for (int k = 0; k < 6; ++k) {
    std::string name = columns[k];
    if (name == "M") name = s.values().count("MA") ? "MA" : "ME";
    const double printed = CellNumber(cells[static_cast<std::size_t>(k + 1)]);
    const bool has = s.values().count(name) > 0;
    if (has != !std::isnan(printed))
      return ::testing::AssertionFailure()
             << name << ": cell '" << cells[static_cast<std::size_t>(k + 1)] << "'";
    if (!has) continue;
    if (std::fabs(printed - s[name]) > 0.0005 + 1e-9) {
      return ::testing::AssertionFailure()
             << name << ": printed " << printed << ", model " << s[name];
    }
    read.printed[name] = printed;
  }
  read.scheme = rod ? 2 : s.values().count("MA") + s.values().count("ME") ? 3 : 1;
  return ::testing::AssertionSuccess();
}

// The equations of the second file, as printed, by scheme and layout.
std::vector<LinearEquation> SecondFileEquations(const std::string& row, const Read& read) {
  const auto between = [&row](const std::string& from, const std::string& to, std::size_t& pos) {
    const std::size_t a = row.find(from, pos) + from.size(), b = row.find(to, a);
    pos = b;
    return row.substr(a, b - a);
  };
  std::size_t pos = 0;
  if (read.scheme == 1 || (read.scheme == 2 && !read.layoutII)) return ParseEquationPairs(row);
  if (read.scheme == 2) {
    const std::string e1 = between("&$\n", ";$ $", pos), e2 = between(";$ $", ";$  ", pos);
    return {ParseEquation(e1), ParseEquation(e2)};
  }
  if (read.layoutII) {
    const std::string e1 = between(" & $", "; $ $", pos), e2 = between("; $ $", "$; ", pos);
    return {ParseEquation(e1), ParseEquation(e2)};
  }
  // "Y_A=num/(den)$;\  $M_E=c+d\cdot Y_A $": den·Y_A = num and M_E = c + d·Y_A.
  const double num = NumberAfter(row, "$Y_A="), den = NumberAfter(row, "/(");
  LinearEquation e1;
  e1.terms["YA"] = den, e1.constant = -num;
  return {e1, ParseEquation("M_E=" + between("$M_E=", " $", pos))};
}

::testing::AssertionResult EquationsHold(const StaticsWritten& v, const Read& read) {
  const std::vector<LinearEquation> equations = SecondFileEquations(v.ans2, read);
  if (equations.size() != 2)
    return ::testing::AssertionFailure() << equations.size() << " equations";
  for (const LinearEquation& e : equations) {
    const auto holds = Holds(e, read.printed, 0.0005);
    if (!holds) return holds;
  }
  return ::testing::AssertionSuccess();
}

TEST_F(TwoBodyFrameTest, HeadOpensBothTables) {
  const StaticsWritten head = StaticsHead(7, 2);
  EXPECT_EQ(head.ans,
            "\\begin{tabular}{|l|l|l|l|l|l|l|l|l|l|l|}\\hline \n"
            "\\ru  &\\mc{$X_A$}&\\mc{$Y_A$}&\\mc{$X_E$}&\\mc{$Y_E$}&\\mc{$S_{OL}$}&"
            "\\mc{$M_A$ ($M_E$)}\\\\\\hline\n");
  EXPECT_EQ(head.ans2,
            "\\small\\noindent\\begin{center}\\begin{tabular}{|r|r|r|r|r|r|}\\hline \n"
            "\\No & Уравнения равновесия\\\\\\hline\n");
  EXPECT_NE(head.main.find("Дан погонный вес $\\rho$."), std::string::npos);
  // Every sign the cells carry has its rule in the statement.
  EXPECT_NE(head.main.find("(силы в кН, моменты в кН$\\cdot$м). Проекции реакций положительны, если "
                           "направлены вправо и вверх, момент заделки --- против хода часовой "
                           "стрелки, усилие в стержне --- при растяжении."),
            std::string::npos);
  EXPECT_EQ(StaticsHead(7, 1).main.find("погонный"), std::string::npos);
}

// The rows by scheme and layout: which cells are dashes (spelled as they
// are) or empty, and what the second file holds.
TEST_F(TwoBodyFrameTest, RowsAndDashCellsByScheme) {
  struct Case {
    StaticsParams p;                 // P4 is the scheme; P1 <= 6 layout I, >= 7 layout II
    std::vector<std::string> cells;  // "#" a number
    std::vector<std::string> second;
  } cases[] = {
      {{1, 1, 1, 1, 4, 1, 1},
       {"#", "#", "#", "#", " -- ", " -- "},
       {" 9\n& $", "\\cdot X_A", "\\cdot Y_A"}},
      {{8, 1, 1, 1, 4, 1, 1}, {"#", "#", "#", "#", " -- ", " -- "}, {"\\cdot X_E", "\\cdot Y_E"}},
      {{1, 1, 1, 2, 4, 1, 1}, {"#", "#", " -- ", "#", "#", " -- "}, {"\\cdot Y_E", "\\cdot S"}},
      {{8, 1, 1, 2, 4, 1, 1},
       {"#", "#", " -- ", "#", "#", " -- "},
       {" 9\n&$\n", "\\cdot Y_A=", "\\cdot X_A"}},
      {{1, 1, 1, 3, 4, 1, 1}, {" -- ", "#", "#", "#", " -- ", "#"}, {" 9 & $Y_A=", ")$;\\  $M_E="}},
      {{8, 1, 1, 3, 4, 1, 1}, {"#", "#", " -- ", "#", " -- ", "#"}, {" 9 & $", "; $ $M_A="}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "P1 " << c.p[0] << " scheme " << c.p[3]);
    ResetState();
    StaticsHead(7, 2);
    const StaticsWritten v = StaticsVariant(7, c.p, 2, 9);
    const std::vector<std::string> cells = SplitCells(v.ans.substr(0, v.ans.find('\n')));
    ASSERT_EQ(cells.size(), 7u) << v.ans;
    for (std::size_t k = 0; k < 6; ++k) {
      if (c.cells[k] == "#") {
        EXPECT_FALSE(std::isnan(CellNumber(cells[k + 1]))) << k;
      } else {
        EXPECT_EQ(cells[k + 1], c.cells[k]) << k;
      }
    }
    for (const std::string& t : c.second) EXPECT_NE(v.ans2.find(t), std::string::npos) << t;
    Read read;
    EXPECT_TRUE(FrameBalances(v, read));
    EXPECT_TRUE(EquationsHold(v, read));
  }
}

// The rod OL is keyed by the printed rule, tension positive: a standing rod
// that the frame presses down is compressed and keyed negative, whatever
// side it stands on (P = 4 2 4 2 12 26 10 at level 10 was keyed +48.982).
TEST_F(TwoBodyFrameTest, TheRodIsKeyedTensionPositive) {
  StaticsHead(7, 10);
  const StaticsWritten v = StaticsVariant(7, {4, 2, 4, 2, 12, 26, 10}, 10);
  const std::vector<std::string> cells = SplitCells(v.ans);
  ASSERT_EQ(cells.size(), 7u) << v.ans;
  EXPECT_NEAR(CellNumber(cells[5]), -48.982, 0.0005);
  Read read;
  EXPECT_TRUE(FrameBalances(v, read));
}

// Level 1: no couple, no weight (the weight moments and W vanish from the
// equations); the couple the answers count is shown at every other level.
TEST_F(TwoBodyFrameTest, CoupleAndWeightByLevel) {
  struct Case {
    int level;
    bool couple, weight;
  } cases[] = {{1, false, false}, {2, true, true}, {5, true, false}, {10, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    ResetState();
    StaticsHead(7, c.level);
    const StaticsWritten v = StaticsVariant(7, {2, 3, 2, 1, 7, 1, 1}, c.level);
    EXPECT_EQ(v.main.find(" $M=") != std::string::npos, c.couple);
    EXPECT_EQ(v.main.find("\\usebox{\\moment") != std::string::npos, c.couple);
    EXPECT_EQ(v.main.find("$\\rho=") != std::string::npos, c.weight);
    Read read;
    EXPECT_TRUE(FrameBalances(v, read));
    EXPECT_TRUE(EquationsHold(v, read));
  }
}

// Every frame (P1, P2, the slope class of P5) under every scheme at levels
// 1, 2 and 5: the cells are the model's reactions and the second file's
// equations hold with them. P5 runs through its class in turn (so M's sign
// and Q change) and the four β of P3 take turns.
TEST_F(TwoBodyFrameTest, EveryFrameBalancesAsDrawn) {
  const int classes[3][2] = {{1, 5}, {6, 16}, {17, 25}};
  int turn = 0, checked = 0;
  for (int level : {1, 2, 5}) {
    ResetState();
    StaticsHead(7, level);
    for (int p1 = 1; p1 <= 12; ++p1) {
      for (int p2 = 1; p2 <= 12; ++p2) {
        for (int scheme = 1; scheme <= 3; ++scheme) {
          for (int c = 0; c < 3; ++c) {
            const int p3 = 1 + (p1 + p2 + c + scheme) % 4;
            const int p5 = classes[c][0] + turn++ % (classes[c][1] - classes[c][0] + 1);
            const StaticsWritten v = StaticsVariant(7, {p1, p2, p3, scheme, p5, 1, 1}, level);
            Read read;
            const auto trace = ::testing::Message() << p1 << " " << p2 << " " << p3 << " " << scheme
                                                    << " " << p5 << " level " << level;
            ASSERT_TRUE(FrameBalances(v, read)) << trace;
            ASSERT_EQ(read.scheme, scheme) << trace;
            ASSERT_TRUE(EquationsHold(v, read)) << trace;
            ++checked;
          }
        }
      }
    }
  }
  EXPECT_EQ(checked, 3 * 12 * 12 * 3 * 3);
}

// Scheme 2, layout II: the moment equation about L with the lever of X_A
// and the loads' moment about L holds; without the X_A term it does not.
TEST_F(TwoBodyFrameTest, TheEquationAboutLNeedsItsXATerm) {
  StaticsHead(7, 2);
  const StaticsWritten v = StaticsVariant(7, {8, 2, 3, 2, 7, 1, 1}, 2);
  Read read;
  ASSERT_TRUE(FrameBalances(v, read));
  std::vector<LinearEquation> equations = SecondFileEquations(v.ans2, read);
  ASSERT_EQ(equations.size(), 2u);
  EXPECT_TRUE(Holds(equations[1], read.printed, 0.0005));
  ASSERT_EQ(equations[1].terms.count("XA"), 1u);
  equations[1].terms.erase("XA");
  EXPECT_FALSE(Holds(equations[1], read.printed, 0.0005));
}

}  // namespace
