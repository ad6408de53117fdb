// Beam on two hinged supports with overhangs ("Механика материалов" tab, problem 4 above level 1).
#include "problems/mechmat/overhang_beam.h"

#include <cmath>
#include <string>

#include "figures/anslabels.h"
#include "figures/blocks.h"
#include "figures/dimensions.h"
#include "figures/framekit.h"
#include "figures/primitives.h"
#include "figures/vectors.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/fractions.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/plain_text.h"
#include "shell/texout/writers.h"

namespace {

// Two points of the beam, the first left of the second.
constexpr int kPointPairs[7][2] = {{0, 0}, {1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}};

double Positive(double u) { return u >= 0 ? u : 0; }

int PrintedVariantNo() { return FirstVariantNo + VariantIndex - 1; }

// The problem's bending moment at x, before the couple: the moments of the
// loads left of x, counterclockwise positive.
double MomentAt(const OverhangBeam& b, double ra, double rb, double x) {
  const double xa = b.x[b.support_a], xb = b.x[b.support_b], xp = b.x[b.force_point];
  const double qs = b.x[b.q_first], qe = b.x[b.q_last];
  const double qx = Positive(x - qs), qy = Positive(x - qe);
  return b.p * Positive(x - xp) - ra * Positive(x - xa) - rb * Positive(x - xb) +
         b.q / 2.0 * (qx * qx - qy * qy);
}

// The shear just right of x (strict = false) or just left of it (strict).
double ShearAt(const OverhangBeam& b, double ra, double rb, double x, bool strict) {
  auto past = [&](double at) { return strict ? x > at : x >= at; };
  const double qs = b.x[b.q_first], qe = b.x[b.q_last];
  double v = 0;
  if (past(b.x[b.force_point])) v += b.p;
  if (past(b.x[b.support_a])) v -= ra;
  if (past(b.x[b.support_b])) v -= rb;
  if (x > qe) {
    v += b.q * (qe - qs);
  } else if (x > qs) {
    v += b.q * (x - qs);
  }
  return v;
}

// A dimension line from the beam's left end to d under a diagram, in the
// picture's own coordinates: its number is placed with the diagram's
// values, clear of them, which needs its real place.
void DrawDistanceAns(double d) {
  if (d == 0) return;
  const double end = d * DimScale;
  SetLineWidthAns(1);
  DrawLineAns(0, -35, 0, -33);
  DrawLineAns(0, -34, end, -34);
  DrawLineAns(end, -35, end, -33);
  // Over its line, slid along it where the diagram reaches down there.
  SetAnsLabelBar(0, -34, end, -34);
  PutNumberAnsOpt(end / 2 - 2, -32, d);
}

void DrawBeam(const OverhangBeam& b) {
  DimScale = 210 / b.x[4];
  for (int k = 1; k <= 4; ++k) PointX[k] = DimScale * b.x[k], PointY[k] = 0;
  const int sign_p = SignOf(b.p);
  const double xp = PointX[b.force_point], xm = PointX[b.moment_point];
  BeginPicture(100, 50, -10, -25);
  DrawRedThickVector(0, -sign_p, xp, PointY[1] + 8.5 * (sign_p - 1) + 1, 19);
  DrawBlock(5, 0, 2, 0, 210, 2);
  PutBox(b.m > 0 ? "vmomentp" : "rmomentm", xm, PointY[1]);
  PutMath("m", xm, -16);
  PutMath("P", xp + 3, -18);
  PutFixedHingeAtPoint(b.support_a);
  PutMovableHingeAtPoint(b.support_b);
  for (int k = 1; k <= 3; ++k) DrawHorizontalDimension(PointX[k], PointX[k + 1], -28);
  // Last, so that its letter finds the rest of the figure drawn.
  DrawDistributedLoadQ(0, static_cast<std::uint8_t>(b.q_first),
                       static_cast<std::uint8_t>(b.q_last), 12);
  EndPicture();
}

// A diagram's picture: as wide as what is drawn (the axis to 210, its name
// at 220) and no taller, so that eight variants of a group fit one page. Its
// values are placed clear of the hatching, of each other and of the heading
// above.
void BeginDiagramPicture() {
  BeginPictureAns(250, 80, -20, -40);
  BeginAnsLabelPlacement();
}

// The beam's axis with the diagram's name, the dimension to d, the values.
void EndDiagramPicture(Txt name, double d) {
  SetLineWidthAns(12);
  DrawSegmentAns(1, 4);
  PutAtAns(name, 220, 0);
  SetLineWidthAns(1);
  DrawDistanceAns(d);
  EndAnsLabelPlacement();
  EndPictureAns();
}

// Both diagrams and the heading of the variant in the first answer file.
void DrawDiagrams(const OverhangBeam& b, const OverhangBeamSolution& s) {
  // A new group every 8 variants; the answers heading of a problem set
  // opens the first, and tickets have none to close.
  if (VariantIndex % 8 == 0 && !TicketMode) TexWriteAns("}\\vskip2mm\\parbox{429pt}{");
  AnsAbsFlag = 1;
  // A named heading starts its own line: else it stood at the end of the
  // previous variant's row, on the baseline of its Q diagram, where the
  // diagram's values read on into the number.
  if (NamedAssignmentsMode) TexWriteAns("\\par");
  TexWriteAns("\\unitlength=0.8pt");
  if (NamedAssignmentsMode) {
    TexTextNumAns(" ", ".\\hskip52mm{\\small " + StudentNameTeX() + " }\\\\ ", PrintedVariantNo());
  } else {
    TexTextNumAns("\\vskip1mm{\\bf Задача \\Blue{", "}}. \\\\ ", PrintedVariantNo());
  }
  BeginDiagramPicture();
  for (int k = 1; k <= 3; ++k) {
    DrawDiagramAns(s.moment, k, static_cast<byte>(b.w[k]), PointX[k], PointX[k + 1], s.max_m, -1,
                   0, 1);
  }
  EndDiagramPicture("M", s.x_max);
  TexWriteAns("\\hfill ");

  AnsAbsFlag = 0;
  // The shear values are printed with their signs, by the usual rule: the
  // table holds the opposite sign (loads minus reactions to the left).
  DiagramEndValues = 0;
  double max_q = 0;
  for (int k = 1; k <= 3; ++k) {
    for (double v : {s.shear[k].left, s.shear[k].right}) {
      if (std::abs(v) > max_q) max_q = std::abs(v);
    }
  }
  BeginDiagramPicture();
  for (int k = 1; k <= 3; ++k) {
    DrawDiagramAns(s.shear, k, static_cast<byte>(b.w[k]), PointX[k], PointX[k + 1], max_q, -1, 1,
                   -1);
  }
  EndDiagramPicture("Q", s.x_star);
}

}  // namespace

OverhangBeam OverhangBeamFromParams(const ParamArray& p) {
  OverhangBeam b;
  const int a = p[1] / 2 + 2, bb = p[2] / 2 + 2, c = p[3] / 2 + 2;
  b.x = {0, 0, static_cast<double>(a), static_cast<double>(a + bb),
         static_cast<double>(a + bb + c)};
  b.m = (p[6] - 5) * 10;
  if (b.m == 0) b.m = 20;
  b.p = (p[7] - 5) + SignOf(p[7] - 5) * p[1];
  if (b.p == 0) b.p = 3;
  b.q = p[6] / 2 + 4;
  b.support_a = kPointPairs[p[4]][0];
  b.support_b = kPointPairs[p[4]][1];
  int free[2] = {0, 0}, n = 0;
  for (int k = 1; k <= 4; ++k) {
    if (k != b.support_a && k != b.support_b) free[n++] = k;
  }
  b.force_point = p[2] >= 4 ? free[1] : free[0];
  b.moment_point = p[2] >= 4 ? free[0] : free[1];
  b.q_first = kPointPairs[p[5]][0];
  b.q_last = kPointPairs[p[5]][1];
  const double qs = b.x[b.q_first], qe = b.x[b.q_last];
  for (int s = 1; s <= 3; ++s) {
    const double mid = (b.x[s] + b.x[s + 1]) / 2;
    b.w[s] = mid > qs && mid < qe ? b.q : 0;
  }
  return b;
}

OverhangBeamSolution SolveOverhangBeam(const OverhangBeam& b) {
  OverhangBeamSolution s;
  const double xa = b.x[b.support_a], xb = b.x[b.support_b], l = xb - xa;
  const double xp = b.x[b.force_point], xm = b.x[b.moment_point];
  const double qs = b.x[b.q_first], qe = b.x[b.q_last];
  const double load = b.q * (qe - qs), centre = (qs + qe) / 2;
  const double ra_p = b.p * (xb - xp) / l, ra_q = load * (xb - centre) / l;
  s.ra = ra_p + b.m / l + ra_q;
  s.rb = (b.p - ra_p) - b.m / l + (load - ra_q);

  auto moment = [&](double x) { return MomentAt(b, s.ra, s.rb, x) + (x >= xm ? b.m : 0); };
  for (int k = 1; k <= 3; ++k) {
    const double left = b.x[k], right = b.x[k + 1];
    s.moment[k].left = moment(left);
    s.moment[k].right = moment(right) - (xm == right ? b.m : 0);
    s.shear[k].left = ShearAt(b, s.ra, s.rb, left, false);
    s.shear[k].right = ShearAt(b, s.ra, s.rb, right, true);
  }

  // Where the shear changes sign inside a span the moment has its extreme.
  // Two spans can change sign (q over both, P pushing up between them): the
  // larger extreme is the one that counts, the later span on a tie.
  bool found = false;
  for (int k = 1; k <= 3; ++k) {
    const double ql = s.shear[k].left, qr = s.shear[k].right;
    // A shear that is 0 but for rounding (at a free end) changes no sign.
    if (ql * qr >= 0 || std::abs(ql) < 1e-9 || std::abs(qr) < 1e-9) continue;
    const double len = b.x[k + 1] - b.x[k];
    const double t = std::abs(ql) * len / (std::abs(ql) + std::abs(qr));
    const double ml = s.moment[k].left, mr = s.moment[k].right;
    const double m = ml + t * (mr - ml) / len - b.q * t * (len - t) / 2;
    if (found && std::abs(m) < std::abs(s.m_star)) continue;
    found = true;
    s.x_star = b.x[k] + t;
    s.m_star = m;
  }
  // The section of the largest |M|: where it holds along a stretch or at
  // several sections, the leftmost one, as the statement says. Values equal
  // but for rounding count as equal.
  s.max_m = 0, s.x_max = 0;
  const auto offer = [&s](double x, double m) {
    const double a = std::abs(m), tie = 1e-9 * (1 + a);
    if (a > s.max_m + tie || (a > s.max_m - tie && x < s.x_max)) s.max_m = a, s.x_max = x;
  };
  if (found) offer(s.x_star, s.m_star);
  for (int k = 1; k <= 3; ++k) offer(b.x[k], s.moment[k].left), offer(b.x[k + 1], s.moment[k].right);

  // Mohr's integral with a unit force down at P, span by span.
  const double ua = (xb - xp) / l, ub = 1 - ua;
  double unit[5] = {};
  for (int k = 1; k <= 4; ++k) {
    const double x = b.x[k];
    unit[k] = Positive(x - xp) - ua * Positive(x - xa) - ub * Positive(x - xb);
  }
  double integral = 0;
  for (int k = 1; k <= 3; ++k) {
    const double len = b.x[k + 1] - b.x[k];
    const double ml = s.moment[k].left, mr = s.moment[k].right, ul = unit[k], ur = unit[k + 1];
    double part = len / 6 * (2 * ml * ul + 2 * mr * ur + ml * ur + mr * ul);
    if (qs <= b.x[k] && b.x[k + 1] <= qe) {
      part -= 2.0 / 3 * (b.q * len * len / 8) * len * (ul + ur) / 2;
    }
    integral += part;
  }
  s.deflection = -integral;
  return s;
}

void MechMat04AltHead() {
  FigureHeight = 55;
  VariantBoxWidth = 200;
  OpenAnswerTable2(14);
  TexWriteAns2(R"(\No\ru & \mc{$ R_A $}&\mc{$ R_B $}&\mc{max$|M|$}&\mc{$x_*$}& \mc{$EI\Delta y$})" +
               std::string(NamedAssignmentsMode ? "& \\mc{Студент}" : "") + "\\\\\\hline");
  TexWriteLn(
      R"(Построить эпюры моментов и перерезывающих сил в балке. Найти сечение балки с максимальным моментом (координата $x_*$ --- от левого конца балки; если наибольший $|M|$ достигается на участке или в нескольких сечениях, $x_*$ --- самое левое из них). Определить прогиб $\Delta y$ балки в точке приложения силы $P$. Реакции опор и прогиб положительны, если направлены вверх; поперечная сила положительна, если вращает элемент балки по часовой стрелке. Силы в ответах --- в кН, моменты --- в кН$\cdot$м, $x_*$ --- в м, $EI\Delta y$ --- в кН$\cdot$м$^3$.\vskip2mm\noindent )");
  BlockCentered = 0;
}

void MechMat04AltVariant() {
  const OverhangBeam b = OverhangBeamFromParams(CurrentParamArray());
  const OverhangBeamSolution s = SolveOverhangBeam(b);
  DrawBeam(b);
  TexTextNumLn("\\vskip4mm $P=", "$~кН,\\ ", std::abs(b.p));
  TexTextNumLn("$m=", "$~кН$\\cdot$м,\\ ", std::abs(b.m));
  TexTextNumLn("$q=", "$~кН/м. ", b.q);

  TexWriteLnAns2(std::to_string(PrintedVariantNo()) + " & $" + Str(s.ra, 6, 2) + " $&$ " +
                 Str(s.rb, 6, 2));
  TexWriteLnAns2("$&$" + Str(s.max_m, 6, 2) + "$ &$ " + Str(s.x_max, 6, 2) + "$ ");
  TexWriteLnAns2("&$" + Str(s.deflection, 7, 2) + "$" +
                 (NamedAssignmentsMode ? "&" + StudentNameTeX() : std::string()));
  TexWrite("\\\\ ");
  DrawDiagrams(b, s);
}
