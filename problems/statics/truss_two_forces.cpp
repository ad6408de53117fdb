// Truss under two equal forces ("Статика" tab, problem 27).
#include "problems/statics/truss_two_forces.h"

#include <cmath>
#include <string>

#include "figures/bars.h"
#include "figures/dimensions.h"
#include "figures/geometry.h"
#include "figures/primitives.h"
#include "figures/solver.h"
#include "figures/trusskit.h"
#include "figures/vectors.h"
#include "shell/error.h"
#include "shell/numeric.h"
#include "problems/statics/statics_helpers.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

// Dimension digits d (of P5) and e (of P6), and the load factors.
struct Digits {
  // The builders read indices 1 to 4 of both and add the pairs, so a length such as d[1] + e[1] +
  // 2 is a whole number of metres.
  BinaryDigits5 d, e;
  // s comes out as 3 - 2·P3, which is odd and so never zero. Of t1 and t2 exactly one is ±1 and
  // the other 0, so a built truss carries exactly two loads.
  int s = 1, t1 = 0, t2 = 0;
};

// Point numbers start at 1 and slot 0 stays unused, which is why the arrays hold ten values for
// nine points.
void Set(TwoForceTruss& t, int i, double x, double y) {
  t.x[static_cast<std::size_t>(i)] = x;
  t.y[static_cast<std::size_t>(i)] = y;
}

// A vertical load of factor f at node: the force (0, -f·P).
void Vertical(TwoForceTruss& t, int node, int f) {
  // A zero factor adds nothing, so the builders can name both possible places of the second load
  // and only the chosen one is stored.
  if (f != 0) t.loads.push_back({node, 0, -f});
}
void Horizontal(TwoForceTruss& t, int node, int f) {
  if (f != 0) t.loads.push_back({node, f, 0});
}

// A beam truss on a fixed hinge at 1 and a movable one at 4. Its 13 members and 3 reactions match
// the 16 equations of 8 nodes, a balance to keep when members are edited. Member numbers are
// positions in the list, so reordering it also changes what candidates refers to.
void Statics27BuildCase1(TwoForceTruss& t, const Digits& g) {
  const auto& d = g.d;
  const auto& e = g.e;
  const int h1 = d[1] + e[1] + 2, h2 = d[2] + e[2] + 2, h3 = d[3] + e[3] + 2,
            h4 = d[4] + e[4] + 2;
  Set(t, 1, 0, 0), Set(t, 2, h1, 0), Set(t, 3, h1 + h3, 0), Set(t, 4, h1 + 2 * h3, 0);
  Set(t, 5, 0, h4), Set(t, 6, h1, h3), Set(t, 7, h1 + h3, h3), Set(t, 8, h1 + 2 * h3, h2);
  t.nodes = 8;
  t.members = {{1, 2}, {2, 3}, {3, 4}, {5, 6}, {6, 7}, {7, 8}, {1, 5},
               {2, 5}, {2, 6}, {3, 6}, {3, 7}, {4, 7}, {4, 8}};
  t.nodeB = 4;
  Vertical(t, 2, g.t1);
  Vertical(t, 3, g.t2);
  Horizontal(t, 8, g.s);
  // The span clears the division in Y_B (moments about A), and h3 clears the lever arm of member 2
  // about node 6. With all digits 0, t1 = 1 and s = 1, the span is 6 and d = 12: Y_B = (12·2 +
  // 12·2) / 6 = 8, Y_A = 4, X_A = -12, and member 2 carries 12 + 4·2 / 2 = 16.
  t.d = (h1 + 2 * h3) * h3;
  t.candidates = {2, 9, 11, 13};
}

// The last panel, of width w, overhangs the support B at node 3, so the span between supports is
// 2·h1 and w does not enter d. A positive t1 pushes node 5 to the left.
void Statics27BuildCase2(TwoForceTruss& t, const Digits& g) {
  const auto& d = g.d;
  const auto& e = g.e;
  const int h1 = d[1] + e[1] + 2, h2 = d[2] + e[2] + 2, h3 = d[3] + e[3] + 3,
            h4 = d[4] + e[4] + 2, w = d[2] + e[3] + 2;
  Set(t, 1, 0, 0), Set(t, 2, h1, 0), Set(t, 3, 2 * h1, 0), Set(t, 4, 2 * h1 + w, 0);
  Set(t, 5, 0, h4), Set(t, 6, h1, h3), Set(t, 7, 2 * h1, h3), Set(t, 8, 2 * h1 + w, h2);
  t.nodes = 8;
  t.members = {{1, 2}, {2, 3}, {3, 4}, {5, 6}, {6, 7}, {7, 8}, {1, 5},
               {2, 5}, {2, 6}, {3, 6}, {3, 7}, {3, 8}, {4, 8}};
  t.nodeB = 3;
  Horizontal(t, 5, -g.t1);
  Vertical(t, 2, g.t2);
  Vertical(t, 4, g.s);
  t.d = 2 * h1 * h3;
  t.candidates = {2, 5, 9, 11};
}

// No bar joins 2 and 3: the halves 1-2-5-6 and 3-4-6-7, of five bars each, meet only at node 6, as
// in a three-hinged arch. This is why B must be fixed: 10 members and 4 reactions fill the 14
// equations. Moments of one half about node 6 give the horizontal reactions, hence the factor h in
// d beside the span.
void Statics27BuildCase3(TwoForceTruss& t, const Digits& g) {
  const auto& d = g.d;
  const auto& e = g.e;
  const int a = d[2] + e[2] + 2, b = d[3] + e[3] + 2, c = d[4] + e[4] + 2, f = d[1] + e[1] + 2,
            h = d[3] + e[2] + 2;
  Set(t, 1, 0, 0), Set(t, 2, a, 0), Set(t, 3, a + b + c, 0), Set(t, 4, a + b + c + f, 0);
  Set(t, 5, 0, h), Set(t, 6, a + b, h), Set(t, 7, a + b + c + f, h);
  t.nodes = 7;
  t.members = {{1, 2}, {3, 4}, {1, 5}, {2, 5}, {2, 6}, {3, 6}, {3, 7}, {4, 7}, {5, 6}, {6, 7}};
  t.nodeB = 4;
  t.fixedB = true;
  Vertical(t, 2, g.t1);
  Vertical(t, 3, g.t2);
  Horizontal(t, 7, g.s);
  t.d = (a + b + c + f) * h;
  t.candidates = {1, 3, 9, 10};
}

// The bars from 1 and from 6 cross without being joined, so the crossings are not nodes. k must
// stay below 4: at 4 nodes 3 and 4 would coincide, member 3 would have no length and d would be 0.
void Statics27BuildCase4(TwoForceTruss& t, const Digits& g) {
  const auto& d = g.d;
  const auto& e = g.e;
  const int k = d[1] + e[1] + 1, m = d[4] + e[4] + 1, w = d[2] + e[2] + 3;
  Set(t, 1, 0, 0), Set(t, 2, 0, m), Set(t, 3, k, 3), Set(t, 4, 4, 3), Set(t, 5, 4 + w, 3);
  Set(t, 6, 4 + w, 0);
  Set(t, 7, 0, 4);  // a metre of room above the loaded top chord
  t.nodes = 6;
  t.members = {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {1, 4}, {1, 5}, {6, 2}, {6, 3}};
  t.nodeB = 6;
  Vertical(t, 3, g.t1);
  Vertical(t, 4, g.t2);
  Horizontal(t, 2, -g.s);
  t.d = 3 * (4 - k) * (w + 4);
  t.candidates = {1, 4, 5, 6};
}

// A truss projecting to the right of A, held back by the horizontal bar 5-8. The moment about A
// over the arm h gives that bar's force, hence h in d. Bar 2-5 spans 4 by 3 m, so its length is 5.
// Point 9 may lie lower than A: with h = 3 and the load at node 2 its height is 0 - 2 = -2.
void Statics27BuildCase5(TwoForceTruss& t, const Digits& g) {
  const auto& d = g.d;
  const auto& e = g.e;
  const int w1 = d[1] + e[1] + 2, w2 = d[2] + e[2] + 2, gap = d[3] + e[3] + 1,
            h = d[4] + e[4] + 3;
  Set(t, 1, 0, 0), Set(t, 2, 4, h - 3), Set(t, 3, 4 + w1, h - gap), Set(t, 4, 4 + w1 + w2, h);
  Set(t, 5, 0, h), Set(t, 6, 4, h), Set(t, 7, 4 + w1, h), Set(t, 8, -2, h);
  // Two metres of room under the loaded lower node.
  Set(t, 9, 0, (g.t2 == 0 ? t.y[2] : t.y[3]) - 2);
  t.nodes = 8;
  t.members = {{1, 2}, {2, 3}, {3, 4}, {5, 6}, {6, 7}, {7, 4},
               {1, 5}, {2, 5}, {2, 6}, {3, 6}, {3, 7}, {5, 8}};
  t.nodeB = 8;
  t.fixedB = true;
  Vertical(t, 2, g.t1);
  Vertical(t, 3, g.t2);
  Vertical(t, 4, g.s);
  t.d = 12 * h * w1;
  t.candidates = {4, 7, 8, 9};
}

// The solved value of unknown k, which must be whole.
int Whole(int k, const char* what) {
  // The solver leaves the solution in the right-hand side, so this value is meaningful only after
  // SolveLinearSystem has run.
  const double v = SolverRhs[k][1];
  const double r = std::nearbyint(v);
  // Written as a negated "<=" so that a NaN, for which comparisons are false, also ends in the
  // error.
  if (!(std::fabs(v - r) <= 1e-6)) {
    throw RunError(std::string("Ферма: ") + what + " не целое (" + std::to_string(v) + ")");
  }
  return static_cast<int>(r);
}

void Statics27DrawBoldBar(int a, int b) {
  TexWrite("\\spehh\\Blue{");
  DrawBarBetweenHinges(a, b);
  TexWrite("}\\speh");
}

// A load of P at its node: on the outer side of an edge node for a
// horizontal load; below the node for a vertical one, or above it in case 4,
// whose loads sit on the top chord.
void DrawLoad(const TwoForceTruss& t, const TwoForceTruss::Load& load) {
  // Both are picture coordinates, valid once the points have been fitted. A load has a single
  // nonzero component, so testing fx is enough to tell the two kinds apart.
  const double x = PointX[load.node], y = PointY[load.node];
  if (load.fx != 0) {
    const int dx = x < DimScale * FigureSpanX / 2 ? -1 : 1;
    // The signed argument is the load's component along the outward direction. At a left node dx =
    // -1, so fx = -1 gives +1 (pulling outward) and fx = 1 gives -1 (pushing at the node).
    DrawSignedVectorLabeled(dx, 0, "$P$", dx * load.fx, x + 2 * dx, y, 15, dx > 0 ? 8 : -14, 2);
  } else if (t.caseNo == 4) {
    DrawSignedVectorLabeled(0, 1, "$P$", load.fy, x, y + 2, 15, 2, 10);
  } else {
    DrawSignedVectorLabeled(0, -1, "$P$", -load.fy, x, y - 2, 15, 2, -12);
  }
}

// Positions come from the global points and the topology from t, so the points must already be
// copied and fitted when this runs.
void DrawTruss(const TwoForceTruss& t) {
  // A load's letter over the top node may stand over the usual height.
  WritePictureHoldingInk(110, 55, -28, 0, [&] {
    DrawDimensionChains(t.nodes, DimScale * FigureSpanX, -24, 24, DimScale, DimScale, 8);
    SetLineWidth(5);
    for (int k = 1; k <= static_cast<int>(t.members.size()); ++k) {
      const auto [a, b] = t.members[static_cast<std::size_t>(k - 1)];
      if (k == t.asked1 || k == t.asked2) {
        Statics27DrawBoldBar(a, b);
      } else {
        DrawBarBetweenHinges(a, b);
      }
    }
    TexWrite("\\Red{");
    for (const TwoForceTruss::Load& load : t.loads) DrawLoad(t, load);
    TexWrite("}");
    int number = 1;
    // asked1 gets the number 1 and asked2 the number 2, matching the columns S_1 and S_2.
    for (int k : {t.asked1, t.asked2}) {
      const auto [a, b] = t.members[static_cast<std::size_t>(k - 1)];
      PutNumber(MidX(a, b) + 2, MidY(a, b) + 1, number++);
    }
    PutFixedHingeAtPoint(1);
    if (t.fixedB) {
      PutFixedHingeAtPoint(t.nodeB);
    } else {
      PutMovableHingeAtPoint(t.nodeB);
    }
    PutLabel("$A$", PointX[1] - 9, PointY[1] - 1);
    // The point in each branch is the nodeB its builder sets, so moving a support means changing
    // both places.
    switch (t.caseNo) {
      case 2: PutLabel("$B$", PointX[3] + 5, PointY[3] - 7); break;
      case 4: PutLabel("$B$", PointX[6] + 4, PointY[6] - 1); break;
      case 5: PutLabel("$B$", PointX[8] - 9, PointY[8] - 1); break;
      default: PutLabel("$B$", PointX[4] + 4, PointY[4] - 1); break;
    }
    const int last = t.caseNo == 4 ? 5 : t.caseNo == 5 ? 7 : t.nodes;
    for (int j = 1; j <= last; ++j) {
      // The two supports are left out because their hinge symbols already stand there.
      if (j != 1 && j != t.nodeB) DrawJoint(j);
    }
  });
}

}  // namespace

TwoForceTruss Statics27Build(int p1, int p2, int p3, int p4, int p5, int p6) {
  static constexpr int kFactors[5][2] = {{0, 0}, {0, 1}, {0, -1}, {1, 0}, {-1, 0}};
  static constexpr int kPairs[7][2] = {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}};
  // These three values index the tables or select the builder, so they are checked first. Row 0 of
  // both tables is only a filler for numbering from 1.
  if (p1 < 1 || p1 > 5 || p2 < 1 || p2 > 6 || p4 < 1 || p4 > 4) {
    throw RunError("Ферма под двумя силами: параметры вне таблиц");
  }
  Digits g;
  ToBinaryDigits5(static_cast<std::uint8_t>(p5), g.d);
  ToBinaryDigits5(static_cast<std::uint8_t>(p6), g.e);
  g.s = 3 - 2 * p3;
  g.t1 = kFactors[p4][0];
  g.t2 = kFactors[p4][1];
  TwoForceTruss t;
  t.caseNo = p1;
  switch (p1) {
    case 1: Statics27BuildCase1(t, g); break;
    case 2: Statics27BuildCase2(t, g); break;
    case 3: Statics27BuildCase3(t, g); break;
    case 4: Statics27BuildCase4(t, g); break;
    default: Statics27BuildCase5(t, g); break;
  }
  // The six rows used are all the pairs of four candidates, smaller index first, so asked1 <
  // asked2. In case 1, p2 = 5 picks indices 1 and 3, that is members 9 and 13.
  t.asked1 = t.candidates[static_cast<std::size_t>(kPairs[p2][0])];
  t.asked2 = t.candidates[static_cast<std::size_t>(kPairs[p2][1])];
  return t;
}

// Sets up two equilibrium equations per node in the shared solver arrays: row 2i - 1 holds the
// horizontal sum at node i and row 2i the vertical one. Lengths come from t in metres, so scaling
// of the picture points has no effect.
TwoForceAnswers Statics27Solve(const TwoForceTruss& t) {
  const int m = static_cast<int>(t.members.size());
  const int n = 2 * t.nodes;
  // Unknowns: the members, then X_A, Y_A at point 1, then X_B (fixed B) and Y_B.
  const int xa = m + 1, ya = m + 2, xb = t.fixedB ? m + 3 : 0, yb = t.fixedB ? m + 4 : m + 3;
  // yb is the last unknown, so this compares the count of unknowns with the 2·nodes equations: 13
  // + 3 = 16 in case 1, 10 + 4 = 14 in case 3.
  if (yb != n) throw RunError("Ферма под двумя силами: число неизвестных не равно числу уравнений");
  const auto order = static_cast<std::uint8_t>(n);
  ClearLinearSystem(order);
  // Node i: the sum of the member forces, along each member away from i,
  // of the reactions and of the loads is zero.
  for (int k = 1; k <= m; ++k) {
    const auto [a, b] = t.members[static_cast<std::size_t>(k - 1)];
    const double dx = t.x[static_cast<std::size_t>(b)] - t.x[static_cast<std::size_t>(a)];
    const double dy = t.y[static_cast<std::size_t>(b)] - t.y[static_cast<std::size_t>(a)];
    const double len = std::hypot(dx, dy);
    // The force pulls a towards b and b towards a, so a positive solution means tension.
    SolverMatrix[2 * a - 1][k] = dx / len;
    SolverMatrix[2 * a][k] = dy / len;
    SolverMatrix[2 * b - 1][k] = -dx / len;
    SolverMatrix[2 * b][k] = -dy / len;
  }
  // Rows 1 and 2 belong to node 1, where A stands.
  SolverMatrix[1][xa] = 1;
  SolverMatrix[2][ya] = 1;
  if (t.fixedB) SolverMatrix[2 * t.nodeB - 1][xb] = 1;
  SolverMatrix[2 * t.nodeB][yb] = 1;
  for (const TwoForceTruss::Load& load : t.loads) {
    // Loads move to the right-hand side with their sign reversed: a downward load (fy = -1) with d
    // = 12 adds +12. Subtracting in place lets loads at one node add up.
    SolverRhs[2 * load.node - 1][1] -= load.fx * t.d;
    SolverRhs[2 * load.node][1] -= load.fy * t.d;
  }
  SolveLinearSystem(order, 1);

  // All four candidates are checked, not just the asked pair, so an unsuitable d shows up
  // whichever pair the variant picks.
  for (int c : t.candidates) Whole(c, "усилие в стержне");
  TwoForceAnswers r;
  r.xa = Whole(xa, "реакция X_A");
  r.ya = Whole(ya, "реакция Y_A");
  r.hasXB = t.fixedB;
  r.hasYB = t.caseNo != 5;  // B of case 5 hangs on a horizontal member alone
  if (r.hasXB) r.xb = Whole(xb, "реакция X_B");
  r.yb = Whole(yb, "реакция Y_B");
  r.s1 = Whole(t.asked1, "усилие S_1");
  r.s2 = Whole(t.asked2, "усилие S_2");

  // P is reduced together with the answers because the system is linear in it: 12, -12, 4, 8, 16,
  // 8 and 3, -3, 1, 2, 4, 2 describe the same truss. Reactions that B lacks are left out.
  std::vector<int> v = {t.d, r.xa, r.ya};
  if (r.hasXB) v.push_back(r.xb);
  if (r.hasYB) v.push_back(r.yb);
  v.push_back(r.s1);
  v.push_back(r.s2);
  NormalizeIntVector(v);
  std::size_t i = 0;
  // The values are read back in the order they were pushed, under the same two conditions; a
  // change to one list needs the same change in the other.
  r.p = v[i++];
  r.xa = v[i++];
  r.ya = v[i++];
  if (r.hasXB) r.xb = v[i++];
  r.yb = r.hasYB ? v[i++] : 0;
  r.s1 = v[i++];
  r.s2 = v[i++];
  return r;
}

void Statics27Head() {
  VariantBoxWidth = 180;
  DimScale = 14;
  TexWriteLn(
      std::string(" К плоской ферме приложены две одинаковые силы $P$. Найти реакции опор и "
                  "усилия в стержнях 1 и 2 (выделены утолщением), в кН. Размеры даны в метрах. ") +
      kReactionSigns + " " + kBarSigns);
  OpenAnswerTable(9);
  // The order of these columns must match the row assembled in Statics27Variant.
  TexWriteLnAns("\\No\\ru &$X_A$&$Y_A$&$X_B$&$Y_B$&$ S_1 $&$S_2$\\\\\\hline ");
  CiteTextbookB(44);
}

void Statics27Variant() {
  ClearPoints(9);
  const TwoForceTruss t = Statics27Build(VariantParam1, VariantParam2, VariantParam3,
                                         VariantParam4, VariantParam5, VariantParam6);
  // Points the case does not set stay at (0, 0), where A stands, so they do not widen the frame.
  for (int i = 1; i <= 9; ++i) {
    PointX[i] = t.x[static_cast<std::size_t>(i)];
    PointY[i] = t.y[static_cast<std::size_t>(i)];
  }
  // Solving comes before the drawing, so a RunError leaves no half-written picture.
  const TwoForceAnswers a = Statics27Solve(t);
  PictureWidth = 120;
  PictureHeight = 50;
  FitPointsToPicture(9, 0);
  DrawTruss(t);
  TexWriteLn("\\vskip9mm{\\small");

  std::string row = Str(FirstVariantNo + VariantIndex - 1, 2) + "&" + Str(a.xa, 6) + "&" +
                    Str(a.ya, 6);
  // Dashes keep the column count when B lacks a reaction: X_B in cases 1, 2 and 4, Y_B in case 5.
  row += a.hasXB ? "&" + Str(a.xb, 6) : "&    --";
  row += a.hasYB ? "&" + Str(a.yb, 6) : "&    --";
  row += "&" + Str(a.s1, 6) + "&" + Str(a.s2, 6);
  TexWriteLnAns(row);
  // Prints the reduced P, the one the answer row belongs to. The brace after the unit closes the
  // \small group opened below the picture.
  TexTextNumLn("\\hskip5mm  $P=", "$~кН}\\vskip8pt", a.p);
}
