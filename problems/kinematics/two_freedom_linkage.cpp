// Problem 25 of the "Кинематика" tab, "Механизм с двумя степенями свободы":
// six links on a grid, two angular velocities given, four asked.
#include "problems/kinematics/two_freedom_linkage.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <span>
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
#include "shell/texout/writers.h"

namespace {

using support_grounds::kAbove;
using support_grounds::kBelow;
using support_grounds::kGroundBoxes;
using support_grounds::Segment;
using support_grounds::Support;
using support_grounds::SupportGrounds;

constexpr double kPi = std::numbers::pi;

struct Step {
  int x, y;
};
// The eight grid directions, codes 1..8 (i outer, j inner, the centre skipped).
constexpr Step kDir[9] = {{0, 0}, {-1, -1}, {-1, 0}, {-1, 1}, {0, -1},
                          {0, 1}, {1, -1},  {1, 0},  {1, 1}};
constexpr Step kPairs4[5] = {{0, 0}, {1, 1}, {1, 2}, {2, 1}, {2, 2}};
constexpr Step kPairs9[10] = {{0, 0}, {1, 1}, {1, 2}, {1, 3}, {2, 1},
                              {2, 2}, {2, 3}, {3, 1}, {3, 2}, {3, 3}};

bool Straight(int code) { return code == 2 || code == 4 || code == 5 || code == 7; }

// The figure's letters, written last, clear of its drawing.
LabelPlacer gMarks;

// An angle mark "\alpha" about (x, y).
// The value goes with the letters: at its drawn place when clear (a support
// drawn later may stand there), else the nearest clear one in the opening or
// on a leader.
void AlphaMark(double x, double y, double from, double to, double r, double ox, double oy) {
  DrawArc(0, x, y, from, to, r);
  const double m = (from + to) / 2;
  gMarks.Angle("$\\alpha$", x, y, from, to, r, -2.5 + (r + 3) * std::cos(m) + ox,
               -1.5 + (r + 3) * std::sin(m) + oy, true);
}

// A reference line of an angle mark.
void Side(double x1, double y, double x2) { DrawLine(x1, y, x2, y); }

// The angle mark (with its reference line) at the end point of AO or CF,
// by the direction code of the link. It comes before the letters, so that
// they keep off its value.
struct EndMark {
  double r, from, to, ox, oy, dir;  // dir: the side of the reference line, 0 none
  double lx, ly;                    // the letter's offset
  bool hanging;
};
const EndMark kEndMarks[9] = {
    {},
    {10, 0, kPi / 4, 1, 1, 1, -11, -2, false},
    {0, 0, 0, 0, 0, 0, -11, -2, false},
    {12, -kPi / 4, 0, 1, -1, 1, -11, -2, true},
    {0, 0, 0, 0, 0, 0, -11, -2, false},
    {0, 0, 0, 0, 0, 0, -11, -5, true},
    {10, 3 * kPi / 4, kPi, -3, -1, -1, -1, 3, false},
    {0, 0, 0, 0, 0, 0, 3, -1, false},
    {10, kPi, 5 * kPi / 4, -3, -1, -1, 3, -2, true},
};

void DrawEndMark(int pt, int code) {
  const EndMark& m = kEndMarks[code];
  if (m.dir == 0) return;
  const double x = PointX[pt], y = PointY[pt];
  AlphaMark(x, y, m.from, m.to, m.r, m.ox, m.oy);
  Side(x + m.dir, y, x + 14 * m.dir);
}

}  // namespace

TwoFreedomLinkage MakeTwoFreedomLinkage(int p1, int p2, int p3, int p4, int p5, int p6, int p7) {
  if (p1 < 1 || p1 > 7 || p2 < 1 || p2 > 7 || p3 < 1 || p3 > 4 || p4 < 1 || p4 > 3 || p5 < 1 ||
      p5 > 4 || p6 < 1 || p6 > 9 || p7 < 1 || p7 > 9) {
    throw RunError("Параметры механизма с двумя степенями свободы вне границ");
  }
  const int t1 = kPairs4[p3].x, t2 = kPairs4[p3].y;
  const int a6 = kPairs9[p6].x, b6 = kPairs9[p6].y;
  const int c = kPairs9[p7].x + 1;
  const int w = (3 - 2 * kPairs4[p5].y) * kPairs9[p7].y;
  const int s = 3 - 2 * t2;

  // Keep the given pair away from zero: AO not horizontal when ωFC and ωDE
  // are given, CF not vertical when ωOA and ωDE are.
  if (p4 == 1 && p1 == 7) p1 = 1;
  if (p4 == 1 && p1 == 2 && t1 == 1) p1 = 3;
  if (p4 == 2 && p2 == 5) p2 = 6;
  int ab = 0;
  if (t1 == 1) {
    if (p1 == 7) p1 = 8;
    ab = (p1 == 1 || p1 == 2 || p1 == 3) ? a6 + c - 1 : a6 + c + 3;
  } else {
    if (p1 == 2) p1 = 8;
    ab = (p1 == 1 && t2 == 1) ? -a6 - 3 * c - 1 : -a6 - c - 4;
    if (p1 == 3 && p2 == 6) ab -= 1;
  }
  if (p2 == 4) p2 = 8;
  const int ox = kDir[p1].x, oy = kDir[p1].y, fx = kDir[p2].x, fy = kDir[p2].y;
  int bc = b6 + c;
  if (p2 == 3 || p2 == 5 || p2 == 8) bc = b6;
  if (p2 == 2 || p2 == 7) bc = b6 + 1;
  if (p2 == 1) bc = b6 + c + 2;

  TwoFreedomLinkage l;
  l.p1 = p1;
  l.p2 = p2;
  l.ab = ab;
  l.bc = bc;
  l.c = c;
  l.s = s;
  std::array<int, 6>& o = l.omega;
  const int abbc = ab * bc;
  if (p4 == 1) {
    o = {abbc * (s - w * fx),
         -c * bc * (w * fx * (ox + oy) - s * ox),
         c * ab * oy * (s - w * (fx + fy)),
         abbc * oy * w,
         -abbc * oy * (s - w * fx),
         abbc * oy};
  } else if (p4 == 2) {
    o = {abbc * fx,
         c * bc * fx * (ox + oy - s * w),
         c * ab * (oy * (fx + fy) - s * w * fy),
         -abbc * (oy - s * w),
         -abbc * fx * oy,
         abbc * fx * w};
  } else {
    o = {abbc * s,       c * s * bc * (ox - w * fx), c * s * ab * (oy - w * fy), abbc * s * w,
         -abbc * s * oy, abbc * (oy + w * fx)};
  }
  NormalizeIntVector(std::span<int>(o));

  auto set = [&](int i, double x, double y) {
    l.x[i] = x;
    l.y[i] = y;
  };
  set(2, 0, 0);
  set(1, c * ox, c * oy);
  set(3, ab, 0);
  set(4, ab, bc);
  set(5, ab + c * fx, bc + c * fy);
  set(6, ab + c, -c);
  set(7, ab + c + s * c, -c);
  return l;
}

void Kinematics25Head() {
  VariantBoxWidth = 199;
  OpenAnswerTable(11);
  TexWriteLnAns(
      "\\No &\\mc{$\\omega_{OA_z}$}&\\mc{$\\omega_{AB_z}$}&\\mc{$\\omega_{BC_z}$}&\\mc{$\\omega_{FC_z}$}&"
      "\\mc{$\\omega_{DB_z}$}&\\mc{$\\omega_{DE_z}$}\\\\ \\hline");
  // A ticket carries the task too; the textbook line stays off tickets by itself.
  TexWriteLn(
      "В указанном положении механизма заданы угловые скорости двух его звеньев "
      "(рад/с). "
      "Длины звеньев даны в сантиметрах, $\\alpha=45^\\circ$. Стержни, направление которых не "
      "указано, считать горизонтальными или вертикальными. Найти угловые скорости всех звеньев "
      "механизма (рад/с). Ось $z$ перпендикулярна плоскости рисунка и направлена к "
      "читателю. ");
  CiteTextbookA(158);
}

void Kinematics25Variant() {
  const int given = VariantParam4;
  const TwoFreedomLinkage l =
      MakeTwoFreedomLinkage(VariantParam1, VariantParam2, VariantParam3, VariantParam4,
                            VariantParam5, VariantParam6, VariantParam7);
  VariantParam1 = static_cast<byte>(l.p1);
  VariantParam2 = static_cast<byte>(l.p2);
  const auto& o = l.omega;
  enum { kOA, kAB, kBC, kFC, kDB, kDE };

  TexTextNumAns("", "", FirstVariantNo + VariantIndex - 1);
  if (given == 1) {
    TexTextNum4LnAns(" &$", "$&$", "$&$", "$& $-$ &$", "$ & $-$", o[kOA], o[kAB], o[kBC], o[kDB]);
  } else if (given == 2) {
    TexTextNum4LnAns(" &$-$&$", "$&$", "$&$", "$&$", "$& $-$", o[kAB], o[kBC], o[kFC], o[kDB]);
  } else {
    TexTextNum4LnAns(" & $-$ & $", "$ & $", "$ & $-$ & $", "$&$", "$ ", o[kAB], o[kBC], o[kDB],
                     o[kDE]);
  }

  ClearPoints(7);
  for (int i = 1; i <= 7; ++i) SetPoint(i, l.x[i], l.y[i]);
  PictureWidth = 160;
  // Supports reach 10.5 units beyond their hinges, below the lowest and above
  // the topmost: the hinges keep to 63 units, 11 inside the picture's edges,
  // so the hatching stays off the data below and the title above.
  PictureHeight = 63;
  FitPointsToPicture(7, 0);
  BeginPicture(140, 85, -15, -11);
  gMarks = LabelPlacer();
  // The hinges may stand past the picture's right edge, and a support's
  // letter pushed off its left side by the next support wants its right:
  // a moved letter keeps within the hinges and their supports.
  double right = 125;
  for (int i = 1; i <= 7; ++i) right = std::max(right, PointX[i] + 10);
  gMarks.Within(-15, -11, right, 74);
  // The values keep a letter's clearance off the bars, as the letters do:
  // one a hair off a bar reads as underlined by it.
  gMarks.KeepAnglesClear();
  gMarks.AnglesKeepClearance();
  // The supports of E, O and F. Where two would stand over each other, one
  // is turned onto another side of its hinge; O and F at one point share
  // one support that carries both letters.
  constexpr std::pair<int, int> kBars[] = {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {6, 3}, {6, 7}};
  std::vector<Segment> lines;
  for (auto [a, b] : kBars) lines.push_back({PointX[a], PointY[a], PointX[b], PointY[b]});
  const double bx = PointX[3], by = PointY[3];
  lines.push_back({bx + 1, by, bx + 14, by});
  lines.push_back({bx + 12, by, bx + 12 * std::cos(kPi / 4), by - 12 * std::sin(kPi / 4)});
  // The angle marks' reference lines at O and F: another support keeps off them.
  for (auto [pt, code] : {std::pair{1, l.p1}, {5, l.p2}}) {
    const double dir = kEndMarks[code].dir, x = PointX[pt], y = PointY[pt];
    if (dir != 0) lines.push_back({x + dir, y, x + 14 * dir, y});
  }
  auto toward = [](int from, int to) {
    const double dx = PointX[to] - PointX[from], dy = PointY[to] - PointY[from];
    const double d = std::hypot(dx, dy);
    return std::pair{dx / d, dy / d};
  };
  auto endSupport = [&](int pt, int code, int link) {
    const EndMark& m = kEndMarks[code];
    Support s{pt, m.hanging ? kAbove : kBelow, {toward(pt, link)}};
    if (m.dir != 0) {
      s.away.push_back({m.dir, 0});
      s.away.push_back({std::cos(m.from), std::sin(m.from)});
      s.away.push_back({std::cos(m.to), std::sin(m.to)});
    }
    return s;
  };
  std::vector<Support> supports = {{7, kBelow, {toward(7, 6)}}, endSupport(1, l.p1, 2)};
  const bool shared = std::hypot(PointX[1] - PointX[5], PointY[1] - PointY[5]) < 0.5;
  Support f = endSupport(5, l.p2, 4);
  if (shared) {
    supports[1].away.insert(supports[1].away.end(), f.away.begin(), f.away.end());
  } else {
    supports.push_back(f);
  }
  const std::vector<int> grounds = SupportGrounds(supports, lines);

  SetLineWidth(9);
  for (auto [a, b] : kBars) DrawBarBetweenHinges(a, b);
  for (int i : {2, 3, 4, 6}) DrawJoint(i);
  PutBoxAtPoint(7, kGroundBoxes[grounds[0]]);
  SetLineWidth(1);
  DrawEndMark(1, l.p1);
  DrawEndMark(5, l.p2);
  AlphaMark(bx, by, -kPi / 4, 0, 12, 2, -1);
  Side(bx + 1, by, bx + 14);
  // The Part's offsets first; a letter moves only where that place is taken
  // (D beside the angle mark at B on a short BD, O and F at one place).
  if (l.p2 == 5) {
    gMarks.Label("$C$", 4, 3, -3);
  } else {
    gMarks.Label("$C$", 4, -3, 3);
  }
  gMarks.Label("$A$", 2, l.p1 == 5 ? 2 : -2, 3);
  gMarks.Label("$D$", 6, 1, 3);
  gMarks.Label("$E$", 7, -1, 3);
  gMarks.Label("$B$", 3, -8, -8);
  gMarks.Label("$O$", 1, kEndMarks[l.p1].lx, kEndMarks[l.p1].ly, 6);
  PutBoxAtPoint(1, kGroundBoxes[grounds[1]]);
  gMarks.Label("$F$", 5, kEndMarks[l.p2].lx, kEndMarks[l.p2].ly, 6);
  if (!shared) PutBoxAtPoint(5, kGroundBoxes[grounds[2]]);
  gMarks.Flush();
  TexWriteLn("%%%%%%%");
  TexWriteLn("%%%%%%%");
  EndPicture();

  TexWrite("\\small\\vskip1mm ");
  if (given == 1) {
    if (o[kFC] == o[kDE]) {
      TexTextNumLn(" $\\omega_{CF_z}=\\omega_{DE_z}=", "$, ", o[kDE]);
    } else {
      TexTextNum2Ln("$\\omega_{CF_z}=", "$,  $\\omega_{DE_z}=", "$, ", o[kFC], o[kDE]);
    }
  } else if (given == 2) {
    if (o[kOA] == o[kDE]) {
      TexTextNumLn("$\\omega_{OA_z}=\\omega_{DE_z}=", "$, ", o[kDE]);
    } else {
      TexTextNum2Ln("$\\omega_{OA_z}=", "$,  $\\omega_{DE_z}=", "$, ", o[kOA], o[kDE]);
    }
  } else if (o[kOA] == o[kFC]) {
    TexTextNumLn("$\\omega_{OA_z}=\\omega_{CF_z}=", "$, ", o[kFC]);
  } else {
    TexTextNum2Ln("$\\omega_{OA_z}=", "$,  $\\omega_{CF_z}=", "$, ", o[kOA], o[kFC]);
  }
  if (std::abs(l.ab) == l.bc) {
    TexTextNumLn("$ AB=BC=", "$, ", std::abs(l.ab));
  } else {
    TexTextNumLn("$ AB=", "$, ", std::abs(l.ab));
    TexTextNumLn("$ BC=", "$,\\\\ ", l.bc);
  }
  TexTextNumLn("$DE=", "$, ", l.c);
  if (Straight(l.p1)) TexTextNumLn(" $ OA=", "$, ", l.c);
  if (Straight(l.p2)) TexTextNumLn(" $ CF=", "$, ", l.c);
  if (!Straight(l.p1)) TexWrite(" $OA=$ ");
  if (!Straight(l.p2)) TexWrite(" $CF=$ ");
  TexTextNumLn(" $ BD=", "\\sqrt{2}$.\\vskip7pt ", l.c);
}
