// Displacements of the free end of a cantilever frame ("Механика материалов" tab, problem 38): Mohr's integrals.
#include "problems/mechmat/cantilever_frame.h"

#include <cmath>
#include <string>

#include "figures/dimensions.h"
#include "figures/geometry.h"
#include "figures/hatching.h"
#include "figures/primitives.h"
#include "figures/vectors.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

constexpr double kForce = 3;  // P, kN

int StepX(int c) { return c == 1 ? 1 : (c == 3 ? -1 : 0); }
int StepY(int c) { return c == 2 ? 1 : (c == 4 ? -1 : 0); }
// Valid for directions 1..4 only: 1 pairs with 3 and 2 with 4, so 3 gives 5 > 4 and wraps to 1.
int Opposite(int c) { return c + 2 > 4 ? c - 2 : c + 2; }
bool IsVertical(int c) { return c == 2 || c == 4; }

int PrintedVariantNo() { return FirstVariantNo + VariantIndex - 1; }

// Counter-clockwise moment about point b of the force (fx, fy) at point a.
double ForceMoment(const CantileverFrame& fr, int a, int b, double fx, double fy) {
  // Cross product of the arm from b to a with the force: 3 kN upward at a point 4 m to the right
  // of b gives -(0 - 4) * 3 = +12.
  return (fr.y[b] - fr.y[a]) * fx - (fr.x[b] - fr.x[a]) * fy;
}

// End moments of the members under the given forces at points 2..5 and the
// frame's couple when with_couple.
MemberMoments Moments(const CantileverFrame& fr, const std::array<double, 6>& fx,
                      const std::array<double, 6>& fy, bool with_couple) {
  // bending[p] sums the forces at points beyond p, so the clamp's reactions are not needed. A
  // force at p itself has no arm there and is skipped; bending[5] stays 0 at the free end.
  std::array<double, 6> bending{};
  for (int p = 1; p <= 4; ++p) {
    for (int a = p + 1; a <= 5; ++a) bending[p] += ForceMoment(fr, a, p, fx[a], fy[a]);
  }
  MemberMoments mo;
  for (int k = 1; k <= 4; ++k) mo.start[k] = bending[k], mo.end[k] = bending[k + 1];
  // A couple adds the same value along every member between the clamp and its point. With
  // couple_point 3, members 1 and 2 get it at both ends and member 3 does not, so the moment jumps
  // at point 3.
  if (with_couple && fr.couple_point != 0) {
    for (int k = 1; k < fr.couple_point; ++k) mo.start[k] += fr.m, mo.end[k] += fr.m;
  }
  return mo;
}

void DrawCantilever(const CantileverFrame& fr) {
  PictureWidth = 135;
  PictureHeight = 65;
  // From here on the drawing uses the fitted PointX and PointY, not the metres in fr.x and fr.y.
  FitPointsToPicture(8, 0);
  BeginPicture(100, 85, -20, -10);
  for (int member : {4, 3, 2}) {
    const CantileverFrameForce* found = nullptr;
    for (int i = 0; i < fr.force_count; ++i) {
      if (fr.forces[i].member == member) found = &fr.forces[i];
    }
    if (found == nullptr) continue;
    const CantileverFrameForce& f = *found;
    const double x = PointX[f.point], y = PointY[f.point];
    const int s = fr.sign[f.member];
    if (f.fx != 0) {
      DrawForceArrow(1, 0, "$P$", s, x, y, 15, 10, 1);
    } else {
      // P right of its arrow, or left of it where another upright arrow
      // stands close on the right: between the two it read as the other's
      // («P P» one over the other).
      bool crowded = false;
      // Only upright arrows less than 15 to the right and less than 20 apart in height count, in
      // fitted picture units.
      for (int i = 0; i < fr.force_count; ++i) {
        const CantileverFrameForce& g = fr.forces[i];
        const double gap = PointX[g.point] - x;
        crowded = crowded || (&g != &f && g.fx == 0 && gap > 0 && gap < 15 &&
                              std::fabs(PointY[g.point] - y) < 20);
      }
      DrawForceArrow(0, 1, "$P$", s, x, y, 15, crowded ? -8 : 2, 10);
    }
  }
  if (fr.couple_point != 0) {
    const int c = fr.couple_point;
    // The box is chosen by the direction of the member ending at the couple's point and by the
    // sign of m, as the printed value of M carries no sign.
    const std::string side = IsVertical(fr.dir[c - 1]) ? "u" : "r";
    PutBox(side + (fr.m < 0 ? "momentm" : "momentp"), PointX[c], PointY[c]);
    PutLabel("$M$", PointX[c] + 6, PointY[c] + 4);
  }
  SetLineWidth(1);
  const double x1 = PointX[1], y1 = PointY[1];
  // The wall goes on the side the first member leads away from, its hatching starting 5 before
  // point 1 and running 10.
  switch (fr.dir[1]) {
    case 1:
      PutHatchLR(-1, x1, y1 - 5, 10);
      break;
    case 2:
      PutHatchUD(-1, x1 - 5, y1, 10);
      break;
    case 3:
      PutHatchLR(1, x1, y1 - 5, 10);
      break;
    default:
      PutHatchUD(1, x1 - 5, y1, 10);
      break;
  }
  SetLineWidth(10);
  MoveToPoint(1);
  for (int i = 2; i <= 5; ++i) LineToPoint(i);
  SetLineWidth(1);
  DrawDimensionChainsOfSpan(5, FigureSpanX * DimScale + 19, -15, 1, DimScale, DimScale, 1);
  EndPicture();
}

void WriteAnswers(const CantileverSolution& s) {
  const double number = PrintedVariantNo();
  TexWriteAns2(std::to_string(PrintedVariantNo()));
  for (int c = 0; c < 3; ++c) {
    // The three passes fill one table row of 12 cells, in the order x, y, φ that the head prints.
    std::string line;
    // The members from the free end, as in the first answer file.
    for (int k = 4; k >= 1; --k) line += "&" + Str(s.integral[c][k], 4, 1);
    TexWriteLnAns2(line);
  }
  TexTextNumAns("", " & ", number);
  // Section 1 of the answers is member 4. Its end is nearer the free end, so end[k] is printed as
  // M_i and start[k] as M_i'.
  for (int k = 4; k >= 1; --k) TexTextNum2LnAns("", "&", "&", s.load.end[k], s.load.start[k]);
  TexTextNum3Ans(" ", " & ", " & ", " ", s.displacement[2], s.displacement[0],
                 s.displacement[1]);
}

}  // namespace

CantileverFrame CantileverFrameFromParams(const ParamArray& p) {
  CantileverFrame fr;
  fr.dir[1] = p[1];
  // No member folds back onto the one before it.
  for (int k = 2; k <= 4; ++k) fr.dir[k] = p[k] == Opposite(fr.dir[k - 1]) ? fr.dir[k - 1] : p[k];

  BinaryDigits b;
  ToBinaryDigits(static_cast<byte>(p[6]), b);
  std::array<int, 5>& len = fr.len;
  len[1] = 6 - b[1];
  for (int k = 1; k <= 3; ++k) len[k + 1] = len[k] - 1 - b[k + 1];
  // These replacements wait until the whole chain is computed, since each length derives from the
  // one before. Digits 1, 1, 1, 0 give 5, 3, 1, 0, which become 5, 3, 2, 3.
  if (len[4] == 0) len[4] = 3;
  for (int k = 2; k <= 4; ++k) {
    if (len[k] == 1) len[k] = 2;
  }
  const std::array<int, 5>& d = fr.dir;
  // Collinear members are lengthened so that they do not run into each other.
  if (d[1] == d[2] && d[2] == d[3]) --len[1], len[4] += 3;
  // Both adjustments apply when all four members are in line: 6, 5, 4, 3 becomes 4, 5, 6, 6.
  if (d[1] == d[2] && (d[4] == d[2] || d[4] == Opposite(d[2]))) --len[1], len[3] += 2;

  ToBinaryDigits(static_cast<byte>(p[7]), b);
  for (int k = 1; k <= 4; ++k) fr.sign[k] = 2 * b[k] - 1;
  for (int k = 1; k <= 4; ++k) {
    fr.x[k + 1] = fr.x[k] + len[k] * StepX(d[k]);
    fr.y[k + 1] = fr.y[k] + len[k] * StepY(d[k]);
  }

  // Each force is perpendicular to the member ending at its point.
  auto add_force = [&](int member) {
    CantileverFrameForce& f = fr.forces[fr.force_count++];
    f.member = member;
    f.point = member + 1;
    const double v = kForce * fr.sign[member];
    (IsVertical(d[member]) ? f.fx : f.fy) = v;
  };
  // The end force must be added first: it is read back as forces[0] below. The other two exist
  // only where the members on both sides of the joint are in line, so the array of three suffices.
  add_force(4);
  if (d[3] == d[2]) add_force(2);
  if (d[4] == d[3]) add_force(3);
  const CantileverFrameForce& end = fr.forces[0];
  // Twice the end force's moment about point 2, reversed. With directions 1, 2, 1, 2, lengths 6,
  // 5, 4, 3 and P to the right, that moment is -8 * 3 = -24, so m = 48 and the moment at point 2
  // becomes +24.
  fr.m = -2 * ForceMoment(fr, 5, 2, end.fx, end.fy);
  // When point 2 lies on the end force's line the couple would be 0: it is
  // neither drawn nor stated.
  if (fr.m == 0) return fr;
  // If neither case holds, couple_point stays 0 while m keeps its value, so callers must test
  // couple_point, not m.
  if (d[2] == d[1]) {
    fr.couple_point = 2;
  } else if (fr.force_count == 1) {
    fr.couple_point = 3;
  }
  return fr;
}

CantileverSolution SolveCantileverFrame(const CantileverFrame& fr) {
  CantileverSolution s;
  std::array<double, 6> fx{}, fy{};
  for (int i = 0; i < fr.force_count; ++i) {
    fx[fr.forces[i].point] += fr.forces[i].fx;
    fy[fr.forces[i].point] += fr.forces[i].fy;
  }
  s.load = Moments(fr, fx, fy, true);
  std::array<double, 6> unit_x{}, unit_y{}, none{};
  unit_x[5] = 1;
  unit_y[5] = 1;
  s.unit[0] = Moments(fr, unit_x, none, false);
  s.unit[1] = Moments(fr, none, unit_y, false);
  // A unit couple at the free end gives a moment of 1 in every section.
  for (int k = 1; k <= 4; ++k) s.unit[2].start[k] = s.unit[2].end[k] = 1;
  for (int c = 0; c < 3; ++c) {
    for (int k = 1; k <= 4; ++k) {
      // Held as a double so that l / 2 below keeps its half for odd lengths.
      const double l = fr.len[k];
      const double mk = s.load.start[k], mk2 = s.load.end[k];
      const double uk = s.unit[c].start[k], uk2 = s.unit[c].end[k];
      // Exact for two linear diagrams: the load's is split into two triangles, each area
      // multiplied by the unit ordinate at its centroid. For l = 3, load 9 to 0 and unit 3 to 0
      // this gives 1.5 * 9 * 2 = 27. There is no division by EJ, which is 1.
      s.integral[c][k] =
          l / 2 * mk2 * (2.0 / 3 * uk2 + 1.0 / 3 * uk) + l / 2 * mk * (2.0 / 3 * uk + 1.0 / 3 * uk2);
      s.displacement[c] += s.integral[c][k];
    }
  }
  return s;
}

void MechMat38Head() {
  VariantBoxWidth = 180;
  TexWrite(
      R"( Найти линейные  $\Delta_x$, $\Delta_y$ и угловое перемещение $\Delta_\varphi$ свободного конца консольной рамы.  Условно принять $EJ=1$~кН$\cdot$м$^2$. Перемещения $\Delta_x$, $\Delta_y$ положительны вправо и вверх, угол $\Delta_\varphi$ --- против часовой стрелки. )"
      R"(В ответах участки рамы нумеруются от свободного конца к заделке: $M_i$ и $M_i'$ --- )"
      R"(моменты в ближнем к свободному концу и в дальнем концах $i$-го участка (момент сил, )"
      R"(приложенных к части рамы со свободным концом, положителен против часовой стрелки), )"
      R"($\Delta_{xi}$, $\Delta_{yi}$, $\Delta_{\varphi i}$ --- слагаемые интегралов Мора )"
      R"(по $i$-му участку.\\\noindent)");
  TexWriteAns("\\tabcolsep=2pt");
  OpenAnswerTable(12);
  OpenAnswerTable2(12);
  TexWriteAns("\\No\\ru ");
  for (int i = 1; i <= 4; ++i) TexTextNum2LnAns("&$M_", "$&$M_{", "}'$", i, i);
  TexWriteAns(R"(&$\Delta_\varphi$&$\Delta_x$&$\Delta_y$\\\hline)");
  TexWriteLnAns2("\\No\\ru ");
  std::string header;
  // The names must follow the case index of integral, and i counts from the free end, as
  // WriteAnswers does.
  for (const char* name : {"x", "y", "\\varphi "}) {
    for (int i = 1; i <= 4; ++i) header += "&$\\Delta_{" + std::string(name) + std::to_string(i) + "}$";
  }
  TexWriteLnAns2(header + R"(\\\hline)");
}

void MechMat38Variant() {
  const CantileverFrame fr = CantileverFrameFromParams(CurrentParamArray());
  // Five points for the frame and up to three for the force labels.
  ClearPoints(8);
  for (int k = 1; k <= 5; ++k) PointX[k] = fr.x[k], PointY[k] = fr.y[k];
  // Label points beside each force widen the figure's box.
  for (int i = 0; i < fr.force_count; ++i) {
    const CantileverFrameForce& f = fr.forces[i];
    PointX[6 + i] = fr.x[f.point] + (f.fx != 0 ? 2 : 0);
    PointY[6 + i] = fr.y[f.point] + (f.fx != 0 ? 0 : 3.3);
  }
  // Solved from the metres in fr, so fitting the global points to the picture does not affect the
  // answers.
  const CantileverSolution s = SolveCantileverFrame(fr);
  DrawCantilever(fr);
  if (fr.couple_point != 0) {
    // M is printed without its sign; the drawn arrow shows its sense.
    TexTextNum2Ln(R"(\vskip3mm\small $P=)", "$~кН, $M=", "$~кН$\\cdot$м", kForce, std::fabs(fr.m));
  } else {
    TexTextNumLn(R"(\vskip3mm\small $P=)", "$~кН", kForce);
  }
  WriteAnswers(s);
}
