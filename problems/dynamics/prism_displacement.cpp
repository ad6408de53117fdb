// The prism displaced by the mechanism standing on it, by the centre-of-mass
// theorem ("Динамика" tab, problem 4 at level 1).
#include "problems/dynamics/prism_displacement.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "figures/arcs.h"
#include "figures/blocks.h"
#include "figures/hatching.h"
#include "figures/primitives.h"
#include "figures/vectors.h"
#include "problems/dynamics/figure_geometry.h"
#include "problems/dynamics/figure_labels.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

PrismShift SolvePrismShift(int p1, int p2, int p3, int p4, int p5, int p6, int p7) {
  BinaryDigits d, e;
  ToBinaryDigits(static_cast<byte>(p6), d);
  ToBinaryDigits(static_cast<byte>(p7), e);
  PrismShift s;
  s.type = p2;
  const int p4c = p4 <= 2 ? p4 : 1;
  s.r1 = d[1] + 2, s.R1 = s.r1 + 1 + d[2];
  s.r2 = d[3] + 2, s.R2 = s.r2 + 1 + d[4];
  s.r3 = d[5] + 2, s.R3 = s.r3 + 1 + d[6];
  int m[5] = {0, 0, 0, 0, 0};
  for (int i = 1; i <= 4; ++i) m[i] = 10 + 2 * d[i] + 3 * e[i];
  s.q = 1 + d[1] + d[2] + e[1];
  const int l = 1 + e[1] + e[2] + e[3];
  const int aA = p1 == 1 ? 4 : p1 == 2 ? 3 : 1, bA = p1 == 3 ? 2 : 5;
  const int aB = p5 == 1 ? 4 : p5 == 2 ? 3 : 1, bB = p5 <= 2 ? 5 : 2;
  const int u = p3 == 1 ? s.r2 : s.R2, w = p3 == 1 ? s.R2 : s.r2;
  const int R1 = s.R1, r1 = s.r1, R3 = s.R3, r3 = s.r3;
  const int W = p4 == 1 ? R1 - r1 : p4 == 2 ? R1 : p4 == 3 ? R1 + r1 : 2 * R1;
  const int rho = p5 == 1 ? r3 : R3;
  const int sigma = p5 <= 2 ? r3 + R3 : p5 == 3 ? R3 : p5 == 4 ? R3 - r3 : 2 * R3;
  const int Wp = p4 == 1 ? R1 - r1 : p4 <= 3 ? R1 + r1 : r1;
  const int Rp = p4 <= 3 ? R1 : -r1;
  int K[2] = {0, 0};
  if (p2 == 1 || p2 == 3) {
    K[0] = W * u * bA, K[1] = w * R1 * aA;
  } else if (p2 == 2 || p2 == 6) {
    K[0] = W * u * rho * bA, K[1] = w * R1 * sigma * aA;
  } else if (p2 == 5) {
    K[0] = W * u, K[1] = w * R1;
  }
  if (p2 != 4) NormalizeIntVector(K);
  int N = 0;
  switch (p2) {
    case 1:
      m[1] = (3 - p4c) * w;
      N = (m[3] - u + (2 - p4c) * w) * s.q;
      break;
    case 2:
      m[1] = K[0];
      N = (m[3] + K[1]) * s.q;
      break;
    case 3:
      m[1] = (e[5] + 1) * K[0];
      m[3] = bB * l;
      N = (l * aB + (e[5] + 1) * K[1]) * s.q;
      break;
    case 4:
      m[3] = 2 * m[3];
      m[2] = Wp * (e[5] + 1);
      N = ((e[5] + 1) * p3 * Rp + m[1]) * s.q;
      break;
    case 5:
      m[3] = (e[5] + 1) * K[1];
      m[1] = bA * (e[3] + 1);
      N = (aA * (e[3] + 1) + (e[5] + 1) * K[0]) * s.q;
      break;
    default:
      m[1] = K[0];
      N = (m[3] - K[1]) * s.q;
      break;
  }
  // Every body's mass as written counts in the system's: type 4's drum
  // turns on the prism, so its doubled mass moves with the prism too.
  for (int i = 1; i <= 4; ++i) s.m[i] = m[i];
  s.S = (m[1] + m[2] + m[3] + m[4]) * s.q;
  s.shift = std::abs(N);
  return s;
}

namespace {

// Draws in the figure's own frame, the double pulley 2 (or in type 4 the
// rolling body 2) at the origin, and mirrors left to right when asked; it
// gathers the extent of what it draws.
class Pen {
 public:
  explicit Pen(double sx) : sx_(sx) {}

  void Line(Vec p, Vec q) {
    Grow(p), Grow(q);
    ops_.push_back([=, this] { DrawLine(X(p), p.y, X(q), q.y); });
  }
  void Path(const std::vector<Vec>& pts) {
    for (std::size_t k = 1; k < pts.size(); ++k) Line(pts[k - 1], pts[k]);
  }
  void Circle(Vec c, double d) {
    ext_.AddCircle(X(c), c.y, d / 2);
    ops_.push_back([=, this] { DrawCircle(X(c), c.y, d); });
  }
  void Dot(Vec c) {
    ops_.push_back([=, this] { DrawSmallDot(X(c), c.y); });
  }
  void Joint(Vec c) {
    ops_.push_back([=, this] {
      PointX[1] = X(c), PointY[1] = c.y;
      DrawJoint(1);
    });
  }
  // A label whose lower left corner is at p in the unmirrored figure.
  void Label(const std::string& s, Vec p, double w = 6) {
    const double x = sx_ > 0 ? p.x : -p.x - w;
    ext_.AddLabel(x, p.y, w);
    labels_.push_back({s, x, p.y});
  }
  void Block(Vec corner, double angle, double len, double height) {
    const Vec e1{std::cos(angle), std::sin(angle)}, e2{-std::sin(angle), std::cos(angle)};
    Grow(corner), Grow(corner + len * e1), Grow(corner + height * e2),
        Grow(corner + len * e1 + height * e2);
    const Vec c = sx_ > 0 ? corner : corner + height * e2;
    const double a = sx_ > 0 ? angle : M_PI - angle;
    ops_.push_back([=, this] { DrawBlock(5, X(c), c.y, a, len, height); });
  }
  // The arc about c from a1 to a2 (unmirrored radians) with its text.
  void Arc(Vec c, double a1, double a2, double r, const std::string& text, double ox) {
    const double b1 = sx_ > 0 ? a1 : M_PI - a2, b2 = sx_ > 0 ? a2 : M_PI - a1;
    const double m = (b1 + b2) / 2;
    const double lx = X(c) - 2.5 + (r + 3) * std::cos(m) + ox * sx_,
                 ly = c.y - 1.5 + (r + 3) * std::sin(m);
    ext_.AddCircle(X(c), c.y, r);
    ext_.AddLabel(lx, ly);
    ops_.push_back([=, this] { DrawAngleArc(0, text, ox * sx_, X(c), c.y, b1, b2, r, 0); });
  }
  // An arrow from p along (dx, dy) with the horizontal extent len.
  void Arrow(int dx, int dy, Vec p, double len) {
    Grow(p);
    Grow(p + Vec{dx * len, dy == 0 ? 0.0 : dy * len / std::max(1, std::abs(dx))});
    const int mdx = static_cast<int>(sx_) * dx;
    ops_.push_back([=, this] { DrawVector(mdx, dy, X(p), p.y, len); });
  }
  // An arrow of length len from p at angle (radians from the x axis).
  void ArrowAt(double angle, Vec p, double len) {
    Grow(p), Grow(p + len * Vec{std::cos(angle), std::sin(angle)});
    const double a = sx_ > 0 ? angle : M_PI - angle;
    ops_.push_back([=, this] { DrawVectorAtAngle(a, X(p), p.y, len); });
  }
  void Hatch(double x0, double x1, double y) {
    Grow({x0, y - 2}), Grow({x1, y});
    const double from = sx_ > 0 ? x0 : -x1;
    ops_.push_back([=] { PutHatchUD(-1, from, y, x1 - x0); });
  }
  void Raw(const std::string& s) {
    ops_.push_back([=] { TexWrite(s); });
  }
  void Width(byte w) {
    ops_.push_back([=] { SetLineWidth(w); });
  }

  // Opens the picture that holds everything drawn, draws it and closes it.
  void Flush() {
    const double x0 = std::floor(ext_.x0) - 1, y0 = std::floor(ext_.y0) - 1;
    BeginPicture(std::ceil(ext_.x1) + 1 - x0, std::ceil(ext_.y1) + 1 - y0, x0, y0);
    for (const auto& op : ops_) op();
    SetLineWidth(1);
    // The labels last, each at its place when no ink touches it, else at
    // the nearest clear place round it.
    FigureLabels labels;
    for (const auto& [text, x, y] : labels_) labels.PutLabelClear(text, x, y);
    EndPicture();
  }

 private:
  double X(Vec p) const { return sx_ * p.x; }
  void Grow(Vec p) { ext_.Add(X(p), p.y); }

  double sx_;
  PictureExtent ext_;
  std::vector<std::function<void()>> ops_;
  std::vector<std::tuple<std::string, double, double>> labels_;
};

// The faces at their printed angles: alpha right of the apex, beta left of
// it, each with its outward normal and its direction down away from the apex.
struct Faces {
  double alpha, beta;
  Vec normalA, downA, normalB, downB;
};

// The angle printed by choice k: cos 0.8, cos 0.6 or pi/3.
double PrintedAngle(int k) { return k == 1 ? std::acos(0.8) : k == 2 ? std::acos(0.6) : M_PI / 3; }

Faces FacesAt(double alpha, double beta) {
  return {alpha,
          beta,
          {std::sin(alpha), std::cos(alpha)},
          {std::cos(alpha), -std::sin(alpha)},
          {-std::sin(beta), std::cos(beta)},
          {-std::cos(beta), -std::sin(beta)}};
}

// The point of the line n·p = c at height y, going along d.
Vec OnFaceAt(Vec n, double c, Vec d, double y) { return c * n + ((y - c * n.y) / d.y) * d; }

// Every wheel's radii drawn from the printed ones at this one scale, so that
// R : r of each wheel and one wheel's radii against another's read as
// printed (the radii are 2 to 5).
constexpr double kRadiusScale = 3;

// A stepped wheel's drawn radii.
struct Radii {
  double R, r;
};

Radii Drawn(int R, int r) { return {kRadiusScale * R, kRadiusScale * r}; }

void DrawPulley2(Pen& pen, Radii p) {
  pen.Circle({0, 0}, 2 * p.R);
  pen.Circle({0, 0}, 2 * p.r);
  pen.Joint({0, 0});
}

// The prism: its outline in blue, hidden where pulley 2 covers its apex.
// Its base is the plane's line (drawn with the plane's hatching): drawn
// again over it, it would read as a second line along the ground.
void DrawOutline(Pen& pen, const std::vector<Vec>& pts, double hide) {
  double base = 1e9;
  for (const Vec& p : pts) base = std::min(base, p.y);
  pen.Width(4);
  pen.Raw("\\Blue{");
  for (std::size_t k = 1; k < pts.size(); ++k) {
    const Vec p = pts[k - 1], q = pts[k], d = q - p;
    if (std::abs(p.y - base) < 1e-6 && std::abs(q.y - base) < 1e-6) continue;
    const double A = Dot(d, d), B = 2 * Dot(p, d), C = Dot(p, p) - hide * hide;
    const double disc = B * B - 4 * A * C;
    if (hide <= 0 || disc <= 0) {
      pen.Line(p, q);
      continue;
    }
    const double t1 = (-B - std::sqrt(disc)) / (2 * A), t2 = (-B + std::sqrt(disc)) / (2 * A);
    if (t1 > 1e-6) pen.Line(p, p + std::min(t1, 1.0) * d);
    if (t2 < 1 - 1e-6) pen.Line(p + std::max(t2, 0.0) * d, q);
  }
  pen.Raw("}");
  pen.Width(1);
}

Vec Centroid(const std::vector<Vec>& pts) {
  double area = 0, cx = 0, cy = 0;
  for (std::size_t k = 1; k < pts.size(); ++k) {
    const double w = pts[k - 1].x * pts[k].y - pts[k].x * pts[k - 1].y;
    area += w;
    cx += (pts[k - 1].x + pts[k].x) * w;
    cy += (pts[k - 1].y + pts[k].y) * w;
  }
  return {cx / (3 * area), cy / (3 * area)};
}

// Body 1 on the face alpha, right of pulley 2 (types 2, 3, 5, 6): a cylinder
// rolling on its rim R, the thread at W above the face (R - r, R, R + r or
// 2R by P4), tangent to the top of drum w.
struct FaceBody {
  Vec centre, attach, contact;
  double lever = 0;  // W drawn
};

FaceBody PlaceBody1(Pen& pen, const Faces& f, double w, int p4, Radii b1) {
  FaceBody b;
  b.lever = p4 == 1 ? b1.R - b1.r : p4 == 2 ? b1.R : p4 == 3 ? b1.R + b1.r : 2 * b1.R;
  // Along the face far enough to clear pulley 2 whatever the radii.
  const double L = std::max(32.0, w + b1.R + 6);
  b.attach = w * f.normalA + L * f.downA;
  b.contact = (w - b.lever) * f.normalA + L * f.downA;
  b.centre = b.contact + b1.R * f.normalA;
  pen.Line(w * f.normalA, b.attach);
  pen.Circle(b.centre, 2 * b1.R);
  if (p4 == 1 || p4 == 3) pen.Circle(b.centre, 2 * b1.r);
  pen.Dot(b.centre);
  pen.Label("$1$", b.centre + Vec{b1.R - 4, b1.R - 2});
  return b;
}

// Body 3 rolling on a level face left of pulley 2 (types 2, 6): rolling on
// rho and pulled at sigma above its contact point.
void PlaceRollingBody3(Pen& pen, double threadY, int p5, double faceY, double x3, Radii b3) {
  const double rho = p5 == 1 ? b3.r : b3.R;
  const Vec c{x3, faceY + rho};
  pen.Line({x3, threadY}, {0, threadY});
  pen.Circle(c, 2 * b3.R);
  if (p5 == 1 || p5 == 2 || p5 == 4) pen.Circle(c, 2 * b3.r);
  pen.Dot(c);
  pen.Label("$3$", c + Vec{-b3.R - 7, -3});
}

// Type 1: body 3 on a lower step right of the pulley, pulled at its axle
// from the bottom of drum w; body 1 on the upper level left of it, on drum u
// (or, thin, by the loop of a differential windlass on both drums).
std::vector<Vec> DrawPrismType1(Pen& pen, double u, double w, int p4c) {
  const double y3 = -w - 10, x3 = 36;
  pen.Line({0, -w}, {x3, -w});
  pen.Circle({x3, -w}, 20);
  pen.Joint({x3, -w});
  pen.Label("$3$", {x3 + 12, -w - 3});
  pen.Arrow(-1, 0, {x3 + 4, -w + 14}, 12);
  pen.Label("$S$", {x3 - 9, -w + 16});
  double yL;
  if (p4c == 2) {
    yL = u - 9.5;
    pen.Block({-60, yL}, 0, 40, 19);
    pen.Line({-20, u}, {0, u});
    pen.Label("$1$", {-43, yL + 21});
  } else {
    const double yc = (u - w) / 2;
    yL = yc - 22;
    pen.Block({-78, yL}, 0, 40, 9);
    pen.Circle({-32, yc}, 24);
    pen.Joint({-32, yc});
    pen.Line({-38, yL + 9}, {-32, yc});
    pen.Line({-32, u}, {0, u});
    pen.Line({-32, -w}, {0, -w});
    pen.Label("$1$", {-61, yL + 11});
  }
  const double xL = p4c == 2 ? -66 : -84, xM = -20, xR = 54;
  const double yB = std::min(yL, y3) - 18;
  pen.Line({0, 0}, {xM, yL});  // the pulley's bracket
  return {{xL, yB}, {xL, yL}, {xM, yL}, {xM, y3}, {xR, y3}, {xR, yB}, {xL, yB}};
}

// Type 4: a drum 3 on a post winds two threads: from the wheel 1 on the left
// and from body 2 (at the origin) on the right.
std::vector<Vec> DrawPrismType4(Pen& pen, int p3, int p4, Radii b2) {
  const Vec drum{-40, 0};
  const double yWheel = p3 == 1 ? 10 : 0, y1 = yWheel - 10;
  const Vec wheel{-84, yWheel};
  pen.Circle(wheel, 20);
  pen.Circle(wheel, 2);
  pen.Line({wheel.x, 10}, {drum.x, 10});
  pen.Label("$1$", wheel + Vec{-18, -3});
  pen.Arrow(1, 0, wheel + Vec{-6, 14}, 12);
  pen.Label("$S$", wheel + Vec{7, 16});
  pen.Circle(drum, 20);
  pen.Joint(drum);
  pen.Label("$3$", drum + Vec{-3, 12});
  // Body 2 at the origin: its thread from the drum's top, or from its
  // bottom when it runs the other way.
  const double threadY = p4 == 4 ? -10 : 10;
  // It rolls on r with the thread at its axle (P4 = 4), else on R with the
  // thread at the bottom (P4 = 1) or the top of r.
  double centreY, y2;
  if (p4 == 4) {
    centreY = -10, y2 = centreY - b2.r;
  } else if (p4 == 1) {
    centreY = 10 + b2.r, y2 = centreY - b2.R;
  } else {
    centreY = 10 - b2.r, y2 = centreY - b2.R;
  }
  pen.Line({drum.x, threadY}, {0, threadY});
  const Vec c2{0, centreY};
  pen.Circle(c2, 2 * b2.R);
  pen.Circle(c2, 2 * b2.r);
  pen.Joint(c2);
  pen.Label("$2$", c2 + Vec{-10, b2.R + 1});
  const double xL = -100, xR = std::max(24.0, b2.R + 8), yB = std::min({y1, y2, -22.0}) - 14;
  pen.Line(drum, {drum.x, -22});  // the drum's post
  return {{xL, yB},           {xL, y1},           {drum.x - 10, y1},
          {drum.x - 10, -22}, {drum.x + 10, -22}, {drum.x + 10, y2},
          {xR, y2},           {xR, yB},           {xL, yB}};
}

// The prism under pulley 2 for types 2, 3, 5 and 6: the face alpha under
// body 1 (normalA·p = cA) down to a base under both bodies, and on the left
// the face beta (normalB·p = cB) or a level face ending at leftFar with a
// side straight down; the angles marked at the feet.
std::vector<Vec> CloseFaces(Pen& pen, const Faces& f, const FaceBody& b1, double cA, Vec apex,
                            Vec leftFar, bool faceBeta, double cB) {
  const double yB = std::min({b1.contact.y - 14, leftFar.y - 10, apex.y - 24});
  const Vec footA = OnFaceAt(f.normalA, cA, f.downA, yB);
  std::vector<Vec> outline{apex};
  Vec footB;
  if (faceBeta) {
    footB = OnFaceAt(f.normalB, cB, f.downB, yB);
    outline.push_back(footB);
  } else {
    outline.push_back(leftFar);
    footB = {leftFar.x, yB};
    outline.push_back(footB);
  }
  outline.push_back(footA);
  outline.push_back(apex);
  pen.Arc(footA, M_PI - f.alpha, M_PI, 9, "\\alpha", -4);
  if (faceBeta) pen.Arc(footB, 0, f.beta, 9, "\\beta", 1);
  return outline;
}

// Body 3 rolling on a level face left of the pulley, pulled from the top
// (type 2) or the bottom (type 6) of drum u, so that in type 6 the pulley
// winds both threads the same way.
std::vector<Vec> DrawRollerOnLevelFace(Pen& pen, const Faces& f, const FaceBody& b1, double cA,
                                       double threadY, int p5, Radii b2, Radii b3) {
  const double sigma = p5 <= 2 ? b3.r + b3.R : p5 == 3 ? b3.R : p5 == 4 ? b3.R - b3.r : 2 * b3.R;
  const double faceY = threadY - sigma, x3 = -std::max(36.0, b2.R + b3.R + 8);
  PlaceRollingBody3(pen, threadY, p5, faceY, x3, b3);
  const double top = faceY + (p5 == 1 ? b3.r : b3.R) + b3.R;
  pen.Arrow(1, 0, {x3 - 6, top + 8}, 12);
  pen.Label("$S$", {x3 + 7, top + 10});
  return CloseFaces(pen, f, b1, cA, OnFaceAt(f.normalA, cA, f.downA, faceY),
                    {x3 - b3.R - 16, faceY}, false, 0);
}

// Types 2 and 3: body 1 on the face alpha right of pulley 2; body 3 rolling
// on a level face (type 2) or a bar on the face beta pulled from the top of
// drum u (type 3).
std::vector<Vec> DrawPrismType23(Pen& pen, const Faces& f, int type, double u, double w, int p4,
                                 int p5, const PrismShift& s) {
  const FaceBody b1 = PlaceBody1(pen, f, w, p4, Drawn(s.R1, s.r1));
  const double cA = w - b1.lever;
  if (type == 2) return DrawRollerOnLevelFace(pen, f, b1, cA, u, p5, Drawn(s.R2, s.r2), Drawn(s.R3, s.r3));
  const double cB = u - 5, L3 = 24;
  const Vec attach = u * f.normalB + L3 * f.downB;
  pen.Line(u * f.normalB, attach);
  pen.Block(cB * f.normalB + (L3 + 16) * f.downB, f.beta, 16, 10);
  pen.Label("$3$", attach + 8 * f.downB + 12 * f.normalB - Vec{3, 3});
  const Vec arrowAt = attach + 4 * f.downB + 14 * f.normalB;
  pen.ArrowAt(f.beta, arrowAt, 11.3);
  pen.Label("$S$", arrowAt + Vec{-7, 3});
  // The faces meet where normalA·p = cA and normalB·p = cB.
  const Vec nA = f.normalA, nB = f.normalB;
  const double det = nA.x * nB.y - nA.y * nB.x;
  const Vec apex{(cA * nB.y - cB * nA.y) / det, (nA.x * cB - nB.x * cA) / det};
  return CloseFaces(pen, f, b1, cA, apex, cB * f.normalB + (L3 + 28) * f.downB, true, cB);
}

// Type 5: body 1 on the face alpha, marked S; a block 3 on a level face
// pulled from the top of drum u.
std::vector<Vec> DrawPrismType5(Pen& pen, const Faces& f, double u, double w, int p4, Radii b1r) {
  const FaceBody b1 = PlaceBody1(pen, f, w, p4, b1r);
  const double cA = w - b1.lever;
  const double faceY = u - 11, x3 = -40;
  pen.Line({x3 + 11, u}, {0, u});
  pen.Block({x3 - 11, faceY}, 0, 22, 22);
  pen.Label("$3$", {x3 - 3, faceY + 24});
  // The arrow stands off the body beside its label "1", pointing down the face.
  const Vec arrowAt = b1.centre + (b1r.R + 7) * f.normalA + 3 * f.downA;
  pen.ArrowAt(-f.alpha, arrowAt, 11.3);
  pen.Label("$S$", arrowAt + Vec{8, -2});
  return CloseFaces(pen, f, b1, cA, OnFaceAt(f.normalA, cA, f.downA, faceY), {x3 - 26, faceY},
                    false, 0);
}

// Type 6: as type 2 with body 3's thread from the bottom of drum u.
std::vector<Vec> DrawPrismType6(Pen& pen, const Faces& f, double u, double w, int p4, int p5,
                                const PrismShift& s) {
  const FaceBody b1 = PlaceBody1(pen, f, w, p4, Drawn(s.R1, s.r1));
  return DrawRollerOnLevelFace(pen, f, b1, w - b1.lever, -u, p5, Drawn(s.R2, s.r2), Drawn(s.R3, s.r3));
}

// The figure of one variant: the mechanism of the type and its prism.
void DrawPrismShiftFigure(int p1, int p2, int p3, int p4, int p5, const PrismShift& s) {
  Pen pen(p1 == 1 ? -1 : 1);
  // Beta is printed for type 3 only: as alpha when p5 = p1, else by p5.
  const Faces f = FacesAt(PrintedAngle(p1), PrintedAngle(p5 <= 2 ? p5 : 3));
  const Radii b2 = Drawn(s.R2, s.r2);
  const double u = p3 == 1 ? b2.r : b2.R, w = p3 == 1 ? b2.R : b2.r;
  std::vector<Vec> outline;
  switch (p2) {
    case 1:
      outline = DrawPrismType1(pen, u, w, p4 <= 2 ? p4 : 1);
      break;
    case 4:
      outline = DrawPrismType4(pen, p3, p4, Drawn(s.R1, s.r1));
      break;
    case 5:
      outline = DrawPrismType5(pen, f, u, w, p4, Drawn(s.R1, s.r1));
      break;
    case 6:
      outline = DrawPrismType6(pen, f, u, w, p4, p5, s);
      break;
    default:
      outline = DrawPrismType23(pen, f, p2, u, w, p4, p5, s);
  }
  // Pulley 2 covers the apex of the faces; types 1 and 4 keep it clear.
  DrawOutline(pen, outline, p2 == 1 || p2 == 4 ? 0 : b2.R + 1);
  // The prism's number inside it, below type 4's drum.
  const Vec c = p2 == 4 ? Vec{-40, outline.front().y + 5} : Centroid(outline) - Vec{2, 3};
  pen.Label("$4$", c);
  if (p2 != 4) {
    DrawPulley2(pen, b2);
    pen.Label("$2$", {-10, b2.R + 1});
  }
  // The smooth plane under the prism.
  double x0 = 1e9, x1 = -1e9, yB = 1e9;
  for (const Vec& p : outline)
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), yB = std::min(yB, p.y);
  pen.Hatch(x0 - 8, x1 + 8, yB);
  pen.Flush();
}

}  // namespace

void Dynamics04HeadLv1() {
  VariantBoxWidth = 200;
  OpenAnswerTable(5);
  TexWriteAns("\\No &$\\Delta_4$\\\\\\hline");
  TexWriteLn(
      " Механизм, состоящий из трех тел, установлен на призме, скользящей по гладкой плоскости. "
      "Нити, соединяющие тела, параллельны плоскостям.  Под  действием  внутренних сил из  "
      "состояния покоя механизм пришел в движение. Центр цилиндра (блока) или бруска сместился "
      "относительно призмы на расстояние $S$. Найти смещение призмы. Массы даны в килограммах, "
      "радиусы и смещение --- в сантиметрах.");
}

void Dynamics04VariantLv1() {
  const int p1 = VariantParam1, p2 = VariantParam2, p3 = VariantParam3, p4 = VariantParam4,
            p5 = VariantParam5;
  const PrismShift s = SolvePrismShift(p1, p2, p3, p4, p5, VariantParam6, VariantParam7);
  BlockCentered = 0;  // the figure places its blocks by a corner
  DrawPrismShiftFigure(p1, p2, p3, p4, p5, s);

  TexWrite("\\vskip3mm\\small ");
  const bool firstPair = p4 == 1 || p4 == 3, thirdPair = p5 == 1 || p5 == 2 || p5 == 4;
  switch (p2) {
    case 1:
      TexTextNum2Ln(" ${R_2=", "}$, ${r_2=", "}$,", s.R2, s.r2);
      break;
    case 3:
      if (firstPair) TexTextNum2Ln(" ${R_1=", "}$, ${r_1=", "}$,", s.R1, s.r1);
      TexTextNum2Ln(" ${R_2=", "}$, ${r_2=", "}$,", s.R2, s.r2);
      break;
    case 4:
      TexTextNum2Ln(" ${R_2=", "}$, ${r_2=", "}$,", s.R1, s.r1);
      break;
    default:
      if (firstPair) TexTextNum2Ln(" ${R_1=", "}$,      ${r_1=", "}$, ", s.R1, s.r1);
      TexTextNum2Ln(" ${R_2=", "}$, ${r_2=", "}$,", s.R2, s.r2);
      if (p2 != 5 && thirdPair) TexTextNum2Ln(" ${R_3=", "}$, ${r_3=", "}$,", s.R3, s.r3);
  }
  for (int i = 1; i <= 4; ++i) {
    TexTextNumLn("${m_" + std::to_string(i) + "=", "}$, ", s.m[i]);
  }
  static const char* const kCosAlpha[] = {"", "${\\cos\\alpha=0.8}$. ",
                                          "${\\cos\\alpha=0.6}$. ", "${\\alpha=\\pi/3}$."};
  if (p2 == 1) {
    TexTextNumLn("${S=", "}$. ", s.S);
  } else if (p2 == 4) {
    TexTextNumLn(" ${S=", "}$. ", s.S);
  } else if (p2 != 3) {
    TexTextNumLn(" ${S=", std::string("}$, ") + kCosAlpha[p1], s.S);
  } else if (p1 == p5) {
    // Each angle's value is kept in a box with its name: latex broke a line
    // after "β =".
    static const char* const kBoth[] = {"", "\\mbox{$\\cos\\alpha=\\cos\\beta=0.8$}. ",
                                        "\\mbox{$\\cos\\alpha=\\cos\\beta=0.6$}. ",
                                        "\\mbox{$\\alpha=\\beta=\\pi/3$}."};
    TexTextNumLn(" ${S=", std::string("}$, ") + kBoth[p5], s.S);
  } else {
    static const char* const kAlpha[] = {"", "\\mbox{$\\cos\\alpha=0.8$}, ",
                                         "\\mbox{$\\cos\\alpha=0.6$}, ",
                                         "\\mbox{$\\alpha=\\pi/3$},"};
    TexTextNumLn(" ${S=", std::string("}$, ") + kAlpha[p1], s.S);
    TexWrite(p5 == 1   ? " \\mbox{$\\cos\\beta=0.8$}. "
             : p5 == 2 ? " \\mbox{$\\cos\\beta=0.6$}. "
                       : " \\mbox{$\\beta=\\pi/3$}.");
  }
  TexWrite("\\vskip3pt");
  TexWriteAns(" " + std::to_string(FirstVariantNo + VariantIndex - 1) + "& $" + Str(s.shift, 8) +
              "$");
}
