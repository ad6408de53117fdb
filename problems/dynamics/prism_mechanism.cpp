// The mechanism on a prism: a load on one face, a body turning at the apex
// and a body rolling on the other face ("Динамика" tab, problems 4 above
// level 1, 9 and 10): the prism's shift, the kinetic-energy theorem and the
// Lagrange equations with two degrees of freedom.
#include "problems/dynamics/prism_mechanism.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "figures/arcs.h"
#include "figures/blocks.h"
#include "figures/free_place.h"
#include "figures/hatching.h"
#include "figures/picture_ink.h"
#include "figures/primitives.h"
#include "figures/vectors.h"
#include "problems/dynamics/figure_geometry.h"
#include "problems/dynamics/figure_labels.h"
#include "shell/error.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

constexpr double kG = 9.81;
constexpr double kDegree = M_PI / 180;
constexpr int kMaxDoublings = 3;

// The load's face angle by P1 (rows) and P4 (columns), degrees.
const int kFaceAngleTable[4][4] = {
    {0, -45, -60, -90}, {0, -30, -45, -60}, {-90, 0, -30, -45}, {-30, -45, -60, -90}};

double Cos(int degrees) { return std::cos(degrees * kDegree); }
double Sin(int degrees) { return std::sin(degrees * kDegree); }

}  // namespace

PrismMechanism MakePrismMechanism(int problem, int level, int p1, int p2, int p3, int p4, int p5,
                                  int p7) {
  PrismMechanism m;
  if (p2 > 3) p2 = 3;
  m.alpha = kFaceAngleTable[p1 - 1][p4 - 1];
  if (p1 == 4) {
    m.beta = 0;
  } else if (p1 == 3 && m.alpha == -90) {
    m.beta = 15;
  } else if (p1 == 3 && p3 == 1) {
    m.beta = 30;
  } else {
    m.beta = 15 * (p1 + 1);
  }
  const int k = p4 + 1;
  m.k = k;
  if (p2 == 1) {
    m.A = 14, m.B = 14, m.C = p3 == 1 ? 12 : 4;
    m.R = 8 * k, m.r = 4 * k, m.R3 = 14 * k;
  } else if (p2 == 2) {
    m.A = 12, m.B = 8, m.C = 6 * p3;
    m.R = 12 * k, m.r = 8 * k, m.R3 = 6 * k;
  } else {
    m.A = 8, m.B = 14, m.C = 6 * p3;
    m.R = 14 * k, m.r = 8 * k, m.R3 = 6 * k;
  }
  m.i = (m.R + m.r) / 2 + p1;
  m.R5 = m.R3 + 1;
  m.m1 = 3 * (p1 + p3);
  m.m2 = 3 * p3;
  m.m3 = 3 * (p1 + p3) + p7;
  m.m4 = p3;
  m.m5 = p5 + 1;
  if (problem == 9 && level > 1) {
    m.f = 0.01 * p5;
    m.delta = 0.1 * p4;
  }
  m.S1 = p3;
  m.F = p5 % 2 == 1 ? p7 + 15 : -(p7 + 15);
  m.cylinderTurns = p2 == 1;
  if (m.cylinderTurns) {
    m.mRot = m.m3, m.rhoRot = m.R3 / std::sqrt(2.0);
    m.mRoll = m.m2, m.rhoRoll = m.i, m.RRoll = m.R;
  } else {
    m.mRot = m.m2, m.rhoRot = m.i;
    m.mRoll = m.m3, m.rhoRoll = m.R3 / std::sqrt(2.0), m.RRoll = m.R3;
  }
  m.kappa = m.RRoll * m.B / (static_cast<double>(m.A) * m.C * k);
  return m;
}

namespace {

// The works along the motion in e (s, f and delta signed): the load slides
// down its face against friction, the roller climbs its face against rolling
// friction (delta in mm, 0.1·delta in the radii's cm); the turning body's
// axis has no friction.
void ComputeWorks(const PrismMechanism& m, PrismEnergy& e) {
  const double a = m.A * m.k, b = m.B * m.k, c = m.C * m.k;
  e.A1 = e.m1 * kG * e.s * (Sin(-m.alpha) - e.f * Cos(m.alpha));
  e.ARoll =
      -m.mRoll * kG * e.s * (b / (a * c)) * (m.RRoll * Sin(m.beta) + 0.1 * e.delta * Cos(m.beta));
  e.sumA = e.A1 + e.ARoll;
}

// The masses that, moving with the load's speed, carry the kinetic energy of
// the turning body and of the roller (which turns kappa/R_roll per unit).
double TurningReducedMass(const PrismMechanism& m) {
  const double a = m.A * m.k;
  return m.mRot * (m.rhoRot / a) * (m.rhoRot / a);
}
double RollingReducedMass(const PrismMechanism& m) {
  const double spin = m.rhoRoll * m.kappa / m.RRoll;
  return m.mRoll * (spin * spin + m.kappa * m.kappa);
}

// Works that add up to nothing, to rounding, leave the mechanism at rest as
// surely as a negative sum: without friction the load can balance the roller.
bool Stalls(const PrismEnergy& e) {
  return e.sumA <= 1e-9 * (std::fabs(e.A1) + std::fabs(e.ARoll));
}

}  // namespace

PrismEnergy SolvePrismEnergy(const PrismMechanism& m) {
  PrismEnergy e;
  e.m1 = m.m1;
  e.s = m.S1;
  e.f = m.f;
  e.delta = m.delta;
  for (;;) {
    ComputeWorks(m, e);
    if (Stalls(e)) {
      e.s = -e.s, e.f = -e.f, e.delta = -e.delta;
      ComputeWorks(m, e);
    }
    if (!Stalls(e)) break;
    if (e.doublings == kMaxDoublings) {
      throw RunError("Груз массой " + FmtReal(m.m1) +
                     " кг не приводит механизм в движение: " + "работа сил " + FmtReal(e.sumA) +
                     " Дж (f = " + FmtReal(std::fabs(m.f)) + ", углы " + std::to_string(m.alpha) +
                     " и " + std::to_string(m.beta) + " градусов)");
    }
    e.m1 *= 2;
    ++e.doublings;
  }
  e.mu1 = e.m1;
  e.muRot = TurningReducedMass(m);
  e.muRoll = RollingReducedMass(m);
  e.sumMu = e.mu1 + e.muRot + e.muRoll;
  e.v = std::sqrt(2 * e.sumA / e.sumMu);
  return e;
}

namespace {

// The figure, worked out before anything is drawn. The turning body's axis
// is the origin; bodies are drawn at the radii A, B, C without the factor k,
// so every thread is tangent where it leaves and parallel to its face. The
// threads go over the top of the turning body, which covers the apex.
struct PrismFigure {
  bool hanging = false;
  double outerRot = 0, innerRot = 0;  // the turning body's drawn radii (0: one circle)
  double rollOuter = 0, rollInner = 0;
  Vec uL, nL, uR, nR;  // along each face away from the apex, and its outward normal
  Vec tanL, attachL;   // the load's thread
  Vec loadCorner;      // the block's corner on its face (or its lower left, hanging)
  double loadAngle = 0, loadLen = 12, loadHeight = 8;
  Vec tanR, attachR, rollCentre;
  std::vector<Vec> outline;             // the prism, from the apex round
  Vec apex, leftFoot, rightFoot;        // the base's ends
  Vec markL, markR;                     // where the face angles are marked
  bool levelL = false, levelR = false;  // marked against a level line, not the base
  double yBase = 0;
  double groundY = 0, groundX0 = 0, groundX1 = 0;  // the plane under the prism
  // Problem 10's cylinders 5 under the base, at the scale of the bodies
  // above (R_5 over the factor k): their radius and their axles' x.
  double wheelR = 0, wheelXL = 0, wheelXR = 0;
  Vec labelLoad, labelRot, labelRoll, labelPrism;
  PictureExtent extent;
};

PrismFigure LayOut(const PrismMechanism& m, int problem) {
  PrismFigure g;
  g.hanging = m.alpha == -90;
  if (m.cylinderTurns) {
    g.outerRot = 14;
    g.rollOuter = 8, g.rollInner = 4;
  } else {
    g.outerRot = std::max(m.A, m.B), g.innerRot = std::min(m.A, m.B);
    g.rollOuter = 6;
  }
  const double ro = g.outerRot, rr = g.rollOuter;
  const double a = -m.alpha * kDegree, b = m.beta * kDegree;
  g.uL = {-std::cos(a), -std::sin(a)};
  g.nL = {-std::sin(a), std::cos(a)};
  g.uR = {std::cos(b), -std::sin(b)};
  g.nR = {std::sin(b), std::cos(b)};

  // Each face lies a load's half height, or the rolling body's lever C,
  // under its thread.
  const double cL = m.A - g.loadHeight / 2, cR = m.B - m.C;
  // A hanging load's side of the prism is a wall right of the turning body,
  // which stands out from the prism's corner on a bracket.
  const double wallX = ro + 2;
  if (g.hanging) {
    g.apex = {wallX, (cR - g.nR.x * wallX) / g.nR.y};
  } else {
    const double det = g.nL.x * g.nR.y - g.nL.y * g.nR.x;
    g.apex = {(cL * g.nR.y - cR * g.nL.y) / det, (g.nL.x * cR - g.nR.x * cL) / det};
  }

  // The load clear of the turning body and of the apex.
  if (g.hanging) {
    g.loadLen = 10;
    g.tanL = {-static_cast<double>(m.A), 0};
    g.attachL = {g.tanL.x, -ro - 2};
    g.loadCorner = {g.tanL.x - 5, g.attachL.y - g.loadHeight};
    g.labelLoad = {g.tanL.x - 13, g.attachL.y - 6};
  } else {
    const double side = m.A - g.loadHeight;  // the load's lower side from the axis
    double l1 = std::sqrt(std::max(0.0, (ro + 2) * (ro + 2) - side * side)) + 5;
    l1 = std::max(l1, Dot(g.apex, g.uL) + 5);
    g.tanL = m.A * g.nL;
    g.attachL = g.tanL + l1 * g.uL;
    g.loadCorner = cL * g.nL + (l1 + g.loadLen) * g.uL;
    g.loadAngle = a;
    g.labelLoad = g.attachL + (g.loadLen / 2) * g.uL + (g.loadHeight + 3) * g.nL - Vec{2, 3};
  }

  // The rolling body clear of the turning body and of the apex.
  const double centreSide = std::fabs(cR + rr);
  double l2 = std::sqrt(std::max(0.0, (ro + rr + 2) * (ro + rr + 2) - centreSide * centreSide)) + 5;
  l2 = std::max(l2, Dot(g.apex, g.uR) + rr + 5);
  g.tanR = m.B * g.nR;
  g.attachR = g.tanR + l2 * g.uR;
  g.rollCentre = cR * g.nR + l2 * g.uR + rr * g.nR;
  g.labelRoll = g.rollCentre + (rr + 3) * g.nR + Vec{-1, -2};
  g.labelRot = {-3, ro + 1};

  // The base below both bodies. A face runs down to it, unless that would
  // take it far past its body: then it ends there and the side drops
  // straight down, its angle marked against a short level line.
  const Vec farL = cL * g.nL + (Dot(g.attachL, g.uL) + g.loadLen + 10) * g.uL;
  double tR = l2 + rr + 10;
  // A hanging load leaves the prism only the right face: it keeps the prism
  // wide enough to stand on its two cylinders.
  if (g.hanging) tR = std::max(tR, (wallX + 48 - cR * g.nR.x) / g.uR.x);
  const Vec farR = cR * g.nR + tR * g.uR;
  g.yBase = std::min({-g.outerRot - 8, farR.y, g.hanging ? g.loadCorner.y - 6 : farL.y}) - 2;
  g.outline.push_back(g.apex);
  if (g.hanging) {
    g.leftFoot = {wallX, g.yBase};
  } else if (m.alpha == 0) {
    g.outline.push_back({farL.x, g.apex.y});
    g.leftFoot = {farL.x, g.yBase};
  } else {
    const double t = (cL * g.nL.y - g.yBase) / std::sin(a);
    g.leftFoot = g.markL = cL * g.nL + t * g.uL;
    if (g.leftFoot.x < farL.x - 24) {
      g.markL = farL;
      g.levelL = true;
      g.outline.push_back(farL);
      g.leftFoot = {farL.x, g.yBase};
    }
  }
  g.outline.push_back(g.leftFoot);
  if (m.beta == 0) {
    g.rightFoot = {farR.x, g.yBase};
    g.outline.push_back(g.rightFoot);
    g.outline.push_back({farR.x, g.apex.y});
  } else {
    const double t = (cR * g.nR.y - g.yBase) / std::sin(b);
    g.rightFoot = g.markR = cR * g.nR + t * g.uR;
    if (g.rightFoot.x > farR.x + 24) {
      g.markR = farR;
      g.levelR = true;
      g.rightFoot = {farR.x, g.yBase};
      g.outline.push_back(g.rightFoot);
      g.outline.push_back(farR);
    } else {
      g.outline.push_back(g.rightFoot);
    }
  }
  g.outline.push_back(g.apex);
  // The prism's number at the centroid of its outline, clear of the angle marks.
  double area = 0, cx = 0, cy = 0;
  for (std::size_t k = 1; k < g.outline.size(); ++k) {
    const Vec p = g.outline[k - 1], q = g.outline[k];
    const double w = p.x * q.y - q.x * p.y;
    area += w;
    cx += (p.x + q.x) * w;
    cy += (p.y + q.y) * w;
  }
  g.labelPrism = {cx / (3 * area) - 2, cy / (3 * area) - 3};
  // The centroid may lie under the turning body or the rolling one: the
  // number then goes to the nearest place of the prism clear of both, where
  // it reads as the prism's and not as the body's.
  {
    const auto inside = [&g](Vec p) {
      bool in = false;
      for (std::size_t k = 1; k < g.outline.size(); ++k) {
        const Vec a = g.outline[k - 1], b = g.outline[k];
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) / (b.y - a.y) * (b.x - a.x))
          in = !in;
      }
      return in;
    };
    const auto edgeDistance = [&g](Vec p) {
      double best = 1e9;
      for (std::size_t k = 1; k < g.outline.size(); ++k) {
        const Vec a = g.outline[k - 1], d = g.outline[k] - a;
        const double len2 = Dot(d, d);
        const double t = len2 > 0 ? std::clamp(Dot(p - a, d) / len2, 0.0, 1.0) : 0;
        const Vec q = p - (a + t * d);
        best = std::min(best, std::sqrt(Dot(q, q)));
      }
      return best;
    };
    // The number's ink from its \put point; it keeps 1.5 off the sides
    // and the round bodies, and its clearance besides, so the written
    // picture finds nothing near it and leaves it where it is put here.
    const PlaceBox ink = ShapeOfPutText("\\scriptsize $4$").Bounds();
    const double keep = 1.5 + kLetterClearancePt;
    const auto clear = [&](Vec at) {
      const Vec corners[4] = {at + Vec{ink.x0, ink.y0}, at + Vec{ink.x1, ink.y0},
                              at + Vec{ink.x0, ink.y1}, at + Vec{ink.x1, ink.y1}};
      for (const Vec& c : corners) {
        if (!inside(c) || edgeDistance(c) < keep) return false;
      }
      const auto off = [&](Vec centre, double r) {
        const double nx = std::clamp(centre.x, at.x + ink.x0, at.x + ink.x1),
                     ny = std::clamp(centre.y, at.y + ink.y0, at.y + ink.y1);
        return std::hypot(centre.x - nx, centre.y - ny) > r + keep;
      };
      return off({0, 0}, ro) && off(g.rollCentre, rr);
    };
    if (!clear(g.labelPrism)) {
      const Vec want = g.labelPrism;
      double best = 1e9;
      for (double dy = -40; dy <= 40; dy += 0.5) {
        for (double dx = -60; dx <= 60; dx += 0.5) {
          const Vec at = want + Vec{dx, dy};
          const double cost = dx * dx + dy * dy;
          if (cost < best && clear(at)) best = cost, g.labelPrism = at;
        }
      }
    }
  }

  PictureExtent& x = g.extent;
  x.AddCircle(0, 0, ro);
  x.AddLabel(g.labelRot.x, g.labelRot.y);
  for (const Vec& p : g.outline) x.Add(p.x, p.y);
  const Vec far = g.hanging ? Vec{g.loadCorner.x + g.loadLen, g.loadCorner.y + g.loadHeight}
                            : g.loadCorner - g.loadLen * g.uL + g.loadHeight * g.nL;
  x.Add(g.loadCorner.x, g.loadCorner.y);
  x.Add(far.x, far.y);
  x.AddLabel(g.labelLoad.x, g.labelLoad.y);
  x.AddCircle(g.rollCentre.x, g.rollCentre.y, rr);
  x.AddLabel(g.labelRoll.x, g.labelRoll.y);
  // The ground and, for problem 10, the wheels, the force and the axis.
  g.groundX0 = std::min(g.leftFoot.x, g.loadCorner.x) - 8;
  g.groundX1 = g.rightFoot.x + (problem == 10 ? 26 : 8);
  g.groundY = g.yBase;
  if (problem == 10) {
    // Each wheel just under the base, inside its end where the base is
    // wide enough, else apart by a gap and reaching past the ends.
    const double r = g.wheelR = m.R5 / m.k;
    const double mid = (g.leftFoot.x + g.rightFoot.x) / 2;
    const double apart = std::max((g.rightFoot.x - g.leftFoot.x) / 2 - r - 3, r + 2);
    g.wheelXL = mid - apart, g.wheelXR = mid + apart;
    g.groundY = g.yBase - 2 * r - 1.5;
    g.groundX0 = std::min(g.groundX0, g.wheelXL - r - 14);
    g.groundX1 = std::max(g.groundX1, g.wheelXR + r + 8);
    x.Add(g.groundX0, g.groundY - 18);
    x.Add(g.rightFoot.x + 24, g.yBase + 10);
  }
  x.Add(g.groundX0, g.groundY - 3);
  x.Add(g.groundX1, g.groundY);
  if (m.alpha != 0 && !g.hanging) x.AddLabel(g.leftFoot.x + 10, g.leftFoot.y + 2, 10);
  return g;
}

// The parts of the segment p-q outside the circle of radius r about the origin.
void DrawOutsideCircle(Vec p, Vec q, double r) {
  const Vec d = q - p;
  const double A = Dot(d, d), B = 2 * Dot(p, d), C = Dot(p, p) - r * r;
  const double disc = B * B - 4 * A * C;
  if (A == 0) return;
  if (disc <= 0) {
    DrawLine(p.x, p.y, q.x, q.y);
    return;
  }
  const double t1 = (-B - std::sqrt(disc)) / (2 * A), t2 = (-B + std::sqrt(disc)) / (2 * A);
  const auto piece = [&](double from, double to) {
    from = std::clamp(from, 0.0, 1.0), to = std::clamp(to, 0.0, 1.0);
    if (to - from < 1e-6) return;
    const Vec a = p + from * d, b = p + to * d;
    DrawLine(a.x, a.y, b.x, b.y);
  };
  piece(0, t1);
  piece(t2, 1);
}

void DrawPrismFigure(const PrismMechanism& m, const PrismFigure& g, int problem) {
  const PictureExtent& x = g.extent;
  const double x0 = std::floor(x.x0) - 1, y0 = std::floor(x.y0) - 1;
  BeginPicture(std::ceil(x.x1) + 1 - x0, std::ceil(x.y1) + 1 - y0, x0, y0);
  SetLineWidth(1);
  // The plane, and for problem 10 the cylinders the prism rides on.
  PutHatchUD(-1, g.groundX0, g.groundY, g.groundX1 - g.groundX0);
  if (problem == 10) {
    // The cylinders hang from the base on forks that stop a hair under it;
    // each one's number outside it, by its axle.
    const double r = g.wheelR, cy = g.yBase - r - 1.5;
    for (const double cx : {g.wheelXL, g.wheelXR}) {
      DrawDoubleCircle(static_cast<byte>(std::lround(2 * r)), 1, cx, cy);
      SetLineWidth(4);
      DrawLine(cx - 8, g.yBase - 1, cx, cy);
      LineTo(cx + 8, g.yBase - 1);
      SetLineWidth(1);
      const double side = cx == g.wheelXL ? -1 : 1;
      DrawLine(cx + side * r, cy - 1, cx + side * (r + 3), cy - 1);
      PutLabel("$5$", side > 0 ? cx + r + 4 : cx - r - 8, cy - 3);
    }
    // F acts on the prism's right side: pulling it right, or pushing it left.
    const double fy = g.yBase + 6;
    if (m.F > 0) {
      DrawRedThickVector(1, 0, g.rightFoot.x + 2, fy, 17);
    } else {
      DrawRedThickVector(-1, 0, g.rightFoot.x + 19, fy, 17);
    }
    PutBlueLabel(" $\\vec F$ ", g.rightFoot.x + 8, fy + 2);
    DrawVector(1, 0, g.groundX0, g.groundY - 10, 14);
    PutLabel("$x$", g.groundX0 + 15, g.groundY - 14);
  }
  // The prism, hidden where the turning body covers its apex.
  SetLineWidth(4);
  TexWrite("\\Brown{");
  // The base on the plane is the plane's line: drawn over it, it would read
  // as a second line along the ground.
  const auto onGround = [&g](Vec p) { return std::abs(p.y - g.groundY) < 1e-6; };
  for (std::size_t k = 1; k < g.outline.size(); ++k) {
    if (onGround(g.outline[k - 1]) && onGround(g.outline[k])) continue;
    DrawOutsideCircle(g.outline[k - 1], g.outline[k], g.outerRot + 1);
  }
  // No line end here: a blank after the colour group would shift the rest
  // of the picture.
  TexWrite("}");
  SetLineWidth(1);
  // Face angles. Marked against a level line, the value stands in the
  // angle's own opening: on that line, just past the arc, and as far in as
  // the face leaves room over it; the line runs on under it.
  // How far the prism reaches from a corner along its level line: to where
  // the outline crosses that level again.
  const auto span = [&g](Vec corner, int side) {
    double best = 0;
    const std::size_t n = g.outline.size();
    for (std::size_t k = 0; k < n; ++k) {
      const Vec p = g.outline[k], q = g.outline[(k + 1) % n];
      if ((p.y - corner.y) * (q.y - corner.y) > 0 || p.y == q.y) continue;
      const double x = p.x + (corner.y - p.y) / (q.y - p.y) * (q.x - p.x);
      best = std::max(best, side * (x - corner.x));
    }
    return best;
  };
  const auto levelAngle = [&](const std::string& value, Vec corner, double face, int side) {
    const std::string text = "$" + value + "$";
    const PlaceBox box = ShapeOfPutText("{\\scriptsize " + text + "}").Bounds();
    const double w = box.x1 - box.x0, h = box.y1 - box.y0, gap = 1;
    const double in = std::max(11.0, (2 * gap + h) / std::tan(face));
    const double len = std::max(14.0, in + w + 2);
    // The turning body at the apex may reach down to the value's band.
    double room = span(corner, side) - 2;
    const double yc = std::clamp(0.0, corner.y, corner.y + h + 2 * gap), r = g.outerRot + 2;
    if (std::abs(yc) < r) room = std::min(room, -std::sqrt(r * r - yc * yc) - side * corner.x);
    // At a foot the plane is the level line.
    const bool level = !onGround(corner);
    if (len > room) {
      // Too narrow: the value under the line, its leader up into the arc.
      if (level) DrawLine(corner.x, corner.y, corner.x + side * 14, corner.y);
      const double a1 = side > 0 ? 0 : M_PI - face, a2 = side > 0 ? face : M_PI;
      DrawArc(0, corner.x, corner.y, a1, a2, 8);
      const Vec mid = corner + 8 * Vec{std::cos((a1 + a2) / 2), std::sin((a1 + a2) / 2)};
      const double top = std::min(corner.y - gap, mid.y - 4);
      const double x = side > 0 ? corner.x + 5 - box.x0 : corner.x - 5 - box.x1;
      const double lx = std::clamp(mid.x, x + box.x0 + 1, x + box.x1 - 1);
      DrawLine(lx, top + 0.5, mid.x, mid.y);
      PutLabel(text, x, top - box.y1);
      return;
    }
    if (level) DrawLine(corner.x, corner.y, corner.x + side * len, corner.y);
    DrawArc(0, corner.x, corner.y, side > 0 ? 0 : M_PI - face, side > 0 ? face : M_PI, 8);
    const double x = side > 0 ? corner.x + in - box.x0 : corner.x - in - box.x1;
    PutLabel(text, x, corner.y + gap - box.y0);
  };
  // Over the cylinders' forks a foot's value may meet a fork: there it is
  // placed last, clear of all the ink.
  struct FootAngle {
    std::string text;
    Vec at;
    double a1, a2, ox;
  };
  std::vector<FootAngle> footAngles;
  const auto footAngle = [&](const std::string& text, Vec at, double a1, double a2, double ox) {
    if (problem == 10) {
      DrawArc(0, at.x, at.y, a1, a2, 8);
      footAngles.push_back({text, at, a1, a2, ox});
    } else {
      DrawAngleArc(0, text, ox, at.x, at.y, a1, a2, 8, 0);
    }
  };
  if (m.alpha != 0 && !g.hanging) {
    const double a = -m.alpha * kDegree;
    if (g.levelL) {
      levelAngle(std::to_string(-m.alpha) + "^\\circ", g.markL, a, 1);
    } else {
      footAngle(std::to_string(-m.alpha) + "^\\circ", g.markL, 0, a, 1);
    }
  }
  if (m.beta != 0) {
    const double b = m.beta * kDegree;
    if (g.levelR) {
      levelAngle(std::to_string(m.beta) + "^\\circ", g.markR, b, -1);
    } else {
      footAngle(std::to_string(m.beta) + "^\\circ", g.markR, M_PI - b, M_PI, -9);
    }
  }
  // The turning body at the apex.
  if (g.innerRot > 0) {
    DrawDoubleCircle(static_cast<byte>(2 * g.outerRot), static_cast<byte>(2 * g.innerRot), 0, 0);
  } else {
    DrawCircle(0, 0, 2 * g.outerRot);
  }
  DrawJoint(0);
  if (g.hanging) DrawLine(0, 0, g.apex.x, g.apex.y);
  // The load and its thread.
  SetLineWidth(4);
  DrawLine(g.tanL.x, g.tanL.y, g.attachL.x, g.attachL.y);
  DrawBlock(5, g.loadCorner.x, g.loadCorner.y, g.loadAngle, g.loadLen, g.loadHeight);
  // The rolling body and its thread.
  SetLineWidth(4);
  DrawLine(g.tanR.x, g.tanR.y, g.attachR.x, g.attachR.y);
  SetLineWidth(1);
  if (g.rollInner > 0) {
    DrawDoubleCircle(static_cast<byte>(2 * g.rollOuter), static_cast<byte>(2 * g.rollInner),
                     g.rollCentre.x, g.rollCentre.y);
  } else {
    DrawCircle(g.rollCentre.x, g.rollCentre.y, 2 * g.rollOuter);
  }
  DrawSmallDot(g.rollCentre.x, g.rollCentre.y);
  // The bodies' numbers last, each at its drawn place when no ink touches
  // it, else at the nearest clear place round it: the threads, the prism's
  // sides and the turning body crowd the apex.
  FigureLabels labels;
  const auto number = [&labels](const char* text, Vec at) { labels.PutLabelClear(text, at.x, at.y); };
  number(m.cylinderTurns ? "$3$" : "$2$", g.labelRot);
  number("$1$", g.labelLoad);
  number(m.cylinderTurns ? "$2$" : "$3$", g.labelRoll);
  // The prism's number stays out of the round bodies, where it would name them.
  const double ro = g.outerRot, rr = g.rollOuter;
  labels.Body(-ro, -ro, ro, ro);
  labels.Body(g.rollCentre.x - rr, g.rollCentre.y - rr, g.rollCentre.x + rr, g.rollCentre.y + rr);
  if (problem != 9) number("$4$", g.labelPrism);
  for (const FootAngle& f : footAngles) {
    labels.PutAngleClear("\\scriptsize " + LabelColor + "{$" + f.text + "$}", f.at.x, f.at.y, 8,
                         f.a1, f.a2, f.ox, 0);
  }
  EndPicture();
}

void WritePrismShiftAnswer(PrismMechanism& m) {
  const double S = 1;
  double M = VariantParam6 + 40;
  m.m4 = M - (m.m1 + m.m2 + m.m3);
  if (m.m4 <= 0) {
    m.m4 = 90;
    M = m.m1 + m.m2 + m.m3 + 90;
  }
  const double shift = 100 * (m.m1 * Cos(m.alpha) + m.mRoll * m.kappa * Cos(m.beta)) * S / M;
  // The statement asks where as well: the load and the roller both move
  // left relative to the prism, so the prism moves right.
  TexWriteAns(" " + std::to_string(FirstVariantNo + VariantIndex - 1) + "& $" +
              Str(std::fabs(shift), 8, 3) + "$" + (shift >= 0 ? " вправо" : " влево"));
}

void WriteKineticEnergyAnswer(const PrismMechanism& m, const PrismEnergy& e) {
  const bool blockRolls = m.cylinderTurns;
  const double mu2 = blockRolls ? e.muRoll : e.muRot, mu3 = blockRolls ? e.muRot : e.muRoll;
  const double A2 = blockRolls ? e.ARoll : 0, A3 = blockRolls ? 0 : e.ARoll;
  TexWriteAns(Str(FirstVariantNo + VariantIndex - 1, 2) + "&" + Str(e.mu1, 8, 0) + "&" +
              Str(mu2, 8, 3) + "&" + Str(mu3, 8, 3) + "&" + Str(e.A1, 8, 3) + "&" + Str(A2, 8, 3) +
              "&" + Str(A3, 8, 3) + "&" + Str(e.sumA, 8, 3) + "&" + Str(e.sumMu, 8, 3) + "&" +
              Str(e.v, 11, 3));
}

// Problem 10. The axis x points right, as the force F > 0 does; q2 runs
// along the load's face, downwards when gravity drives it that way.
double ComputeGeneralizedForceQ2(const PrismMechanism& m, double d) {
  return d * kG * (m.m1 * Sin(-m.alpha) - m.mRoll * m.kappa * Sin(m.beta));
}

void WriteLagrangeAnswer(const PrismMechanism& m) {
  double d = 1;
  double Q2 = ComputeGeneralizedForceQ2(m, d);
  // Gravity balanced on q2 leaves its sense to the printed rule (the load
  // going down), not to the rounding of the two sines.
  if (std::fabs(Q2) < 1e-9) Q2 = 0;
  if (Q2 < 0) {
    d = -1;
    Q2 = ComputeGeneralizedForceQ2(m, d);
  }
  const double Q1 = m.F;
  const double a11 = m.m1 + m.m2 + m.m3 + m.m4 + 3 * m.m5;
  // The load and the rolling body move left relative to the prism as q2 grows.
  const double a12 = -d * (m.m1 * Cos(m.alpha) + m.mRoll * m.kappa * Cos(m.beta));
  const double a22 = m.m1 + TurningReducedMass(m) + RollingReducedMass(m);
  const double w4 = (Q1 * a22 - Q2 * a12) / (a11 * a22 - a12 * a12);
  TexWriteAns("$" + Str(FirstVariantNo + VariantIndex - 1, 3) + "$&$" + Str(a11, 8, 3) + "$&$" +
              Str(a12, 8, 3) + "$&$" + Str(a22, 8, 3) + "$&$" + Str(Q1, 8, 3) + "$&$" +
              Str(Q2, 8, 3) + "$&$" + Str(w4, 8, 3) + "$");
}

void WriteHead9() {
  OpenAnswerTable(10);
  TexWriteAns(
      "\\No\\ru &$\\mu_1$&$\\mu_2$&$\\mu_3$&$A_1$&$A_2$&$A_3$&$\\sum A_k$&$\\sum\\mu_k$&$v$"
      "\\\\\\hline");
  TexWriteLn(
      " Механизм, состоящий из груза $1$, блока  $2$ (больший  радиус  $R$,  меньший  $r$)  и  "
      "цилиндра  $3$  радиусом  $R_3$, установлен на призме, закрепленной на плоскости. Под  "
      "действием  сил тяжести из  состояния покоя механизм пришел в движение. ");
  if (Level > 1) {
    TexWrite("Между грузом  $1$ и призмой имеется трение (кроме тех вариантов, где груз висит).");
  }
  TexWrite(" Качение цилиндра (блока)  происходит  без  проскальзывания. ");
  if (Level > 1) {
    TexWrite(
        " Коэффициент  трения скольжения груза о плоскость $f$, коэффициент  трения  качения "
        "цилиндра (блока) $\\delta$.");
  }
  TexWriteLn(
      " Трения на неподвижной оси вращающегося блока (цилиндра) нет. Нити, соединяющие тела, "
      "параллельны плоскостям. Какую  скорость развил груз $1$, переместившись на расстояние "
      "$S_1$?\\vskip2mm {\\small В ответах даны приведенные массы тел (кг),  работы сил, "
      "приложенных к отдельным телам (Дж), и искомая скорость (м/с).}");
  CiteTextbookA(247);
}

void WriteHead10() {
  OpenAnswerTable(7);
  VariantBoxWidth = 370;
  TexWriteAns(
      "\\No \\ru &\\mc{$a_{11}$}&\\mc{$a_{12}$}&\\mc{$a_{22}$}&\\mc{$Q_1$}&\\mc{$Q_2$}&"
      "\\mc{$\\wa_4$}\\\\\\hline");
  TexWriteLn(
      " Консервативная  механическая  система   с  идеальными стационарными   связями   имеет   "
      "две   степени   свободы   и представляет собой механизм, состоящий из груза $1$, блока "
      "$2$  (больший радиус $R$, меньший $r$, радиус инерции $i_2$) и  цилиндра  $3$  радиусом "
      "$R_3$. Механизм установлен на призме  4,  закрепленной  на  осях  двух  однородных  "
      "цилиндров 5. К  призме  приложена  постоянная  по  величине  горизонтальная сила $F$. "
      "Качение  цилиндра $3$ (блока  $2$)  и  цилиндров  5  происходит  без  "
      "проскальзывания.  Нити параллельны соответствующим граням призмы.  Трением  качения  и "
      "  скольжения  пренебречь. Используя уравнение Лагранжа   2-го  рода  для "
      "консервативных систем, найти ускорение призмы.");
  TexWriteLn(
      "\\vskip2mm{\\small Систему уравнений Лагранжа записываем в виде  "
      "$$\\begin{array}{l} a_{11}\\ddot q_1+a_{12}\\ddot q_2=Q_1,\\\\[2pt] "
      "a_{21}\\ddot q_1+a_{22}\\ddot q_2=Q_2,\\\\[2pt]   \\end{array}"
      "                             $$");
  TexWriteLn(
      " где  введены обобщенные координаты:\\  $q_1$ --- смещение  призмы 4 вдоль оси $x$, "
      "$q_2$ --- смещение груза относительно призмы (его положительное направление выбрано так, "
      "что $Q_2\\ge0$, а при $Q_2=0$ --- в сторону опускания груза).  В таблице ответов "
      "приведены инерционные "
      "коэффициенты системы  $a_{11}$,  $a_{12}$, $a_{22}$ в кг,\\ обобщенные силы $Q_1$, "
      "$Q_2$ --- в ньютонах и ускорение призмы $\\wa_4$ в проекции на ось $x$ ---  в "
      "м/\\mbox{с}$^2$.}");
  CiteTextbookA(318);
}

// Friction coefficients are hundredths: 0.01 is written as such.
std::string Hundredths(double f) { return Str(std::fabs(f), 1, 2); }

}  // namespace

void Dynamics04Head() {
  VariantBoxWidth = 200;
  BlockCentered = 0;  // the load's block is placed by its corner on the face
  if (ProblemIndex == 9) {
    WriteHead9();
    return;
  }
  if (ProblemIndex == 10) {
    WriteHead10();
    return;
  }
  OpenAnswerTable(2);
  TexWriteAns("\\No &$\\Delta_4$\\\\\\hline");
  TexWriteAns("  &см\\\\\\hline");
  TexWriteLn(
      " Механизм, состоящий из груза $1$,  блока  $2$ (больший  радиус  $R$,  меньший  $r$) и "
      "цилиндра  $3$  радиуса  $R_3$, установлен на  призме  4,  находящейся  на  "
      "горизонтальной  плоскости. Трение между  призмой  и  плоскостью  отсутствует. Груз $1$ "
      "получает  перемещение  $S=1$~м  относительно призмы  вдоль ее поверхности влево или (в "
      "тех вариантах, где он висит) по вертикали вниз. Куда и на какое расстояние переместится "
      "призма?");
  CiteTextbookA(236);
}

void Dynamics04Variant() {
  const int problem = ProblemIndex;
  if (problem == 4 && VariantParam2 == 4) VariantParam2 = 3;
  PrismMechanism m = MakePrismMechanism(problem, Level, VariantParam1, VariantParam2, VariantParam3,
                                        VariantParam4, VariantParam5, VariantParam7);
  const PrismFigure g = LayOut(m, problem);
  DrawPrismFigure(m, g, problem);
  if (problem == 4) {
    WritePrismShiftAnswer(m);
    // As wide as the longest datum, "$R_3=120$~см,": a narrower column broke
    // the line after the sign.
    TexTextNum3Ln("\\hfill\\parbox[b]{75pt}{\\small  $R=", "$~см,\\\\ $r=", "$~см,\\\\ $R_3=",
                  "$~см,\\\\", m.R, m.r, m.R3);
    TexTextNum4Ln(" $m_1=", "$~кг,\\\\ $m_2=", "$~кг,\\\\ $m_3=", "$~кг,\\\\ $m_4=", "$~кг.\\par}",
                  m.m1, m.m2, m.m3, m.m4);
    return;
  }
  if (problem == 9) {
    const PrismEnergy e = SolvePrismEnergy(m);
    WriteKineticEnergyAnswer(m, e);
    TexTextNum3Ln("\\hfill\\parbox[b]{75pt}{\\small $R=", "$~см,\\\\ $r=", "$~см,\\\\ $R_3=",
                  "$~см,\\\\", m.R, m.r, m.R3);
    if (m.alpha != -90 && Level > 1) TexWriteLn(" $f=" + Hundredths(e.f) + "$,\\\\");
    TexTextNum2Ln(" $i=", "$~см,\\\\  $m_1=", "$~кг,}", m.i, e.m1);
    if (Level > 1) {
      TexTextNum4Ln("\\vfill\\hfill\\noindent\\parbox[b]{220pt}{\\small $m_2=", "$~кг,  $m_3=",
                    "$~кг,  $\\delta=", "$~мм,  $S_1=", "$~м.}", m.m2, m.m3, std::fabs(e.delta),
                    std::fabs(e.s));
    } else {
      TexTextNum3Ln("\\vfill\\hfill\\noindent\\parbox[b]{220pt}{\\small $m_2=", "$~кг,  $m_3=",
                    "$~кг,   $S_1=", "$~м.}", m.m2, m.m3, std::fabs(e.s));
    }
    return;
  }
  WriteLagrangeAnswer(m);
  TexTextNum4Ln("\\hfill\\parbox[b]{75pt}{\\small  $R_2=", "$~см,\\\\ $r_2=", "$~см,\\\\ $R_3=",
                "$~см,\\\\ $i_2=", "$~см,\\\\ ", m.R, m.r, m.R3, m.i);
  TexTextNum3Ln(" $R_5=", "$~см,}\\hskip2mm\\parbox[b]{75pt}{\\small $m_1=", "$~кг,\\\\ $m_2=",
                "$~кг,\\\\", m.R5, m.m1, m.m2);
  TexTextNum4Ln(" $m_3=", "$~кг,\\\\ $m_4=", "$~кг,\\\\ $m_5=", "$~кг,\\\\ $F=", "$~Н.}", m.m3,
                m.m4, m.m5, std::fabs(m.F));
}
