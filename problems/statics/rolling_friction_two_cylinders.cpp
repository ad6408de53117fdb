// Rolling friction: two cylinders joined by a bar ("Статика" tab, problem 18
// at levels 2 to 10): the range of the couple M on cylinder 1 for equilibrium
// when cylinder 2 is about to roll one way or the other.
#include "problems/statics/rolling_friction_two_cylinders.h"

#include <cmath>
#include <numbers>
#include <string>

#include "figures/arcs.h"
#include "figures/bars.h"
#include "figures/geometry.h"
#include "figures/hatching.h"
#include "figures/primitives.h"
#include "figures/solver.h"
#include "figures/vectors.h"
#include "problems/statics/label_places.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kDegree = kPi / 180;
constexpr double kRadius = 12;  // the cylinders' radius in picture units

// The variant's loads (N), radius (cm), rolling friction (mm, signed by the
// sense of impending rolling) and the configuration's angles (radians).
struct Variant18Alt {
  int p1 = 0, p2 = 0, p3 = 0, f = 0, r = 0;
  double delta = 0;
  double a1 = 0, a2 = 0, a3 = 0, beta = 0;
  int phi = 1;
};

Variant18Alt v;

// The drawing slope of every angle labelled 30 degrees: 1:2.
const double kGamma = std::atan(0.5);
const double kC = 2 / std::sqrt(5.0), kD = 1 / std::sqrt(5.0);

double X(int i) { return PointX[i]; }
double Y(int i) { return PointY[i]; }

// The axis of a cylinder on a slope: K from its foot along the unit normal.
void SetAxis(int i, double footX, double footY, double nx, double ny) {
  SetPoint(i, footX + kRadius * nx, footY + kRadius * ny);
}

void SetAngles(double a1, double a2, double a3, double beta, int phi) {
  v.a1 = a1 * kDegree, v.a2 = a2 * kDegree, v.a3 = a3 * kDegree, v.beta = beta * kDegree;
  v.phi = phi;
}

void Statics18AltDrawGround(int a, int b) {
  SetLineWidth(4);
  MoveToPoint(a);
  for (int i = a + 1; i <= b; ++i) LineToPoint(i);
  SetLineWidth(1);
}

void Arc(const char* degrees, int mode, int at, double from, double to, double r) {
  DrawArcWithText(0, std::string("$") + degrees + "^{\\circ}$", mode, X(at), Y(at), from, to, r);
}

void CounterClockwiseCouple() { PutBoxAtPoint(1, "vmomentp"); }

void ClockwiseCouple() { PutBoxAtPoint(1, "vmoment"); }

// The couple's M outside cylinder 1's rim, first at its upper side away from
// cylinder 2, else the nearest clear place round the rim, written when the whole figure is drawn:
// between the couple's arc (radius 6) and the rim (radius 12) the letter was
// pressed against the arc's end and the rim.
void CoupleLabel() {
  LabelPlaces drawn = LabelPlaces::OfWrittenPicture();
  const std::string content = "\\scriptsize " + LabelColor + "{$M$}";
  const PlaceBox b = drawn.TextBounds(content);
  const LabelPlace m = drawn.PlaceText(
      content, AroundRim(X(1), Y(1), kRadius, (b.x1 - b.x0) / 2, (b.y1 - b.y0) / 2,
                         X(1) > X(2) ? 1 : -1, 1));
  PutLabel("$M$", m.x, m.y);
}

void Force(int dx, double x, double y, double lx, double ly) {
  DrawRedThickVector(dx, 0, x, y, 20);
  PutBlueLabel("$\\vec F$", lx, ly);
}

void Configuration(int n) {
  switch (n) {
    case 1: {
      const double s = 8;
      SetAngles(60, -60, 0, 180, 1);
      v.p1 /= 2;
      SetPoint(4, 4 * s, 8 * s * 0.866), SetPoint(5, 8 * s, 0);
      SetPoint(1, 2 * s - 0.866 * kRadius, Y(4) / 2 + kRadius / 2);
      SetPoint(2, 2 * s + X(4) + 0.866 * kRadius, Y(1));
      Statics18AltDrawGround(3, 5);
      PutHatchUD(-1, X(3), Y(3), 8 * s);
      CounterClockwiseCouple();
      Arc("60", 1, 3, 0, 60 * kDegree, 12);
      Arc("60", 2, 5, 120 * kDegree, kPi, 12);
      Force(-1, X(2) + 21, Y(2), X(2) + 18, Y(2) + 2);
      break;
    }
    case 2: {
      const double s = 8;
      SetAngles(45, 0, 30, 0, -1);
      SetPoint(4, 4 * s, 4 * s), SetPoint(5, 10 * s, 4 * s), SetPoint(6, 10 * s, 0);
      SetPoint(1, 2 * s - 0.71 * kRadius, Y(4) / 2 + 0.71 * kRadius);
      SetPoint(2, X(4) + 2 * kRadius, Y(4) + kRadius);
      Statics18AltDrawGround(3, 6);
      PutHatchUD(-1, X(3) - 5, Y(3), X(6) - X(3) + 10);
      ClockwiseCouple();
      Arc("45", 1, 3, 0, 45 * kDegree, 12);
      Arc("30", 2, 2, kPi, kPi + kGamma - 0.1, 20);
      DrawLine(X(2) - 2, Y(2), X(2) - 24, Y(2));
      Force(1, X(2) + 1, Y(2), X(2) + 21, Y(2) + 2);
      break;
    }
    case 3: {
      const double s = 9;
      SetAngles(-90, 0, -30, 180, -1);
      v.p1 /= 4;
      v.f *= 2;
      SetPoint(4, 0, 0), SetPoint(5, 8 * s, 0), SetPoint(3, 0, 5 * s);
      PointY[2] = Y(4) + kRadius;
      SetPoint(1, X(3) + kRadius, Y(2) + 2 * kRadius);
      PointX[2] = X(1) + 4 * kRadius;
      PutHatchUD(-1, X(4), Y(4) - 0.5, X(5) - X(4) + 5);
      PutHatchLR(-1, X(4) - 0.5, Y(4), 5 * s - 4);
      ClockwiseCouple();
      Arc("30", 2, 2, kPi - kGamma, kPi, 20);
      DrawLine(X(2) - 2, Y(2), X(2) - 24, Y(2));
      Force(-1, X(2) + 21, Y(2), X(2) + 18, Y(2) + 2);
      break;
    }
    case 4: {
      const double s = 9;
      SetAngles(-60, 30, 0, 180, 1);
      SetPoint(3, 0, 4 * s), SetPoint(4, 2 * s, 0), SetPoint(5, 8 * s, 3 * s);
      SetAxis(1, s / 2, 3 * s, kC, kD);
      const double footY = Y(1) - kC * kRadius;
      SetAxis(2, X(4) + 2 * footY, footY, -kD, kC);
      Statics18AltDrawGround(3, 5);
      DrawHatching(18, X(4) + 8, Y(4) + 4, 2, 1, 4, X(5) - X(4) - 5);
      DrawHatching(15, X(4) - 3, Y(4) + 6, -1, 2, 3, 35);
      CounterClockwiseCouple();
      Arc("60", 2, 4, kGamma + kPi / 2, kPi, 14);
      Arc("30", 2, 4, 0, kGamma, 24);
      DrawLine(X(4) - 25, 0, X(4) + 28, 0);
      Force(-1, X(2) + 21, Y(2), X(2) + 15, Y(2) + 2);
      break;
    }
    case 5: {
      const double s = 9;
      SetAngles(30, -60, 0, 180, 1);
      SetPoint(4, 6 * s, 3 * s), SetPoint(5, 7.5 * s, 0);
      SetAxis(1, 3 * s, 1.5 * s, -kD, kC);
      const double footY = Y(1) - kD * kRadius;
      SetAxis(2, X(5) - footY / 2, footY, kC, kD);
      Statics18AltDrawGround(3, 5);
      PutHatchUD(-1, X(3) - 5, Y(3), X(5) - X(3) + 10);
      CounterClockwiseCouple();
      Arc("60", 2, 5, kGamma + kPi / 2, kPi, 14);
      Arc("30", 2, 3, 0, kGamma, 18);
      Force(-1, X(2) + 21, Y(2), X(2) + 15, Y(2) + 2);
      break;
    }
    case 6: {
      const double s = 9;
      SetAngles(90, -45, 30, 180, 1);
      SetPoint(3, s + kRadius, 0), SetPoint(4, s + kRadius, 5 * s);
      SetPoint(5, 2 * s + kRadius, 5 * s), SetPoint(6, Y(4) + X(5), 0);
      SetPoint(1, X(3) - kRadius, s + kRadius), SetPoint(2, X(1) + 42, Y(1) + 21);
      Statics18AltDrawGround(3, 6);
      PutHatchUD(-1, X(3) - 5, Y(3), 6 * s + 15);
      CounterClockwiseCouple();
      Arc("45", 2, 6, 135 * kDegree, kPi, 12);
      Arc("30", 1, 1, 0, kGamma, 21);
      DrawLine(X(1) + 2, Y(1), X(1) + 24, Y(1));
      Force(-1, X(2) + 21, Y(2), X(2) + 18, Y(2) + 2);
      break;
    }
    case 7: {
      const double s = 8;
      SetAngles(90, 0, 30, 0, -1);
      SetPoint(3, s + kRadius, 0), SetPoint(4, s + kRadius, 4 * s);
      SetPoint(5, 9 * s + kRadius, 4 * s), SetPoint(6, X(5), 0);
      SetPoint(1, X(3) - kRadius, s + kRadius);
      SetPoint(2, X(3) + kRadius + 2 * (Y(4) - Y(1)), Y(4) + kRadius);
      Statics18AltDrawGround(3, 6);
      PutHatchUD(-1, X(3) - 5, Y(3), 9 * s);
      ClockwiseCouple();
      Arc("30", 1, 1, 0, kGamma, 21);
      DrawLine(X(1) + 2, Y(1), X(1) + 24, Y(1));
      Force(1, X(2) + 1, Y(2), X(2) + 21, Y(2) + 2);
      break;
    }
    case 8: {
      const double s = 10;
      SetAngles(-30, 0, 150, 180, 1);
      SetPoint(1, 6 * s + kD * kRadius, s + kC * kRadius);
      SetPoint(2, X(1) - 4 * kRadius, Y(1) + 2 * kRadius);
      SetPoint(4, 0, Y(2) - kRadius), SetPoint(5, 3 * s, Y(4)), SetPoint(6, 3 * s, 2.5 * s);
      SetPoint(7, 8 * s, 0);
      Statics18AltDrawGround(3, 7);
      PutHatchUD(-1, X(3) - 5, Y(3), 8 * s + 10);
      CounterClockwiseCouple();
      Arc("30", 2, 7, kPi - kGamma, kPi, 12);
      Arc("30", 2, 2, -kGamma, 0, 21);
      DrawLine(X(2) + 2, Y(2), X(2) + 24, Y(2));
      Force(-1, X(2) - 1, Y(2), X(2) - 24, Y(2) + 2);
      break;
    }
    case 9: {
      const double s = 9;
      SetAngles(0, 30, -30, 0, -1);
      SetPoint(2, 7 * s - kD * kRadius, 2 * s + kC * kRadius);
      SetPoint(1, X(2) - 4 * kRadius, Y(2) + 2 * kRadius);
      SetPoint(4, 0, Y(1) - kRadius), SetPoint(5, 3 * s, Y(4)), SetPoint(6, 3 * s, 0);
      SetPoint(7, 9 * s, 3 * s), SetPoint(8, 9 * s, 0);
      Statics18AltDrawGround(3, 8);
      PutHatchUD(-1, X(3) - 5, Y(3), 9 * s + 10);
      ClockwiseCouple();
      Arc("30", 2, 6, 0, kGamma, 14);
      Arc("30", 2, 1, -kGamma, 0, 20);
      DrawLine(X(1) + 2, Y(1), X(1) + 24, Y(1));
      Force(1, X(2) - 1, Y(2), X(2) + 21, Y(2) + 2);
      break;
    }
    default: {  // 10
      const double s = 9;
      SetAngles(45, 30, 0, 0, -1);
      SetPoint(4, 4 * s, 4 * s), SetPoint(5, 4 * s, 0), SetPoint(6, 9 * s, 2.5 * s);
      SetPoint(7, 9 * s, 0);
      SetPoint(1, 2 * s - 0.71 * kRadius, 2 * s + 0.71 * kRadius);
      const double footY = Y(1) - kC * kRadius;
      SetAxis(2, X(5) + 2 * footY, footY, -kD, kC);
      Statics18AltDrawGround(3, 7);
      PutHatchUD(-1, X(3) - 5, Y(3), 9 * s + 10);
      ClockwiseCouple();
      Arc("45", 2, 3, 0, 45 * kDegree, 14);
      Arc("30", 2, 5, 0, kGamma, 20);
      Force(1, X(2) + 1, Y(2), X(2) + 21, Y(2) + 2);
      break;
    }
  }
}

// The two cylinders and the bar: N1 (x1), the bar's force at axis 1 (x2, x3),
// N2 (x4), at axis 2 (x5, x6) and M (x7, N·m), with rolling friction δ at
// cylinder 2 only.
void Statics18AltSolve() {
  const double c1 = std::cos(v.a1), s1 = std::sin(v.a1), c2 = std::cos(v.a2), s2 = std::sin(v.a2),
               c3 = std::cos(v.a3), s3 = std::sin(v.a3);
  const double r = v.r, f = v.f;
  ClearLinearSystem(7);
  const double rows[7][8] = {
      {1, -s1, c1, 0, 0, 0, 0, c1 * v.p1},
      {0, 0, 0, 1, -s2, c2, 0, c2 * v.p2 - f * std::sin(v.beta - v.a2)},
      {0, 1, 0, 0, 1, 0, 0, 0},
      {0, 0, 1, 0, 0, 1, 0, -static_cast<double>(v.p3)},
      {0, 0, 0, 0, s3, -c3, 0, c3 * v.p3 / 2.0},
      {0, -c1, -s1, 0, 0, 0, v.phi / (0.01 * r), -s1 * v.p1},
      {0, 0, 0, 0.1 * v.delta / r, -c2, -s2, 0, -s2 * v.p2 + f * std::cos(v.beta - v.a2)},
  };
  for (int i = 1; i <= 7; ++i) {
    for (int j = 1; j <= 7; ++j) SolverMatrix[i][j] = rows[i - 1][j - 1];
    SolverRhs[i][1] = rows[i - 1][7];
  }
  SolveLinearSystem(7, 1);
  TexWriteAns(" &" + Str(SolverRhs[1][1], 9, 3) + "&" + Str(SolverRhs[4][1], 9, 3) + "&" +
              Str(SolverRhs[7][1], 9, 3));
}

void Statics18AltFigure() {
  Configuration(VariantParam1);
  PutLabel("1", X(1) + 3, Y(1) + kRadius + 1);
  PutLabel("2", X(2) + 3, Y(2) + kRadius + 2);
  for (int i = 1; i <= 2; ++i) {
    DrawJoint(i);
    if (i == 2) TexWrite("\\thicklines ");
    DrawCircle(X(i), Y(i), 2 * kRadius);
  }
  TexWriteAns(std::to_string(FirstVariantNo + VariantIndex - 1));
  Statics18AltSolve();
  v.delta = -v.delta;
  Statics18AltSolve();
}

}  // namespace

void Statics18AltHead() {
  VariantBoxWidth = 170;
  PictureWidth = 110;
  PictureHeight = 45;
  OpenAnswerTable(7);
  TexWriteLnAns(
      "\\ru &\\mc{$N_1$}&\\mc{$N_2$}&\\mc{$M$}&\\mc{$N_1$}&\\mc{$N_2$}&\\mc{$M$} \\\\ \\hline ");
  TexWriteLnAns(
      "&\\multicolumn{2}{|c|}{Н}& \\mc{Н$\\cdot$м} &\\multicolumn{2}{|c|}{Н}&\\mc{Н$\\cdot$м} "
      "\\\\\\cline{2-7}");  // Cyrillic Н
  TexWriteLn(
      "Система состоит из двух цилиндров весом $G_1$ и $G_2$ с одинаковыми радиусами $R$, "
      "соединенных  однородным  стержнем  весом $G_3$. Цилиндры  могут  кататься  без  "
      "проскальзывания,  цилиндр   1  без   сопротивления, а цилиндр 2 с трением качения "
      "($\\delta$). В каких  пределах ");
  TexWriteLn(
      "меняется внешний момент $M$ при условии равновесия системы? Момент $M$ положителен в "
      "направлении, показанном на рисунке. \\vskip 2mm {\\small В "
      "ответах даны нормальные реакции опор и момент $M$ для движения цилиндра 2 по часовой "
      "стрелке и против (последние три столбца).} ");
  CiteTextbookA(80);
}

void Statics18AltVariant() {
  v = Variant18Alt{};
  SetPoint(3, 0, 0);
  v.p1 = VariantParam2 + 20;
  v.p2 = VariantParam3 + v.p1;
  v.p3 = 10 * VariantParam4;
  v.f = 5 * VariantParam2;
  v.r = 10 * VariantParam5 + 5 * VariantParam2;
  v.delta = VariantParam5;
  TexWriteLn("\\par\\unitlength=1.3pt ");
  BeginPicture(90, 70, -35, 0);
  Statics18AltFigure();
  SetLineWidth(8);
  DrawBarBetweenHinges(1, 2);
  SetLineWidth(2);
  CoupleLabel();
  EndPicture();
  // The statement names the weights G; so does the data.
  TexTextNum3Ln("\\vskip3pt\\noindent{\\small $G_1=", "$~Н, $G_2=", "$~Н, $G_3$=", "~Н,\\\\", v.p1,
                v.p2, v.p3);
  TexTextNum3Ln(" $F=", "$~Н, $R=", "$~см, $\\delta=", "$~мм.}", v.f, v.r, std::fabs(v.delta));
}
