// Two cylinders with fixed axes carrying a movable cylinder on one thread:
// Lagrange equations and accelerations ("Динамика" tab, problem 14 above level
// 1, kind 14) and natural and limit frequencies with springs ("Колебания"
// tab, problems 1 to 3: kinds 17, 18, 19).
#include "problems/dynamics/two_cylinder_pulleys.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "figures/blocks.h"
#include "figures/geometry.h"
#include "figures/hatching.h"
#include "figures/picture_ink.h"
#include "figures/primitives.h"
#include "figures/springs.h"
#include "figures/vectors.h"
#include "problems/dynamics/figure_labels.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

constexpr double kG = 9.81;
// The picture's \unitlength, pt.
constexpr double kUnitPt = 1.3;

// Side 1 is the left fixed cylinder and its element, side 2 the right one.
struct Side {
  int type = 1;      // 1 hanging load, 2 block, 3 roller pulled at its top,
                     // 4 roller pulled at its axle, 5 none (the cylinder has the mass)
  int sigma = 1;     // -1 left, +1 right: outwards
  int R = 0, b = 0;  // radius of the fixed cylinder, size of the element
  int w = 0;         // how far out the element stands
  double K = 0;      // inertia of the element per unit mass on this side's coordinate
  double Qf = 0;     // weight's share in the generalized force
  double n = 1;      // the element's speed is the coordinate's speed over n
  double s = 1;      // the spring's stiffness on the coordinate, per unit stiffness
};

// One variant after the parameter rewrites, computed before anything is written.
struct Pulleys {
  int kind = 14;
  int p1 = 1, p2 = 1, p3 = 1, p4 = 1, p5 = 1;
  int j = 1, o = 2;          // the given spring and the other one
  double c[3] = {0, 0, 0};   // stiffnesses c_1, c_2 (N/m); [0] unused
  Side side[3];              // [1] left, [2] right
  int r = 0, h = 0, hp = 0;  // movable cylinder's radius, block length, h'
  double M[6] = {};          // mass slots M0..M5
  int value[4] = {};         // printed masses of positions 1..3
  char letter[4] = {};       // labels of positions 1..3
  // Answers.
  double a11 = 0, a12 = 0, a22 = 0, Q1 = 0, Q2 = 0, W = 0;
  double omega = 0, w1 = 0, w2 = 0, low = 0, high = 0;
  double limit[3] = {};
};

// The kind's reading of the parameters, written back for the rest of the variant.
void RewriteParameters(Pulleys& v) {
  if (VariantParam1 == 6) VariantParam1 = 1;
  if (v.kind == 18) {
    if (VariantParam3 > 2) VariantParam3 = 1;
    if (VariantParam4 > 3) VariantParam4 = 1;
    if (VariantParam5 > 4) VariantParam5 = 4;
  }
  if (v.kind == 17) {
    if (VariantParam3 > 2) VariantParam3 = 1;
    if (VariantParam1 > 5) VariantParam1 = 1;
  }
  v.j = v.kind == 17 || VariantParam5 >= 3 ? 2 : 1;
  v.o = 3 - v.j;
  v.c[v.j] = VariantParam1 + VariantParam5 - 1;
  v.c[v.o] = VariantParam2 + VariantParam4 + VariantParam3 - 2;
  if (v.c[1] == v.c[2]) v.c[1] += 1;
  // Body A cannot be a side that has no element.
  if ((VariantParam1 == 5 && VariantParam4 == 1) || (VariantParam2 == 5 && VariantParam4 == 3))
    VariantParam4 = 2;
  v.p1 = VariantParam1, v.p2 = VariantParam2, v.p3 = VariantParam3;
  v.p4 = VariantParam4, v.p5 = VariantParam5;
}

// Factors and mass of the element of side i.
void SetSideElement(Pulleys& v, int i) {
  Side& e = v.side[i];
  static const double kK[6] = {0, 1, 1, 0.375, 1.5, 0};
  static const double kQf[6] = {0, -1, 0, 0, 0, 0};
  static const double kN[6] = {0, 1, 1, 2, 1, 1};
  static const double kS[6] = {0, 1, 1, 0.25, 4, 1};
  e.K = kK[e.type], e.Qf = kQf[e.type], e.n = kN[e.type], e.s = kS[e.type];
  const int mass = e.type == 1 ? (v.p5 + 1) / 2 + i : v.p5 + i + v.p3;
  v.value[i == 1 ? 1 : 3] = mass;
  if (e.type == 5) {
    v.M[i == 1 ? 0 : 1] = mass;
  } else {
    v.M[i == 1 ? 3 : 4] = mass;
  }
}

void ComputePulleyAnswers(Pulleys& v) {
  const double* M = v.M;
  const Side &s1 = v.side[1], &s2 = v.side[2];
  v.a11 = s1.K * M[3] + 0.5 * M[0] + 0.375 * M[2] + 0.25 * M[5];
  v.a22 = s2.K * M[4] + 0.5 * M[1] + 0.375 * M[2] + 0.25 * M[5];
  v.a12 = 0.125 * M[2] + 0.25 * M[5];
  v.Q1 = (s1.Qf * M[3] + (M[2] + M[5]) / 2) * kG;
  v.Q2 = (s2.Qf * M[4] + (M[2] + M[5]) / 2) * kG;
  const double det = v.a11 * v.a22 - v.a12 * v.a12;
  const double q = v.a12 / std::sqrt(det);
  const double e1 = v.c[1] * s1.s, e2 = v.c[2] * s2.s;  // stiffness on x_1, x_2

  if (v.kind == 19) {
    int n = 0;
    for (int slot = 0; slot <= 5 && n < 3; ++slot) {
      if (M[slot] == 0) continue;
      double w = 0;
      if (slot == 0 || slot == 3) {
        w = std::sqrt(8 * e2 / (8 * s2.K * M[4] + 4 * M[1] + 3 * M[2] + 2 * M[5]));
      } else if (slot == 1 || slot == 4) {
        w = std::sqrt(8 * e1 / (8 * s1.K * M[3] + 4 * M[0] + 3 * M[2] + 2 * M[5]));
      } else if (slot == 5) {
        w = std::sqrt(2 * (e1 + e2) / (2 * s2.K * M[4] + 2 * s1.K * M[3] + M[0] + M[1] + M[2]));
      }
      v.limit[n++] = w;
    }
    const double S =
        std::sqrt(std::pow(e1 * v.a22 - e2 * v.a11, 2) + 4 * e1 * e2 * v.a12 * v.a12);
    v.low = std::sqrt((e1 * v.a22 + e2 * v.a11 - S) / (2 * det));
    v.high = std::sqrt((e1 * v.a22 + e2 * v.a11 + S) / (2 * det));
    std::sort(v.limit, v.limit + 3);
  }
  const double ajj = v.j == 1 ? v.a11 : v.a22, aoo = v.j == 1 ? v.a22 : v.a11;
  const double sj = v.side[v.j].s, so = v.side[v.o].s;
  if (v.kind == 18) {
    v.c[v.o] = v.c[v.j] * (sj / so) * (v.a11 * v.a22 - 2 * v.a12 * v.a12) / (ajj * ajj);
    // The lower frequency first, as everywhere else on this tab.
    v.w1 = std::sqrt((1 - q) * v.c[v.j] * sj / ajj);
    v.w2 = std::sqrt((1 + q) * v.c[v.j] * sj / ajj);
  }
  v.omega = std::sqrt(aoo * v.c[v.j] * sj / det);
  const double x2 = (v.Q1 * v.a12 - v.a11 * v.Q2) / (v.a12 * v.a12 - v.a11 * v.a22);
  const double x1 = (v.Q2 - v.a22 * x2) / v.a12;
  v.W = v.p4 == 1 ? x1 / s1.n : v.p4 == 2 ? (x1 + x2) / 2 : x2 / s2.n;
}

void WriteAnswerRow(const Pulleys& v) {
  std::string row = "  " + Str(FirstVariantNo + VariantIndex - 1, 2) + "&" + Str(v.a11, 7, 3) +
                    "&" + Str(v.a12, 6, 3) + "&" + Str(v.a22, 7, 3);
  switch (v.kind) {
    case 14:
      row += "&" + Str(v.Q1, 8, 3) + "&" + Str(v.Q2, 8, 3) + "&" + Str(v.W, 9, 4) + " ";
      break;
    case 17:
      row += "&" + Str(v.omega, 9, 4);
      break;
    case 18:
      row += "&" + Str(v.c[1], 7, 3) + "&" + Str(v.c[2], 7, 3) + "&" + Str(v.w1, 7, 3) + "&" +
             Str(v.w2, 7, 3) + " ";
      break;
    default:  // 19
      row += "&" + Str(v.low, 6, 3) + "&" + Str(v.high, 6, 3);
      for (double w : v.limit) row += "&" + Str(w, 6, 3);
      break;
  }
  TexWriteAns(row);
}

Pulleys SolvePulleys(int kind) {
  Pulleys v;
  v.kind = kind;
  RewriteParameters(v);
  v.side[1].type = v.p1, v.side[1].sigma = -1;
  v.side[2].type = v.p2, v.side[2].sigma = 1;
  v.M[v.p3 == 1 ? 5 : 2] = v.p5 + 1;
  v.value[2] = v.p5 + 1;
  SetSideElement(v, 1);
  SetSideElement(v, 2);
  v.letter[v.p4] = 'A';
  const int first = v.p4 == 1 ? 2 : 1, second = v.p4 == 3 ? 2 : 3;
  v.letter[first] = 'B';
  v.letter[second] = 'C';
  ComputePulleyAnswers(v);
  return v;
}

// Sizes and the points of the cylinders; the movable one hangs between the
// inner sides of the fixed ones.
void SetPulleyGeometry(Pulleys& v) {
  Side &s1 = v.side[1], &s2 = v.side[2];
  s1.R = 2 * v.p3 + 6;
  s2.R = 14 - 2 * v.p3;
  v.r = v.p1 == 1 && v.p2 == 1 ? 14 : 12 - 2 * v.p3;
  s1.b = s1.R;
  s2.b = 4 * v.p3 + 4;
  v.h = 2 * v.p3 + 7;
  v.hp = 2 * v.p3 + 8;
  for (Side* s : {&s1, &s2}) s->w = s->R + s->b + s->type;
  PointX[1] = 0, PointY[1] = v.r + 12 + s1.R + v.p1;
  PointX[2] = s1.R + s2.R + 2 * v.r, PointY[2] = v.r + 12 + s2.R + v.p2;
  PointX[3] = s1.R + v.r, PointY[3] = v.r;
  PointX[6] = PointX[3], PointY[6] = 0;
  PointX[8] = PointX[3] - 3;
  // The letter of a movable cylinder with the mass stands one unit above its
  // lowest point, clear of the rim.
  PointY[8] = v.p3 == 1 ? PointY[3] - 2 * v.r - 7 : PointY[3] - v.r + 1;
}

// The outer extent of side i's element (point i + 3), for the fitting only.
void PlaceSideElement(const Side& e, int i) {
  const double X = PointX[i], Y = PointY[i], xe = X + e.sigma * e.w;
  switch (e.type) {
    case 1:
      PointX[i + 3] = X + e.sigma * (e.R + e.b);
      break;
    case 2:
    case 4:
    case 3:
      PointX[i + 3] = xe + e.sigma * e.R;
      break;
    default:  // 5: the abscissa stays as cleared
      break;
  }
  PointY[i + 3] = e.type == 3 ? Y + e.R : Y + e.R + e.b;
}

// The label points 7 (left element) and 9 (right element). A block on the
// floor has its letter inside, on its lower edge, as a hanging load has.
void PlaceElementLabels(const Pulleys& v) {
  const Side &s1 = v.side[1], &s2 = v.side[2];
  const double X1 = PointX[1], Y1 = PointY[1], X2 = PointX[2], Y2 = PointY[2];
  const double xL = X1 - (2 * s1.R + s1.type), xR = X2 + (s2.R + s2.b + s2.type);
  const int p3 = v.p3;
  switch (s1.type) {
    case 1:
      PointX[7] = X1 - s1.R - 4, PointY[7] = Y1 - s1.w - 2 * p3 - 7;
      break;
    case 2:
      PointX[7] = xL - v.hp / 2.0 - 3, PointY[7] = Y1 + s1.R - s1.b;
      break;
    case 3:
      PointX[7] = xL, PointY[7] = Y1 + s1.R + 2;
      break;
    case 4:
      PointX[7] = xL, PointY[7] = Y1 + s1.R + 9;
      break;
    default:
      PointX[7] = X1 - s1.R, PointY[7] = Y1 + s1.R;
      break;
  }
  switch (s2.type) {
    case 1:
      PointX[9] = X2 + s2.R - 3, PointY[9] = Y2 - s2.w - 2 * p3 - 7;
      break;
    case 2:
      PointX[9] = xR + v.hp / 2.0 - 3, PointY[9] = Y2 + s2.R - s2.b;
      break;
    case 3:
      PointX[9] = xR + 3, PointY[9] = Y2 + s2.R + 2;
      break;
    case 4:
      // A unit off the roller's rim: at its rim the letter reads as
      // touching it.
      PointX[9] = xR + s2.b + 1, PointY[9] = Y2 + s2.R - 2;
      break;
    default:
      PointX[9] = X2 + s2.R - 1, PointY[9] = Y2 + s2.R - 1;
      break;
  }
}

bool RightSpring(int kind) { return kind >= 17 && kind <= 19; }
bool LeftSpring(int kind) { return kind == 18 || kind == 19; }

// The far end of side i's spring: point 10 on the right, 11 on the left.
void PlaceSpringEnds(const Pulleys& v, int i) {
  const Side& e = v.side[i];
  if (!(i == 2 ? RightSpring(v.kind) : LeftSpring(v.kind))) return;
  const double X = PointX[i], Y = PointY[i], xe = X + e.sigma * e.w;
  const double hp = v.hp, R = e.R, b = e.b, w = e.w;
  double x = 0, y = 0;
  if (i == 2) {
    switch (e.type) {
      case 1: x = X + R, y = Y - w - hp - 15; break;
      case 2: x = xe + hp, y = Y + R + 18; break;
      case 3: x = xe + b, y = Y + R - b + 18; break;
      case 4: x = xe + b, y = Y + R + b + 18; break;
      default: x = X + R, y = Y - 20; break;
    }
    PointX[10] = x, PointY[10] = y;
  } else {
    switch (e.type) {
      case 1: x = X - R, y = Y - w - hp - 25; break;
      case 2: x = xe - hp, y = Y + R; break;
      case 3: x = xe - b, y = Y + R - b - 10; break;
      case 4: x = xe - b, y = Y + R + b; break;
      default: x = X - R, y = Y - 20; break;
    }
    PointX[11] = x, PointY[11] = y;
  }
}

// Side i's fixed cylinder, its element and its spring.
void DrawSideElement(const Pulleys& v, int i) {
  const Side& e = v.side[i];
  const double X = PointX[i], Y = PointY[i], R = e.R, b = e.b, sg = e.sigma;
  const double xe = X + sg * e.w, top = Y + R;
  const bool spring = i == 2 ? RightSpring(v.kind) : LeftSpring(v.kind);
  const char* horizontal = i == 2 ? "pruzR" : "pruzL";
  const char* vertical = i == 2 ? "pruzV" : "pruzVl";
  DrawCircle(X, Y, 2 * R);
  switch (e.type) {
    case 1: {
      const double x = X + sg * R;
      DrawLine(x, Y, x, Y - e.w);
      DrawBlock(5, x - b, Y - e.w - v.h, 0, 2 * b, v.h);
      if (spring) PutBox(vertical, x, Y - e.w - v.h);
      break;
    }
    case 2:
    case 3:
    case 4:
      DrawLine(X, top, xe, top);
      if (e.type == 2) {
        DrawBlock(5, sg > 0 ? xe : xe - v.h, top - b, 0, v.h, b);
        if (spring) PutBox(horizontal, xe + sg * v.h, top);
      } else if (e.type == 3) {
        DrawDoubleCircle(static_cast<byte>(2 * b), 2, xe, top - b);
        if (spring) {
          DrawLine(xe, top - b, xe + sg * b, top - b);
          PutBox(horizontal, xe + sg * b, top - b);
        }
      } else {
        DrawDoubleCircle(2, static_cast<byte>(2 * b), xe, top);
        if (spring) {
          DrawLine(xe, top + b, xe + sg * b, top + b);
          PutBox(horizontal, xe + sg * b, top + b);
        }
      }
      // The floor under the element: under the rim of a roller pulled at its
      // top, whose centre is b below the thread.
      PutBox("osnvnie", xe + sg * v.h / 2.0, e.type == 3 ? top - 2 * b : top - b);
      break;
    default:  // 5
      if (spring) {
        DrawLine(X + sg * R, Y, X + sg * R, Y - 10);
        PutBox(vertical, X + sg * R, Y - 10);
      }
      break;
  }
  TexWriteLn();
}

// Places near a letter's drawn place, nearest first: up into a box or a
// disk from its lower edge, and sideways off an edge or a rim.
constexpr double kLetterNudges[] = {0,    0.5, 0,   1,   -0.5, 0.5, 0.5, 0.5, -0.5, 1,   0.5, 1,
                                    0,    1.5, -1,  0,   1,    0,   -1,  1,   1,    1,   0,   2,
                                    -1,   1.5, 1,   1.5, -1.5, 1,   1.5, 1,   -2,   0,   2,   0,
                                    -1.5, 2,   1.5, 2,   0,    2.5, -2,  1.5, 2,    1.5, 0,   3};

// The box drawn round position pos's letter: a hanging load, a block on
// the floor, or the load under the movable cylinder. False for a cylinder
// or a roller.
bool LetterBox(const Pulleys& v, int pos, PlaceBox& box) {
  if (pos == 2) {
    if (v.p3 != 1) return false;
    const double x = PointX[3], y = PointY[3], r = v.r;
    box = {x - r, y - 2 * r - 7, x + r, y - r - 7};
    return true;
  }
  const int i = pos == 1 ? 1 : 2;
  const Side& e = v.side[i];
  const double X = PointX[i], Y = PointY[i];
  if (e.type == 1) {
    const double x = X + e.sigma * e.R;
    box = {x - e.b, Y - e.w - v.h, x + e.b, Y - e.w};
    return true;
  }
  if (e.type == 2) {
    const double xe = X + e.sigma * e.w, top = Y + e.R;
    box = {e.sigma > 0 ? xe : xe - v.h, top - e.b, e.sigma > 0 ? xe + v.h : xe, top};
    return true;
  }
  return false;
}

// Where a letter inside a box stands: at (x, y) when a point's clearance
// keeps it off every edge, its slanted right side included; else in the
// box's middle.
void FitLetterInBox(const TextShape& shape, double unit, const PlaceBox& box, double& x,
                    double& y) {
  // The slant of a math italic capital reaches past its width by up to
  // 0.08 em (of \small, 10.95pt); a clear letter keeps 1pt further off.
  const double slant = 0.08 * 10.95 / unit, gap = 1 / unit;
  const PlaceBox b = shape.Bounds();
  const double w = b.x1 - b.x0, h = b.y1 - b.y0;
  if (x + b.x0 >= box.x0 + gap && x + b.x1 + slant <= box.x1 - gap && y + b.y0 >= box.y0 + gap &&
      y + b.y1 <= box.y1 - gap) {
    return;
  }
  x = (box.x0 + box.x1 - w - slant) / 2 - b.x0;
  y = (box.y0 + box.y1 - h) / 2 - b.y0;
}

void DrawPulleys(const Pulleys& v) {
  const double X3 = PointX[3], Y3 = PointY[3], r = v.r;
  TexWriteLn("\\par");
  // The points keep their own size (scale 1): a tall system outgrows the 75
  // units, and the picture grows with it, the letters over its top point
  // (about 9 units high) included, so that nothing reaches the heading.
  BeginPicture(120, std::max(75.0, FigureSpanY + 10), -20, 0);
  DrawSideElement(v, 1);
  DrawSideElement(v, 2);
  TexWrite("\\Red{");
  DrawDoubleCircle(static_cast<byte>(2 * v.r), 1, X3, Y3);
  TexWrite("}");
  DrawSlopeLine(X3 - r, Y3, 0, 1, PointY[1] - Y3);
  DrawSlopeLine(X3 + r, Y3, 0, 1, PointY[2] - Y3);
  PutFixedHingeAtPoint(1);
  PutFixedHingeAtPoint(2);
  if (v.p3 == 1) {
    DrawSlopeLine(X3, Y3, 0, -1, r + 7);
    DrawBlock(5, X3 - r, Y3 - 2 * r - 7, 0, 2 * r, r);
  }
  // The coordinates the statements of the spring kinds name: x and s, the
  // rim points where the ropes leave the fixed cylinders, both positive
  // downwards.
  const bool coordinates = v.kind >= 17 && v.kind <= 19;
  if (coordinates) {
    DrawVector(0, -1, X3 - r + 1.5, PointY[1] - 1, 6);
    DrawVector(0, -1, X3 + r - 1.5, PointY[2] - 1, 6);
  }
  TexWriteLn();
  // Each text at its drawn place unless ink comes near it (an arrowhead, a
  // box's edge, a rim): then the nearest nudge that clears it, outwards
  // from the coordinate's arrow, or towards a box's or a disk's middle.
  FigureLabels labels;
  if (coordinates) {
    static const double kRightward[] = {0.5, 0, 1, 0, 1.5, 0, 2, 0, 2, 0.5, 2, 1};
    static const double kLeftward[] = {-0.5, 0, -1, 0, -1.5, 0, -2, 0, -2, 0.5, -2, 1};
    labels.Put("\\scriptsize " + LabelColor + "{$x$}", X3 - r + 2.5, PointY[1] - 7, 0, 0,
               kRightward, 0, 0);
    labels.Put("\\scriptsize " + LabelColor + "{$s$}", X3 + r - 6, PointY[2] - 7, 0, 0, kLeftward,
               0, 0);
  }
  // Points 7, 8, 9 carry the labels of positions 1, 2, 3. A movable
  // cylinder with the mass has its letter inside, over its lowest point;
  // where its rim and axle leave no clear room there, the letter stands
  // beside the cylinder.
  for (int pos = 1; pos <= 3; ++pos) {
    const std::string letter = std::string("\\small \\Blue{$") + v.letter[pos] + "$}";
    double x = PointX[pos + 6], y = PointY[pos + 6] + 1;
    if (PlaceBox box; LetterBox(v, pos, box)) {
      FitLetterInBox(ShapeOfPutText(letter, kUnitPt), kUnitPt, box, x, y);
    }
    if (pos == 2 && v.p3 == 2) {
      double next[std::size(kLetterNudges)];
      for (std::size_t k = 0; k < std::size(next); k += 2) {
        next[k] = x - X3 + kLetterNudges[k];
        next[k + 1] = y - Y3 + kLetterNudges[k + 1];
      }
      labels.Put(letter, X3, Y3, x - X3, y - Y3, next, r, 2);
    } else {
      labels.Put(letter, x, y, 0, 0, kLetterNudges, 0, 0);
    }
  }
}

void WriteDataBlock(const Pulleys& v) {
  const char* unit = v.kind == 14 ? "m$" : "$~кг";
  TexWrite("\\vskip2mm{\\small");
  // The masses close the data of kind 14; the springs follow them otherwise.
  for (int pos = 1; pos <= 3; ++pos) {
    TexWrite(std::string("$m_") + v.letter[pos] + "=" + std::to_string(v.value[pos]) + unit +
             (pos == 3 && v.kind == 14 ? "." : ", "));
  }
  switch (v.kind) {
    case 17:
      TexTextNumLn(" $c=", "$~Н/м.", v.c[2]);
      break;
    case 18:
      TexTextNum2Ln(" $c_", "=", "$~Н/м,", v.j, v.c[v.j]);
      TexTextNumLn(" $c_", "$ -- ? ", v.o);
      break;
    case 19:
      TexTextNum2Ln(" $c_", "=", "$~Н/м,", v.j, v.c[v.j]);
      TexTextNum2Ln(" $c_", "=", "$~Н/м.", v.o, v.c[v.o]);
      break;
    default:
      break;
  }
  TexWrite("}\\unitlength=1pt ");
}

}  // namespace

// What the oscillation keys assume of the drawn bodies.
constexpr const char* kPulleyBodies =
    " Массы имеют только тела $A$, $B$, $C$ (цилиндры однородные), остальные тела невесомы; "
    "нити нерастяжимы, катки катятся без проскальзывания.";

void Dynamics14Head(int kind) {
  BlockCentered = 0;
  VariantBoxWidth = 200;
  DefineHatchBox(20, -1, "osnvnie", -10, -0.5);
  switch (kind) {
    case 14:
      VariantBoxWidth = 170;
      OpenAnswerTable(7);
      TexWriteLn(
          "Механическая  система  с идеальными стационарными связями имеет две степени свободы и ");
      TexWriteLn("движется под действием сил  тяжести.  Три  элемента  механизма  наделены ");
      TexWriteLn("массами, кратными некоторой массе $m$. Трением пренебречь.  Подвижные  и ");
      TexWriteLn(
          "неподвижные блоки считать однородными цилиндрами. Найти ускорение  груза $A$ или "
          "центра цилиндра $A$.\\vskip2mm ");
      TexWriteLn(
          "{\\small В таблице ответов даны коэффициенты дифференциальных уравнений движения "
          "системы и искомое ускорение.");
      TexWriteLn("Система (после сокращения на $m$) имеет вид");
      TexWriteLn(
          R"($$\begin{array}{l} a_{11}\ddot x_1+a_{12}\ddot x_2=Q_1,\\[3pt] a_{21}\ddot x_1+a_{22}\ddot x_2=Q_2.\end{array}$$)");
      TexWriteLn(
          "В качестве обобщенных координат $x_1$, $x_2$ взяты линейные перемещения точек ободов "
          "цилиндров  с неподвижными осями.");
      TexWriteLn(
          "Координата $x_1>0$ соответствует  повороту левого цилиндра  по часовой стрелке,");
      // W_A is x_1/n, (x_1 + x_2)/2 or x_2/n: its sign is that of the coordinates.
      TexWriteLn(
          "$x_2>0$ --- повороту правого цилиндра против часовой стрелки. Ускорение $W_A$ "
          "положительно, если точка $A$ движется так, как при возрастании $x_1$ и $x_2$. "
          "Коэффициенты");
      TexWriteLn("$a_{ij}$ --- безразмерные, $Q_1$, $Q_2$ и  $W_A$ --- в м/с$^2$.      \\par}");
      TexWriteLnAns(
          R"(\ru  \No  & $a_{11}$ & $a_{12}$ & $a_{22}$ &\mc{$Q_1$}&\mc{$Q_2$}& $W_A$ & \\\hline)");
      CiteTextbookA(300);
      break;
    case 17:
      DefineVerticalSpringBox(3, 3, 1, 4, "$c$");
      DefineSpringBoxRight(3, 3, 2, 5, "c");
      OpenAnswerTable(5);
      TexWriteLn(
          " Найти собственные частоты системы с двумя степенями свободы (в рад/с). В ответах даны "
          "инерционные коэффициенты и ненулевая частота $\\omega$ (вторая частота равна нулю).");
      TexWriteLn(kPulleyBodies);
      TexWriteLn(
          " Обобщенные координаты $x$ и $s$ --- линейные перемещения точек ободов  цилиндров с "
          "неподвижными осями.\\par");
      CiteTextbookA(336);
      TexWriteLnAns(R"(   &$ a_{xx}  $&$   a_{xs} $&$   a_{ss}  $&$\omega $\\\hline )");
      break;
    case 18:
    case 19:
      DefineVerticalSpringBox(3, 3, 1, 4, "$c_2$");
      // The labels stand clear of the coils: a subscript reaches 2pt down.
      DefineSpringBoxRight(3, 3, 2, 1, "c_2", 2);
      DefineSpringBoxLeft(3, 3, 2, "$c_1$", 2);
      DefineVerticalSpringBoxLeft(3, 3, 1, 5, "$c_1$");
      if (kind == 18) {
        VariantBoxWidth = 162;
        OpenAnswerTable(8);
        // The stiffness of the answer brings the squares of the frequencies
        // closest (their difference has its minimum there), and so the
        // statement says.
        TexWriteLn(
            "Найти жесткость одной из пружин (в Н/м), при которой разность квадратов собственных "
            "частот системы будет минимальна.");
        TexWriteLn(kPulleyBodies);
        TexWriteLn(
            " В ответах даны инерционные коэффициенты и две собственные  частоты системы. "
            "Обобщенные координаты ");
      } else {
        OpenAnswerTable(9);
        // The limit frequencies: the higher natural frequency as one mass grows
        // without bound (that mass stands still; the lower one tends to 0).
        TexWriteLn(
            "Найти собственные частоты системы $\\omega_1$, $\\omega_2$ и три предельные "
            "частоты $\\omega_{lim_k}$ --- пределы, к которым стремится большая собственная "
            "частота при неограниченном возрастании одной из масс $m_A$, $m_B$, $m_C$. Частоты "
            "выразить в рад/с.");
        TexWriteLn(kPulleyBodies);
        // The key lists the limits by size, not by the mass that grows.
        TexWriteLn(
            " В ответах даны инерционные коэффициенты (в кг), две собственные $\\omega_k$ и три "
            "предельные частоты $\\omega_{lim_k}$ (те и другие в порядке возрастания). "
            "Обобщенные координаты ");
      }
      TexWriteLn(
          "$x$ и $s$ --- линейные перемещения точек ободов  цилиндров с неподвижными осями.\\par");
      CiteTextbookA(336);
      TexWriteLnAns(
          kind == 18
              ? R"(&$ a_{xx}  $&$   a_{xs} $&$   a_{ss}  $&$c_1 $&$c_2 $&$\omega_1 $&$\omega_2$\\\hline )"
              : R"(   &$ a_{xx}  $&$   a_{xs} $&$   a_{ss}  $&$\omega_1 $&$\omega_2 $&$\omega_{lim_1} $&$\omega_{lim_2} $&$\omega_{lim_3} $\\\hline )");
      break;
    default:
      break;
  }
}

void Dynamics14Variant(int kind) {
  TexWrite("\\unitlength=" + FmtReal(kUnitPt) + "pt ");
  // Every point the fitting reads starts at zero: a side without an element
  // leaves its extent's abscissa unset, kind 14 has no spring end.
  ClearPoints(11);
  Pulleys v = SolvePulleys(kind);
  SetPulleyGeometry(v);
  PlaceSideElement(v.side[1], 1);
  PlaceSideElement(v.side[2], 2);
  PlaceElementLabels(v);
  PointX[11] = 0, PointY[11] = 0;
  PlaceSpringEnds(v, 1);
  PlaceSpringEnds(v, 2);
  FitPointsToPicture(11, 1);

  DrawPulleys(v);
  WriteAnswerRow(v);
  EndPicture();
  WriteDataBlock(v);
}
