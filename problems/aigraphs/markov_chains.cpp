// Markov chains: stationary and initial distributions ("Искусственный интеллект" tab, problems 22 and 23).
#include "problems/aigraphs/markov_chains.h"

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <numeric>
#include <string>
#include <utility>

#include "figures/arcs.h"
#include "figures/geometry.h"
#include "figures/intmatrix.h"
#include "figures/primitives.h"
#include "problems/aigraphs/ring_digraph.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

constexpr double kPi = std::numbers::pi;

// A component of p1 given in hundredths, written as FmtReal would but never
// rounded: FmtReal writes 0.01 and 0.99 as whole numbers, and p0 could then
// not be recovered from the statement.
std::string Hundredths(int q) {
  if (q % 100 == 0) return std::to_string(q / 100);
  if (q % 10 == 0) return Str(q / 100.0, 1, 1);
  return Str(q / 100.0, 1, 2);
}

// The probability M[u][v] of problem 23, stored in tenths.
double Prob(int u, int v) { return GraphMatrix[u][v] / 10.0; }

void DrawMarkovArc(int u, int v) {
  if (u == v) return;
  PutArcWeight(u, v, 0, Prob(u, v));
  DrawDirectedEdge2(u, v, 5, 0);
}

void DrawMarkovArcPair(int u, int v) {
  if (u == v) return;
  DrawDirectedEdge2(u, v, 5, 2);
  PutArcWeight(u, v, 2, Prob(u, v));
  TexWrite("\\Blue{");
  PutArcWeight(v, u, 2, Prob(v, u));
  DrawDirectedEdge2(v, u, 5, 2);
  TexWriteLn("}%");
}

// A component of p0 given in tenths as num / den, written exactly: a
// decimal when it has one of at most three places, else a fraction.
std::string ExactTenths(long long num, long long den) {
  if (den < 0) {
    num = -num;
    den = -den;
  }
  den *= 10;
  const long long g = std::gcd(num, den);
  num /= g;
  den /= g;
  if (num == 0) return "0";
  for (int places = 0; places <= 3; ++places) {
    const long long scale = places == 0 ? 1 : places == 1 ? 10 : places == 2 ? 100 : 1000;
    if (scale % den == 0) return Str(static_cast<double>(num) / den, 1, places);
  }
  return std::to_string(num) + "/" + std::to_string(den);
}

// The initial distributions that a singular M takes to the same p1: p0 + t u
// with u M = 0 (u a cross product of two columns), t keeping every component
// at least 0. "" when every distribution does (M of rank 1), else the key's
// text of the segment between the two extreme distributions; a segment of
// one point gives that point alone (unique is set).
std::string InitialFamily(int a, int b, int c, bool& unique) {
  const long long p[3] = {a, b, c};
  long long col[3][3];
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 3; ++i) col[j][i] = GraphMatrix[i + 1][j + 1];
  }
  long long u[3] = {0, 0, 0};
  for (const auto& [x, y] : {std::pair{0, 1}, std::pair{0, 2}, std::pair{1, 2}}) {
    u[0] = col[x][1] * col[y][2] - col[x][2] * col[y][1];
    u[1] = col[x][2] * col[y][0] - col[x][0] * col[y][2];
    u[2] = col[x][0] * col[y][1] - col[x][1] * col[y][0];
    if (u[0] != 0 || u[1] != 0 || u[2] != 0) break;
  }
  unique = false;
  if (u[0] == 0 && u[1] == 0 && u[2] == 0) return "";
  // The extreme t are -p_i/u_i where a component reaches 0; as fractions
  // n / d with d > 0, the largest of those with u_i > 0, the smallest of
  // those with u_i < 0.
  auto bound = [&](bool low) {
    long long n = 0, d = 0;
    for (int i = 0; i < 3; ++i) {
      if (u[i] == 0 || (u[i] > 0) != low) continue;
      const long long ni = u[i] > 0 ? -p[i] : p[i], di = std::llabs(u[i]);
      if (d == 0 || (low ? ni * d > n * di : ni * d < n * di)) {
        n = ni;
        d = di;
      }
    }
    return std::pair{n, d};
  };
  auto point = [&](std::pair<long long, long long> t) {
    std::string s = "[";
    for (int i = 0; i < 3; ++i)
      s += (i ? "," : "") + ExactTenths(p[i] * t.second + t.first * u[i], t.second);
    return s + "]";
  };
  const auto lo = bound(true), hi = bound(false);
  if (lo.first * hi.second == hi.first * lo.second) {
    unique = true;
    return "& $" + point(lo) + "$ ";
  }
  return "& $" + point(lo) + "\\,t+" + point(hi) + "\\,(1-t)$, $0\\le t\\le 1$ ";
}

}  // namespace

RealMatrix4 MarkovMatrix22(int p1, int p2, int p3, int p4, int p5, int p6) {
  RealMatrix4 p;
  for (int i = 1; i <= 4; ++i) {
    for (int j = 1; j <= 4; ++j) p[i][j] = 0;
  }
  p[1][1] = p1 / 10.0;
  p[1][2] = p2 / 10.0;
  p[1][3] = 1 - p[1][1] - p[1][2];
  p[2][1] = p3 / 10.0;
  p[2][2] = p4 / 10.0;
  p[2][3] = 1 - p[2][1] - p[2][2];
  p[3][3] = p5 / 10.0;
  p[3][2] = p6 / 10.0;
  p[3][1] = 1 - p[3][3] - p[3][2];
  return p;
}

void AI22Head() {
  VariantBoxWidth = 180;
  OpenAnswerTable(9);
  TexWriteLnAns("\\No & $\\pi_1$ & $\\pi_2$ & $\\pi_3$  \\\\\\hline ");
  TexWriteLn(" Дана матрица переходов цепи Маркова. Найти стационарное распределение цепи $(\\pi_1, \\pi_2, \\pi_3)$. \\\\\\noindent");
}

void AI22Variant() {
  const RealMatrix4 p = MarkovMatrix22(VariantParam1, VariantParam2, VariantParam3, VariantParam4,
                                       VariantParam5, VariantParam6);
  TexWrite("$P=$");
  WriteRealMatrix(MatrixMeaning::Matrix, 3, p);
  // Eight squarings: every matrix of the bounds has all entries at least
  // 0.1, so P^256 equals the stationary rows far beyond the printed digits
  // (P^8 is still about 0.03 away for some of them).
  RealMatrix4 m = p;
  for (int k = 0; k < 8; ++k) RealMatrixProduct(m, m, 3, m);
  std::string row = Str(FirstVariantNo + VariantIndex - 1, 2);
  for (int j = 1; j <= 3; ++j) row += "&" + Str(m[3][j], 6, 3);
  TexWriteAns(row);
}

void AI23Head() {
  HingeGap = 5;
  for (int k = 1; k <= 3; ++k) {
    const double phi = k * 2 * kPi / 3;
    PointX[k] = 45 + 45 * std::cos(phi);
    PointY[k] = 45 + 45 * std::sin(phi);
    PointX[k + 3] = 45 + 55 * std::cos(phi);
    PointY[k + 3] = 45 + 55 * std::sin(phi);
  }
  VariantBoxWidth = 185;
  TexWriteLn("\\newsavebox{\\vrsinss}\\sbox{\\vrsinss}{%");
  BeginPicture(2, 2, 0, 0);
  for (int k = 1; k <= 3; ++k) DrawRingAtPoint(k);
  TexWrite("\\Red{");
  static const char* kNames[] = {"$a$", "$b$", "$c$"};
  for (int k = 1; k <= 3; ++k) PutLabel(kNames[k - 1], PointX[k] - 2, PointY[k] - 2);
  TexWrite("}");
  EndSboxPic();
  TexWrite(
      "Дан граф вероятностей перехода цепи Маркова. Известно состояние $\\vec p_1$ цепи после одного "
      "шага. Найти начальное распределение цепи $\\vec p_0$.\\par\\noindent ");
  OpenAnswerTable(3);
  TexWriteLnAns("\\No & $\\vec p_0$\\\\\\hline");
}

void AI23Variant() {
  BinaryDigits d[8];
  const int params[8] = {0, VariantParam1, VariantParam2, VariantParam3, VariantParam4,
                         VariantParam5, VariantParam6, VariantParam7};
  for (int k = 1; k <= 7; ++k) ToBinaryDigits(static_cast<byte>(params[k]), d[k]);
  ArrowSize = 5;
  ClearMatrix(GraphMatrix, 3);
  int a = 0, b = 0, c = 0;
  std::int32_t det = 0;
  // The singularity test needs the true determinant, whatever mode an
  // earlier problem left the shared routine in.
  const byte savedFlag = DetPermFlag;
  DetPermFlag = 1;
  for (int r = 0; r <= 3; ++r) {
    for (int i = 1; i <= 3; ++i) {
      GraphMatrix[i][1] = d[1][i] + 3 * d[3][i] + d[5][i];
      GraphMatrix[i][2] = d[2][i] + 2 * d[4][i] + 2 * d[6][i];
      if (d[6][i + 2 + r] == 1) GraphMatrix[i][1] = 0;
      GraphMatrix[i][3] = 10 - GraphMatrix[i][1] - GraphMatrix[i][2];
    }
    a = d[7][1] + 1 + d[7][2] + d[7][3];
    b = 3 * d[7][5] + d[7][4] + d[5][4];
    c = 10 - a - b;
    det = Determinant(GraphMatrix, 3);
    if (det != 0) break;
  }
  DetPermFlag = savedFlag;
  if (d[5][5] == 0) {
    for (int i = 1; i <= 3; ++i) std::swap(GraphMatrix[i][1], GraphMatrix[i][3]);
  }
  // A singular matrix leaves p0 open: a new set draws the variant again; a
  // stored one asks for every initial distribution and its key gives them.
  bool unique = true;
  std::string family;
  if (det == 0) {
    DrawRejected = true;
    family = InitialFamily(a, b, c, unique);
    if (!unique) TexWrite("Решение не единственно: найти все начальные распределения.\\\\");
  }
  int q[4] = {};
  for (int j = 1; j <= 3; ++j) q[j] = a * GraphMatrix[1][j] + b * GraphMatrix[2][j] + c * GraphMatrix[3][j];
  TexWriteLn("$\\vec p_1=\\left(\\begin{array}{c}" + Hundredths(q[1]) + "\\\\" + Hundredths(q[2]) +
             "\\\\" + Hundredths(q[3]) + "\\end{array}\\right)$\\hfill ");
  // The loop at b reaches 14 units below the states' circle.
  BeginPicture(150, 125, -20, -15);
  PutBox("vrsinss", 0, 0);
  SetLineWidth(5);
  for (int i = 1; i <= 3; ++i) {
    for (int j = i; j <= 3; ++j) {
      const bool ij = GraphMatrix[i][j] != 0, ji = GraphMatrix[j][i] != 0;
      if (ij && ji) {
        DrawMarkovArcPair(i, j);
      } else if (ij) {
        DrawMarkovArc(i, j);
      } else if (ji) {
        DrawMarkovArc(j, i);
      }
    }
  }
  for (int k = 1; k <= 3; ++k) {
    if (GraphMatrix[k][k] == 0) continue;
    // Every loop in the arrows' width (an arrowhead leaves another one set);
    // its number centred 2.5 units out from the loop's centre, clear of the
    // state's ring that reaches into the loop.
    SetLineWidth(5);
    DrawArcWithText(1, "", 1, PointX[k + 3], PointY[k + 3], (k - 1) * 2 * kPi / 3 - kPi / 6,
                    (k - 1) * 2 * kPi / 3 + 3 * kPi / 2, 11);
    const double out = k * 2 * kPi / 3;
    PutNumber(PointX[k + 3] + 2.5 * std::cos(out) - SmallNumberWidth(Prob(k, k)) / 2,
              PointY[k + 3] + 2.5 * std::sin(out) - kSmallNumberHeight / 2, Prob(k, k));
  }
  EndPicture();
  HingeGap = 1.5;
  TexNumAns(FirstVariantNo + VariantIndex - 1);
  if (!family.empty() || !unique) {
    TexWriteAns(family.empty() ? "& любое " : family);
  } else {
    TexTextNum3Ans("& $[", ",", ",", "]$ ", a / 10.0, b / 10.0, c / 10.0);
  }
}
