// Problem 9 of the "Кинематика" tab (kind 9) and problem 21 of the "Динамика"
// tab (kind 3): the seven-link mechanism.
#include "problems/kinematics/seven_link_mechanism.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <string>
#include <vector>

#include "figures/arcs.h"
#include "figures/bars.h"
#include "figures/blocks.h"
#include "figures/fighelpers.h"
#include "figures/free_place.h"
#include "figures/geometry.h"
#include "figures/hatching.h"
#include "figures/picture_ink.h"
#include "figures/primitives.h"
#include "problems/kinematics/plane_mechanism.h"
#include "problems/kinematics/seven_link_reactions.h"
#include "shell/error.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/channel.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

constexpr int A = kSevenA, B = kSevenB, C = kSevenC, D = kSevenD, E = kSevenE, F = kSevenF,
              G = kSevenG, H = kSevenH, O = kSevenO, N = kSevenN, K = kSevenK;

// The signs (DX, DY) of quadrants 1..4.
constexpr int kQuadrantX[5] = {0, 1, -1, -1, 1};
constexpr int kQuadrantY[5] = {0, 1, 1, -1, -1};

bool In(int v, std::initializer_list<int> set) {
  for (int x : set) {
    if (v == x) return true;
  }
  return false;
}

double X(int i) { return PointX[i]; }
double Y(int i) { return PointY[i]; }

// Point c := point a + r·(DX cos α, DY sin α) with the signs of quadrant q,
// which stay in LabelDX, LabelDY.
void PlacePointInQuadrant(int q, int a, int c, double r, double alpha) {
  if (q >= 1 && q <= 4) LabelDX = kQuadrantX[q], LabelDY = kQuadrantY[q];
  PointX[c] = X(a) + r * LabelDX * std::cos(alpha);
  PointY[c] = Y(a) + r * LabelDY * std::sin(alpha);
}

// The straight bar from a up to c around the hinge b on the same vertical,
// stepping round b on its right (side -1) or left.
void DrawBarAroundHingeV(int a, int b, int c, int side) {
  const double g = 1.5 * PulleyGap;
  MoveTo(X(a), Y(a) + 1.5);
  LineTo(X(b), Y(b) - g);
  TexWrite("\\thicklines");
  if (side == -1) {
    PutMath("{\\oval(6,6)[r]}", X(b) - 0.5, Y(b));
  } else {
    PutMath("{\\oval(6,6)[l]}", X(b) + 0.5, Y(b));
  }
  MoveTo(X(b), Y(b) + g);
  LineTo(X(c), Y(c) - 1.5);
  TexWriteLn("%");
}

// The horizontal bar from a rightwards to c over the hinge b.
void DrawBarAroundHingeH(int a, int b, int c) {
  const double g = 1.5 * PulleyGap;
  MoveTo(X(a) + 1.5, Y(a));
  LineTo(X(b) - g, Y(b));
  MoveTo(X(b) + g, Y(b));
  TexWrite("\\thicklines");
  PutMath("{\\oval(6,6)[t]}", X(b), Y(b) - 0.3);
  LineTo(X(c) - 1.5, Y(c));
  TexWriteLn("%");
}

// The angle mark of the link a-c at its lower end.
void PutAngleMark(int q, int a, int c, char letter) {
  const std::string side = q == 1 || q == 3 ? "left" : "right";
  PutBoxAtPoint(q <= 2 ? a : c, side + letter);
  TexWriteLn("%");
}

void DefineAngleBox(const char* name, double a1, double a2, bool left) {
  BeginSbox(name);
  // alpha stands in the opening, just over the level ray and past the arc,
  // as far out as keeps it clear under the thick link.
  const double r = 9, gap = 1.5, underLink = 2.2;
  DrawArc(0, 0, 0, a1, a2, r);
  const PlaceBox box = ShapeOfPutText("{\\scriptsize $\\alpha$}").Bounds();
  const double top = gap + box.y1 - box.y0;
  const double in = std::max(r + 1.5, (top + underLink) / std::tan(a2 - a1));
  PutScriptText("$\\alpha$", left ? in - box.x0 : -in - box.x1, gap - box.y0);
  DrawDashedRay(3, left ? 1 : -1, 0, left ? 0 : std::numbers::pi, 12, 0.7);
  EndSboxPic();
}

// ---- figure ----

// A standing hinge whose bar to `other` leaves it downwards as steeply as
// 45° would have the bar over its ground's end: its support leans away,
// -1 to the left, 1 to the right, 0 standing upright.
int Lean(int i, int other) {
  const double dx = X(other) - X(i), dy = Y(other) - Y(i);
  if (dy >= 0 || std::fabs(dx) > -1.2 * dy) return 0;
  return dx > 0 ? -1 : 1;
}

void PutStandingHinge(int i, int other) {
  const int lean = Lean(i, other);
  if (lean == 0) {
    PutFixedHingeAtPoint(i);
  } else {
    PutBoxAtPoint(i, lean < 0 ? "leanhingl" : "leanhingr");
  }
}

// A slider whose rod comes up to it from below has its guide over the
// block: under it the rod would run through the guide. A fixed hinge's bar
// goes to `other`.
void PutSupport(int i, int other, bool fixed, bool guideOver = false) {
  if (fixed) {
    PutStandingHinge(i, other);
  } else if (guideOver) {
    PutBoxAtPoint(i, "upslblockh");
    TexWriteLn("%");
  } else {
    PutSlidingBlockAtPoint(i, 1);
  }
}

// The level bar from a rightwards to c through the slider at b, whose block
// holds it: the bar ends on the block's sides.
void DrawBarThroughSliderH(int a, int b, int c) {
  constexpr double kBlockHalf = 7;
  MoveTo(X(a) + 1.5, Y(a));
  LineTo(X(b) - kBlockHalf, Y(b));
  MoveTo(X(b) + kBlockHalf, Y(b));
  LineTo(X(c) - 1.5, Y(c));
  TexWriteLn("%");
}

// The letters' texts, as the head defines "\sA" ... "\sK": O, N and K
// \small, the others in the picture's size.
std::string LetterText(char name) {
  return std::string(name == 'O' || name == 'N' || name == 'K' ? "\\small  $" : "$") + name + "$";
}

// A letter written after the drawing: its point and its drawn offset.
struct LateLetter {
  int pt;
  char name;
  double ox, oy;
};

// Each letter at its drawn offset from its point where it keeps a letter's
// clearance from the drawing (read back from the picture as written, the
// letters put before it included), else at the nearest such place around
// that offset: under E the letter's top came a hair off the ring and the
// bar EH leaving E downwards, under A off A's ring. Written last, the
// letters keep clear of the supports and the angle marks too; each stays
// nearer its point than any other lettered point, inside the picture, and
// reads apart from the texts beside it.
void PutLettersClear(const std::vector<LateLetter>& letters) {
  // The figure of kind 9 reaches past its picture's declared width, the data
  // beside it: letters keep within the picture's height and up to 20 units
  // past the rightmost point (a letter beside it).
  const std::string& head = TexFile.Text();
  PlaceBox area = PictureArea(head, OpenPictureStart(head, std::max(OpenPictures, 1)));
  for (int i : {A, B, C, D, E, F, G, H, O, N, K}) area.x1 = std::max(area.x1, X(i) + 20);
  for (const LateLetter& l : letters) {
    const std::string& written = TexFile.Text();
    const std::size_t begin = OpenPictureStart(written, std::max(OpenPictures, 1));
    const double unit = UnitLengthAt(written, written.size());
    FreePlaceFinder finder(unit);
    ReadPictureInk(written, begin, written.size(), finder);
    finder.KeepWithin(area);
    for (int i : {A, B, C, D, E, F, G, H, O, N, K}) finder.Anchor({X(i), Y(i), X(i), Y(i)});
    const PlaceAnchor own{X(l.pt), Y(l.pt), X(l.pt), Y(l.pt)};
    const TextShape shape = ShapeOfPutText(LetterText(l.name), unit);
    // Nearest the drawn offset first, down before up.
    std::vector<PlaceCandidate> places;
    for (int ring = 0; ring <= 6; ++ring) {
      for (int dx = -ring; dx <= ring; ++dx) {
        for (int dy = -ring; dy <= ring; ++dy) {
          if (std::max(std::abs(dx), std::abs(dy)) != ring) continue;
          places.push_back({X(l.pt) + l.ox + 1.5 * dx, Y(l.pt) + l.oy + dy,
                            ring + 0.01 * std::abs(dx) + (dy > 0 ? 0.1 : 0)});
        }
      }
    }
    std::stable_sort(places.begin(), places.end(),
                     [](const PlaceCandidate& a, const PlaceCandidate& b) {
                       return a.penalty < b.penalty;
                     });
    const PlaceCandidate* best = &places.front();
    double bestCost = 1e18;
    for (const PlaceCandidate& c : places) {
      const PlaceCostParts parts = finder.CostParts(shape, c.x, c.y, &own);
      if (!parts.Grazed() && !parts.outside && !parts.ambiguous && parts.words == 0) {
        best = &c;
        break;
      }
      if (parts.Total() + c.penalty < bestCost) best = &c, bestCost = parts.Total() + c.penalty;
    }
    PutText(std::string("\\s") + l.name, best->x, best->y);
  }
  TexWriteLn("%");
}

void DrawSevenLinkFigure(const SevenLinkSetup& s, int kind) {
  const int scheme = s.scheme, p1 = s.p[1], p2 = s.p[2], p3 = s.p[3], p4 = s.p[4];
  const char letter = s.alpha == 45 ? 'b' : 'a';
  // Kind 9 sets its data beside the figure, which reaches past the declared
  // width; the bar system of kind 3 stands alone in a narrower box, so its
  // picture covers the whole figure from its left labels on.
  // Supports and letters under the lowest hinges reach 11 units down: the
  // picture starts there, off the frame of a ticket (3pt from the text).
  if (kind == 9) {
    BeginPicture(117, PictureHeight + 28, -90, -12);
  } else {
    BeginPicture(PictureWidth + 25, PictureHeight + 28, -15, -12);
  }
  // The letters that a fixed offset could set on the drawing go last.
  std::vector<LateLetter> late;
  SetLineWidth(10);
  DrawBarAroundHingeV(A, B, C, 1);
  for (int i : {A, E, B, F, C, G}) DrawJoint(i);
  TexWriteLn("%");
  if (p1 >= 3) {
    // O below A carries the angle mark, its α under the bar OA next to A:
    // under A the letter read with it («A α»); it goes beside A, away from O.
    late.push_back({A, 'A', X(O) > X(A) ? -11.0 : 3.0, -3});
  } else {
    late.push_back({A, 'A', -4, -10});
  }
  PutText("\\sC", X(C), Y(C) + 3);
  PutText("\\sB", X(B) + 2, Y(B) + 3);
  // N's support hangs from above where K stands close under N, whose
  // standing support would be drawn over K's; its letter then goes right.
  const bool nHangs = std::fabs(X(N) - X(K)) < 16 && Y(N) > Y(K) && Y(N) - Y(K) < 13;
  if (nHangs) {
    PutText("\\sN", X(N) + 3, Y(N) - 3);
  } else {
    PutText("\\sN", X(N) - 3, Y(N) + 4);
  }
  PutText("\\sD", X(D) - 3, Y(D) + 6);
  // A horizontal bar BF passing just over O runs through O's letter up on
  // the left; then the letter goes down on the right, beside the support.
  const bool barOverO = Y(B) == Y(F) && Y(B) > Y(O) && Y(B) < Y(O) + 12 &&
                        X(O) > std::min(X(B), X(F)) && X(O) < std::max(X(B), X(F));
  // A support leaning right (OA leaves down to the left) takes the place
  // down on the right; the letter then stands level with O on the right.
  if (p1 == 4 || (barOverO && Lean(O, A) > 0)) {
    late.push_back({O, 'O', 5, -3});
  } else if (barOverO) {
    late.push_back({O, 'O', 5, -8});
  } else {
    late.push_back({O, 'O', -7, 3});
  }
  TexWriteLn("%");
  DrawBarBetweenHinges(A, O);
  DrawBarBetweenHinges(E, H);
  DrawBarBetweenHinges(G, K);

  // D: a fixed hinge on the bar system of kind 3 with P2 = 2, else a slider;
  // H the other way round.
  const bool dFixed = kind == 3 && p2 == 2, hFixed = kind == 3 && p2 == 1;
  const bool hGuideOver = !hFixed && Y(E) < Y(H);
  if (scheme <= 5) {
    if (scheme <= 3) {
      DrawBarBetweenHinges(C, D);
      DrawBarAroundHingeH(B, N, F);
      DrawBarAroundHingeV(E, F, G, -1);
    } else {
      DrawBarAroundHingeV(E, F, G, -1);
      if (dFixed) {
        DrawBarAroundHingeH(B, D, F);
      } else {
        DrawBarThroughSliderH(B, D, F);
      }
      DrawBarBetweenHinges(C, N);
    }
    late.push_back({G, 'G', -4, 4});
    late.push_back({E, 'E', -2, -10});
    if (p3 <= 2) {
      PutText("\\sK", X(K) - 2, Y(K) + 3);
    } else if (p3 == 3) {
      PutText("\\sK", X(K) - 13, Y(K) - 2);
    } else {
      PutText("\\sK", X(K) + 1, Y(K) + 3);
    }
    if (hGuideOver) {
      // Under the block, on the side away from the rod, a clear gap under
      // its edge.
      PutText("\\sH", p4 == 1 ? X(H) + 2 : X(H) - 8, Y(H) - 14);
    } else if (p4 == 1) {
      PutText("\\sH", X(H) - 2, Y(H) + 6);
    } else if (p4 == 3) {
      PutText("\\sH", X(H) - 18, Y(H) + 6);
    } else {
      PutText("\\sH", X(H), Y(H) + 6);
    }
    PutText("\\sF", X(F) + 3, Y(F) - 4);
    PutHingeAtPoint(N, nHangs);
    PutSupport(D, C, dFixed);
  } else {
    const bool lever = scheme <= 8;
    late.push_back({E, 'E', -3, lever ? -11.0 : -10.0});
    if (lever) {
      DrawBarBetweenHinges(C, D);
      DrawBarAroundHingeH(B, F, N);
    } else {
      DrawBarAroundHingeH(B, F, D);
      DrawBarBetweenHinges(C, N);
    }
    PutText("\\sF", X(F) - 3, Y(F) + 4);
    if (p3 == 1 || p3 == 4) {
      DrawBarAroundHingeV(E, G, F, 1);
      late.push_back({G, 'G', -11, -3});
    } else {
      DrawBarAroundHingeV(E, G, F, -1);
      late.push_back({G, 'G', 4, -3});
    }
    if (!lever) TexWriteLn("%");
    if (p3 == 2 || p3 == 3) {
      PutText("\\sK", X(K) - 11, Y(K) - 2);
    } else if (Lean(K, G) > 0) {
      // Its support leans right, down where the letter stands otherwise:
      // the letter goes right of the support's slope.
      PutText("\\sK", X(K) + 7, Y(K) - 4);
    } else {
      PutText("\\sK", X(K) + 2, Y(K) - 3);
    }
    // Beside the block, and under its guide where that is over it: level
    // with the block the letter's top reached the guide's end.
    const double hY = Y(H) - (hGuideOver ? 5 : 2);
    if (p4 == 2 || p4 == 3) {
      PutText("\\sH", X(H) - 18, hY);
    } else {
      PutText("\\sH", X(H) + (lever ? 9 : 10), hY);
    }
    PutHingeAtPoint(N, nHangs);
    if (lever) TexWriteLn("%");
    PutSupport(D, C, dFixed);
  }
  PutSupport(H, E, hFixed, hGuideOver);
  PutStandingHinge(O, A);
  PutStandingHinge(K, G);
  PutAngleMark(p1, A, O, letter);
  PutAngleMark(p3, G, K, letter);
  PutAngleMark(p4, E, H, letter);
  PutLettersClear(late);
  EndPicture();
}

// ---- data and answers ----

struct NamedLength {
  const char* name;
  int value;
};

// The lengths the figure needs, in the order the data print them: AB, BC,
// the two horizontal spans, the bar from C, EH, the right vertical's two
// parts, OA, KG.
std::vector<NamedLength> SevenLinkLengths(const SevenLinkSetup& s) {
  const int scheme = s.scheme;
  static const char* const kSpans[4][2] = {{"NB", "NF"}, {"DB", "DF"}, {"BF", "NF"}, {"BF", "FD"}};
  const int spans = scheme <= 3 ? 0 : scheme <= 5 ? 1 : scheme <= 8 ? 2 : 3;
  std::vector<NamedLength> lengths = {{"AB", s.ab},
                                      {"BC", s.bc},
                                      {kSpans[spans][0], s.u},
                                      {kSpans[spans][1], s.w},
                                      {In(scheme, {4, 5, 9, 10}) ? "NC" : "CD", s.d},
                                      {"EH", s.eh}};
  if (scheme <= 5) {
    lengths.insert(lengths.end(), {{"FE", s.fe}, {"FG", s.fg}});
  } else {
    lengths.insert(lengths.end(), {{"FG", s.fg}, {"GE", s.ge}});
  }
  lengths.insert(lengths.end(), {{"OA", s.oa}, {"KG", s.kg}});
  return lengths;
}

void WriteSevenLinkData(const SevenLinkSetup& s) {
  TexTextNum2Ln(std::string("\\hfill\\parbox[b]{120pt}{\\small $\\omega_{") + s.driveName + "}=",
                "$~рад/с, $\\alpha=", "^\\circ$, \\\\", s.p[6], s.alpha);
  // The lengths and the asked hinges at every level: the key answers from
  // them, and a figure fitted to the page gives no scale to measure by.
  const std::vector<NamedLength> l = SevenLinkLengths(s);
  auto name = [&](std::size_t i) { return std::string(l[i].name) + "="; };
  const char* end = " $,\\\\ ";
  TexTextNum2Ln(" $" + name(0), "$, $" + name(1), end, l[0].value, l[1].value);
  for (std::size_t i = 2; i < 8; i += 2) {
    TexTextNum2Ln("$" + name(i), " $, $" + name(i + 1), end, l[i].value, l[i + 1].value);
  }
  TexTextNumLn("$" + name(8), " $,", l[8].value);
  const std::string asked = s.asksGFE ? " $a_G,\\ a_F,\\ a_E$" : " $a_A,\\ a_B,\\ a_C$";
  TexTextNumLn("$" + name(9), " $.\\\\" + asked + "-- ?", l[9].value);
  TexWrite("}");
}

// Kind 3: the angle and the lengths in a paragraph under the figure, which
// fills the box's width: ragged right, and no line break inside "$AB=20$".
void WriteBarSystemData(const SevenLinkSetup& s) {
  TexTextNum("\\par{\\small\\raggedright\\relpenalty=10000 $\\alpha=", "^\\circ$", s.alpha);
  for (const NamedLength& l : SevenLinkLengths(s)) {
    TexTextNum(std::string(", $") + l.name + "=", "$", l.value);
  }
  TexWriteLn(".\\par}");
}

// Kind 3: the reactions in ρ·cm; the slider has no X.
void WriteBarSystemAnswers(const SevenLinkReactions& r) {
  std::string row;
  for (int k = kXO; k <= kYH; ++k) {
    const bool sliderX = k == (r.dFixed ? kXH : kXD);
    row +=
        "&" + (sliderX ? std::string("   --   ") : Str(r.value[static_cast<std::size_t>(k)], 8, 3));
  }
  TexWriteAns(row);
}

void WriteSevenLinkAnswers(const SevenLinkSetup& s) {
  std::string row;
  for (int i : {A, B, C, D, E, F, G, H}) row += "&" + Str(PointSpeed[i], 8, 3);
  TexWriteAns(row);

  auto omega = [](int i, int j) { return Str(LinkOmega[i][j], 7, 3); };
  std::string row2 = "&" + omega(O, A) + "&" + omega(A, C) + "&";
  const std::string common =
      omega(F, B) + "&" + omega(G, E) + "&" + omega(K, G) + "&" + omega(E, H);
  if (In(s.scheme, {4, 5, 9, 10})) {
    row2 += "  --   &" + common + "&" + omega(N, C);
  } else {
    row2 += omega(C, D) + "&" + common + "&  --   ";
  }
  auto accel = [](int i) { return Str(0.01 * PointAccel[i], 6, 3); };
  if (s.asksGFE) {
    row2 += "   &-- &-- & --  & " + accel(E) + "&" + accel(F) + "&" + accel(G);
  } else {
    row2 += "&" + accel(A) + "&" + accel(B) + "&" + accel(C) + " &-- &-- & -- ";
  }
  TexWriteAns2(row2);
}

}  // namespace

SevenLinkSetup MakeSevenLinkSetup(int p1, int p2, int p3, int p4, int p5, int p6) {
  if (p1 < 1 || p1 > 4 || p2 < 1 || p2 > 2 || p3 < 1 || p3 > 4 || p4 < 1 || p4 > 4 || p5 < 1 ||
      p5 > 10 || p6 < 1) {
    throw RunError("Параметры семизвенного механизма вне границ");
  }
  SevenLinkSetup s;
  s.scheme = p5;
  const int values[7] = {0, p1, p2, p3, p4, p5, p6};
  for (int k = 1; k <= 6; ++k) s.p[k] = values[k];
  s.alpha = p2 == p3 ? 45 : 30;
  s.sigma = 3 - 2 * p2;

  if (p5 <= 5) {
    s.ab = 30, s.bc = 30, s.oa = 30, s.kg = 25, s.eh = 30, s.fe = 35, s.fg = 20;
    s.u = 60, s.w = 40, s.d = 40;
    // In this order: a later rule overrides an earlier one.
    if (p3 == 3) s.fg = 30, s.kg = 20;
    if (In(p3, {1, 2})) s.fg = 10;
    if (In(p3, {1, 4}) || In(p4, {1, 4})) s.w = 30;
    if (In(p4, {3, 4})) s.fe = 15;
    if (In(p1, {3, 4})) s.ab = 10, s.oa = 20;
    if (In(p1, {2, 3})) s.u = 50;
    if (In(p3, {1, 4}) && In(p4, {1, 4})) s.w = 15;
    if (In(p1, {2, 3}) && p2 == 2) s.u = 20;
    if (p2 == 1 && In(p3, {1, 4})) s.d = s.u;
    if (p2 == 2) s.d = 15;
    s.x = s.u + s.w;
  } else {
    s.ab = 25, s.bc = 10, s.oa = 30, s.kg = 25, s.eh = 30, s.fg = 25, s.ge = 10, s.u = 20;
    if (p3 == 4 && p4 == 4) {
      s.ge = 24, s.fg = 10;
    } else if (p3 == 3 && p4 == 3) {
      s.ge = 26, s.fg = 10;
    } else if (p3 == p4 && p3 <= 2) {
      s.ge = 20, s.fg = 30;
    } else if ((p3 == 4 && p4 == 1) || (p3 == 3 && p4 == 2)) {
      s.ge = 45, s.fg = 10;
    }
    const bool inner = In(p3, {2, 3}) || In(p4, {2, 3});
    if (In(p1, {1, 4}) || inner) s.u = 50;
    if (In(p1, {1, 4}) && inner) s.u = 80;
    s.w = 100 - s.u;
    if (In(p1, {3, 4})) s.ab = 20, s.oa = 20;
    if (p2 == 1) {
      s.d = s.u < s.w ? s.u + s.w / 2 : s.u / 2;
    } else {
      s.d = 15;
    }
    s.fe = s.fg + s.ge;
    s.x = s.u;
  }

  struct Drive {
    int i, j;
    const char* name;
    int solution;
  };
  static const Drive kDrives[11] = {
      {},           {A, O, "OA", 1}, {B, N, "BF", 2}, {G, K, "KG", 3}, {A, O, "OA", 4},
      {C, N, "NC", 5}, {A, O, "OA", 1}, {G, K, "KG", 3}, {B, N, "NB", 2}, {C, N, "NC", 5},
      {A, O, "OA", 4},
  };
  const Drive& dr = kDrives[p5];
  s.drive[0] = dr.i, s.drive[1] = dr.j;
  s.driveName = dr.name;
  s.solution = dr.solution;
  s.asksGFE = p5 == 3 || p5 == 7;
  return s;
}

void BuildSevenLinkPoints(const SevenLinkSetup& s) {
  ClearPoints(11);
  const double x = s.x;
  PointX[A] = 0, PointY[A] = -s.ab;
  PointX[B] = 0, PointY[B] = 0;
  PointX[C] = 0, PointY[C] = s.bc;
  PointX[E] = x, PointY[E] = -s.fe;
  PointX[F] = x, PointY[F] = 0;
  PointX[G] = x, PointY[G] = s.scheme <= 5 ? s.fg : -s.fg;
  // The hinge at C's height (the slider D or the fixed N) and the other one.
  const double side = s.sigma * s.d, far = s.scheme <= 5 ? s.u : s.u + s.w;
  const bool leverScheme = In(s.scheme, {1, 2, 3, 6, 7, 8});
  const int atC = leverScheme ? D : N, onLine = leverScheme ? N : D;
  PointX[atC] = side, PointY[atC] = s.bc;
  PointX[onLine] = far, PointY[onLine] = 0;
  const double alpha = s.alpha * std::numbers::pi / 180;
  PlacePointInQuadrant(s.p[1], A, O, s.oa, alpha);
  PlacePointInQuadrant(s.p[3], G, K, s.kg, alpha);
  PlacePointInQuadrant(s.p[4], E, H, s.eh, alpha);
}

void SolveSevenLinkMotion(const SevenLinkSetup& s) {
  ClearKinematicsTables(11);
  ClearKinematicsMatrix(11);
  ClearLinkEpsilon(11);
  LinkOmega[s.drive[0]][s.drive[1]] = s.p[6];
  // From F on, the right vertical E-F-G with K-G and the slider H.
  auto rightVertical = [] {
    SolveLinkKinematics(F, G, K);
    SolveLinkKinematics3(F, G, E);
    SolveLinkKinematics2(E, H, 1);
  };
  // The left vertical known: the lever B-N-F with C-D ...
  auto t1 = [&] {
    SolveLinkKinematics3(A, B, C);
    SolveLinkKinematics2(C, D, 1);
    SolveLinkKinematics3(B, N, F);
    rightVertical();
  };
  // ... or the link B-D-F with its slider D.
  auto t2 = [&] {
    SolveLinkKinematics3(A, C, B);
    SolveLinkKinematics2(B, D, 1);
    SolveLinkKinematics3(B, D, F);
    rightVertical();
  };
  switch (s.solution) {
    case 1:
      SolveLinkKinematics3(A, O, A);
      SolveLinkKinematics(A, B, N);
      t1();
      break;
    case 2:
      SolveLinkKinematics3(B, N, B);
      SolveLinkKinematics(B, A, O);
      t1();
      break;
    case 3:
      SolveLinkKinematics3(G, K, G);
      SolveLinkKinematics(G, F, N);
      SolveLinkKinematics3(G, F, E);
      SolveLinkKinematics2(E, H, 1);
      SolveLinkKinematics3(F, N, B);
      SolveLinkKinematics(B, A, O);
      SolveLinkKinematics3(A, B, C);
      SolveLinkKinematics2(C, D, 1);
      break;
    case 4:
      SolveLinkKinematics3(A, O, A);
      SolveLinkKinematics(A, C, N);
      t2();
      break;
    default:
      SolveLinkKinematics3(C, N, C);
      SolveLinkKinematics(C, A, O);
      t2();
      break;
  }
}

void Kinematics09Head(int kind) {
  DefinePointLetterCommands(8);
  for (const char name : {'O', 'N', 'K'}) WriteNewCommand(std::string("s") + name, LetterText(name));
  VariantBoxWidth = kind == 9 ? 370 : 200;
  BlockCentered = 0;
  const double pi = std::numbers::pi;
  DefineAngleBox("lefta", 0, pi / 6, true);
  DefineAngleBox("righta", 5 * pi / 6, pi, false);
  DefineAngleBox("leftb", 0, pi / 4, true);
  DefineAngleBox("rightb", 3 * pi / 4, pi, false);
  if (kind == 9) {
    TexWriteLn(
        "Плоский  многозвенный  механизм  с одной степенью свободы    приводится в  движение  "
        "кривошипом,  который  вращается  против  часовой  стрелки с постоянной угловой "
        "скоростью. Найти скорости всех шарниров  механизма (в см/с) и ускорения трех "
        "заданных шарниров (в м/с$^2$). Размеры даны в сантиметрах. Угловые скорости звеньев "
        "положительны при вращении против часовой стрелки. \\tabcolsep=2pt");
    OpenAnswerTable(9);
    OpenAnswerTable2(14);
    TexWriteLnAns(R"(\No &$v_A$&$v_B$&$v_C$&$v_D$&$v_E$&$ v_F$&$v_G$&$v_H$\\\hline)");
    TexWriteLnAns2(
        R"(\No &$\omega_{OA}$&$\omega_{CA}$&$\omega_{CD}$&$\omega_{BF}$&$\omega_{FE}$&$\omega_{KG}$&$\omega_{EH}$&$\omega_{NC}$& \mc{$a_A$}& \mc{$a_B$}& \mc{$a_C$}& \mc{$a_E$}&\mc{$a_F$}&\mc{$a_G$}\\\hline)");
  } else {
    TexWriteLn(
        "Найти реакции опор шарнирно-стержневой системы, находящейся под действием "
        "собственного веса. Погонный вес $\\rho$. Стержни однородные, весом шарниров и "
        "ползуна пренебречь, направляющая ползуна гладкая. Размеры даны в сантиметрах. "
        "Реакции выразить в единицах $\\rho\\cdot$см; составляющие $X$ и $Y$ считать "
        "положительными, если они направлены вправо и вверх; реакция направляющей ползуна --- "
        "его составляющая $Y$.");
    OpenAnswerTable(10);
    TexWriteLnAns(R"(\No &$X_O$&$Y_O$&$X_N$&$Y_N$&$X_K$&$Y_K$&$X_D$&$Y_D$&$X_H$&$Y_H$\\\hline)");
  }
  CiteTextbookA(158);
}

void Kinematics09Variant(int kind) {
  PulleyGap = 2.4;
  const int number = FirstVariantNo + VariantIndex - 1;
  const SevenLinkSetup s = MakeSevenLinkSetup(VariantParam1, VariantParam2, VariantParam3,
                                              VariantParam4, VariantParam5, VariantParam6);
  BuildSevenLinkPoints(s);
  // The bar system's reactions come first, from the lengths in centimetres:
  // a draw without sound ones is refused before anything is written.
  SevenLinkReactions reactions;
  if (kind != 9) reactions = SolveSevenLinkReactions(s);
  if (kind == 9) TexWriteAns2(Str(number, 2));
  TexWriteAns(Str(number, 2));
  PictureWidth = 180;
  PictureHeight = 95;
  FitPointsToPicture(11, 0);
  DrawSevenLinkFigure(s, kind);
  if (kind != 9) {
    WriteBarSystemData(s);
    WriteBarSystemAnswers(reactions);
    return;
  }
  WriteSevenLinkData(s);
  ScalePoints(11);
  SolveSevenLinkMotion(s);
  WriteSevenLinkAnswers(s);
}
