// Continuous beam by the three-moment equation ("Механика материалов" tab, problem 10).
#include "problems/mechmat/continuous_beam.h"

#include <cmath>
#include <string>

#include "figures/anslabels.h"
#include "figures/beamdiagrams.h"
#include "figures/dimensions.h"
#include "figures/figstate.h"
#include "figures/geometry.h"
#include "figures/primitives.h"
#include "figures/solver.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/plain_text.h"
#include "shell/texout/writers.h"

namespace {

// The spans q1 covers, before the shift k: (first node, last node).
constexpr int kQ1Pattern[7][2] = {{0, 0}, {1, 2}, {2, 3}, {3, 4}, {1, 4}, {1, 3}, {2, 4}};

struct Beam {
  int q1 = 0, q2 = 0, p = 0;
  int q1_first = 0, q1_last = 0;  // spans under q1
  double len[6] = {};             // span lengths 1..5
  bool loaded[6] = {};
  int q[6] = {};  // distributed load of each span
  int tp = 0, t2 = 0;
  double a = 0, b = 0;  // the parts of P's span left and right of P
  double seg_len[8] = {};
  byte seg_q[8] = {};
  int sf = 1, sl = 5;
  double omega[6] = {}, xl[6] = {}, xr[6] = {};
  double r[4] = {};  // hogging moments at supports 2..5
  double r_p = 0;    // hogging moment under P
  ThreeMomentResult result;
};

int PrintedVariantNo() { return FirstVariantNo + VariantIndex - 1; }

int WrapSpanNumber(int t) { return t + 1 == 6 ? 1 : t + 1; }

// The set's record the span lengths come from: the printed number's while it
// names a filled record, else the variant's own (a high first number would
// read past the table).
int LengthRecord() {
  const int printed = PrintedVariantNo();
  return printed >= 1 && printed <= 34 ? printed : VariantIndex;
}

// Loads, nodes (PointX) and segments in metres.
Beam BuildBeam() {
  Beam m;
  ClearPoints(8);
  m.q1 = VariantParam3 + 1;
  m.q2 = 2 * VariantParam4 + VariantParam6 + 1;
  if (m.q2 == m.q1) m.q2 = m.q1 - 1;
  m.p = VariantParam7 + 8 + VariantParam5;
  m.result.record = LengthRecord();
  for (int i = 1; i <= 5; ++i) m.len[i] = VariantParamTable[m.result.record][i + 1] + 3;
  PointX[1] = 0;
  for (int i = 1; i <= 5; ++i) PointX[i + 1] = PointX[i] + m.len[i];

  const int k = VariantParam7 == 1 ? 0 : VariantParam7 <= 3 ? 1 : 2;
  m.q1_first = kQ1Pattern[VariantParam1][0] + k;
  m.q1_last = kQ1Pattern[VariantParam1][1] + k - 1;
  for (int i = m.q1_first; i <= m.q1_last; ++i) m.loaded[i] = true;
  m.tp = VariantParam5 - 1;
  do m.tp = WrapSpanNumber(m.tp);
  while (m.loaded[m.tp]);
  m.loaded[m.tp] = true;
  m.t2 = VariantParam6 - 1;
  do m.t2 = WrapSpanNumber(m.t2);
  while (m.loaded[m.t2]);
  m.loaded[m.t2] = true;
  m.q[m.t2] = m.q2;
  for (int i = m.q1_first; i <= m.q1_last; ++i) m.q[i] = m.q1;

  const bool interior = m.tp != 1 && m.tp != 5;
  if (m.tp == 1) {
    PointX[7] = PointX[1];
  } else if (m.tp == 5) {
    PointX[7] = PointX[6];
  } else {
    PointX[7] = static_cast<double>(Round(MidX(m.tp, m.tp + 1)) + VariantParam4 - 2);
  }

  // An unloaded overhang is left out: the beam starts or ends at a support.
  if (!m.loaded[1]) {
    PointX[2] = 0;
    m.len[2] += m.len[1];
  }
  if (!m.loaded[5]) PointX[6] = PointX[5];

  if (!interior) {
    for (int i = 1; i <= 5; ++i) m.seg_len[i] = m.len[i], m.seg_q[i] = static_cast<byte>(m.q[i]);
    m.sl = 5;
  } else {
    for (int i = 1; i < m.tp; ++i) m.seg_len[i] = m.len[i], m.seg_q[i] = static_cast<byte>(m.q[i]);
    m.a = PointX[7] - PointX[m.tp];
    m.b = PointX[m.tp + 1] - PointX[7];
    m.seg_len[m.tp] = m.a;
    m.seg_len[m.tp + 1] = m.b;
    for (int i = m.tp + 2; i <= 6; ++i) {
      m.seg_len[i] = m.len[i - 1], m.seg_q[i] = static_cast<byte>(m.q[i - 1]);
    }
    m.sl = 6;
    m.xl[m.tp] = (m.a + m.len[m.tp]) / 3;
    m.xr[m.tp] = m.len[m.tp] - m.xl[m.tp];
  }
  m.sf = m.loaded[1] ? 1 : 2;
  if (!m.loaded[5]) --m.sl;
  return m;
}

// The two three-moment equations for supports 3 and 4, solved.
void SolveThreeMomentSystem(Beam& m) {
  for (int i = 2; i <= 4; ++i) {
    const double len = m.len[i];
    if (m.q[i] != 0) {
      m.omega[i] = m.q[i] * len * len * len / 12;
      m.xl[i] = m.xr[i] = len / 2;
    } else if (i == m.tp) {
      m.omega[i] = m.a * m.p * m.b / 2;
    }
  }
  if (m.q1_first == 1) m.r[0] += m.q1 * m.len[1] * m.len[1] / 2;
  if (m.q1_last == 5) m.r[3] += m.q1 * m.len[5] * m.len[5] / 2;
  if (m.t2 == 1) m.r[0] += m.q2 * m.len[1] * m.len[1] / 2;
  if (m.t2 == 5) m.r[3] += m.q2 * m.len[5] * m.len[5] / 2;
  if (m.tp == 1) m.r[0] += m.p * m.len[1];
  if (m.tp == 5) m.r[3] += m.p * m.len[5];

  ThreeMomentResult& res = m.result;
  res.a11 = 2 * (m.len[2] + m.len[3]);
  res.a12 = m.len[3];
  res.a22 = 2 * (m.len[3] + m.len[4]);
  res.b1 =
      -6 * (m.omega[2] * m.xl[2] / m.len[2] + m.omega[3] * m.xr[3] / m.len[3]) + m.r[0] * m.len[2];
  res.b2 =
      -6 * (m.omega[3] * m.xl[3] / m.len[3] + m.omega[4] * m.xr[4] / m.len[4]) + m.r[3] * m.len[4];
  ClearLinearSystem(2);
  SolverMatrix[1][1] = res.a11;
  SolverMatrix[1][2] = SolverMatrix[2][1] = res.a12;
  SolverMatrix[2][2] = res.a22;
  SolverRhs[1][1] = res.b1;
  SolverRhs[2][1] = res.b2;
  SolveLinearSystem(2, 1);
  res.m1 = SolverRhs[1][1];
  res.m2 = SolverRhs[2][1];
  m.r[1] = -res.m1;
  m.r[2] = -res.m2;
  for (int i = 1; i <= 5; ++i) res.length[i] = m.len[i], res.load[i] = m.q[i];
  res.p_span = m.tp, res.p = m.p, res.p_at = m.a;
  if (m.tp != 1 && m.tp != 5) {
    const double left = m.r[m.tp - 2], right = m.r[m.tp - 1], len = m.len[m.tp];
    m.r_p = left + m.a * (right - left) / len - m.a * m.b * m.p / len;
  }
}

// Sagging moments at the ends of the drawn segments.
DiagramTable MomentTable(const Beam& m) {
  auto node = [&](int j) { return j >= 2 && j <= 5 ? -m.r[j - 2] : 0.0; };
  DiagramTable t;
  const bool interior = m.tp != 1 && m.tp != 5;
  for (int i = 1; i <= m.sl; ++i) {
    if (!interior || i < m.tp) {
      t[i].right = node(i + 1);
    } else if (i == m.tp) {
      t[i].right = -m.r_p;
    } else {
      t[i].right = node(i);
    }
  }
  t[m.sf].left = 0;
  for (int i = m.sf + 1; i <= m.sl; ++i) t[i].left = t[i - 1].right;
  return t;
}

void WriteStudentSuffix() {
  if (NamedAssignmentsMode) TexWriteAns2("&\\small " + StudentNameTeX());
}

void DrawBeam(const Beam& m) {
  BeginPicture(100, 70, -20, -30);
  SetLineWidth(10);
  DrawLineBetweenPoints(1, 6);
  SetLineWidth(1);
  const DistributedLoadLetter q1 =
      DrawDistributedLoad(m.q1_first, m.q1_last + 1, static_cast<byte>(m.q1), 1);
  const DistributedLoadLetter q2 = DrawDistributedLoad(m.t2, m.t2 + 1, static_cast<byte>(m.q2), 2);
  DrawPointForce(7, 2);
  PutFixedHingeAtPoint(2);
  PutDnstAtPoint(3);
  PutDnstAtPoint(4);
  PutDnstAtPoint(5);
  DrawHorizontalDimensionChain(7, -24, DimScale);
  // The letters last, clear of the loads' arrows and the supports.
  PutDistributedLoadLetters({q1, q2});
  PutPointForceLetter(7, 2);
  EndPicture();
}

// The end values are placed clear of the hatching, of each other and of the
// axis' name: put where their ordinates end, they lay on the strokes.
void DrawDiagram(const Beam& m, const DiagramTable& t, const double* xs, const char* name,
                 byte straight) {
  BeginAnsLabelPlacement();
  SetLineWidthAns(12);
  MoveToAns(PointX[1], 0);
  LineToAns(PointX[6], 0);
  PutAtAns(name, 210, 0);
  const double vmax = MaxAbsInRange(t, m.sf, m.sl);
  DiagramEndValues = straight == 0 ? 1 : 0;
  for (int i = m.sf; i <= m.sl; ++i) {
    DrawDiagramAns(t, i, m.seg_q[i], xs[i], xs[i + 1], vmax, 1, straight, 1);
  }
  EndAnsLabelPlacement();
  EndPictureAns();
}

}  // namespace

ThreeMomentResult SolveContinuousBeamFromParams() {
  Beam m = BuildBeam();
  SolveThreeMomentSystem(m);
  return m.result;
}

void MechMat10Head() {
  VariantBoxWidth = 200;
  OpenAnswerTable2(14);
  TexWriteAns2(
      R"( & $a_{1,1}$ & $a_{1,2}$ & $a_{2,2}$ & $b_{1}$ & $b_{2}$ & $M_1$ &$M_2$ \\\hline)");
  TexWriteLn(
      R"(Построить эпюры моментов и перерезывающих сил в многопролетной балке. )"
      R"(Опорные моменты $M_1$, $M_2$ --- над второй и третьей опорами слева, положительны, )"
      R"(если растягивают нижние волокна; уравнения трех моментов )"
      R"($a_{1,1}M_1+a_{1,2}M_2=b_1$, $a_{1,2}M_1+a_{2,2}M_2=b_2$, моменты от консолей )"
      R"(перенесены в правые части $b_i$. Моменты в ответах --- в кН$\cdot$м, поперечные силы --- )"
      R"(в кН. \vskip2mm\noindent )");
}

void MechMat10Variant() {
  Beam m = BuildBeam();
  SolveThreeMomentSystem(m);
  const ThreeMomentResult& r = m.result;
  TexWriteAns2(Str(PrintedVariantNo(), 0));
  for (double v : {r.a11, r.a12, r.a22}) TexWriteAns2(" & " + Str(v, 4, 0));
  for (double v : {r.b1, r.b2}) TexWriteAns2(" & " + Str(v, 11, 3));
  TexWriteAns2(" & " + Str(r.m1, 9, 3));
  TexWriteLnAns2(" & " + Str(r.m2, 9, 3));
  WriteStudentSuffix();

  DiagramTable t = MomentTable(m);
  double xs[10] = {};
  for (int i = 1; i <= 7; ++i) xs[i + 1] = xs[i] + m.seg_len[i];
  const double x0 = xs[m.sf];
  for (int i = m.sf; i <= m.sl + 1; ++i) xs[i] -= x0;

  DistributedLoadValue[1] = static_cast<byte>(m.q1);
  DistributedLoadValue[2] = static_cast<byte>(m.q2);
  PointForceValue[2] = static_cast<byte>(m.p);
  PictureWidth = 190;
  PictureHeight = 70;
  FitPointsToPicture(7, 0);
  for (double& x : xs) x *= DimScale;
  for (int j = 2; j <= 5; ++j) PointY[j] = -2;
  DrawBeam(m);

  TexWrite(R"(\vfill\parbox{215pt}{\small )");
  TexTextNumLn(" $q_1= ", "$~кН/м, %", m.q1);
  TexTextNumLn(" $q_2= ", "$~кН/м%", m.q2);
  TexTextNumLn(", $P = ", "$~{\\footnotesize кН}%", m.p);
  TexWrite("}");

  // End values print with their signs whatever an earlier diagram left set.
  AnsAbsFlag = 0;
  TexWriteAns("\\unitlength=0.6pt ");
  if (NamedAssignmentsMode) {
    TexTextNumAns(" ", ".\\hskip52mm{\\small " + StudentNameTeX() + R"( }\\ )", PrintedVariantNo());
  } else {
    TexTextNumAns(" ", R"(. \\ )", PrintedVariantNo());
  }
  // As wide as what is drawn: the axis to 190 and its name at 210, whose
  // letter reaches to about 228 (the right one of the pair ends at the margin).
  BeginPictureAns(250, 79, -20, -40);
  DrawDiagram(m, t, xs, "M", 0);

  TexWrite(R"(\\ \small )");
  for (int i = m.sf; i <= m.sl; ++i) {
    const double ml = t[i].left, mr = t[i].right, len = m.seg_len[i], q = m.seg_q[i];
    t[i].left = (mr - ml) / len + q * len / 2;
    t[i].right = (mr - ml) / len - q * len / 2;
  }
  TexWriteAns("\\hfill ");
  BeginPictureAns(250, 75, -20, -40);
  DrawDiagram(m, t, xs, "Q", 1);
  TexWriteAns("\\vskip2pt");
}
