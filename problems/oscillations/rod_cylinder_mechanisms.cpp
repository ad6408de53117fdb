// Ten one-degree-of-freedom mechanisms of a rod, two cylinders (or a
// cylinder and a pulley) and a spring ("Колебания" tab, problem 9).
#include "problems/oscillations/rod_cylinder_mechanisms.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "figures/geometry.h"
#include "figures/hatching.h"
#include "figures/primitives.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/fractions.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

// Picture units throughout; the macro file's springs are 30 long, "pruzh"
// to the right of where it is put and "pruzv" downwards from it.
constexpr double kSpring = 30;
constexpr double kPi = 3.14159265358979323846;

struct Pt {
  double x, y;
};

Pt Rim(Pt c, double r, double degrees) {
  const double a = degrees * kPi / 180;
  return {c.x + r * std::cos(a), c.y + r * std::sin(a)};
}

void Rod(Pt a, Pt b) {
  SetLineWidth(15);
  DrawLine(a.x, a.y, b.x, b.y);
  SetLineWidth(1);
}

void Thread(Pt a, Pt b) {
  DrawLine(a.x, a.y, b.x, b.y);
  TexWriteLn();
}

void Cylinder(Pt c, double r) {
  DrawCircle(c.x, c.y, 2 * r);
  TexWriteLn();
}

void Stepped(Pt c, double outer, double hub) {
  DrawDoubleCircle(static_cast<byte>(2 * outer), static_cast<byte>(2 * hub), c.x, c.y);
  TexWriteLn();
}

// A fixed axle: the hinge savebox at the centre.
void Axle(Pt c) {
  PutFixedHinge(c.x, c.y);
  TexWriteLn();
}

// A fixed axle whose ground stands beside it, left or right: under a hub
// or pulley narrower than the hinge is deep, a belt's run crossed the
// hinge's legs and ground.
void SideAxle(Pt c, bool left) {
  PutBox(left ? "lefthing" : "righthing", c.x, c.y);
  TexWriteLn();
}

// A fixed axle on a wall at its right whose legs rise to the wall: the
// side hinge's wall, 8.5 from the axle, stood alongside a spring hanging
// from the right rim of a cylinder narrower than that; this wall starts
// level with the axle, past the spring's lead.
void RaisedRightAxle(Pt c) {
  const double wall = c.x + 8.5;
  DrawCircle(c.x, c.y, 3);
  // The legs as heavy as a saved support's.
  SetLineWidth(5);
  for (double rise : {3.0, 11.0}) {
    const double d = std::hypot(wall - c.x, rise);
    DrawLine(c.x + 1.5 * (wall - c.x) / d, c.y + 1.5 * rise / d, wall, c.y + rise);
  }
  SetLineWidth(1);
  PutHatchLR(1, wall, c.y + 1, 14);
}

// The axle of a body that moves: a ring at its centre.
void MovingAxle(Pt c) {
  DrawCircle(c.x, c.y, 3);
  TexWriteLn();
}

// How far a spring's support stands from the spring's end so that its
// coils keep a unit clear of a circle of radius r whose centre lies `off`
// from the spring's axis, abreast of the end (off = r for a spring ending at
// the rim along its tangent, 0 for one pulling the axle): the coils run 3
// either side of the axis behind the box's own lead of 4, so a spring
// ending at a rim starts with a longer straight lead.
double SpringReach(double r, double off) {
  const double side = std::max(off - 3, 0.0);
  const double firstCoil = std::ceil(std::sqrt((r + 1) * (r + 1) - side * side));
  return kSpring + std::max(firstCoil - 4, 0.0);
}

// The pictures are 120 wide, their origin left of the drawing; one with a
// wall at its right moves its origin right as far as that wall's margin
// (see SpringFromWall) needs, so the hatching stays inside the picture.
constexpr double kPictureWidth = 120;
double OriginLeftOf(double origin, double rightWall) {
  return std::max(origin, rightWall + 6 - kPictureWidth);
}

void Floor(double x1, double x2, double y) { PutHatchUD(-1, x1, y, x2 - x1); }
void Ceiling(double x1, double x2, double y) { PutHatchUD(1, x1, y, x2 - x1); }

// A horizontal spring from a wall at xw to the point at (x, y), either side.
// The wall's hatching reaches 4 beyond xw: the pictures keep a margin of 6
// past a wall at their edge, inside a ticket's narrow frame.
void SpringFromWall(double xw, Pt at) {
  if (xw < at.x) {
    PutHatchLR(-1, xw, at.y - 6, 12);
    PutBox("pruzh", xw, at.y);
    if (at.x > xw + kSpring) DrawLine(xw + kSpring, at.y, at.x, at.y);
  } else {
    PutHatchLR(1, xw, at.y - 6, 12);
    PutBox("pruzh", xw - kSpring, at.y);
    if (at.x < xw - kSpring) DrawLine(at.x, at.y, xw - kSpring, at.y);
  }
  TexWriteLn();
}

// A vertical spring from the point down to a floor at yFloor; the floor's
// hatch is left to the caller when hatched is false.
void SpringToFloor(Pt at, double yFloor, bool hatched = true) {
  PutBox("pruzv", at.x, yFloor + kSpring);
  if (at.y > yFloor + kSpring) DrawLine(at.x, at.y, at.x, yFloor + kSpring);
  TexWriteLn();
  if (hatched) Floor(at.x - 6, at.x + 6, yFloor);
}

// A vertical spring from a ceiling at yCeil down to the point.
void SpringToCeiling(Pt at, double yCeil) {
  Ceiling(at.x - 6, at.x + 6, yCeil);
  PutBox("pruzv", at.x, yCeil);
  if (at.y < yCeil - kSpring) DrawLine(at.x, yCeil - kSpring, at.x, at.y);
  TexWriteLn();
}

// The open belt of two pulleys: their two outer common tangents.
void Belt(Pt c1, double r1, Pt c2, double r2) {
  const double dx = c2.x - c1.x, dy = c2.y - c1.y, d = std::hypot(dx, dy);
  const double ux = dx / d, uy = dy / d, s = (r1 - r2) / d, q = std::sqrt(1 - s * s);
  for (int side : {1, -1}) {
    const double nx = s * ux - side * q * uy, ny = s * uy + side * q * ux;
    DrawLine(c1.x + r1 * nx, c1.y + r1 * ny, c2.x + r2 * nx, c2.y + r2 * ny);
  }
  TexWriteLn();
}

// Body k's number, its leader ending at the body's point b.
void Number(int k, Pt b) { PutNumberWithLeader('0' + k, b.x - 9, b.y + 1); }

// The seven short strokes that hatch a small support, written as one command.
void VerticalStrokesAt(double x, double y) {
  TexWriteLn("\\multiput(" + FmtReal(x) + "," + FmtReal(y) + ")(0,-1){7}{\\mt{0}{0}\\pp{2}{1}}");
}
void HorizontalStrokesAt(double x, double y) {
  TexWriteLn("\\multiput(" + FmtReal(x) + "," + FmtReal(y) +
             ")(1.5,0){7}{\\mt{0}{2}\\pp{2}{0}}");
}

double LambdaOf(int p2, double l1, double l2, double l3) {
  return p2 == 1 ? l1 : p2 == 2 ? l2 : l3;
}

}  // namespace

void PutNumberWithLeader(int code, double x, double y) {
  PutLabel(std::string(1, static_cast<char>(code)), x, y);
  PutBox("lins", x, y);
  TexWriteLn();
}

// A rolling cylinder (1) and a cylinder on a fixed axle (3) carry the rod (2).
void DrawOsc9Figure1(Osc9Mechanism& m) {
  m.coordinate = "перемещение стержня~2";
  const Pt c1{42, 12}, c3{80, 14};
  const double rodY = 24.75;
  BeginPicture(kPictureWidth, 80, -6, -15);
  Floor(26, 58, 0);
  Cylinder(c1, 12);
  MovingAxle(c1);
  Cylinder(c3, 10);
  Axle(c3);
  Rod({32, rodY}, {86, rodY});
  if (m.p2 == 1) {
    SpringFromWall(2, c1);
  } else if (m.p2 == 2) {
    SpringFromWall(0, {32, rodY});
  } else {
    SpringToCeiling({90, c3.y}, c3.y + SpringReach(10, 10));
  }
  // Under the cylinder where the spring runs along the rod over it.
  Number(1, Rim(c1, 12, m.p2 == 2 ? 225 : 135));
  Number(2, {60, rodY + 0.75});
  Number(3, Rim(c3, 10, 225));
  EndPicture();
  m.m1 = 8 * (m.d[1] + 1);
  m.m2 = m.p3;
  m.m3 = 2 * m.p4;
  m.mu = 3.0 * m.m1 / 8 + m.m2 + m.m3 / 2.0;
  m.lambda = LambdaOf(m.p2, 0.5, 1, 1);
  TexWriteLn("\\\\");
}

// The rod (2) lies on two cylinders on fixed axles (1, 3).
void DrawOsc9Figure2(Osc9Mechanism& m) {
  m.coordinate = "перемещение стержня~2";
  const Pt c1{35, 15}, c3{85, 15};
  const double rodY = 27.75;
  BeginPicture(kPictureWidth, 80, m.p2 == 2 ? OriginLeftOf(-6, 120) : -6, -15);
  Cylinder(c1, 12);
  Axle(c1);
  Cylinder(c3, 12);
  Axle(c3);
  Rod({32, rodY}, {88, rodY});
  if (m.p2 == 1) {
    SpringFromWall(0, {32, rodY});
  } else if (m.p2 == 2) {
    SpringFromWall(120, {88, rodY});
  } else {
    SpringToCeiling({23, c1.y}, c1.y + SpringReach(12, 12));
  }
  Number(1, Rim(c1, 12, 225));
  Number(2, {60, rodY + 0.75});
  Number(3, Rim(c3, 12, 225));
  EndPicture();
  m.m1 = 2 * (m.d[1] + m.d[2] + m.d[3] + 1);
  m.m2 = m.p3;
  m.m3 = 2 * m.p4;
  m.mu = m.m1 / 2.0 + m.m2 + m.m3 / 2.0;
  m.lambda = 1;
  TexWriteLn("\\\\");
}

// Cylinder 1 turns on its axle O with the rod OA (3) fixed to it and drives
// cylinder 2 by its rim.
void DrawOsc9Figure3(Osc9Mechanism& m) {
  m.coordinate = "путь точки обода цилиндра~1";
  const double r1 = 2 * m.p4 + 18, r2 = r1 - m.p3 - 5;
  // Cylinder 2 level with cylinder 1: set up and to the right, its axle's
  // support (deeper than the smallest cylinder 2 is wide) stood within a unit
  // of cylinder 1's rim. The floor of the spring at cylinder 2's rim then
  // reaches 110 right at the largest radii, and A's floor -10.
  const Pt o{44, 28}, a{o.x - 2 * r1, o.y};
  const Pt c2 = Rim(o, r1 + r2, 0);
  BeginPicture(kPictureWidth, 80, -10, -14);
  Cylinder(o, r1);
  Axle(o);
  Cylinder(c2, r2);
  Axle(c2);
  Rod(o, a);
  TexWriteLn();
  PutLabel("$O$", o.x + 2, o.y + 2);
  PutLabel("$A$", a.x - 2, a.y + 3);
  if (m.p2 == 1) {
    SpringToFloor(a, -8);
  } else if (m.p2 == 2) {
    // Along the tangent under the axle, the coils clear of the rim.
    const double y = o.y - r1, wall = o.x - SpringReach(r1, r1);
    DrawLine(wall, y - 4, wall, y + 4);
    VerticalStrokesAt(wall - 2, y + 3);
    PutBox("pruzh", wall, y);
    DrawLine(wall + kSpring, y, o.x, y);
    TexWriteLn();
  } else {
    SpringToFloor({c2.x + r2, c2.y}, c2.y - SpringReach(r2, r2));
  }
  // A steeper rim point would bring the large rim under the number.
  Number(1, Rim(o, r1, 225));
  // Over the top: up and to the left stands cylinder 1's rim.
  Number(2, Rim(c2, r2, 90));
  Number(3, {o.x - 1.2 * r1, o.y + 0.75});
  EndPicture();
  m.m1 = 2 * m.p3;
  m.m2 = 2 * m.p4;
  m.m3 = 3 * (m.d[1] + 1);
  m.mu = m.m1 / 2.0 + m.m2 / 2.0 + 4.0 * m.m3 / 3;
  m.lambda = LambdaOf(m.p2, 2, 1, 1);
  TexTextNumLn("\\\\ $OA=2R_1$, $R_2=", "R_1$, ", r2 / r1);
}

// The stepped cylinder 1 rolls on its rim; the rod (2) lies on its hub and on
// cylinder 3, which rolls under the rod's other end.
void DrawOsc9Figure4(Osc9Mechanism& m) {
  m.coordinate = "перемещение стержня~2";
  const Pt c1{10, 16}, c3{55, 12};
  const double rodY = 24.75;
  // The spring along the outer rim's top reaches further left.
  const double wall = m.p2 == 1 ? c1.x - SpringReach(16, 16) : -20;
  const double rightWall = m.p2 == 2 ? 92 : 97;
  BeginPicture(kPictureWidth, 80,
               m.p2 == 1 ? std::min(-26.0, wall - 6) : OriginLeftOf(-26, rightWall), -15);
  Floor(-12, 70, 0);
  Stepped(c1, 16, 8);
  MovingAxle(c1);
  Cylinder(c3, 12);
  MovingAxle(c3);
  Rod({10, rodY}, {58, rodY});
  if (m.p2 == 1) {
    SpringFromWall(wall, {10, 32});
  } else if (m.p2 == 2) {
    SpringFromWall(rightWall, {58, rodY});
  } else {
    SpringFromWall(rightWall, c3);
  }
  Number(1, Rim(c1, 16, 225));
  Number(2, {35, rodY + 0.75});
  Number(3, Rim(c3, 12, 225));
  EndPicture();
  m.m1 = 3 * (m.d[1] + 1);
  m.m3 = 8 * (m.d[2] + 1);
  m.m2 = m.p3;
  if (m.p2 == 1) {
    // The middle mass makes mu a multiple of 8, so the 4/3 of the spring's
    // travel leaves a tidy stiffness.
    m.m2 = 8 * m.p3 - 3 * (m.d[2] + 1) - 2 * (m.d[1] + 1);
    if (m.m2 <= 0) m.m2 = 32 * m.p3 - 3 * (m.d[2] + 1) - 2 * (m.d[1] + 1);
  }
  m.mu = 2.0 * m.m1 / 3 + m.m2 + 3.0 * m.m3 / 8;
  m.lambda = LambdaOf(m.p2, 4.0 / 3, 1, 0.5);
  TexWrite("\\\\ $R_1=2r_1$, $\\rho_1=\\sqrt{2}r_1$, ");
}

// The stepped cylinder 1 turns on its axle; a thread from its hub runs over
// cylinder 2 to the hanging rod 3.
void DrawOsc9Figure5(Osc9Mechanism& m) {
  m.coordinate = "перемещение стержня~3";
  // Cylinder 2 is drawn larger than the hub (its radius is in no formula):
  // the rod hanging at its right and the spring at its left then pass clear
  // of its axle's support, whose ground met both at radius 8.
  const double r2 = 13;
  const Pt c1{10, 44}, c2{65, 52 - r2};
  const double hang = c2.x + r2;
  BeginPicture(kPictureWidth, 80, -20, -14);
  Stepped(c1, 16, 8);
  Axle(c1);
  Cylinder(c2, r2);
  Axle(c2);
  Thread({c1.x, c1.y + 8}, {c2.x, c2.y + r2});
  Thread({hang, c2.y}, {hang, 36});
  Rod({hang, 36}, {hang, 18});
  TexWriteLn();
  if (m.p2 == 1) {
    SpringToFloor({c1.x - 16, c1.y}, c1.y - SpringReach(16, 16));
  } else if (m.p2 == 2) {
    SpringToFloor({hang, 18}, -12);
  } else {
    // The coils start under the cylinder, not across its rim.
    SpringToFloor({c2.x - r2, c2.y}, c2.y - 40);
  }
  // Above the spring at the rim's left; 3 under the cylinder's rim.
  Number(1, Rim(c1, 16, 135));
  Number(2, Rim(c2, r2, 160));
  Number(3, {hang, 19});
  EndPicture();
  m.m1 = 4 * m.p3;
  m.m2 = 2 * m.p4;
  m.m3 = m.d[1] + 1;
  m.mu = m.m1 / 4.0 + m.m2 / 2.0 + m.m3;
  m.lambda = LambdaOf(m.p2, 2, 1, 1);
  TexWrite("\\\\ $R_1=2r_1$, $\\rho_1=r_1/2$, ");
}

// The rod (1) lies on the stepped cylinder 2, whose hub drives cylinder 3 by
// a belt; the rod's other end rests on a small roller.
void DrawOsc9Figure6(Osc9Mechanism& m) {
  m.coordinate = "перемещение стержня~1";
  const Pt c2{20, 30}, c3{60, 30};
  const double r3 = 7, rodY = 50.75;
  BeginPicture(kPictureWidth, 80, -26, -15);
  Stepped(c2, 20, 10);
  // The belt leaves the hub to the right and wraps cylinder 3's right side:
  // the axles' grounds stand on the sides it leaves free.
  SideAxle(c2, true);
  Cylinder(c3, r3);
  if (m.p2 == 2) {
    RaisedRightAxle(c3);
  } else {
    SideAxle(c3, false);
  }
  Belt(c2, 10, c3, r3);
  // The roller's support stands past cylinder 3, its axle's ground and the
  // belt: over them its ground and hatching lay on the belt's upper run.
  const double roller = c3.x + r3 + 16;
  Rod({12, rodY}, {roller + 8, rodY});
  DrawCircle(roller, rodY - 2.75, 4);
  PutFixedHinge(roller, rodY - 2.75);
  TexWriteLn();
  if (m.p2 == 1) {
    SpringFromWall(-20, {12, rodY});
  } else if (m.p2 == 2) {
    // The coils start below the ground of cylinder 3's axle.
    SpringToFloor({c3.x + r3, c3.y}, c3.y - 42);
  } else {
    SpringToFloor({c2.x - 20, c2.y}, c2.y - SpringReach(20, 20));
  }
  Number(1, {35, rodY + 0.75});
  // Clear of the large rim; over it where the spring stands at its left.
  Number(2, Rim(c2, 20, m.p2 == 3 ? 135 : 225));
  Number(3, Rim(c3, r3, 225));
  EndPicture();
  m.m1 = m.p3;
  m.m2 = m.p4;
  m.m3 = 8 * (m.d[1] + 1);
  m.mu = m.m1 + m.m2 + m.m3 / 8.0;
  m.lambda = LambdaOf(m.p2, 1, 0.5, 1);
  // Cylinder 3's radius enters its energy through the belt: printed, as drawn.
  TexWrite("\\\\ $R_2=2r_2$, $\\rho_2=R_2$, $r_3=r_2/\\sqrt{2}$, $\\rho_3=r_2/2$,  ");
}

// The stepped cylinder 1 drives cylinder 2 by a belt from its hub; the rod 3
// stands on a floor hinge with its top on cylinder 1's rim.
void DrawOsc9Figure7(Osc9Mechanism& m) {
  m.coordinate = "перемещение ремня";
  const Pt c1{5, 25}, c2{47.5, 25};
  // Low enough for the hatching of the rod's floor hinge.
  BeginPicture(kPictureWidth, 80, -20, -24);
  Stepped(c1, 16, 8);
  // The belt leaves the hub to the right: the axle's ground stands left.
  SideAxle(c1, true);
  Cylinder(c2, 16);
  Axle(c2);
  Belt(c1, 8, c2, 16);
  Rod({c1.x, -13}, {c1.x, c1.y - 16});
  PutFixedHinge(c1.x, -13);
  DrawCircle(c1.x, c1.y - 16, 3);
  TexWriteLn();
  const double floor = c1.y - SpringReach(16, 16);
  if (m.p2 == 1) {
    SpringToFloor({c1.x - 16, c1.y}, floor);
  } else if (m.p2 == 2) {
    SpringToFloor({c1.x + 16, c1.y}, floor);
  } else {
    DrawLine(58, floor, 70, floor);
    HorizontalStrokesAt(58, floor - 2);
    SpringToFloor({c2.x + 16, c2.y}, floor, false);
  }
  Number(1, Rim(c1, 16, 135));
  // Under the belt's upper run.
  Number(2, Rim(c2, 16, 165));
  Number(3, {c1.x, -4});
  EndPicture();
  m.mu = m.p2 == 3 ? 4 * (m.p3 + 4) : 9 * (m.p3 + 4);
  m.m2 = 2 * m.p4;
  m.m3 = 3 * (m.d[1] + m.d[2] + 1);
  m.m1 = static_cast<int>(m.mu) - m.p4 - 4 * (m.d[1] + m.d[2] + 1);
  // The springs sit on the outer rims of 1 (travel 2) or on cylinder 2's rim
  // (travel 1): the spring's travel is read from the figure, so a student's k
  // from the drawing agrees with the answer.
  m.lambda = LambdaOf(m.p2, 2, 2, 1);
  TexWrite("\\\\ ${R_1=R_2=2r_1}$, ${\\rho_1=r_1}$, ");
}

// A thread from the stepped cylinder 2's hub pulls the axle of the rolling
// cylinder 1; the rod 3 hangs from the hub.
void DrawOsc9Figure8(Osc9Mechanism& m) {
  m.coordinate = "перемещение оси цилиндра~1";
  // The thread leaves the hub at its top: along the hub's bottom it would run
  // on the axle's ground line, and where it winds could not be seen.
  const Pt c1{32, 28}, c2{65, 20};
  const double hang = c2.x + 8;
  // The spring pulling the axle keeps its coils off the cylinder.
  const double wall = m.p2 == 3 ? c1.x - SpringReach(10, 0) : 0;
  const double rightWall = 115;
  BeginPicture(kPictureWidth, 80, m.p2 == 1 ? OriginLeftOf(wall - 6, rightWall) : wall - 6, -25);
  Floor(18, 46, c1.y - 10);
  Cylinder(c1, 10);
  MovingAxle(c1);
  Stepped(c2, 16, 8);
  // The axle's foot leans left: under the hub the thread hanging from its
  // right ran down the end of the ground.
  PutBox("leanhingl", c2.x, c2.y);
  TexWriteLn();
  Thread(c1, {c2.x, c2.y + 8});
  Thread({hang, c2.y}, {hang, 0});
  Rod({hang, 0}, {hang, -20});
  TexWriteLn();
  if (m.p2 == 1) {
    SpringFromWall(rightWall, {c2.x, c2.y + 16});
  } else if (m.p2 == 2) {
    SpringFromWall(0, {c1.x, c1.y + 10});
  } else {
    SpringFromWall(wall, c1);
  }
  // Clear of the rim; over the cylinder where the spring pulls its axle.
  Number(1, Rim(c1, 10, m.p2 == 3 ? 135 : 225));
  Number(2, Rim(c2, 16, 120));
  Number(3, {hang, -10});
  EndPicture();
  const int b = m.p2 == 3 ? 9 : 4;
  m.mu = b * (m.p3 + 3);
  m.m1 = 2 * (m.d[1] + 1);
  m.m2 = m.p3;
  m.m3 = static_cast<int>(m.mu) - m.p3 - 3 * (m.d[1] + 1);
  // Outer rim of 2 and top of the rolling 1 travel 2, the axle of 1 travels 1:
  // taken from the figure so the answer fits the drawing.
  m.lambda = LambdaOf(m.p2, 2, 2, 1);
  TexWrite("\\\\ ${R_2=2r_2}$, ${\\rho_2=r_2}$, ");
}

// The stepped cylinder 1 rolls on its hub along a rail; the rod (2) lies on
// its rim and carries the axle of cylinder 3, which rolls on the floor.
void DrawOsc9Figure9(Osc9Mechanism& m) {
  m.coordinate = "перемещение стержня~2";
  const int n = m.d[4] + 2;
  int nn = n - m.d[5] - m.d[3];
  if (nn == 0) nn = 1;
  const double r1 = 8, outer = n * r1;
  const Pt c1{15, 24}, c3{55, 10};
  const double rodY = c1.y + outer + 0.75;
  // The spring on the hub reaches past the outer rim before its coils.
  const double wall = m.p2 == 2 ? c1.x - SpringReach(outer, r1) : -20;
  // The springs at cylinder 3 (on its top, or pulling its axle) stand no
  // further out than their coils need: the rail under the hub reaches the
  // picture's left.
  const double rightWall = c3.x + (m.p2 == 1 ? SpringReach(10, 10) : SpringReach(10, 0));
  BeginPicture(kPictureWidth, 80,
               m.p2 == 2 ? std::min(-26.0, wall - 6) : OriginLeftOf(-26, rightWall), -15);
  Floor(-20, 30, c1.y - r1);
  Floor(40, 72, 0);
  Stepped(c1, outer, r1);
  MovingAxle(c1);
  Cylinder(c3, 10);
  MovingAxle(c3);
  Rod({c1.x, rodY}, {62, rodY});
  DrawLine(c3.x, rodY, c3.x, c3.y + 1.5);
  TexWriteLn();
  if (m.p2 == 1) {
    SpringFromWall(rightWall, {c3.x, c3.y + 10});
  } else if (m.p2 == 2) {
    SpringFromWall(wall, {c1.x, c1.y + r1});
  } else {
    SpringFromWall(rightWall, c3);
  }
  // Over the floor the hub rolls on, which the outer rim reaches below.
  Number(1, Rim(c1, outer, 135));
  Number(2, {35, rodY + 0.75});
  Number(3, Rim(c3, 10, 225));
  EndPicture();
  m.m1 = (n + 1) * (n + 1);
  m.m2 = m.p4;
  m.m3 = 2 * VariantParam7;
  m.mu = (nn * nn + 1.0) * m.m1 / ((n + 1) * (n + 1)) + m.m2 + 3.0 * m.m3 / 2;
  m.lambda = LambdaOf(m.p2, 2, 2.0 / (n + 1), 1);
  TexTextNumLn("\\\\ ${R_1=", "r_1}$, ${\\rho_1=", n);
  WriteCoef(nn);
  TexWrite("r_1}$, ");
}

// Cylinders 1 and 2 turn on fixed axles, rim to rim; the rod OA (3) is fixed
// to cylinder 2 at its axle O.
void DrawOsc9Figure10(Osc9Mechanism& m) {
  m.coordinate = "путь точки обода цилиндра~1";
  const int n = m.d[2] + 3;
  const Pt c1{20, 53}, o{40, 53}, a{o.x + 10.0 * n, o.y}, b{o.x + 20, o.y};
  BeginPicture(kPictureWidth, 80, -20, -11);
  Cylinder(c1, 10);
  Axle(c1);
  Cylinder(o, 10);
  Axle(o);
  Rod(o, a);
  TexWriteLn();
  PutLabel("$O$", o.x + 1, o.y + 2);
  PutLabel("$A$", a.x + 2, a.y + 1);
  PutLabel("$B$", b.x - 11, b.y - 12);
  const Pt at = m.p2 == 1 ? Pt{c1.x - 10, c1.y} : m.p2 == 2 ? b : a;
  const double floor = m.p2 == 1 ? c1.y - SpringReach(10, 10) : 23;
  DrawLine(at.x - 6, floor, at.x + 6, floor);
  HorizontalStrokesAt(at.x - 5.5, floor - 2);
  SpringToFloor(at, floor, false);
  Number(1, Rim(c1, 10, 135));
  Number(2, Rim(o, 10, 100));
  Number(3, {a.x - 3, a.y + 0.75});
  EndPicture();
  m.m1 = m.p2 == 3 ? m.p3 : 2 * m.p3;
  m.m2 = m.p2 == 3 ? 2 * n * n - m.p3 : 2 * m.p4;
  m.m3 = 3 * VariantParam7;
  m.mu = n * n * m.m3 / 3.0 + (m.m1 + m.m2) / 2.0;
  m.lambda = LambdaOf(m.p2, 1, 2, n);
  if (m.p2 == 2) {
    TexTextNumLn("\\\\ ${OB=2r_2}$, ${OA=", "r_2}$,", n);
  } else {
    TexTextNumLn("\\\\ ${l_3=", "\\,r_2}$,", n);
  }
}

void Oscillations09Head() {
  VariantBoxWidth = 175;
  OpenAnswerTable(8);
  TexWrite("\\newsavebox{\\lins}\\sbox{\\lins}{\\mt{4.5}{2}\\pp{9}{-1}}");
  TexWriteLn(
      " Механизм состоит из однородного стержня, двух цилиндров (или цилиндра и блока) и "
      "пружин. Механизм расположен в горизонтальной плоскости, проскальзывания нет. Найти "
      "частоту собственных колебаний механизма.  Массой пружин пренебречь. Цилиндры, радиус "
      "инерции которых не указан, однородные. В ответах $\\mu$ --- приведенная масса для "
      "координаты~$x$, названной в условии варианта, $k$ --- частота.\\par\\noindent");
  TexWriteLnAns("\\No\\ru & $\\mu$, кг &$k$,\\ рад/с\\\\ \\hline");
}

void Oscillations09Variant() {
  // With the set's bound of 2 this is always 1.
  VariantParam7 = VariantParam7 > 16 ? 2 : 1;
  Osc9Mechanism m;
  m.p2 = VariantParam2;
  m.p3 = VariantParam3;
  m.p4 = VariantParam4;
  ToBinaryDigits(VariantParam6, m.d);
  const int k = VariantParam5 == 11 ? 1 : VariantParam5 == 7 ? 2 : VariantParam5;
  ClearPoints(5);
  void (*const figures[10])(Osc9Mechanism&) = {
      DrawOsc9Figure1, DrawOsc9Figure2, DrawOsc9Figure3, DrawOsc9Figure4, DrawOsc9Figure5,
      DrawOsc9Figure6, DrawOsc9Figure7, DrawOsc9Figure8, DrawOsc9Figure9, DrawOsc9Figure10};
  figures[VariantParam1 - 1](m);
  const int masses[3] = {m.m1, m.m2, m.m3};
  // Ragged: a justified line of four unbreakable data stretches wide.
  TexWrite("\\raggedright ");
  for (int i = 1; i <= 3; ++i) TexTextNum2Ln("${m_", "=", "}$~кг, ", i, masses[i - 1]);
  const double c = Round(m.mu) * k * k / (m.lambda * m.lambda);
  TexTextNumLn("${c=", "}$~Н/м.", c);
  TexWriteLn(" Координата~$x$ --- " + std::string(m.coordinate) + ".");
  TexWriteAns(" " + std::to_string(FirstVariantNo + VariantIndex - 1) + " & " + Str(m.mu, 8, 0) +
              " & " + FmtReal(k));
}
