// Frame by the displacement method ("Механика материалов" tab, problem 12): rotations Z1, Z2, reactions.
#include "problems/mechmat/joint_rotation_frame.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "figures/bars.h"
#include "figures/dimensions.h"
#include "figures/fighelpers.h"
#include "figures/free_place.h"
#include "figures/geometry.h"
#include "figures/picture_ink.h"
#include "figures/primitives.h"
#include "figures/vectors.h"
#include "problems/dynamics/figure_labels.h"
#include "problems/mechmat/displacement_frames_common.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/channel.h"
#include "shell/texout/fractions.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

int PrintedVariantNo() { return FirstVariantNo + VariantIndex - 1; }

int RoundedLength(const JointRotationFrame& fr, int a, int b) {
  return static_cast<int>(Round(std::hypot(fr.x[a] - fr.x[b], fr.y[a] - fr.y[b])));
}

// The resultants a bar's load puts into the reactions: a vertical force PV at
// abscissa PX (overhang, beam), a horizontal force PF at ordinate PS
// (columns) and a couple MM (counter-clockwise positive).
struct BarResultants {
  double pv = 0, px = 0, pf = 0, ps = 0, mm = 0;
};

bool IsColumn(int bar) { return bar == 2 || bar == 3; }

// Direction bit of a column bar: 1 when it stands up from its joint.
int ColumnUp(const JointRotationFrame& fr, int bar) { return bar == 2 ? fr.b2 : fr.b3; }

BarResultants Resultants(const JointRotationFrame& fr, int bar) {
  BarResultants r;
  const double s = fr.sign[bar], len = fr.length[bar], t = fr.t[bar];
  const BarLoad load = fr.load[bar];
  if (load == BarLoad::kM) r.mm = s * fr.m;
  if (IsColumn(bar)) {
    const int c = ColumnUp(fr, bar);
    if (load == BarLoad::kQ) r.pf = s * fr.q * len * (1 - 2 * c), r.ps = (2 * c - 1) * len / 2;
    if (load == BarLoad::kP) r.pf = s * fr.p * (1 - 2 * c), r.ps = (2 * c - 1) * t;
  } else if (bar == 1) {
    const int k = 2 * fr.b1 - 1;
    if (load == BarLoad::kQ) {
      r.pv = s * fr.q * len * k;
      r.px = fr.b1 == 0 ? -len / 2 : fr.w + len / 2;
    }
    if (load == BarLoad::kP) {
      r.pv = s * fr.p * k;
      r.px = fr.b1 == 0 ? -t : fr.w + t;
    }
  } else if (load == BarLoad::kP) {
    r.pv = s * fr.p;
    r.px = t;
  }
  return r;
}

// Fixed-end moments of the bar's load (the table of the method).
void LoadMoments(const JointRotationFrame& fr, int bar, BarEndMoments& mo) {
  const double s = fr.sign[bar], len = fr.length[bar], u = fr.u[bar], t = fr.t[bar];
  const double l2 = len * len;
  double near = 0, far = 0;
  switch (fr.load[bar]) {
    case BarLoad::kQ:
      near = s * fr.q * l2 / (fr.far_clamped[bar] ? 12 : 8);
      far = fr.far_clamped[bar] ? near : 0;
      break;
    case BarLoad::kP:
      if (fr.far_clamped[bar]) {
        near = s * fr.p * u * u * t / l2;
        far = s * fr.p * u * t * t / l2;
      } else {
        near = s * fr.p * u * (l2 - u * u) / (2 * l2);
      }
      break;
    case BarLoad::kM:
      if (fr.far_clamped[bar]) {
        near = -s * fr.m * u * (2 * len - 3 * u) / l2;
        far = s * fr.m * t * (2 * len - 3 * t) / l2;
      } else {
        near = -s * fr.m * (l2 - 3 * u * u) / (2 * l2);
      }
      break;
    case BarLoad::kNone:
      break;
  }
  mo.near[bar] = near;
  mo.far[bar] = far;
}

// End ordinates of a unit rotation of the bar's joint.
void UnitRotationMoments(const JointRotationFrame& fr, int bar, BarEndMoments& mo) {
  const double len = fr.length[bar];
  mo.near[bar] = (fr.far_clamped[bar] ? 4 : 3) / len;
  mo.far[bar] = fr.far_clamped[bar] ? -2 / len : 0;
}

// --- Figure ---

// n + 1 arrows over len, n = len/7 rounded but at least 1 (a short bar keeps
// its end arrows instead of dividing by zero).
double ArrowGaps(double len) {
  return static_cast<double>(std::max<std::int64_t>(1, Round(len / 7)));
}

// Where the overhang's "q" is written.
std::array<double, 2> OverhangQLabel(const JointRotationFrame& fr) {
  const int sigma = fr.b1 - 1;
  const int left = fr.b1 == 0 ? 3 : 2;
  return {PointX[left] + 4, PointY[left] + 16.5 * (2 * sigma + 1) - 2};
}

// How far a q's row stops short of a clamp: its end arrow stood on the
// clamp's wall line.
constexpr double kClearOfClamp = 2;

void DrawOverhangQ(const JointRotationFrame& fr) {
  const int sigma = fr.b1 - 1;
  const int left = fr.b1 == 0 ? 3 : 2;
  const double x = PointX[left], y = PointY[left];
  // The load covers the whole bar, end to end, as the key loads it; its
  // arrows keep clear of a clamp at its end.
  const double len = RoundedDistance(fr.near[1], 3);
  const double inset = fr.support[3] == 1 ? kClearOfClamp : 0;
  const double x0 = x + (fr.b1 == 0 ? inset : 0);
  const double n = ArrowGaps(len - inset), step = (len - inset) / n;
  // Its "q" is written last (DrawLoadLetters).
  TexWrite("\\Blue{");
  DrawLatexLine(1, 0, x, y + 22 * sigma + 11, len);
  for (int i = 0; i <= n; ++i) {
    DrawSignedVector(0, 1, fr.sign[1] * (2 * fr.b1 - 1), x0 + i * step, y + 11 * sigma, 11);
  }
  TexWrite("}");
}

// Where a column's "q" is written.
std::array<double, 2> ColumnQLabel(const JointRotationFrame& fr, int bar) {
  const int sigma = -ColumnUp(fr, bar);
  const int a = fr.near[bar], b = fr.far[bar];
  const int lower = PointY[a] < PointY[b] ? a : b;
  return {PointX[lower] + 16.5 * (2 * sigma + 1) - 2, MidY(a, b) - 4};
}

// Whether a label written at (x, y) meets one of the frame's "q".
bool MeetsQLabel(const JointRotationFrame& fr, double x, double y) {
  auto near = [x, y](const std::array<double, 2>& q) {
    return std::fabs(q[0] - x) < 7 && std::fabs(q[1] - y) < 7;
  };
  for (int bar = 1; bar <= 4; ++bar) {
    if (fr.load[bar] != BarLoad::kQ) continue;
    if (near(IsColumn(bar) ? ColumnQLabel(fr, bar) : OverhangQLabel(fr))) return true;
  }
  return false;
}

void DrawColumnQ(const JointRotationFrame& fr, int bar) {
  const int c = ColumnUp(fr, bar), sigma = -c;
  const int a = fr.near[bar], b = fr.far[bar];
  const int lower = PointY[a] < PointY[b] ? a : b;
  const double x = PointX[lower], y = PointY[lower];
  const double len = RoundedDistance(a, b);
  // The arrows clear of a clamp at the support's end, as on the overhang.
  const double inset = fr.far_clamped[bar] ? kClearOfClamp : 0;
  const double y0 = y + (lower == b ? inset : 0);
  const double n = ArrowGaps(len - inset), step = (len - inset) / n;
  TexWrite("\\Blue{");
  const auto q = ColumnQLabel(fr, bar);
  PutBlueLabel("$q$", q[0], q[1]);
  DrawLatexLine(0, 1, x + 22 * sigma + 11, y, len);
  for (int i = 0; i <= n; ++i) {
    DrawSignedVector(1, 0, fr.sign[bar] * (1 - 2 * c), x + 11 * sigma, y0 + i * step, 11);
  }
  TexWrite("}");
}

void DrawBarLoad(const JointRotationFrame& fr, int bar) {
  const int node = fr.load_point[bar];
  const double x = PointX[node], y = PointY[node];
  const int s = fr.sign[bar];
  switch (fr.load[bar]) {
    case BarLoad::kQ:
      if (IsColumn(bar)) {
        DrawColumnQ(fr, bar);
      } else {
        DrawOverhangQ(fr);
      }
      break;
    case BarLoad::kP:
      TexWrite("\\Red{{\\thicklines");
      if (IsColumn(bar)) {
        // Its letter is written last (DrawColumnPLetter), clear of the
        // loads, supports and dimensions drawn after the arrow.
        DrawSignedVector(1, 0, s * (1 - 2 * ColumnUp(fr, bar)), x, y, 20);
        TexWrite("}}");
      } else {
        DrawSignedVector(0, 1, s * (bar == 1 ? 2 * fr.b1 - 1 : 1), x, y, 20);
        TexWrite("}}");
        // Left of the arrow where a "q" stands right of it.
        PutLabel("$P$", MeetsQLabel(fr, x + 2, y + 20) ? x - 8 : x + 2, y + 20);
      }
      break;
    case BarLoad::kM:
      if (IsColumn(bar)) {
        PutBoxAtPoint(node, s > 0 ? "dmomentp" : "dmomentm");
        PutLabel("$m$", x + 5, y + 5);
      } else {
        PutBoxAtPoint(node, s > 0 ? "vmomentp" : "vmoment");
        PutLabel("$m$", x + 5, y + 4);
      }
      break;
    case BarLoad::kNone:
      break;
  }
}

// A load's letter at (x, y) by its line at height `line`, or where that is
// inked (a couple's box, a column's force) the nearest clear place on the
// same side of the line, further along it (the letter stands at its start)
// or a little further off.
void PutOverLoad(const std::string& content, double x, double y, double line) {
  const std::string& text = TexFile.Text();
  const std::size_t begin = OpenPictureStart(text, std::max(OpenPictures, 1));
  FreePlaceFinder finder(UnitLengthAt(text, begin));
  ReadPictureInk(text, begin, text.size(), finder);
  const double away = y > line ? 1 : -1;
  std::vector<PlaceCandidate> places{{x, y, 0}};
  for (int k = 1; k <= 10; ++k) {
    for (const double off : {0.0, 2.0, 4.0}) {
      places.push_back({x + 3 * k, y + away * off, 1 + 0.2 * k + 0.3 * off});
    }
  }
  const PlaceAnchor own{x, line, x, line};
  const TextShape shape = ShapeOfPutText(content, finder.PtPerUnit());
  // A place with room round it: a letter just clear of another load's
  // arrowhead reads as that arrow's name.
  const double room = 3 / finder.PtPerUnit();
  auto roomy = [&](const PlaceCandidate& c) {
    for (const auto& [dx, dy] : {std::pair{0.0, 0.0}, {room, 0.0}, {-room, 0.0}, {0.0, away * room}}) {
      if (finder.CostParts(shape, c.x + dx, c.y + dy, &own).Touched()) return false;
    }
    return true;
  };
  const auto first = std::find_if(places.begin(), places.end(), roomy);
  const PlaceCandidate& c =
      first != places.end() ? *first : places[finder.Choose(shape, places, &own)];
  PutAtLn("{" + content + "}", c.x, c.y);
}

// The overhang's "q" and a column's force P, written after the rest of the
// frame, each at its own place when that is clear, else at the nearest
// clear place around what it names: a column's force can cross the
// overhang's load by its "q", and the letters then take turns.
void DrawLoadLetters(const JointRotationFrame& fr) {
  if (fr.load[1] == BarLoad::kQ) {
    const auto q = OverhangQLabel(fr);
    const double line = PointY[fr.b1 == 0 ? 3 : 2] + 22 * (fr.b1 - 1) + 11;
    PutOverLoad("\\small \\Blue{$q$}", q[0], q[1], line);
  }
  // A column's P over the middle of its arrow, which spans x..x + 20 either way.
  for (const int bar : {2, 3}) {
    if (fr.load[bar] != BarLoad::kP) continue;
    const int node = fr.load_point[bar];
    FigureLabels(false).Put("\\scriptsize " + LabelColor + "{$P$}", PointX[node] + 10,
                            PointY[node], 0, 3, 0, 3);
  }
}

void DrawBar(const JointRotationFrame& fr, int bar) {
  if (fr.far_clamped[bar]) {
    DrawLineBetweenPoints(fr.far[bar], fr.near[bar]);
  } else {
    DrawBarFromHinge(fr.near[bar], fr.far[bar]);
  }
  DrawBarLoad(fr, bar);
}

void DrawSupports(const JointRotationFrame& fr) {
  if (fr.support[3] == 1) {
    PutBoxAtPoint(3, fr.b1 == 0 ? "leftzadelka" : "rightzadelka");
  } else if (fr.b1 == 0) {
    PutUpHingeAtPoint(3);
  } else {
    PutFixedHingeAtPoint(3);
  }
  PutColumnSupport(4, fr.support[4] == 1, fr.b2 == 0);
  PutColumnSupport(5, fr.support[5] == 1, fr.b3 == 0);
}

// A joint's letter under its column's top: a clamp there has its wall at
// the joint itself, so the letter stands lower than by a hinge, and where a
// load's moment or arrow meets that place, at the nearest clear one round
// the joint (beside the wall's end first).
void PutJointUnderClamp(const JointRotationFrame& fr, int node, const char* name) {
  if (fr.support[node] != 1) {
    PutLabel(name, PointX[node] + 2, PointY[node] - 6);
    return;
  }
  static constexpr double kNext[] = {9.5, -5, -10, -8, 2, -11};
  FigureLabels(false).Put("\\scriptsize " + LabelColor + "{" + name + "}", PointX[node],
                          PointY[node], 2, -8, kNext);
}

void DrawLabels(const JointRotationFrame& fr) {
  const char* names[2] = {"$B$", "$C$"};
  for (int node : {4, 5}) {
    const bool down = (node == 4 ? fr.b2 : fr.b3) == 0;
    if (down) {
      PutLabel(names[node - 4], PointX[node] - 9, PointY[node] + 2);
    } else {
      PutJointUnderClamp(fr, node, names[node - 4]);
    }
  }
  if (fr.b1 == 1) {
    PutLabel("$A$", PointX[3] - 11, PointY[3] - 7);
  } else if (fr.support[3] == 1) {
    PutLabel("$A$", PointX[3] + 2, PointY[3] + 2);
  } else {
    PutLabel("$A$", PointX[3] - 7, PointY[3] - 5);
  }
}

// Column 2 stands at the right edge when the overhang is at joint 1; what it
// carries is drawn on its right (a force's arrow, a couple's box, q along a
// downward column) and would run into the vertical dimension chain, which
// then keeps 20 units further off.
double ChainClearance(const JointRotationFrame& fr) {
  const BarLoad load = fr.load[3];
  const bool right_side =
      load == BarLoad::kP || load == BarLoad::kM || (load == BarLoad::kQ && fr.b3 == 0);
  return fr.b1 == 0 && right_side ? 20 : 0;
}

void DrawFrame12(const JointRotationFrame& fr) {
  BeginPicture(150, 120, -20, -25);
  SetLineWidth(12);
  for (int bar = 1; bar <= 4; ++bar) DrawBar(fr, bar);
  SetLineWidth(1);
  DrawSupports(fr);
  DrawDimensionChains(9, FigureSpanX * DimScale + 15 + ChainClearance(fr), -20, 1, DimScale,
                      DimScale, 0);
  DrawLabels(fr);
  DrawLoadLetters(fr);
  EndPicture();
}

bool HasLoad(const JointRotationFrame& fr, BarLoad load) {
  return std::find(fr.load.begin() + 1, fr.load.end(), load) != fr.load.end();
}

void WriteLoadValues(const JointRotationFrame& fr) {
  TexWrite("\\vfill\\parbox[b]{180pt}{\\small");
  WriteLoadMagnitudes(HasLoad(fr, BarLoad::kQ), fr.q, HasLoad(fr, BarLoad::kP), fr.p,
                      HasLoad(fr, BarLoad::kM), fr.m);
  TexWrite("}\\\\");
}

}  // namespace

JointRotationFrame JointRotationFrameFromParams(const ParamArray& p) {
  JointRotationFrame fr;
  BinaryDigits bits;
  ToBinaryDigits(static_cast<byte>(p[1] - 1), bits);
  fr.b1 = bits[1], fr.b2 = bits[2], fr.b3 = bits[3];
  ToBaseDigits(static_cast<std::uint8_t>(p[2]), 4);
  for (int i = 1; i <= 3; ++i) fr.load[i] = static_cast<BarLoad>(BaseDigits[i]);
  // Code 4 of the beam is "no load" as 0 is.
  const int d4 = p[3] + 1;
  fr.load[4] = d4 == 4 ? BarLoad::kNone : static_cast<BarLoad>(d4);
  ToBinaryDigits(static_cast<byte>(p[7] - 1), bits);
  for (int node = 3; node <= 5; ++node) fr.support[node] = 1 + bits[node - 2];
  ToBinaryDigits(static_cast<byte>(p[6] - 1), bits);
  for (int i = 1; i <= 3; ++i) fr.sign[i] = 2 * bits[i] - 1;
  fr.sign[4] = SignOfNonZero(p[5] - 3);
  fr.p = p[2] / 5 + 3;
  fr.m = (p[2] + p[5]) / 3 + 3;
  fr.q = p[2] / 9 + p[3] + 4;

  fr.k = 1 - (2 * fr.b2 - 1) * (2 * fr.b3 - 1);
  fr.w = p[4] + 3 + 2 * fr.k;
  fr.h = p[7] / 3 + 4;
  fr.e = p[3] + 2 + 2 * fr.k;
  auto put = [&](int i, double x, double y) { fr.x[i] = x, fr.y[i] = y; };
  put(1, 0, 0);
  put(2, fr.w, 0);
  put(4, 0, fr.h * (2 * fr.b2 - 1));
  put(5, fr.w, fr.h * (2 * fr.b3 - 1));
  put(3, fr.b1 == 0 ? -fr.e : fr.w + fr.e + p[6] / 3, 0);
  put(10, fr.w + 0.1, -1);

  fr.near = {0, 1 + fr.b1, 1, 2, 1};
  fr.far = {0, 3, 4, 5, 2};
  fr.load_point = {0, 6, 7, 8, 9};
  const int support_end[5] = {0, 3, 4, 5, 1};
  for (int bar = 1; bar <= 4; ++bar) {
    const int a = fr.near[bar], b = fr.far[bar], lp = fr.load_point[bar];
    if (fr.load[bar] == BarLoad::kM || fr.load[bar] == BarLoad::kP) {
      // Whole metres; an exact half goes to the even neighbour.
      put(lp, static_cast<double>(Round((fr.x[a] + fr.x[b]) / 2)),
          static_cast<double>(Round((fr.y[a] + fr.y[b]) / 2)));
    } else {
      put(lp, fr.x[support_end[bar]], fr.y[support_end[bar]]);
    }
    fr.length[bar] = RoundedLength(fr, a, b);
    fr.u[bar] = RoundedLength(fr, b, lp);
    fr.t[bar] = fr.length[bar] - fr.u[bar];
    fr.far_clamped[bar] = bar == 4 || fr.support[b] == 1;
  }
  return fr;
}

JointRotationSolution SolveJointRotationFrame(const JointRotationFrame& fr) {
  JointRotationSolution s;
  for (int bar = 1; bar <= 4; ++bar) LoadMoments(fr, bar, s.load);
  const int b1 = fr.b1;
  const double l4 = fr.length[4];
  s.r1p = (1 - b1) * s.load.near[1] + s.load.near[2] + s.load.near[4];
  s.r2p = -s.load.far[4] + s.load.near[3] + b1 * s.load.near[1];

  if (b1 == 0) UnitRotationMoments(fr, 1, s.unit1);
  UnitRotationMoments(fr, 2, s.unit1);
  s.unit1.near[4] = 4 / l4, s.unit1.far[4] = -2 / l4;
  UnitRotationMoments(fr, 3, s.unit2);
  if (b1 == 1) UnitRotationMoments(fr, 1, s.unit2);
  s.unit2.far[4] = -4 / l4, s.unit2.near[4] = 2 / l4;

  s.r11 = (1 - b1) * s.unit1.near[1] + s.unit1.near[2] + 4 / l4;
  s.r22 = 4 / l4 + s.unit2.near[3] + b1 * s.unit2.near[1];
  s.r12 = 2 / l4;
  const double det = s.r12 * s.r12 - s.r11 * s.r22;
  s.z1 = (s.r1p * s.r22 - s.r2p * s.r12) / det;
  s.z2 = (s.r2p * s.r11 - s.r1p * s.r12) / det;
  for (int bar = 1; bar <= 4; ++bar) {
    s.final.near[bar] = s.load.near[bar] + s.z1 * s.unit1.near[bar] + s.z2 * s.unit2.near[bar];
    s.final.far[bar] = s.load.far[bar] + s.z1 * s.unit1.far[bar] + s.z2 * s.unit2.far[bar];
  }

  BarResultants r[5];
  double couples = 0;
  for (int bar = 1; bar <= 4; ++bar) {
    r[bar] = Resultants(fr, bar);
    couples += r[bar].mm;
  }
  for (int i = 0; i < 3; ++i) s.moment[i] = s.final.far[i + 1];
  // Columns: moments about their joints.
  for (int j = 1; j <= 2; ++j) {
    const int bar = j + 1;
    const double y_base = fr.y[fr.far[bar]];
    s.horizontal[j] = -((0 - r[bar].ps) * r[bar].pf + (s.final.far[bar] - s.final.near[bar]) +
                        r[bar].mm) /
                      (0 - y_base);
  }
  double& xa = s.horizontal[0];
  const double xb = s.horizontal[1], xc = s.horizontal[2];
  xa = -(xb + xc + r[2].pf + r[3].pf);
  // The overhang: moments about its joint.
  const double xn = fr.x[fr.near[1]], x3 = fr.x[3];
  double& ya = s.vertical[0];
  ya = ((r[1].px - xn) * r[1].pv + (s.final.far[1] - s.final.near[1]) + r[1].mm) / (xn - x3);
  // The whole frame: moments about B.
  const double x4 = fr.x[4], y4 = fr.y[4], y5 = fr.y[5], y1 = fr.y[1];
  const double support_moments = s.moment[0] + s.moment[1] + s.moment[2];
  double& yc = s.vertical[2];
  yc = -(xc * (y4 - y5) + xa * (y4 - y1) - ya * (x4 - x3) + couples + support_moments -
         r[1].pv * (x4 - r[1].px) - r[4].pv * (x4 - r[4].px) - r[2].pf * (r[2].ps - y4) -
         r[3].pf * (r[3].ps - y4)) /
       l4;
  s.vertical[1] = -(ya + yc + r[1].pv + r[4].pv);

  // Everything about the point (1, 1): zero for a consistent solution.
  s.check = couples + support_moments + r[1].pv * (r[1].px - 1) + r[4].pv * (r[4].px - 1) -
            r[2].pf * (r[2].ps - 1) - r[3].pf * (r[3].ps - 1);
  for (int i = 0; i < 3; ++i) {
    const int node = 3 + i;
    s.check += s.vertical[i] * (fr.x[node] - 1) - s.horizontal[i] * (fr.y[node] - 1);
  }
  return s;
}

void MechMat12Head() {
  VariantBoxWidth = 210;
  TexWriteAns(R"( Коэффициенты системы уравнений и решение системы\\ \tabcolsep=3pt)");
  OpenAnswerTable(10);
  TexWriteLnAns2(R"( Реакции опор.\\ )");
  OpenAnswerTable2(10);
  WriteRotationCoefficientsHeader();
  TexWriteLnAns2("\\No");
  WriteSupportReactionsHeader();
  TexWriteLn(
      R"(Найти реакции опор рамы. Реакции положительны, если направлены вправо или вверх, реактивные моменты --- против часовой стрелки. )"
      R"(Силы в ответах --- в кН, моменты --- в кН$\cdot$м. )"
      R"(В ответах $EJ=1$~кН$\cdot$м$^2$; $Z_1$, $Z_2$ --- углы поворота левого и правого жестких узлов, )"
      R"(положительные по часовой стрелке; $r_{ik}$ и $R_{ip}$ --- реактивные моменты (по часовой )"
      R"(стрелке) во введенной связи узла $i$ от $Z_k=1$ и от нагрузки: )"
      R"($r_{11}Z_1+r_{12}Z_2+R_{1p}=0$, $r_{12}Z_1+r_{22}Z_2+R_{2p}=0$. \vskip2mm\noindent )");
}

void MechMat12Variant() {
  const JointRotationFrame fr = JointRotationFrameFromParams(CurrentParamArray());
  WriteJointRotationVariant(fr, SolveJointRotationFrame(fr));
}

void WriteJointRotationVariant(const JointRotationFrame& fr, const JointRotationSolution& s) {
  ClearPoints(10);
  PictureWidth = 160;
  PictureHeight = 70;
  for (int i = 1; i <= 10; ++i) PointX[i] = fr.x[i], PointY[i] = fr.y[i];
  FitPointsToPicture(10, 0);
  DrawFrame12(fr);
  WriteLoadValues(fr);

  // The marker says the reactions do not balance; the answers still follow.
  if (std::fabs(s.check) > 1e-8) TexWrite("*************");
  const std::string number = std::to_string(PrintedVariantNo());
  std::string row = number;
  for (double v : {s.r11, s.r12, s.r22, s.r1p, s.r2p, s.z1, s.z2}) row += "&" + Str(v, 6, 3);
  TexWriteLnAns(row);
  TexWriteLnAns2(number);
  for (int i = 0; i < 3; ++i) {
    const std::string xy = Str(s.horizontal[i], 6, 3) + " & " + Str(s.vertical[i], 6, 3);
    if (fr.support[3 + i] == 2) {
      TexWriteLnAns2(" & $-$ & " + xy);
    } else {
      TexWriteLnAns2(" & " + Str(s.moment[i], 6, 3) + " & " + xy);
    }
  }
}
