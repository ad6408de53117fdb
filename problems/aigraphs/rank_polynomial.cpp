// Rank polynomial of a fixed graph ("Графы" tab, problem 23).
#include "problems/aigraphs/rank_polynomial.h"

#include <cmath>
#include <numbers>

#include "figures/bars.h"
#include "figures/primitives.h"
#include "problems/aigraphs/random_graph.h"
#include "shell/error.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/writers.h"

namespace {

// Rows 3 and 5 are one polynomial written in two term orders.
const RankGraph kCatalogue[10] = {
    {5,
     {{1, 2}, {3, 2}, {3, 4}, {4, 5}, {3, 5}},
     "x^4+5x^3+(10+y)x^2+(9+2y)x+3+y",
     {{1, 4, 0}, {5, 3, 0}, {10, 2, 0}, {1, 2, 1}, {9, 1, 0}, {2, 1, 1}, {3, 0, 0}, {1, 0, 1}}},
    {5,
     {{1, 2}, {3, 2}, {3, 4}, {4, 5}, {2, 5}},
     "x^4+5x^3+10x^2+(y+10)x+4+y",
     {{1, 4, 0}, {5, 3, 0}, {10, 2, 0}, {1, 1, 1}, {10, 1, 0}, {4, 0, 0}, {1, 0, 1}}},
    {5,
     {{1, 2}, {3, 2}, {3, 4}, {4, 5}, {3, 5}, {1, 5}},
     "x^4+6x^3+(15+y)x^2+(19+4y)x+11+6y+y^2",
     {{1, 4, 0},
      {6, 3, 0},
      {15, 2, 0},
      {1, 2, 1},
      {19, 1, 0},
      {4, 1, 1},
      {11, 0, 0},
      {6, 0, 1},
      {1, 0, 2}}},
    {5,
     {{1, 2}, {3, 2}, {3, 4}, {4, 5}, {2, 5}, {1, 4}},
     "x^4+6x^3+15x^2+(20+3y)x+6y+12+y^2",
     {{1, 4, 0}, {6, 3, 0}, {15, 2, 0}, {20, 1, 0}, {3, 1, 1}, {6, 0, 1}, {12, 0, 0}, {1, 0, 2}}},
    {5,
     {{1, 3}, {3, 2}, {3, 4}, {4, 5}, {2, 5}, {1, 4}},
     "x^4+6x^3+(y+15)x^2+(4y+19)x+11+6y+y^2",
     {{1, 4, 0},
      {6, 3, 0},
      {1, 2, 1},
      {15, 2, 0},
      {4, 1, 1},
      {19, 1, 0},
      {11, 0, 0},
      {6, 0, 1},
      {1, 0, 2}}},
    {5,
     {{1, 3}, {4, 2}, {3, 4}, {4, 5}, {1, 4}, {1, 2}},
     "x^4+6x^3+(2y+15)x^2+(y^2+7y+18)x+5y+y^2+8",
     {{1, 4, 0},
      {6, 3, 0},
      {2, 2, 1},
      {15, 2, 0},
      {1, 1, 2},
      {7, 1, 1},
      {18, 1, 0},
      {5, 0, 1},
      {1, 0, 2},
      {8, 0, 0}}},
    {5,
     {{1, 3}, {4, 2}, {3, 4}, {4, 5}, {1, 4}, {1, 2}, {1, 5}},
     "x^4+7x^3+(21+3y)x^2+(15y+3y^2+32)x+20+y^3+18y+7y^2",
     {{1, 4, 0},
      {7, 3, 0},
      {21, 2, 0},
      {3, 2, 1},
      {15, 1, 1},
      {3, 1, 2},
      {32, 1, 0},
      {20, 0, 0},
      {1, 0, 3},
      {18, 0, 1},
      {7, 0, 2}}},
    {5,
     {{1, 3}, {4, 2}, {3, 4}, {4, 5}, {1, 4}, {1, 2}, {3, 5}},
     "x^4+7x^3+(21+3y)x^2+(14y+2y^2+32)x+21+y^3+19y+7y^2",
     {{1, 4, 0},
      {7, 3, 0},
      {21, 2, 0},
      {3, 2, 1},
      {14, 1, 1},
      {2, 1, 2},
      {32, 1, 0},
      {21, 0, 0},
      {1, 0, 3},
      {19, 0, 1},
      {7, 0, 2}}},
    {5,
     {{1, 3}, {3, 2}, {4, 5}, {1, 4}, {1, 2}, {1, 5}},
     "x^4+6x^3+(2y+15)x^2+(6y+18)x+9+6y+y^2",
     {{1, 4, 0},
      {6, 3, 0},
      {2, 2, 1},
      {15, 2, 0},
      {6, 1, 1},
      {18, 1, 0},
      {9, 0, 0},
      {6, 0, 1},
      {1, 0, 2}}},
    {5,
     {{2, 3}, {3, 4}, {2, 4}, {3, 5}, {1, 5}, {4, 5}, {2, 1}},
     "x^4+7x^3+(21+2y)x^2+(33+y^2+11y)x+24+20y+7y^2+y^3",
     {{1, 4, 0},
      {7, 3, 0},
      {21, 2, 0},
      {2, 2, 1},
      {33, 1, 0},
      {1, 1, 2},
      {11, 1, 1},
      {24, 0, 0},
      {20, 0, 1},
      {7, 0, 2},
      {1, 0, 3}}},
};

// A row holds its polynomial twice: the string is printed, the list of {coefficient, x power, y
// power} is evaluated, so both must change along with the edges. The coefficients add up to 2 to
// the number of edges, because each edge subset gives one term, and the constant term is the
// number of spanning trees of these connected graphs. The 4-cycle in the first row has 1 + 4 + 6 +
// 1 + 4 = 16 and 4 spanning trees.
const RankGraph kLevel1[3] = {
    {4,
     {{1, 2}, {3, 2}, {3, 4}, {4, 1}},
     "x^3+4x^2+6x+y+4",
     {{1, 3, 0}, {4, 2, 0}, {6, 1, 0}, {1, 0, 1}, {4, 0, 0}}},
    {4,
     {{1, 2}, {3, 2}, {3, 1}, {4, 3}},
     "x^3+4x^2+xy+6x+y+3",
     {{1, 3, 0}, {4, 2, 0}, {1, 1, 1}, {6, 1, 0}, {1, 0, 1}, {3, 0, 0}}},
    {5,
     {{1, 4}, {5, 2}, {3, 4}, {4, 5}},
     "x^4+4x^3+6x^2+4x+1",
     {{1, 4, 0}, {4, 3, 0}, {6, 2, 0}, {4, 1, 0}, {1, 0, 0}}},
};

// Also guards the level 1 lookup, which accepts the same 1..10 although its table has three rows.
void CheckRow(int p) {
  if (p < 1 || p > 10) throw RunError("Номер графа вне 1..10: " + std::to_string(p));
}

// Sums the term list, not the printed string: the 4-cycle of kLevel1 at x = 2, y = 3 gives 8 + 16
// + 12 + 3 + 4 = 43.
double PolynomialValue(const RankGraph& g, double x, double y) {
  double value = 0;
  for (const RankTerm& t : g.terms) {
    value += t.coefficient * PowerReal(x, t.xPower) * PowerReal(y, t.yPower);
  }
  return value;
}

void WriteStatementAndTable() {
  // Edges are trimmed by this gap when the variants draw them, so they end at the rings of the
  // joints instead of running to their centres.
  HingeGap = 1.5;
  VariantBoxWidth = 100;
  TexWrite(
      R"( Найти ранг-полином графа $P(x,y)=\sum_{A\subseteq E} x^{r(E)-r(A)}\,y^{|A|-r(A)}$ )"
      R"(($E$ --- множество ребер графа, $r(A)$ --- ранг подграфа с ребрами $A$ на всех вершинах )"
      R"(графа: число вершин без числа компонент связности) и его значение $P(x_0,y_0)$.\\\noindent)");
  OpenAnswerTable(4);
  TexWriteLnAns(R"(\No & $P(x,y)$ & $P(x_0,y_0)$\\\hline)");
}

// Stores the joints once for the whole run. It reads points 1..n as they stand, so the head has to
// place them first, and they must stay put afterwards because the variants draw edges between the
// same points.
void WriteJointsBox(Txt name, int n) {
  BeginSbox(name);
  for (int k = 1; k <= n; ++k) DrawJoint(k);
  EndSboxPic();
}

// Draws g over the savebox, rotated by P2 and with vertices 1 and 2
// exchanged, writes x0 and y0 and the answer row.
void DrawAndAnswer(const RankGraph& g, Txt box, double x0, double y0) {
  // Index 0 is a filler for vertices counted from 1. A turn alone keeps neighbours on the circle
  // neighbours; exchanging 1 and 2 breaks that up.
  constexpr int kPerm[6] = {0, 2, 1, 3, 4, 5};
  const int m = g.vertices;
  if (VariantParam2 < 1 || VariantParam2 > 5) {
    throw RunError("Поворот графа вне 1..5: " + std::to_string(VariantParam2));
  }
  // One subtraction is enough, since v is at most m and the shift is at most 4, which no graph
  // here has fewer vertices than. With five vertices and VariantParam2 = 2, edge {4, 5} turns into
  // {5, 1} and kPerm makes it the bar 5-2. On four vertices a shift of 4 is a full turn, so 5
  // draws the same figure as 1.
  const auto rot = [m](int v) {
    const int r = v + VariantParam2 - 1;
    return r > m ? r - m : r;
  };
  // Turned and renumbered, the graph is the same one with the same
  // polynomial, and rows 3 and 5 are one graph: a new set tells its
  // variants apart by the graph.
  DrawnProblem = CanonicalGraph(g.edges, m);
  PutBox(box, 0, 0);
  SetLineWidth(5);
  TexWrite("\\Blue{");
  for (const auto& [a, b] : g.edges) DrawBarBetweenHinges(kPerm[rot(a)], kPerm[rot(b)]);
  TexWrite("}");
  // Closes the picture the calling variant opened; the caller does that itself because its origin
  // depends on how its head placed the points.
  EndPicture();
  TexTextNum2Ln("\\vskip3pt $x_0=", "$, $y_0=", "$", x0, y0);
  TexTextNum2LnAns("", "& $" + g.text + "$&", "", FirstVariantNo + VariantIndex - 1,
                   PolynomialValue(g, x0, y0));
}

struct EvaluationPoint {
  double x0, y0;
};

// x0 = P6, y0 = P7 (its low byte), never equal: an equal y0 becomes 4.
EvaluationPoint Evaluation() {
  const int x0 = VariantParam6;
  int y0 = static_cast<int>(VariantParam7) & 0xFF;
  if (y0 == x0) y0 = 4;
  return {static_cast<double>(x0), static_cast<double>(y0)};
}

}  // namespace

// The reference points into a constant table, so it stays valid for the whole run.
const RankGraph& RankCatalogueGraph(int p) {
  CheckRow(p);
  return kCatalogue[p - 1];
}

const RankGraph& RankLevel1Graph(int p) {
  CheckRow(p);
  // Numbers 3 to 10 all give the five-vertex tree; 1 and 2 give the graphs on four vertices.
  // Graphs23Level1Variant picks the box of joints by the same threshold, so the two must change
  // together.
  return kLevel1[p <= 2 ? p - 1 : 2];
}

void Graphs23Head() {
  WriteStatementAndTable();
  // The run zeroes the parameters before a head, so the stretch is the
  // same k/80 in every run and two runs of a set give the same figure.
  const int s = VariantParam1;
  // Coordinates run from 0 to 60 around the centre (30, 30), with vertex 1 at the top in (30, 60).
  for (int k = 0; k < 5; ++k) {
    PointX[k + 1] = CircleVertexX(k, 5, 5 * s + 80, 30);
    PointY[k + 1] = CircleVertexY(k, 5, 30);
  }
  WriteJointsBox("versins", 5);
}

void Graphs23Variant() {
  const EvaluationPoint e = Evaluation();
  BeginPicture(100, 82, -10, -5);
  DrawAndAnswer(RankCatalogueGraph(VariantParam1), "versins", e.x0, e.y0);
}

void Graphs23Level1Head() {
  WriteStatementAndTable();
  // A regular pentagon around (0, 0): the angle starts at 72 degrees, so vertex 5 is the one at
  // the top, in (0, 30).
  for (int k = 1; k <= 5; ++k) {
    const double t = 2 * std::numbers::pi * k / 5;
    PointX[k] = 30 * std::sin(t);
    PointY[k] = 30 * std::cos(t);
  }
  // The four-vertex box takes points 1 to 4 of the same pentagon and leaves the top place empty,
  // so one set of points serves both boxes.
  WriteJointsBox("versins", 4);
  WriteJointsBox("versinss", 5);
}

void Graphs23Level1Variant() {
  const EvaluationPoint e = Evaluation();
  // The points are centred on (0, 0) here and not on (30, 30), so the corner (-10, -5) used by
  // Graphs23Variant moves by 30 each way and the margins stay the same.
  BeginPicture(100, 82, -40, -35);
  // The box must have as many joints as the graph has vertices: with the smaller one the tree's
  // edges at point 5 would end at no joint.
  DrawAndAnswer(RankLevel1Graph(VariantParam1), VariantParam1 >= 3 ? "versinss" : "versins", e.x0,
                e.y0);
}
