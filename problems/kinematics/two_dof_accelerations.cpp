// Problem 20 of the "Кинематика" tab: angular velocities and accelerations of
// a five-bar chain with two degrees of freedom, all in whole numbers.
#include "problems/kinematics/two_dof_accelerations.h"

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "figures/arcs.h"
#include "figures/bars.h"
#include "figures/geometry.h"
#include "figures/primitives.h"
#include "figures/support_grounds.h"
#include "problems/kinematics/label_placer.h"
#include "shell/error.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/fractions.h"
#include "shell/texout/writers.h"

namespace {

constexpr int O = 1, A = 2, B = 3, C = 4, D = 5;
const char* const kLinkName[5] = {"", "OA", "AB", "BC", "CD"};

// The link vector r_i of link i (1..4) from its first point to its second.
void LinkVector(const TwoDofChain& s, int i, long& x, long& y) {
  x = s.x[i + 1] - s.x[i];
  y = s.y[i + 1] - s.y[i];
}

// Exact quotient: the chain is built so that it divides; anything else is a
// fault of the data, not a value to round.
long ExactQuotient(long num, long den) {
  if (den == 0 || num % den != 0) {
    throw RunError("Механизм с двумя степенями свободы: ускорения не целые");
  }
  return num / den;
}

// Comma after a stated angular velocity.
std::string OmegaSeparator(int) { return ","; }
// Comma after a stated angular acceleration.
std::string EpsSeparator(int) { return ","; }

void DrawTwoDofMechanism(const TwoDofChain& s, int f) {
  auto X = [](int i) { return PointX[i]; };
  auto Y = [](int i) { return PointY[i]; };
  // The letters keep clear of the bars, supports and the 45° mark: they are
  // written last, each at its offset or the nearest free place.
  LabelPlacer marks;
  BeginPicture(140, 80, -15, -11);
  // The hinges fill 160 by 58 units, past the picture's box: a letter moved
  // from its offset keeps within them and their supports.
  marks.Within(-15, -11, 162, 69);
  SetLineWidth(1);
  DrawArcWithText(0, "$45^\\circ$", 1, X(A), Y(A), 0, std::numbers::pi / 4, 12);
  DrawLine(X(A) + 1, Y(A), X(A) + 14, Y(A));
  for (int i : {A, B, C}) DrawJoint(i);
  // Each support stands away from its own bar; one that another bar would
  // cross turns to the nearest pose clear of the bars and the other support.
  namespace sg = support_grounds;
  std::vector<sg::Support> supports;
  for (int i : {O, D}) {
    const int next = i == O ? A : C;
    const double dx = X(next) - X(i), dy = Y(next) - Y(i), d = std::hypot(dx, dy);
    supports.push_back({i, dy < 0 ? sg::kAbove : sg::kBelow, {{dx / d, dy / d}}});
  }
  std::vector<sg::Segment> lines = {{X(A) + 1, Y(A), X(A) + 14, Y(A)}};
  for (const auto& [a, b] : {std::pair{O, A}, {A, B}, {B, C}, {C, D}}) lines.push_back({X(a), Y(a), X(b), Y(b)});
  const std::vector<int> grounds = sg::SupportGrounds(supports, lines);
  for (std::size_t k = 0; k < supports.size(); ++k) PutBoxAtPoint(supports[k].pt, sg::kGroundBoxes[grounds[k]]);
  const int st = SignOf(s.t), sc = SignOf(s.c);
  if (s.t < 0 && s.h == 1) {
    marks.Label("$O$", O, 2, -3);
  } else {
    marks.Label("$O$", O, -6 * st - 4, -3 * st - 1);
  }
  marks.Label("$D$", D, 6 * sc - 2, 2 - 4 * s.g);
  // Where the 45° value or the bars take the places around D, beside its
  // support's foot, towards C: clear of the triangle, the hatching and the bar.
  const bool hangsD = Y(C) < Y(D);
  marks.Also(X(C) > X(D) ? 5.2 : -12.2, hangsD ? 1 : -6.4);
  if (f == 2) {
    marks.Label("$A$", A, -8, -5 * st - 3);
  } else {
    marks.Label("$A$", A, -8, -8);
  }
  marks.Label("$B$", B, 3, -8);
  if (f == 2) {
    // Beside C on the side away from D: with CD horizontal (g = 0) the side
    // towards D put the letter on the bar, or on D's own letter.
    const int side = s.g == 0 ? -sc : sc;
    marks.Label("$C$", C, 7 * side - 3, 2);
  } else {
    marks.Label("$C$", C, 3, -7);
  }
  SetLineWidth(10);
  DrawBarChain3(O, A, B);
  DrawBarChain3(B, C, D);
  SetLineWidth(1);
  marks.Flush();
  EndPicture();
}

void WriteTwoDofSolution(const TwoDofChain& s) {
  int i = 0, j = 0;
  TwoDofPairLinks(s.omegaPair, i, j);
  const std::string ni = kLinkName[i], nj = kLinkName[j];
  const double wi = static_cast<double>(s.omega[i]), wj = static_cast<double>(s.omega[j]);
  if (wi == wj) {
    TexTextNumLn("\\vskip1mm \\small $\\omega_{" + ni + "z}=\\omega_{" + nj + "z}=", "$,\\\\ ", wj);
  } else {
    TexTextNum2Ln("\\vskip1mm \\small $\\omega_{" + ni + "z}=",
                  "$~" + OmegaSeparator(s.omega[i]) + " $\\omega_{" + nj + "z}=",
                  "$~" + OmegaSeparator(s.omega[j]) + " \\\\", wi, wj);
  }
  TwoDofPairLinks(s.epsPair, i, j);
  const std::string mi = kLinkName[i], mj = kLinkName[j];
  const double ei = static_cast<double>(s.eps[i]), ej = static_cast<double>(s.eps[j]);
  if (ei == ej) {
    TexTextNumLn(" $\\varepsilon_{" + mi + "z}=\\varepsilon_{" + mj + "z}=",
                 "~" + EpsSeparator(s.eps[j]) + "$\\\\", ej);
  } else {
    TexTextNum2Ln(" $\\varepsilon_{" + mi + "z}=",
                  "~" + EpsSeparator(s.eps[i]) + "$ $\\varepsilon_{" + mj + "z}=",
                  "~" + EpsSeparator(s.eps[j]) + "$\\\\", ei, ej);
  }
  const int bc = std::abs(s.a), cd = std::abs(s.c), oa = std::abs(s.t);
  if (bc == cd) {
    TexTextNum3Ln("$OA=", "$,  $AB=", "\\sqrt{2}$, $BC=CD=", "$.", oa, s.e, cd);
  } else if (bc == oa) {
    TexTextNum3Ln("$OA=BC=", "$,  $AB=", "\\sqrt{2}$, $CD=", "$.", oa, s.e, cd);
  } else if (cd == oa) {
    TexTextNum3Ln("$OA=CD=", "$,  $AB=", "\\sqrt{2}$, $BC=", "$.", oa, s.e, bc);
  } else {
    TexTextNum4Ln("$OA=", "$,  $AB=", "\\sqrt{2}$, $BC=", "$, $CD=", "$.", oa, s.e, bc, cd);
  }
  TexWrite("\\vskip7pt");

  TexTextNumAns(" ", "", FirstVariantNo + VariantIndex - 1);
  auto cells = [](int pair, const long* v) {
    int i = 0, j = 0;
    TwoDofPairLinks(pair, i, j);
    for (int k = 1; k <= 4; ++k) {
      if (k == i || k == j) {
        TexWriteAns("& --- ");
      } else {
        TexTextNumAns("&$", "$ ", static_cast<double>(v[k]));
      }
    }
  };
  cells(s.omegaPair, s.omega);
  cells(s.epsPair, s.eps);
}

}  // namespace

void TwoDofPairLinks(int pair, int& i, int& j) {
  switch (pair) {
    case 1:
      i = 3, j = 4;
      break;
    case 2:
      i = 1, j = 3;
      break;
    case 3:
      i = 1, j = 4;
      break;
    default:
      throw RunError("Механизм с двумя степенями свободы: нет пары звеньев " +
                     std::to_string(pair));
  }
}

TwoDofChain MakeTwoDofChain(int p1, int p2, int p3, int p4, int p5, int p6, int p7) {
  if (p1 < 1 || p1 > 3 || p2 < 1 || p2 > 3 || p3 < 1 || p3 > 2 || p4 < 1 || p4 > 2 || p5 < 1 ||
      p5 > 4 || p6 < 1 || p6 > 4 || p7 < 1 || p7 > 255) {
    throw RunError("Механизм с двумя степенями свободы: параметры вне границ");
  }
  BinaryDigits b;
  ToBinaryDigits(static_cast<byte>(p7), b);
  TwoDofChain s;
  s.epsPair = p1;
  s.omegaPair = p2;
  s.g = b[1];
  s.h = b[2];
  s.a = (1 - 2 * b[3]) * p3;
  static constexpr int kOaLength[5] = {0, -1, 1, 2, 3};
  s.t = kOaLength[p5];
  s.c = (1 - 2 * b[5]) * p4;
  s.e = p3 + 1;
  if (s.a > 0 && s.c < 0) s.a = -s.c + 1;
  if (s.a < 0 && s.c < 0) {
    s.a = -(s.e + 1 + b[3]);
    s.t = 1;
  }
  if (s.a > 0 && s.c < 0 && s.g == 0 && s.h == 1 && s.t < 0) s.e = -s.t - s.c + 1;

  s.x[A] = 0, s.y[A] = 0;
  s.x[O] = -s.t * s.h, s.y[O] = (1 - s.h) * s.t;
  s.x[B] = s.e, s.y[B] = s.e;
  s.x[C] = s.x[B] + s.g * s.a, s.y[C] = s.y[B] - (1 - s.g) * s.a;
  s.x[D] = s.x[C] + (1 - s.g) * s.c, s.y[D] = s.y[C] + s.g * s.c;

  const int w4 = (1 - 2 * b[6]) * p4 * b[7];
  int w5 = p5 - 2, w6 = p6 - 2;
  if (w5 == 0 && w6 == 0) w5 = 3;
  if (w4 == 0 && w6 == 0) w6 = 1;
  const long k = static_cast<long>(s.e) * s.a;
  s.omega[1] = k;
  s.omega[4] = k * w4;
  s.eps[1] = k * w5;
  s.eps[4] = k * w6;

  long r[5][2];
  for (int i = 1; i <= 4; ++i) LinkVector(s, i, r[i][0], r[i][1]);
  auto cross = [](long ax, long ay, long bx, long by) { return ax * by - ay * bx; };
  const long det = cross(r[2][0], r[2][1], r[3][0], r[3][1]);
  // ω2 r2 + ω3 r3 = M closes the velocities (each link turns its vector).
  const long mx = -(s.omega[1] * r[1][0] + s.omega[4] * r[4][0]);
  const long my = -(s.omega[1] * r[1][1] + s.omega[4] * r[4][1]);
  s.omega[2] = ExactQuotient(cross(mx, my, r[3][0], r[3][1]), det);
  s.omega[3] = ExactQuotient(cross(r[2][0], r[2][1], mx, my), det);
  // Σ (ε_i J r_i − ω_i² r_i) = 0 with J(x, y) = (−y, x); K collects the known
  // terms, and J⁻¹ = −J turns ε2 J r2 + ε3 J r3 = −K into ε2 r2 + ε3 r3 = J K.
  long kx = 0, ky = 0;
  for (int i = 1; i <= 4; ++i) {
    const long w2 = s.omega[i] * s.omega[i];
    kx -= w2 * r[i][0];
    ky -= w2 * r[i][1];
  }
  for (int i : {1, 4}) {
    kx += s.eps[i] * -r[i][1];
    ky += s.eps[i] * r[i][0];
  }
  const long nx = -ky, ny = kx;
  s.eps[2] = ExactQuotient(cross(nx, ny, r[3][0], r[3][1]), det);
  s.eps[3] = ExactQuotient(cross(r[2][0], r[2][1], nx, ny), det);
  return s;
}

void Kinematics20Head() {
  VariantBoxWidth = 175;
  OpenAnswerTable(9);
  TexWriteAns(
      "\\No\\ru & \\mc{$\\omega_{OAz}$}& \\mc{$\\omega_{ABz}$}&\\mc{$\\omega_{BCz}$}& "
      "\\mc{$\\omega_{CDz}$}&\\mc{$\\varepsilon_{OAz}$}&\\mc{$\\varepsilon_{ABz}$}&\\mc{$"
      "\\varepsilon_{BCz}$}&\\mc{$\\varepsilon_{CDz}$} \\\\\\hline");
  TexWriteLn(
      " В указанном положении механизма заданы угловые скорости (рад/с) и ускорения "
      "(рад/с$^2$) двух звеньев.  Длины звеньев даны в сантиметрах. Звенья, направление "
      "которых не указано, принимать вертикальными или горизонтальными. Найти угловые "
      "ускорения звеньев механизма (рад/с$^2$). Ось $z$ перпендикулярна плоскости рисунка и направлена к читателю. ");
  CiteTextbookA(183);
}

void Kinematics20Variant() {
  const int f = (VariantParam1 == VariantParam2 && VariantParam1 != VariantParam3) ? 1 : 2;
  MirrorSignX = 1;
  ClearPoints(5);
  const TwoDofChain s = MakeTwoDofChain(VariantParam1, VariantParam2, VariantParam3, VariantParam4,
                                        VariantParam5, VariantParam6, VariantParam7);
  for (int i = O; i <= D; ++i) SetPoint(i, s.x[i], s.y[i]);
  PictureWidth = 160;
  // Supports reach 10.5 units beyond their hinges, below the lowest and above
  // the topmost: the hinges keep to 58 units, 11 inside the picture's edges.
  PictureHeight = 58;
  FitPointsToPicture(5, 0);
  DrawTwoDofMechanism(s, f);
  WriteTwoDofSolution(s);
}
