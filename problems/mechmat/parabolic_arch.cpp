// Parabolic arch ("Механика материалов" tab, problems 15 and 20): M, Q, N of both kinds.
#include "problems/mechmat/parabolic_arch.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "figures/anslabels.h"
#include "figures/dimensions.h"
#include "figures/framekit.h"
#include "figures/geometry.h"
#include "figures/primitives.h"
#include "figures/vectors.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/plain_text.h"
#include "shell/texout/writers.h"

namespace {

// Abscissas of P1 and P2 in sixths of the span, by VariantParam1.
constexpr int kForcePositions[7][2] = {{0, 0}, {1, 2}, {1, 4}, {1, 5}, {2, 4}, {2, 5}, {4, 5}};

double ArchOrdinate(double f, double b, double x) { return f / (b * b) * x * (2 * b - x); }

int PrintedVariantNo() { return FirstVariantNo + VariantIndex - 1; }

double SignOf(double v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

struct Arch {
  int c = 0, span = 0, f = 0;
  int p1 = 0, p2 = 0, q = 0;
  int x_p1 = 0, x_p2 = 0, x_qa = 0, x_qb = 0, x1 = 0;
  double w = 0, x_q = 0;
  double va = 0, vb = 0, h = 0, x_redundant = 0;

  double Y(double x) const { return ArchOrdinate(f, c, x); }
  double Tan(double x) const { return 2.0 * f * (c - x) / (c * c); }
  double Sin(double x) const { return Tan(x) / std::sqrt(Tan(x) * Tan(x) + 1); }
  double Cos(double x) const { return 1 / std::sqrt(Tan(x) * Tan(x) + 1); }

  // The simple beam: a force counts in the moment only strictly beyond it,
  // in the shear from its own abscissa on.
  double M0(double x) const {
    double mq = 0;
    if (x >= x_qb) {
      mq = w * (x - x_q);
    } else if (x > x_qa) {
      mq = q * (x - x_qa) * (x - x_qa) / 2;
    }
    return va * x - p1 * (x > x_p1 ? x - x_p1 : 0) - p2 * (x > x_p2 ? x - x_p2 : 0) - mq;
  }
  double Q0(double x) const {
    double qq = 0;
    if (x >= x_qb) {
      qq = w;
    } else if (x > x_qa) {
      qq = q * (x - x_qa);
    }
    return va - p1 * (x >= x_p1 ? 1 : 0) - p2 * (x >= x_p2 ? 1 : 0) - qq;
  }
  double M(double x) const { return M0(x) - h * Y(x); }
  double Q(double x) const { return Q0(x) * Cos(x) - h * Sin(x); }
  double N(double x) const { return -Q0(x) * Sin(x) - h * Cos(x); }
  double M2(double x) const { return M(x) + x_redundant * Y(x) / f; }
  double Q2(double x) const { return Q(x) + x_redundant * Sin(x) / f; }
  double N2(double x) const { return N(x) + x_redundant * Cos(x) / f; }
};

Arch BuildArch() {
  Arch a;
  a.c = VariantParam4 + 10;
  a.span = 2 * a.c;
  a.p1 = VariantParam5 + 1;
  a.p2 = VariantParam6 + 1;
  if (a.p1 == a.p2) ++a.p1;
  a.q = VariantParam7 + 1;
  const double s = a.c / 3.0;
  a.x_p1 = static_cast<int>(Round(s * kForcePositions[VariantParam1][0]));
  a.x_p2 = static_cast<int>(Round(s * kForcePositions[VariantParam1][1]));
  a.x_qa = static_cast<int>(Round(s * (VariantParam2 - 1)));
  a.x_qb = static_cast<int>(Round(s * (VariantParam2 + VariantParam3 + 1)));
  if (a.x_qb > a.span) a.x_qb = a.span;
  const int t = VariantParam7 == 1 ? 1 : VariantParam7 == 2 ? 2 : VariantParam7 == 3 ? 4 : 5;
  a.x1 = static_cast<int>(Round(s * t));
  a.f = static_cast<int>(Round(0.7 * a.c));
  a.w = a.q * (a.x_qb - a.x_qa);
  a.x_q = (a.x_qa + a.x_qb) / 2.0;

  a.vb = (a.p1 * a.x_p1 + a.p2 * a.x_p2 + a.w * a.x_q) / a.span;
  a.va = a.p1 + a.p2 + a.w - a.vb;
  a.h = a.M0(a.c) / a.f;
  return a;
}

// The largest |M| of the three-hinged arch over the span. M is a parabola
// between the abscissas of the forces and of the load's ends, so the peak is
// at one of them or at a parabola's vertex; the first of equal values wins.
void FindLargestMoment(const Arch& a, double& m_star, double& x_star) {
  double cuts[] = {0, static_cast<double>(a.x_p1), static_cast<double>(a.x_p2),
                   static_cast<double>(a.x_qa), static_cast<double>(a.x_qb),
                   static_cast<double>(a.span)};
  std::sort(std::begin(cuts), std::end(cuts));
  std::vector<double> candidates;
  for (std::size_t k = 0; k < std::size(cuts); ++k) {
    candidates.push_back(cuts[k]);
    if (k + 1 == std::size(cuts) || cuts[k + 1] <= cuts[k]) continue;
    // The piece's parabola through its ends and midpoint.
    const double x0 = cuts[k], x2 = cuts[k + 1], xm = (x0 + x2) / 2, d = (x2 - x0) / 2;
    const double m0 = a.M(x0 + 1e-12 * d), mm = a.M(xm), m2 = a.M(x2 - 1e-12 * d);
    const double curvature = m0 - 2 * mm + m2;  // 2 A d^2
    if (curvature != 0) {
      const double xv = xm - d * (m2 - m0) / (2 * curvature);
      if (xv > x0 && xv < x2) candidates.push_back(xv);
    }
  }
  std::sort(candidates.begin(), candidates.end());
  m_star = 0, x_star = 0;
  for (double x : candidates) {
    if (std::fabs(a.M(x)) > m_star * (1 + 1e-12)) m_star = std::fabs(a.M(x)), x_star = x;
  }
}

// The redundant crown moment of the two-hinged arch: bending and the
// longitudinal strain (EJ/EA = h^2/12) over the arch's length, by Simpson's
// rule on each smooth piece between the forces and the load's ends.
void SolveTwoHingedArch(Arch& a, double& delta11, double& delta1p) {
  const double k1 = (0.6 / a.f) * (0.6 / a.f) / 12;
  const double k2 = 0.36 / (12.0 * a.f);
  auto f1 = [&](double x) {
    const double yf = a.Y(x) / a.f;
    return k1 * a.Cos(x) + yf * yf / a.Cos(x);
  };
  auto f2 = [&](double x) { return a.Y(x) / a.f * a.M(x) / a.Cos(x) + k2 * a.N(x); };
  double cuts[] = {0,
                   static_cast<double>(a.x_p1),
                   static_cast<double>(a.x_p2),
                   static_cast<double>(a.x_qa),
                   static_cast<double>(a.x_qb),
                   static_cast<double>(a.c),
                   static_cast<double>(a.span)};
  std::sort(std::begin(cuts), std::end(cuts));
  delta11 = 0, delta1p = 0;
  constexpr int kSteps = 400;  // even; far below the printed decimals
  for (std::size_t k = 0; k + 1 < std::size(cuts); ++k) {
    const double x0 = cuts[k], x2 = cuts[k + 1];
    if (x2 <= x0) continue;
    // Just inside the piece, so N takes the piece's own side of a force.
    const double e = 1e-9 * (x2 - x0), dx = (x2 - x0 - 2 * e) / kSteps;
    double s1 = 0, s2 = 0;
    for (int u = 0; u <= kSteps; ++u) {
      const double x = x0 + e + u * dx, weight = u == 0 || u == kSteps ? 1 : u % 2 ? 4 : 2;
      s1 += weight * f1(x), s2 += weight * f2(x);
    }
    delta11 += s1 * dx / 3, delta1p += s2 * dx / 3;
  }
  a.x_redundant = -delta1p / delta11;
}

ArchResult Analyse(Arch& a) {
  ArchResult r;
  r.c = a.c, r.f = a.f, r.x1 = a.x1;
  r.total_load = a.p1 + a.p2 + a.w;
  r.va = a.va, r.vb = a.vb, r.h = a.h;
  FindLargestMoment(a, r.m_star, r.x_star);
  r.tan_x1 = a.Tan(a.x1), r.sin_x1 = a.Sin(a.x1), r.m0_x1 = a.M0(a.x1), r.q0_x1 = a.Q0(a.x1);
  r.m_x1 = a.M(a.x1), r.q_x1 = a.Q(a.x1), r.n_x1 = a.N(a.x1);
  r.m_crown = a.M(a.c);
  SolveTwoHingedArch(a, r.delta11, r.delta1p);
  r.x_redundant = a.x_redundant;
  r.m2_x1 = a.M2(a.x1), r.q2_x1 = a.Q2(a.x1), r.n2_x1 = a.N2(a.x1);
  return r;
}

void WriteAnswerRow(const ArchResult& r, std::uint8_t kind) {
  TexWriteAns2(Str(PrintedVariantNo(), 0));
  if (kind == 1) {
    for (double v : {r.va, r.vb, r.h, r.m_star, r.x_star, r.tan_x1, r.sin_x1, r.m0_x1, r.q0_x1,
                     r.m_x1, r.q_x1, r.n_x1}) {
      TexWriteAns2("&" + Str(v, 6, 3));
    }
    TexWriteLnAns2();
    if (NamedAssignmentsMode) TexWriteLnAns2("&" + StudentNameTeX());
  } else {
    for (double v :
         {r.m_x1, r.q_x1, r.n_x1, r.delta11, r.delta1p, r.x_redundant, r.m2_x1, r.q2_x1}) {
      TexWriteAns2("&" + Str(v, 6, 3));
    }
    TexWriteAns2("&" + Str(r.n2_x1, 6, 4));
    if (NamedAssignmentsMode) TexWriteAns2(" & " + StudentNameTeX());
    TexWriteLnAns2();
  }
}

void DrawArchMomentDiagramAns(const Arch& a, double m_star, std::uint8_t kind) {
  TexWriteAns("  ");
  WriteVariantCardAns(200);
  const double sx = 70.0 / a.c;
  // A load-free arch has no moment to scale: its diagram lies on the axis.
  const double sy = m_star == 0 ? 0 : 30 / m_star;
  auto moment = [&](int i) {
    const double x = a.span * i / 30.0;
    return kind == 1 ? a.M(x) : a.M2(x);
  };
  BeginPictureAns(160, 72, -10, -33);
  // The values are placed clear of the hatching and inside the picture: a
  // moment beyond the one the diagram is scaled by would put its value
  // under the card's frame, and the picture's left edge is the frame's.
  BeginAnsLabelPlacement(true);
  SetLineWidthAns(10);
  MoveToAns(0, 0);
  LineToAns(2 * a.c * sx, 0);
  SetLineWidthAns(1);
  TexWriteAns("\\Blue{");
  for (int i = 0; i <= 30; ++i) {
    const double x = a.span * i / 30.0, m = moment(i);
    if (i == 5 || i == 10 || i == 20 || i == 25) {
      PutBlackNumberAns(x * sx - 3, m * sy + 4 * SignOf(m) - 2, m);
      SetLineWidthAns(10);
      TexWriteLnAns("\\Black{");
      MoveToAns(x * sx, 0);
      LineToAns(x * sx, m * sy);
      TexWriteAns("}");
      SetLineWidthAns(1);
    } else {
      MoveToAns(x * sx, 0);
      LineToAns(x * sx, m * sy);
    }
  }
  TexWriteLnAns("}\\Red{");
  MoveToAns(0, 0);
  for (int i = 0; i <= 30; ++i) LineToAns(a.span * i / 30.0 * sx, moment(i) * sy);
  TexWriteAns("}");
  EndAnsLabelPlacement();
  EndPictureAns();
  TexWriteAns("}}");
}

void DrawArch(const Arch& a) {
  ClearPoints(11);
  const double rise = 0.7 * a.c;
  SetPoint(1, 0, 0);
  SetPoint(2, a.x_p1, ArchOrdinate(rise, a.c, a.x_p1));
  SetPoint(3, a.x_p2, ArchOrdinate(rise, a.c, a.x_p2));
  SetPoint(4, a.span, 0);
  SetPoint(5, a.c, rise);
  SetPoint(6, a.x_qa, 0);
  SetPoint(7, a.x_qb, 0);
  RealArray metres;
  for (int i = 1; i <= 7; ++i) metres[i] = PointX[i];
  PictureWidth = 200;
  PictureHeight = 280;
  FitPointsToPicture(7, 50.0 / a.c);
  for (int i = 1; i <= 7; ++i) PointX[i] = static_cast<double>(Round(PointX[i]));

  BeginPicture(145, 78, -20, -18);
  DrawVerticalDimensionLabeled(std::to_string(a.f), PointX[4] + 7, PointY[1], PointY[5]);
  // Low enough that the end spans' numbers keep a few points under the
  // hinges' hatching.
  DrawDimensionChainPair(metres, 7, -23);
  DrawRedForceLabeled(0, -1, "$P_1$", PointX[2], PointY[2], 15, 2, -17);
  DrawRedForceLabeled(0, -1, "$P_2$", PointX[3], PointY[3], 15, 2, -18);
  PutBoxAtPoint(1, "arca");
  // Last, so that its letter finds the rest of the figure drawn.
  DrawDistributedLoadQ(38, 6, 7, 10);
  EndPicture();
}

}  // namespace

ArchResult AnalyseArchFromParams() {
  Arch a = BuildArch();
  return Analyse(a);
}

void MechMat15Head(std::uint8_t kind) {
  VariantBoxWidth = 200;
  BeginSbox("arca");
  PutFixedHinge(0, -1.5);
  PutFixedHinge(100, -1.5);
  SetLineWidth(6);
  MoveTo(0, 0);
  for (int i = 1; i <= 9; ++i) LineTo(5 * i, ArchOrdinate(35, 50, 5 * i));
  LineTo(48.5, ArchOrdinate(35, 50, 45));
  MoveTo(51.5, 35);
  for (int i = 11; i <= 20; ++i) LineTo(5 * i, ArchOrdinate(35, 50, 5 * i));
  if (kind == 1) {
    DrawCircle(50, 35, 3);
  } else {
    DrawLine(48.5, 35, 51.5, 35);
  }
  SetLineWidth(1);
  EndSboxPic();

  TexWriteAns(R"(\vskip3mm 1. Эпюры моментов в арке, кН$\cdot$м. \vskip3mm )");
  if (kind == 1) {
    TexWriteAns2(
        R"(\vskip3mm 2. Вертикальные реакции $V_A$, $V_B$, распор $ H $, максимальный момент $M_*$ в арке и координата соответственного сечения $x_*$. Значения $M(x_1)$, $Q(x_1)$, $N(x_1)$  для заданного сечения  $x_1$. Силы --- в кН, моменты --- в кН$\cdot$м, $x_*$ --- в м.\vskip3mm \tabcolsep=1pt )");
  } else {
    TexWriteAns2(
        R"(\vskip3mm 2.   Значения $M_p(x_1)$, $Q_p(x_1)$, $N_p(x_1)$ для трехшарнирной арки, коэффициенты канонического уравнения метода сил, неизвестный момент $X_1$ и $M(x_1)$, $Q(x_1)$, $N(x_1)$ для двухшарнирной арки в заданном сечении  $x_1$. Силы --- в кН, моменты --- в кН$\cdot$м.\vskip3mm  )");
  }
  OpenAnswerTable2(17);
  if (kind == 1) {
    TexWriteAns2(
        R"(\No\ru & \mc{$ V_A$}& \mc{$ V_B $}&\mc{$ H $}& \mc{$M_*$}&\mc{$x_*$}&\mc{$\tg(\varphi_1)$}&\mc{$\sin(\varphi_1)$}&\mc{$M_0(x_1)$}&\mc{$Q_0(x_1)$}&\mc{$M(x_1)$}&\mc{$Q(x_1)$}&\mc{$N(x_1)$}\\\hline)");
  } else {
    TexWriteAns2(
        R"(\No\ru &\mc{$M_p(x_1)$}&\mc{$Q_p(x_1)$}&\mc{$N_p(x_1)$}& \mc{$EJ\delta_{11}$}&\mc{$EJ\Delta_{1p}$}&\mc{$X_1$}&\mc{$M(x_1)$}&\mc{$Q(x_1)$}&\mc{$N(x_1)$}\\\hline)");
  }
  TexWriteLn(
      std::string("Построить эпюры $M$, $Q$, $N$ в ") +
      (kind == 1 ? "трехшарнирной" : "двухшарнирной") + " арке параболической формы." +
      " Для заданного сечения  $x_1$ вычислить значения $M(x_1)$, $Q(x_1)$, $N(x_1)$. " +
      " Начало координат находится на левой опоре арки. Момент положителен, если растягивает "
      "нижние волокна арки, продольная сила --- при растяжении, поперечная сила --- если "
      "вращает элемент по часовой стрелке; реакции $V_A$, $V_B$ положительны вверх, распор "
      "$H$ --- внутрь пролета. Силы в ответах --- в кН, моменты --- в кН$\\cdot$м, координаты "
      "--- в м.");
  if (kind == 1) {
    TexWriteLn(
        R"( \vskip2mm{\small В ответах даны вертикальные реакции $V_A$, $V_B$, распор $H$, максимальные значения ординат эпюр момента в арке $M_*$ и соответствующие координаты сечений $x^*_M$.})");
  } else {
    TexWriteLn(
        " Сечение арки прямоугольное с высотой $h=0.6$~м. Основная система --- трехшарнирная "
        "арка, неизвестное $X_1$ --- момент в ключе; $EJ\\delta_{11}$ и $EJ\\Delta_{1p}$ "
        "учитывают изгиб и продольную деформацию ($EJ/EA=h^2/12$), интегралы берутся по длине "
        "дуги. ");
  }
  TexWriteLn(R"(\\\noindent)");
}

void MechMat15Variant(std::uint8_t kind) {
  Arch a = BuildArch();
  const ArchResult r = Analyse(a);
  WriteAnswerRow(r, kind);
  DrawArchMomentDiagramAns(a, r.m_star, kind);
  DrawArch(a);
  // At a force's abscissa Q and N jump: the key takes the section just right
  // of the force, and the page says so.
  const std::string side = a.x1 == a.x_p1   ? R"($~м, сечение справа от силы $P_1$.)"
                           : a.x1 == a.x_p2 ? R"($~м, сечение справа от силы $P_2$.)"
                                            : R"($~м.)";
  TexTextNum4Ln(R"(\parbox[b]{90pt}{$q=)", R"($~кН/м,\\ $P_1=)", R"($~кН,\\ $P_2=)",
                R"($~кН,\\ $x_1=)", side + R"(}\vskip3mm)", a.q, a.p1, a.p2, a.x1);
  TexWriteAns2(" ");
}
