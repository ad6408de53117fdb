// Problem 19 of the "Кинематика" tab: angular velocities and accelerations of
// a six-link mechanism driven by the crank OA or the link BC.
#include "problems/kinematics/multi_link_accelerations.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>

#include "figures/arcs.h"
#include "figures/bars.h"
#include "figures/free_place.h"
#include "figures/geometry.h"
#include "figures/primitives.h"
#include "problems/kinematics/label_placer.h"
#include "problems/kinematics/plane_mechanism.h"
#include "shell/error.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

constexpr int O = kMultiO, A = kMultiA, B = kMultiB, C = kMultiC, D = kMultiD, E = kMultiE;
const char* const kBetaBox[4] = {"", "anGLL", "anGLS", "anGLB"};
const char* const kAlphaBox[3] = {"", "angLL", "angLB"};

double X(int i) { return PointX[i]; }
double Y(int i) { return PointY[i]; }

int AlphaCode(int p4) { return p4 <= 2 ? 1 : 2; }
int BetaCode(int p4, int p5) { return p5 <= 2 ? 1 : 4 - AlphaCode(p4); }
// β of box code c: 30°, 45° or 60°, its arc of radius 12.
int BetaDegrees(int c) { return 15 * c + 15; }
constexpr double kBetaRadius = 12, kAlphaRadius = 11;

// The driving couples' arcs as their boxes draw them: radius and span
// (degrees).
struct CoupleArc {
  const char* name;
  double r, from, to;
};
constexpr CoupleArc kCoupleArcs[] = {{"umomentp", 7, 20, 160},
                                     {"rmomentp", 7, -70, 70},
                                     {"dmomentp", 7, 200, 340},
                                     {"vmomentp", 6, -45, 225}};
// An arrowhead's half width and a bar's half width, with a hair between.
constexpr double kCoupleClearance = 2.6;

// Distance from the couple `name` put at (x, y) on link p-q to the nearest
// other bar of the mechanism.
double CoupleArcClearance(std::string_view name, double x, double y, int p, int q) {
  static constexpr int kBars[5][2] = {{O, A}, {A, B}, {B, C}, {B, D}, {D, E}};
  const CoupleArc* arc = nullptr;
  for (const CoupleArc& c : kCoupleArcs) {
    if (name == c.name) arc = &c;
  }
  if (arc == nullptr) return 1e9;
  double nearest = 1e9;
  for (double a = arc->from; a <= arc->to; a += 2) {
    const double ax = x + arc->r * std::cos(a * std::numbers::pi / 180);
    const double ay = y + arc->r * std::sin(a * std::numbers::pi / 180);
    for (const auto& bar : kBars) {
      if ((bar[0] == p && bar[1] == q) || (bar[0] == q && bar[1] == p)) continue;
      nearest = std::min(nearest, SegmentBoxDistance(X(bar[0]), Y(bar[0]), X(bar[1]), Y(bar[1]),
                                                      PlaceBox{ax, ay, ax, ay}));
    }
  }
  return nearest;
}

void DrawMultiLinkFigure(int scheme, int p2, int p4, int p5) {
  FitPointsToPicture(6, 0);
  TexWrite("\\begin{center}");
  // The hinges reach up to 65 units; the picture holds them with a letter or
  // a hanging support above the topmost, off the text over the figure.
  const double top = ArrayMaximum(PointY, 6) + 11;
  BeginPicture(FigureSpanX * DimScale - 10, top + 3, 6, -3);
  SetLineWidth(2);
  static constexpr int kBetaAt[6] = {0, O, B, C, D, B};
  static constexpr int kAlphaAt[6] = {0, D, B, O, E, E};
  PutBoxAtPoint(kBetaAt[scheme], kBetaBox[BetaCode(p4, p5)]);
  // The letters and β are written last, clear of the bars, supports and
  // marks drawn after them.
  LabelPlacer marks(LabelPlacer::Letters::kSmallBlue);
  marks.KeepAnglesClear();
  // β's opening at 30° is narrow: stepped out along it, β stood 13 to 23
  // units past its arc, by the couple on OA; on a leader out of its opening
  // it read as α's at the same hinge.
  marks.AnglesNearArcs(7);
  marks.AnglesInOpening();
  // The supports on the lowest hinges reach 10.5 units below the picture's
  // box, and letters stand left of it: a moved letter may go there too.
  marks.Within(-12, -11, FigureSpanX * DimScale - 4, top);
  // α's arc is in its box; its value goes with the letters, first where
  // the box's arc would write it (mode 1 of its radius), which the glyph
  // touched, then farther out in the opening.
  const double alpha = (15 * AlphaCode(p4) + 30) * std::numbers::pi / 180;
  for (int i : {kAlphaAt[scheme], scheme == 2 ? E : 0}) {
    if (i == 0) continue;
    PutBoxAtPoint(i, kAlphaBox[AlphaCode(p4)]);
    const double a1 = std::numbers::pi - alpha, a2 = std::numbers::pi, mid = (a1 + a2) / 2;
    marks.Angle("$\\alpha$", X(i), Y(i), a1, a2, kAlphaRadius,
                -2.5 + (kAlphaRadius + 3) * std::cos(mid), -1.5 + (kAlphaRadius + 3) * std::sin(mid));
  }
  // β's value stands about 18 units out along its opening's middle; a
  // couple's arc nearer that spot than β's own arc made the value read as
  // the couple's, so the couple slides along its link away from the spot.
  const int at = kBetaAt[scheme];
  const double beta = BetaDegrees(BetaCode(p4, p5)) * std::numbers::pi / 180, mid = beta / 2;
  const double spotX = X(at) + (kBetaRadius + 6) * std::cos(mid);
  const double spotY = Y(at) + (kBetaRadius + 6) * std::sin(mid);
  auto putCouple = [&](const char* name, int p, int q, double dx, double dy) {
    const double len = std::hypot(X(q) - X(p), Y(q) - Y(p));
    const double ux = (X(q) - X(p)) / len, uy = (Y(q) - Y(p)) / len;
    double x = MidX(p, q) + dx, y = MidY(p, q) + dy;
    // Its arc, arrowhead included, keeps clear of the other bars: where
    // the middle does not, the nearest clear place within the link's
    // middle three fifths.
    if (CoupleArcClearance(name, x, y, p, q) < kCoupleClearance) {
      for (double moved = 0.5; moved <= 0.3 * len; moved += 0.5) {
        if (CoupleArcClearance(name, x + moved * ux, y + moved * uy, p, q) >= kCoupleClearance) {
          x += moved * ux, y += moved * uy;
          break;
        }
        if (CoupleArcClearance(name, x - moved * ux, y - moved * uy, p, q) >= kCoupleClearance) {
          x -= moved * ux, y -= moved * uy;
          break;
        }
      }
    }
    // Away from the spot along the link, within its middle three fifths,
    // while the arc stays clear of the bars.
    const double sense = (x - spotX) * ux + (y - spotY) * uy >= 0 ? 1 : -1;
    for (double moved = 0; moved + 2 <= 0.3 * len && std::hypot(x - spotX, y - spotY) < 17; moved += 2) {
      const double nx = x + 2 * sense * ux, ny = y + 2 * sense * uy;
      if (CoupleArcClearance(name, nx, ny, p, q) < kCoupleClearance) break;
      x = nx, y = ny;
    }
    PutBox(name, x, y);
  };
  if (p2 == 1) {
    putCouple(scheme == 1 || scheme == 5 ? "rmomentp" : "umomentp", O, A, 0, 0);
  } else {
    static const char* const kBcMark[6] = {"",         "umomentp", "dmomentp",
                                           "umomentp", "umomentp", "vmomentp"};
    // Scheme 2's couple at BC's middle put its arrowhead on the end of β's
    // arc at B, which then read as the couple's: it goes up BC. Scheme 3's
    // arc opened right, across BC towards β's value at C: it opens upwards,
    // to the side of BC away from that value.
    putCouple(kBcMark[scheme], B, C, scheme == 5 ? 8 : 0, scheme == 2 ? 5 : 0);
  }
  // Label offsets by point O..E and scheme 1..5.
  static constexpr int kOffset[7][6][2] = {
      {},
      {{}, {-11, -2}, {-11, -2}, {3, -3}, {-11, -2}, {-11, -2}},
      {{}, {-11, -2}, {-11, -2}, {-11, -2}, {-11, -2}, {-2, 3}},
      {{}, {4, -3}, {-3, -10}, {4, -3}, {4, -3}, {-9, -4}},
      {{}, {-8, 0}, {-10, -4}, {-8, 0}, {3, -4}, {3, -4}},
      {{}, {3, -3}, {5, -5}, {-4, -10}, {-9, -3}, {-4, 3}},
      {{}, {3, -3}, {3, -3}, {3, -3}, {3, -3}, {3, -3}},
  };
  static const char* const kLetter[7] = {"", "$O$", "$A$", "$B$", "$C$", "$D$", "$E$"};
  for (int i = O; i <= E; ++i) {
    double ox = kOffset[i][scheme][0], oy = kOffset[i][scheme][1];
    // Scheme 1 on a short DE: D's letter stood on E's, so it goes up
    // beside its joint.
    if (scheme == 1 && i == D && Y(D) - Y(E) < 12) oy = 2;
    marks.Label(kLetter[i], i, ox, oy);
  }
  // β's arc is in its box; its value sits where the box wrote it (mode 1
  // of an arc of radius 12) when that is clear.
  marks.Angle("$\\beta$", X(at), Y(at), 0, beta, kBetaRadius, -2.5 + (kBetaRadius + 3) * std::cos(mid),
              -1.5 + (kBetaRadius + 3) * std::sin(mid));
  SetLineWidth(8);
  DrawBarBetweenHinges(O, A);
  DrawBarBetweenHinges(A, B);
  DrawBarBetweenHinges(B, C);
  DrawBarBetweenHinges(B, D);
  DrawBarBetweenHinges(D, E);
  SetLineWidth(3);
  DrawJoint(A);
  DrawJoint(B);
  DrawJoint(D);
  PutFixedHingeAtPoint(O);
  if (scheme == 2) {
    PutUpHingeAtPoint(C);
  } else {
    PutFixedHingeAtPoint(C);
  }
  PutFixedHingeAtPoint(E);
  marks.Flush();
  EndPicture();
}

}  // namespace

MultiLinkLengths BuildMultiLinkPoints(int p1, int p2, int p3, int p4, int p5) {
  if (p1 < 1 || p1 > 5 || p2 < 1 || p2 > 2 || p3 < 1 || p3 > 4 || p4 < 1 || p4 > 4 || p5 < 1 ||
      p5 > 4) {
    throw RunError("Уравнение трех угловых ускорений: параметры вне границ");
  }
  const double deg = std::numbers::pi / 180;
  MultiLinkLengths l;
  l.alpha = 15 * AlphaCode(p4) + 30;
  l.beta = 15 * BetaCode(p4, p5) + 15;
  const double ca = std::cos(l.alpha * deg), sa = std::sin(l.alpha * deg);
  const double cb = std::cos(l.beta * deg), sb = std::sin(l.beta * deg);
  const int L = p1 == 5 ? 2 * p4 + 18 * p2 - 8 : 2 * p4 + 20;
  l.oa = L;
  switch (p1) {
    case 1:
      l.ab = static_cast<int>(Round(1.1 * L - p5)) - 10;
      l.bc = L - p3;
      l.bd = 30 - p2 + p3;
      l.de = static_cast<int>(std::abs(Round(l.bc - l.bd * ca))) + 2;
      break;
    case 2:
      l.ab = 2 * L + 3 * p5, l.bc = L + p3, l.bd = 25 + p3 - p2, l.de = L + 2 * p4;
      break;
    case 3:
      l.ab = 2 * L + 3 * p5 + 20, l.bc = L + p3 + 8, l.bd = 25 + p3 - p2, l.de = L + 2 * p4 - 10;
      break;
    case 4:
      l.ab = 2 * L + 3 * p5 + 8, l.bc = L + p3, l.bd = 25 + p3 - p2, l.de = L + 2 * p4;
      break;
    default:
      l.ab = L - p5, l.bc = p5 + 30, l.bd = p3 + 45, l.de = L + 2 * p4 + 5;
      break;
  }
  ClearPoints(6);
  auto set = [](int i, int from, double dx, double dy) { SetPoint(i, X(from) + dx, Y(from) + dy); };
  SetPoint(O, 0, 0);
  switch (p1) {
    case 1:
      SetPoint(A, L * cb, L * sb);
      set(B, A, l.ab, 0);
      set(C, B, 0, -l.bc);
      set(D, B, l.bd * ca, -l.bd * sa);
      set(E, D, 0, -l.de);
      break;
    case 2:
      SetPoint(A, 0, L);
      set(B, A, l.ab * ca, -l.ab * sa);
      set(C, B, 0, l.bc);
      set(D, B, l.bd * cb, l.bd * sb);
      set(E, D, l.de * ca, -l.de * sa);
      break;
    case 3:
      SetPoint(A, -L * ca, L * sa);
      set(B, A, l.ab, 0);
      set(C, B, -l.bc * cb, -l.bc * sb);
      set(D, B, 0, -l.bd);
      set(E, D, l.de, 0);
      break;
    case 4:
      SetPoint(A, 0, L);
      set(B, A, l.ab, 0);
      set(C, B, 0, -l.bc);
      set(D, B, -l.bd * cb, -l.bd * sb);
      set(E, D, l.de * ca, -l.de * sa);
      // A DE that ends under C's support puts E's hinge on its ground line;
      // shorter by 10, E stands beside C at its height.
      if (std::abs(X(E) - X(C)) < 10 && Y(E) < Y(C) && Y(E) > Y(C) - 14) {
        l.de -= 10;
        set(E, D, l.de * ca, -l.de * sa);
      }
      break;
    default:
      SetPoint(A, L, 0);
      set(B, A, 0, -l.ab);
      set(C, B, l.bc, 0);
      set(D, B, l.bd * cb, l.bd * sb);
      set(E, D, l.de * ca, -l.de * sa);
      break;
  }
  return l;
}

void SolveMultiLinkMotion(int p2, double omega0, double eps0) {
  ClearKinematicsTables(6);
  ClearKinematicsMatrix(6);
  ClearLinkEpsilon(6);
  if (p2 == 1) {
    LinkOmega[A][O] = LinkOmega[O][A] = omega0;
    LinkEpsilon[A][O] = LinkEpsilon[O][A] = eps0;
    SolveLinkKinematics3(A, O, A);
    SolveLinkKinematics(A, B, C);
  } else {
    LinkOmega[B][C] = LinkOmega[C][B] = omega0;
    LinkEpsilon[B][C] = LinkEpsilon[C][B] = eps0;
    SolveLinkKinematics3(B, C, B);
    SolveLinkKinematics(B, A, O);
  }
  SolveLinkKinematics(B, D, E);
}

void Kinematics19Head() {
  VariantBoxWidth = 170;
  TexWriteLn("%");
  TexWriteLn("%------------------------ CAT ----");
  for (int c = 1; c <= 3; ++c) {
    // The arc and its side; β itself goes with the letters of each figure.
    DefineAngleMarkBox(kBetaBox[c], 0, "", 0, 0, BetaDegrees(c) * std::numbers::pi / 180,
                       kBetaRadius, 1);
  }
  for (int c = 1; c <= 2; ++c) {
    DefineAngleMarkBox(kAlphaBox[c], 0, "", 0,
                       std::numbers::pi - (15 * c + 30) * std::numbers::pi / 180, std::numbers::pi,
                       kAlphaRadius, -1);
  }
  TexWriteAns("\\tabcolsep=2pt");
  OpenAnswerTable(11);
  TexWriteAns(
      "\\No\\ru &\\mc{$ \\omega_{OA} $}&\\mc{$ \\omega_{AB} $}&\\mc{$\\omega_{BC}$}&\\mc{$\\omega_{"
      "BD}$ }&\\mc{ $ \\omega_{DE}$");
  TexWriteLnAns(
      "}&\\mc{$\\varepsilon_{OA}$}&\\mc{$\\varepsilon_{AB}$}&\\mc{$\\varepsilon_{BC}$}&\\mc{ "
      "$\\varepsilon_{BD}$}&\\mc{ $ \\varepsilon_{DE}$}\\\\\\hline");
  TexWriteLn("Многозвенный  механизм  приводится  в  движение");
  TexWriteLn("кривошипом $OA$ или $BC$, вращающимся с известной  угловой  скоростью  и");
  TexWriteLn("известным угловым ускорением. Найти угловые скорости и угловые ускорения ");
  TexWriteLn("звеньев механизма. Длины звеньев даны в см, угловые скорости --- в рад/с,");
  TexWriteLn("угловые ускорения --- в рад/с$^2$. Стержни, положение");
  TexWriteLn("которых не определено углом, вертикальны или горизонтальны.   ");
  TexWriteLn("Угловые скорости и ускорения положительны при вращении против часовой стрелки.");
  CiteTextbookA(183);
}

void Kinematics19Variant() {
  const int scheme = VariantParam1, p2 = VariantParam2, p4 = VariantParam4;
  PictureWidth = 120;
  PictureHeight = 65;
  BlockCentered = 1;
  const std::string crank = p2 == 1 ? "OA" : "BC";
  const double omega0 = VariantParam3, eps0 = p4;
  const MultiLinkLengths l = BuildMultiLinkPoints(scheme, p2, VariantParam3, p4, VariantParam5);
  DrawMultiLinkFigure(scheme, p2, p4, VariantParam5);

  ScalePoints(6);
  SolveMultiLinkMotion(p2, omega0, eps0);
  std::string row = std::to_string(FirstVariantNo + VariantIndex - 1);
  const std::pair<int, int> links[] = {{O, A}, {A, B}, {B, C}, {B, D}, {D, E}};
  for (auto [i, j] : links) row += "&" + Str(LinkOmega[i][j], 8, 3);
  for (auto [i, j] : links) row += "&" + Str(LinkEpsilon[i][j], 8, 3);
  TexWriteAns(row);

  TexWrite("\\end{center}");
  TexWrite("\\small");
  TexTextNumLn("$\\omega_{" + crank + "}{=}", "$,", omega0);
  TexTextNumLn("$\\varepsilon_{" + crank + "}{=}", "$,", eps0);
  TexTextNum2Ln("$\\alpha{=}", "^\\circ$, $\\beta{=}", "^\\circ$,\\\\", l.alpha, l.beta);
  TexTextNum2Ln("$OA{=}", "$, $AB{=}", "$,", l.oa, l.ab);
  TexTextNum2Ln("$BC{=}", "$, $BD{=}", "$,\\\\", l.bc, l.bd);
  TexTextNumLn("$DE{=}", "$.", l.de);
}
