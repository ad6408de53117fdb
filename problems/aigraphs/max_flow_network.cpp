// Maximum flow in a network ("Графы" tab, problem 6).
#include "problems/aigraphs/max_flow_network.h"

#include <cmath>
#include <string>

#include "figures/intmatrix.h"
#include "figures/primitives.h"
#include "figures/vectors.h"
#include "problems/aigraphs/random_graph.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/writers.h"

namespace {

constexpr int kSource = 1;
constexpr int kSink = 14;

// The vertex in column c (1..3) and row i (1..4, row 1 at the top).
int Vertex(int c, int i) { return 4 * (c - 1) + i + 1; }

// The digits of p - 1, least significant first.
BinaryDigits DigitsBelow(int p) {
  BinaryDigits d;
  ToBinaryDigits(static_cast<byte>(p - 1), d);
  return d;
}

void PlaceVertices() {
  PointX[kSource] = 0;
  PointY[kSource] = 60;
  for (int c = 1; c <= 3; ++c) {
    for (int i = 1; i <= 4; ++i) {
      PointX[Vertex(c, i)] = 40 * c;
      PointY[Vertex(c, i)] = 120 - 40 * (i - 1);
    }
  }
  PointX[kSink] = 160;
  PointY[kSink] = 60;
}

int Sign(double from, double to) { return from > to ? -1 : 1; }

double ArcMidY(const NetworkArc& a) { return (PointY[a.tail] + PointY[a.head]) / 2; }

// The label heights of the source and sink capacities, rows 4 to 1.
double LabelHeight(int b) { return PointY[40 + b]; }

void DrawVertical(const NetworkArc& a) {
  const int sy = Sign(PointY[a.tail], PointY[a.head]);
  DrawVector(0, sy, PointX[a.tail], PointY[a.tail] + 5 * sy, 30);
  // Beside the last column's top and bottom arrows the sink's arrows leave
  // their corner rings slanting right: a two-digit capacity at the middle
  // would lie against them, nearer to them than to its own arrow. There it
  // stands at the end away from the corner.
  double y = ArcMidY(a) - 2;
  if (PointX[a.tail] == 120 && ArcMidY(a) == 100) y = 88;
  if (PointX[a.tail] == 120 && ArcMidY(a) == 20) y = 26;
  PutNumber(PointX[a.tail] + 2, y, a.capacity);
}

void DrawDiagonal(const NetworkArc& a) {
  const int sx = Sign(PointX[a.tail], PointX[a.head]);
  const int sy = Sign(PointY[a.tail], PointY[a.head]);
  DrawVector(sx, sy, PointX[a.tail] + 4 * sx, PointY[a.tail] + 4 * sy, 32);
  // Beside the middle of the arrow, on its right-hand side in x (away from
  // the capacities that stand right of the verticals), 2.5 clear of it:
  // a two-digit capacity written at the middle would lie across it.
  const double w = a.capacity < 10 ? 4 : 8, h = 6, r = std::sqrt(0.5);
  const double nx = r, ny = sx * sy > 0 ? -r : r;
  const double d = 2.5 + (w / 2 + h / 2) * r;
  PutNumber((PointX[a.tail] + PointX[a.head]) / 2 + d * nx - w / 2, ArcMidY(a) + d * ny - h / 2,
            a.capacity);
}

// The horizontal arrows are in the savebox; only the capacity is written.
void DrawHorizontal(const NetworkArc& a) {
  PutNumber((PointX[a.tail] + PointX[a.head]) / 2 - 2, PointY[a.tail] + 2, a.capacity);
}

}  // namespace

std::vector<NetworkArc> BuildFlowNetwork() {
  std::vector<NetworkArc> arcs;
  const int verticalParams[4] = {0, VariantParam1, VariantParam2, VariantParam3};
  for (int c = 1; c <= 3; ++c) {
    const int p = verticalParams[c];
    const BinaryDigits d = DigitsBelow(p);
    const int h = p / 8 + 1;
    for (int b = 1; b <= 3; ++b) {
      const int top = Vertex(c, b), bottom = Vertex(c, b + 1);
      const bool down = d[b] == 0;
      arcs.push_back({NetworkArcKind::kVertical, down ? top : bottom, down ? bottom : top,
                      h + d[b + 3] + 2 * d[b + 1]});
    }
  }
  const BinaryDigits d4 = DigitsBelow(VariantParam4);
  const int h4 = VariantParam4 / 8 + 1;
  for (int c = 1; c <= 2; ++c) {
    for (int b = 1; b <= 3; ++b) {
      const int first = d4[b] == 0 ? Vertex(c, b) : Vertex(c + 1, b);
      const int second = d4[b] == 0 ? Vertex(c + 1, b + 1) : Vertex(c, b + 1);
      const bool forward = d4[b + 3] == 1;
      arcs.push_back({NetworkArcKind::kDiagonal, forward ? first : second,
                      forward ? second : first, c * (d4[b + 2] + 1) + h4});
    }
  }
  const BinaryDigits d5 = DigitsBelow(VariantParam5);
  for (int c = 1; c <= 2; ++c) {
    for (int b = 1; b <= 4; ++b) {
      arcs.push_back({NetworkArcKind::kHorizontal, Vertex(c, 5 - b), Vertex(c + 1, 5 - b),
                      c * d5[b] + 2 * d5[b + 2] + 3});
    }
  }
  for (int b = 1; b <= 4; ++b) {
    arcs.push_back({NetworkArcKind::kSource, kSource, Vertex(1, 5 - b), d5[b] + 5 + 3 * d5[b + 2]});
  }
  for (int b = 1; b <= 4; ++b) {
    arcs.push_back({NetworkArcKind::kSink, Vertex(3, 5 - b), kSink, 2 * d5[b] + 4 + 3 * d5[b + 1]});
  }
  return arcs;
}

void Graphs06Head() {
  PlaceVertices();
  VariantBoxWidth = 185;
  BeginSbox("versins");
  TexWrite("\\Blue{");
  for (int v = 1; v <= 14; ++v) DrawRingAtPoint(v);
  TexWrite("}");
  for (int c = 1; c <= 2; ++c) {
    for (int i = 1; i <= 4; ++i) DrawVector(1, 0, 40 * c + 5, 40 * (i - 1), 30);
  }
  // The slanting arrows end on their rings (radius 5): the steep ones from
  // the source ran on to 2.9 from the centres of 2 and 5, against their
  // numbers, and the others 0.7 into the ring.
  DrawVector(2, 3, 2.6, 63.9, 34.6);
  DrawVector(2, -3, 2.6, 56.1, 34.6);
  DrawVector(2, -1, 4.2, 57.9, 31.3);
  DrawVector(2, 1, 4.2, 62.1, 31.3);
  DrawVector(2, 3, 122.6, 3.9, 34.6);
  DrawVector(2, -3, 122.6, 116.1, 34.6);
  DrawVector(2, -1, 124.2, 77.9, 31.3);
  DrawVector(2, 1, 124.2, 42.1, 31.3);
  TexWrite("\\Red{");
  // Above the rings (radius 5), not on them.
  PutMath("\\it 1", PointX[kSource] - 10, PointY[kSource] + 5.5);
  PutMath("\\it 14", PointX[kSink] + 4.5, PointY[kSink] + 5.5);
  // Each number centred in its ring of 10; a two-digit one in the smaller
  // type, where the small one would cross the ring.
  for (int c = 1; c <= 3; ++c) {
    for (int i = 1; i <= 4; ++i) {
      const int v = Vertex(c, i);
      PutAt(RingLabel((v < 10 ? "\\it\\scriptsize " : "\\it\\tiny ") + std::to_string(v)),
            PointX[v], PointY[v]);
    }
  }
  TexWrite("}");
  EndSboxPic();

  TexWriteLn(
      R"( Задана пропускная способность дуг транспортной  сети с началом в вершине $1$ и концом в вершине $14$.  Используя алгоритм {\it Форда-Фалкерсона}, найти максимальный поток по сети.\\\noindent)");
  TexWriteLn(
      R"({\small\vskip2mm В таблице ответов дан максимальный поток ($\Sigma$), пропускная способность сети на входе ($\Sigma_{in}$) и выходе ($\Sigma_{out}$).\par )");
  // The recommendation stands only when the teacher named a book.
  const std::string book = TextbookCText();
  TexWriteLn(book.empty() ? std::string(R"(}\noindent )")
                          : R"(Рекомендуемая литература: )" + book + R"(\par}\noindent )");

  TexWriteAns("\\tabcolsep=4pt ");
  OpenAnswerTable(38);
  TexWriteLnAns(R"(\No &$\Sigma$& $\Sigma_{in}$ &$\Sigma_{out}$\\\hline)");
}

void Graphs06Variant() {
  const std::vector<NetworkArc> arcs = BuildFlowNetwork();
  IntMatrix64 cap, arc, flow;
  ClearMatrix(cap, kSink);
  ClearMatrix(arc, kSink);
  for (const NetworkArc& a : arcs) {
    cap[a.tail][a.head] = a.capacity;
    arc[a.tail][a.head] = 1;
  }
  const double labelHeights[4] = {0.5, 1.3, 1.8, 2.4};
  for (int b = 1; b <= 4; ++b) PointY[40 + b] = 40 * labelHeights[b - 1];

  TexWriteLn("\\par");
  BeginPicture(120, 145, -10, -5);
  for (const NetworkArc& a : arcs) {
    if (a.kind == NetworkArcKind::kVertical) DrawVertical(a);
  }
  for (const NetworkArc& a : arcs) {
    if (a.kind == NetworkArcKind::kDiagonal) DrawDiagonal(a);
  }
  for (const NetworkArc& a : arcs) {
    if (a.kind == NetworkArcKind::kHorizontal) DrawHorizontal(a);
  }
  PutBox("versins", 0, 0);
  int b = 0;
  for (const NetworkArc& a : arcs) {
    if (a.kind == NetworkArcKind::kSource) PutNumber(20, LabelHeight(++b), a.capacity);
  }
  b = 0;
  for (const NetworkArc& a : arcs) {
    if (a.kind == NetworkArcKind::kSink) PutNumber(136, LabelHeight(++b), a.capacity);
  }
  EndPicture();
  TexWriteLn("\\par");
  TexWriteLn("\\par");

  FindPathsInGraph(kSink, cap, arc, flow);
  WriteSumsRowAns(cap, flow);
}
