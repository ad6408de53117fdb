// Problem 3 of the "Статика" tab: fifteen bodies under one load, a hinge A
// and a support of known direction at B. Each variant is solved again as a
// student would: the body's geometry from the printed data and the marked
// angles, the load and the support's side from the figure, and the
// equilibrium model for the reactions.
#include "problems/statics/three_force_body.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "shell/state.h"
#include "shell/texout/channel.h"
#include "shell/texout/numfmt.h"
#include "tests/problems/problem_set_support.h"
#include "tests/problems/statics/equilibrium_model.h"
#include "tests/problems/statics/figure_reader.h"
#include "tests/problems/statics/statics_test_support.h"

namespace {

using namespace statics_test;

using eqcheck::kGround;
using eqcheck::PlaneModel;
using eqcheck::Vec2;

class ThreeForceTest : public StaticsTest {};

constexpr double kPi = std::numbers::pi;

bool Has(const std::string& text, const std::string& what) {
  return text.find(what) != std::string::npos;
}

Vec2 Unit(Vec2 v) {
  const double l = std::hypot(v.x, v.y);
  return {v.x / l, v.y / l};
}
Vec2 Polar(double a) { return {std::cos(a), std::sin(a)}; }

// The body as a student sets it up: the hinge A, the load and its point,
// the point B and the direction of B's reaction (towards the body). A body
// held by a thread has no hinge: the thread pulls at a along pull.
struct BodySetup {
  enum Kind { kRod, kSmooth, kThread };
  Vec2 a, loadAt, load, b, dir, pull;
  Kind kind = kRod;  // what holds B; kThread: a smooth support at B and a thread at a
  std::string error;
};

// The angle of an arc label "$30^{\circ}$" (degrees), or 0.
double ArcDegrees(const Drawn& d) {
  for (int deg : {30, 45, 60}) {
    if (d.name.rfind("$" + std::to_string(deg) + "^", 0) == 0) return deg;
  }
  return 0;
}

std::vector<Drawn> ArcLabels(const std::vector<Drawn>& items) {
  std::vector<Drawn> arcs;
  for (const Drawn& d : OfKind(items, Drawn::kLabel)) {
    if (ArcDegrees(d) > 0) arcs.push_back(d);
  }
  return arcs;
}

const Drawn* Nearest(const std::vector<Drawn>& items, double x, double y) {
  const Drawn* best = nullptr;
  for (const Drawn& d : items) {
    if (!best || std::hypot(d.x - x, d.y - y) < std::hypot(best->x - x, best->y - y)) best = &d;
  }
  return best;
}

double LabelX(const std::vector<Drawn>& items, const std::string& letter) {
  const std::vector<Drawn> l = OfKind(items, Drawn::kLabel, "$" + letter + "$");
  return l.empty() ? std::nan("") : l[0].x;
}

// The support rod: its joint is the circle, its ground hinge the nearest
// "hing" box. Its angle is the marked one (30 or 60 degrees) nearest to the
// drawn slope; the direction runs from the ground towards the body.
bool ReadRod(const std::vector<Drawn>& items, Vec2& dir) {
  const std::vector<Drawn> circles = OfKind(items, Drawn::kCircle);
  if (circles.size() != 1) return false;
  std::vector<Drawn> hinges = OfKind(items, Drawn::kBox, "hing");
  for (const Drawn& d : OfKind(items, Drawn::kBox, "uphing")) hinges.push_back(d);
  const Drawn* base = Nearest(hinges, circles[0].x, circles[0].y);
  if (!base) return false;
  const double drawn =
      std::atan2(std::fabs(circles[0].y - base->y), std::fabs(circles[0].x - base->x)) * 180 / kPi;
  double marked = 0;
  for (const Drawn& arc : ArcLabels(items)) {
    if (marked == 0 || std::fabs(ArcDegrees(arc) - drawn) < std::fabs(marked - drawn)) {
      marked = ArcDegrees(arc);
    }
  }
  if (marked == 0) return false;
  const double side = base->x < circles[0].x ? 1 : -1;  // base left: the rod leans right
  dir = {side * std::cos(marked * kPi / 180), std::sin(marked * kPi / 180)};
  return true;
}

// "k" in " $kA..." or "...=kBC$": 1, 2, 3 or the root of 3.
double Coefficient(const std::string& s) {
  if (s.empty()) return 1;
  if (s == "\\sqrt{3}") return std::sqrt(3.0);
  return std::stod(s);
}

// The ratio AX/BC of a text " $2AB=BC$" (X the second letter).
double SideRatio(const std::string& text) {
  const std::size_t start = text.rfind(", ");
  const std::size_t dollar = text.find('$', start), a = text.find('A', dollar),
                    eq = text.find('=', a), bc = text.find("BC", eq);
  if (dollar == std::string::npos || a == std::string::npos || bc == std::string::npos) {
    return std::nan("");
  }
  return Coefficient(text.substr(eq + 1, bc - eq - 1)) /
         Coefficient(text.substr(dollar + 1, a - dollar - 1));
}

BodySetup BodySetupOf(int shape, const StaticsWritten& v) {
  BodySetup s;
  const std::string& t = v.main;
  const std::vector<Drawn> items = ReadPicture(t);
  const std::vector<Drawn> vectors = OfKind(items, Drawn::kVector);
  double p = NumberAfter(t, "${P=");
  if (std::isnan(p)) p = NumberAfter(t, "${G=");
  if (std::isnan(p)) p = NumberAfter(t, "$P=");
  // A drawn force, or the weight (down) when none is drawn.
  const bool drawn = vectors.size() == 1;
  s.load = drawn ? Vec2{vectors[0].dx * p, vectors[0].dy * p} : Vec2{0, -p};
  const std::vector<Drawn> arcs = ArcLabels(items);
  const double arc = arcs.empty() ? 0 : ArcDegrees(arcs[0]) * kPi / 180;
  switch (shape) {
    case 1: {
      double d = 0, h = std::nan("");
      for (const Drawn& l : OfKind(items, Drawn::kLabel)) {
        if (l.name.empty() || !std::isdigit(static_cast<unsigned char>(l.name[0]))) continue;
        (std::fabs(l.y + 12) < 1e-6 ? d : h) = std::stod(l.name);
      }
      const double alpha = std::isnan(h) ? arc : std::atan2(h, d);
      const double ac = NumberAfter(t, " $AC=");
      s.loadAt = {ac * std::cos(alpha) / (drawn ? 1 : 2), ac * std::sin(alpha) / (drawn ? 1 : 2)};
      s.b = {d, d * std::tan(alpha)};
      s.dir = Polar(alpha + kPi / 2);
      s.kind = BodySetup::kSmooth;  // the bar rests on the block's edge
      break;
    }
    case 2: {
      Vec2 c{NumberAfter(t, " $AD="), NumberAfter(t, " $CD=")};
      if (std::isnan(c.x)) c = Polar(arc);
      s.loadAt = c;
      s.b = {c.x / 2, c.y / 2};
      s.dir = Unit({s.b.x - c.x, s.b.y});
      break;
    }
    case 3:
    case 4:
    case 5:
    case 6: {
      double r = std::tan(arc);
      if (Has(t, "$AB{=}AD$")) r = 1;
      if (Has(t, "$3AB{=}4AD$")) r = 4.0 / 3;
      if (Has(t, "$4AB{=}3AD$")) r = 3.0 / 4;
      const double side = LabelX(items, "D") < LabelX(items, "A") ? -1 : 1;
      s.b = {0, r};
      s.loadAt = {0, Has(t, "$AB{=}BC$") ? 2 * r : r / 2};
      s.dir = Unit({-side, r});
      break;
    }
    case 7: {
      double ac = 0.5;
      if (Has(t, "3AC=4CB")) ac = 4.0 / 7;
      if (Has(t, "2AC=CB")) ac = 1.0 / 3;
      if (Has(t, "AC=2CB")) ac = 2.0 / 3;
      if (Has(t, "2AC=3CB")) ac = 3.0 / 5;
      s.loadAt = {ac, 0};
      s.b = {1, 0};
      s.dir = Polar(arc + kPi / 2);
      s.kind = BodySetup::kSmooth;  // the beam's end on the smooth plane
      break;
    }
    case 8:
    case 11:
    case 12: {
      // Corners (0, 0) and (1, 0); the apex over the middle, or over the
      // right corner with 30 degrees at the left one.
      const bool aLeft = LabelX(items, "A") < LabelX(items, "B");
      s.a = {aLeft ? 0.0 : 1.0, 0};
      s.b = {aLeft ? 1.0 : 0.0, 0};
      s.loadAt = shape == 8 ? Vec2{0.5, std::sqrt(3.0) / 2} : Vec2{1, std::tan(kPi / 6)};
      if (!ReadRod(items, s.dir)) s.error = "no rod";
      break;
    }
    case 9:
    case 14: {
      const double hh = SideRatio(t);  // height over width
      const bool bRight = LabelX(items, "B") > LabelX(items, "D") + 1;
      s.a = {1, hh};
      s.b = {bRight ? 1.0 : 0.0, 0};
      s.loadAt = {0.5, hh / 2};
      if (!ReadRod(items, s.dir)) s.error = "no rod";
      break;
    }
    case 10:
    case 13: {
      // The upright from the lower end to D (0, 1), then k along to the far end.
      const double k = NumberAfter(t, shape == 10 ? "$BD{=}" : "$AD{=}");
      const Vec2 lower{0, 0}, far{k, 1};
      s.a = shape == 10 ? lower : far;
      s.b = shape == 10 ? far : lower;
      s.loadAt = {1, 1};
      if (!Has(t, shape == 10 ? "$AD{=}DC$" : "$BD{=}DC$")) s.error = "no DC";
      if (!ReadRod(items, s.dir)) s.error = "no rod";
      break;
    }
    default: {
      // Leaning plate: BC = d = 2 BN, AB = DC = d / ratio, the angle alpha
      // between the wall and BA at B, A level with the wall's foot. The
      // weight acts at the centre, the smooth wall pushes level at B, and
      // the thread pulls at N, the middle of BC, along its drawn stroke.
      const double d = 2 * NumberAfter(t, " $BN=");
      double ratio = 1;  // AD / DC
      if (Has(t, "$3AD{=}4DC$")) ratio = 4.0 / 3;
      if (Has(t, "$4AD{=}3DC$")) ratio = 3.0 / 4;
      if (Has(t, "$\\sqrt{3}AD{=}DC$")) ratio = 1 / std::sqrt(3.0);
      const double h = d / ratio;
      const double alpha = Has(t, "$\\sin\\alpha=") ? std::asin(NumberAfter(t, "$\\sin\\alpha="))
                                                     : NumberAfter(t, "$\\alpha=") * kPi / 180;
      const Vec2 toA{std::sin(alpha), -std::cos(alpha)}, toC{std::cos(alpha), std::sin(alpha)};
      s.b = {0, h * std::cos(alpha)};
      s.a = {s.b.x + d / 2 * toC.x, s.b.y + d / 2 * toC.y};
      s.loadAt = {s.a.x + h / 2 * toA.x, s.a.y + h / 2 * toA.y};
      s.dir = {1, 0};
      // Three forces meet in a point: the thread's line runs through the
      // meeting point of the weight's line and the wall's normal at B. The
      // drawn thread must, to the printed decimals.
      s.pull = Unit({s.a.x - s.loadAt.x, s.a.y - s.b.y});
      const Vec2 drawn = StrokeAwayFrom(ReadStrokes(t), s.a, 0.05, 60);
      if (std::hypot(drawn.x - s.pull.x, drawn.y - s.pull.y) > 1e-3) s.error = "thread off";
      s.kind = BodySetup::kThread;
      break;
    }
  }
  if (std::isnan(p)) s.error = "no load";
  return s;
}

// The printed R_A is the model's |hinge reaction|, R_B its support force by the
// printed sign rule; slack, a share of the larger of the load and the value,
// allows for a model measured off the drawing.
::testing::AssertionResult BodyBalances(const BodySetup& s, const std::string& row,
                                        double slack = 0) {
  if (!s.error.empty()) return ::testing::AssertionFailure() << s.error;
  const std::vector<std::string> cells = SplitCells(row);
  if (cells.size() != 3) return ::testing::AssertionFailure() << "row " << row;
  PlaneModel m;
  const auto body = m.AddBody("body");
  const bool thread = s.kind == BodySetup::kThread;
  if (thread) {
    // Three forces, two unknowns: the drawn thread must pass through the
    // meeting point of the other two, or the loads are inconsistent.
    m.UnknownForce(body, kGround, s.a, s.pull, "T");
  } else {
    m.Hinge(body, kGround, s.a, "XA", "YA");
  }
  m.UnknownForce(body, kGround, s.b, s.dir, "N");
  m.Force(body, s.loadAt, s.load);
  const eqcheck::Solution sol = m.Solve();
  if (!sol.ok()) return ::testing::AssertionFailure() << sol.error();
  if (thread && sol["T"] < 0) return ::testing::AssertionFailure() << "the thread pushes";
  // R_B by the printed rule: a rod's tension, a smooth support's pressure
  // on the body. dir runs from a rod's base towards the body and from a
  // smooth support into the body. R_A: the hinge's reaction, or the
  // thread's tension.
  const bool rod = s.kind == BodySetup::kRod;
  const double ra = thread ? sol["T"] : std::hypot(sol["XA"], sol["YA"]);
  const double rb = rod ? -sol["N"] : sol["N"];
  const double printedA = CellNumber(cells[1]), printedB = CellNumber(cells[2]);
  // Three decimals; the equilateral plate's apex height takes 0.866 for
  // the root of 3 over 2.
  const double load = std::hypot(s.load.x, s.load.y);
  const auto near = [&](double printed, double exact) {
    return std::fabs(printed - exact) <=
           0.0005 + 4e-5 * std::fabs(exact) + 1e-9 + slack * std::max(load, std::fabs(exact));
  };
  if (!near(printedA, ra) || !near(printedB, rb)) {
    return ::testing::AssertionFailure()
           << "printed " << printedA << ", " << printedB << "; model " << ra << ", " << rb;
  }
  return ::testing::AssertionSuccess();
}

// The body held by a rod or resting on a smooth support, as the picture
// lays it out: A is the hinge box by the letter A (standing or hanging) or
// the ring there, B the rod's ring or where its letter stands, a drawn
// load's line its arrow's. The printed ratios size the body (the picture need not be to
// scale), but on the page B must lie on the model's side of A and the load
// turn the body about A the model's way, or the model is another body's.
::testing::AssertionResult LaidOutAsDrawn(const BodySetup& s, const std::string& main) {
  const std::vector<Drawn> items = ReadPicture(main);
  const std::vector<Drawn> circles = OfKind(items, Drawn::kCircle),
                           vectors = OfKind(items, Drawn::kVector),
                           letterA = OfKind(items, Drawn::kLabel, "$A$"),
                           letterB = OfKind(items, Drawn::kLabel, "$B$");
  if (vectors.size() > 1 || letterA.size() != 1 || letterB.size() != 1) {
    return ::testing::AssertionFailure() << "no single load arrow and letters A, B";
  }
  // A: the hinge box by its letter, else the ring there (a bar on the floor).
  std::vector<Drawn> hinges = OfKind(items, Drawn::kBox, "hing");
  for (const Drawn& d : OfKind(items, Drawn::kBox, "uphing")) hinges.push_back(d);
  const Drawn* hinge = Nearest(hinges, letterA[0].x, letterA[0].y);
  if (!hinge || std::hypot(hinge->x - letterA[0].x, hinge->y - letterA[0].y) > 12) {
    hinge = Nearest(circles, letterA[0].x, letterA[0].y);
  }
  if (!hinge) return ::testing::AssertionFailure() << "no hinge by A";
  const Vec2 a{hinge->x, hinge->y};
  // B: a rod's ring, or where the letter names a smooth contact.
  Vec2 b{letterB[0].x + 2, letterB[0].y};
  if (s.kind == BodySetup::kRod) {
    std::vector<Drawn> rings;
    for (const Drawn& d : circles) {
      if (&d != hinge) rings.push_back(d);
    }
    if (rings.size() == 2) {
      // A rod between two rings (its ground end D): B is the ring by B's
      // letter, and the rod runs from D towards B the way the model's
      // reaction does.
      const Drawn* atB = Nearest(rings, letterB[0].x, letterB[0].y);
      const Drawn& atD = &rings[0] == atB ? rings[1] : rings[0];
      b = {atB->x, atB->y};
      const Vec2 rod = Unit({b.x - atD.x, b.y - atD.y});
      if (std::hypot(rod.x - s.dir.x, rod.y - s.dir.y) > 0.2) {
        return ::testing::AssertionFailure() << "the rod drawn along " << rod.x << ", " << rod.y
                                             << ", modelled along " << s.dir.x << ", " << s.dir.y;
      }
    } else if (rings.size() == 1) {
      b = {rings[0].x, rings[0].y};
    } else {
      return ::testing::AssertionFailure() << "no ring at B";
    }
  }
  const Vec2 ab{b.x - a.x, b.y - a.y}, model{s.b.x - s.a.x, s.b.y - s.a.y};
  const double size = std::hypot(model.x, model.y), drawnSize = std::hypot(ab.x, ab.y);
  const auto sign = [](double v, double scale) {
    return std::fabs(v) < 0.1 * scale ? 0 : v > 0 ? 1 : -1;
  };
  if (sign(ab.x, drawnSize) != sign(model.x, size) ||
      sign(ab.y, drawnSize) != sign(model.y, size)) {
    return ::testing::AssertionFailure() << "B drawn at " << ab.x << ", " << ab.y
                                         << " from A, modelled at " << model.x << ", " << model.y;
  }
  if (vectors.empty()) return ::testing::AssertionSuccess();  // a weight, at the centre
  const Vec2 u = Unit({double(vectors[0].dx), double(vectors[0].dy)});
  const double drawnTurn = Cross({vectors[0].x - a.x, vectors[0].y - a.y}, u) / drawnSize,
               modelTurn = Cross({s.loadAt.x - s.a.x, s.loadAt.y - s.a.y}, Unit(s.load)) / size;
  if (sign(drawnTurn, 1) != sign(modelTurn, 1)) {
    return ::testing::AssertionFailure()
           << "the load turns the drawn body " << drawnTurn << ", the model " << modelTurn;
  }
  return ::testing::AssertionSuccess();
}

// The body of shapes 1 to 14 as the page draws it, at the drawing's own
// scale. Its outline is the first thick path; A is the corner of it at the
// hinge (the box, or the ring on the floor), B the corner at the support
// rod's ring: a post's are on its axis, a bar's B at its middle (the
// printed AB = CB). The rod runs from its other ring or its ground hinge,
// or at its marked angle; a smooth support touches at the block's near
// face under the bar or at the beam's end on the incline, pushing normal
// to the bar or the incline. A drawn load acts along its arrow, a weight
// at the body's centre. The joints are drawn a ring's size beside
// the corners, which the slack of the comparison allows for.
BodySetup DrawnSetup(int shape, const StaticsWritten& v, const BodySetup& printed) {
  BodySetup s;
  const std::vector<Drawn> items = ReadPicture(v.main);
  const std::vector<Drawn> vectors = OfKind(items, Drawn::kVector),
                           circles = OfKind(items, Drawn::kCircle),
                           letterA = OfKind(items, Drawn::kLabel, "$A$"),
                           letterB = OfKind(items, Drawn::kLabel, "$B$");
  if (letterA.size() != 1 || letterB.size() != 1 || vectors.size() > 1) {
    s.error = "no letters A, B or more than one arrow";
    return s;
  }
  const std::vector<Stroke> strokes = ReadStrokes(v.main);
  // The body's outline: the first path, drawn before anything else.
  std::vector<Vec2> outline;
  for (const Stroke& e : strokes) {
    if (!outline.empty() && Length(outline.back(), e.from) > 1e-9) break;
    if (outline.empty()) outline.push_back(e.from);
    outline.push_back(e.to);
  }
  if (outline.size() > 2 && Length(outline.front(), outline.back()) < 1e-9) outline.pop_back();
  const std::vector<Drawn> down = OfKind(items, Drawn::kBox, "hing"),
                           up = OfKind(items, Drawn::kBox, "uphing");
  std::vector<Drawn> hinges = down;
  hinges.insert(hinges.end(), up.begin(), up.end());
  const Drawn* hinge = Nearest(hinges, letterA[0].x, letterA[0].y);
  const Drawn* ringA = nullptr;
  if (hinge && std::hypot(hinge->x - letterA[0].x, hinge->y - letterA[0].y) < 12) {
    const bool hanging = hinge->name == "uphing";
    s.a = {hinge->x, hinge->y + (hanging ? -1 : 1)};
  } else {
    ringA = Nearest(circles, letterA[0].x, letterA[0].y);
    if (!ringA) {
      s.error = "no hinge at A";
      return s;
    }
    s.a = {ringA->x + 1.5, ringA->y};
  }
  const auto corner = [&outline](Vec2 p) {
    Vec2 best = outline[0];
    for (const Vec2& c : outline) {
      if (Length(c, p) < Length(best, p)) best = c;
    }
    return best;
  };
  double axis = 0;  // a post's
  for (const Vec2& c : outline) axis += c.x / double(outline.size());
  const bool post = shape >= 3 && shape <= 6;
  s.a = post ? Vec2{axis, outline[0].y} : shape == 7 ? outline[0] : corner(s.a);
  if (shape == 1 || shape == 7) {
    s.kind = BodySetup::kSmooth;
    if (shape == 1) {
      // The block: the second thick outline; the bar touches its near face.
      const std::size_t block = v.main.find("\\speh", v.main.find("\\speh") + 1);
      const std::vector<Stroke> face = ReadStrokes(v.main.substr(block));
      const Vec2 along = Unit({outline[1].x - outline[0].x, outline[1].y - outline[0].y});
      const double x = std::min(face[0].from.x, face[0].to.x);
      s.b = {x, outline[0].y + (x - outline[0].x) * along.y / along.x};
      s.dir = {-along.y, along.x};
    } else {
      // The incline: the long stroke through the beam's far end.
      s.b = {outline[1].x, outline[1].y};
      for (const Stroke& e : strokes) {
        if (Length(e.from, e.to) > 25 && DistanceToSegment(s.b, e.from, e.to) < 1) {
          const Vec2 along = Unit({e.to.x - e.from.x, e.to.y - e.from.y});
          s.dir = along.x > 0 ? Vec2{-along.y, along.x} : Vec2{along.y, -along.x};
        }
      }
      if (s.dir.x == 0 && s.dir.y == 0) s.error = "no incline";
    }
  } else {
    std::vector<Drawn> rings;
    for (const Drawn& c : circles) {
      if (&c != ringA) rings.push_back(c);
    }
    const Drawn* ringB = Nearest(rings, letterB[0].x, letterB[0].y);
    if (!ringB) {
      s.error = "no ring at B";
      return s;
    }
    s.b = shape == 2 ? Vec2{(outline[0].x + outline[1].x) / 2, (outline[0].y + outline[1].y) / 2}
          : post     ? Vec2{axis, ringB->y}
                     : corner({ringB->x, ringB->y});
    if (shape >= 2 && shape <= 6) {
      // The rod from its other ring, or from the ground hinge that is not A's.
      const Drawn* base = nullptr;
      for (const Drawn& c : rings) {
        if (&c != ringB) base = &c;
      }
      for (const Drawn& h : hinges) {
        if (!base && std::hypot(h.x - s.a.x, h.y - s.a.y) > 3) base = &h;
      }
      if (!base) {
        s.error = "no rod";
        return s;
      }
      s.dir = Unit({s.b.x - base->x, s.b.y - base->y});
    } else if (!ReadRod(items, s.dir)) {
      s.error = "no rod";
    }
  }
  const double p = std::hypot(printed.load.x, printed.load.y);
  if (vectors.empty()) {
    // A bar's weight at the middle of its edge from A (the line the model's
    // bar is), a plate's at the centre of its outline.
    Vec2 centre{(outline[0].x + outline[1].x) / 2, (outline[0].y + outline[1].y) / 2};
    if (shape != 1 && shape != 7) {
      centre = {0, 0};
      for (const Vec2& c : outline) {
        centre = {centre.x + c.x / double(outline.size()), centre.y + c.y / double(outline.size())};
      }
    }
    s.loadAt = centre;
    s.load = {0, -p};
  } else {
    s.loadAt = {vectors[0].x, vectors[0].y};
    const Vec2 u = Unit({double(vectors[0].dx), double(vectors[0].dy)});
    s.load = {u.x * p, u.y * p};
  }
  return s;
}

// The leaning plate read whole off the page: the corners of its outline
// (each named by the nearest letter), the wall (the upright line) with B
// on it, the thread from M on the wall to N on BC. The printed sizes must
// be the drawn ones at one scale, and the key that of the drawn plate: the
// weight at its centre, the wall pushing level at B, the thread pulling
// along NM; the thread's line must run through the meeting point of the
// other two, to the drawing's decimals.
::testing::AssertionResult LeaningPlateAsDrawn(const StaticsWritten& v) {
  const std::string& t = v.main;
  const std::vector<Drawn> items = ReadPicture(t);
  const std::size_t from = t.find("\\speh"), to = t.find("}\\spe", from);
  if (from == std::string::npos || to == std::string::npos) {
    return ::testing::AssertionFailure() << "no outline";
  }
  const std::vector<Stroke> outline = ReadStrokes(t.substr(from, to - from));
  if (outline.size() != 4) return ::testing::AssertionFailure() << outline.size() << " edges";
  std::map<char, Vec2> corner;
  for (const char name : {'A', 'B', 'C', 'D'}) {
    const std::vector<Drawn> letter = OfKind(items, Drawn::kLabel, std::string("$") + name + "$");
    if (letter.size() != 1) return ::testing::AssertionFailure() << "no letter " << name;
    const Stroke* best = &outline[0];
    for (const Stroke& e : outline) {
      if (Length(e.from, {letter[0].x, letter[0].y}) <
          Length(best->from, {letter[0].x, letter[0].y})) {
        best = &e;
      }
    }
    corner[name] = best->from;
  }
  const Vec2 a = corner['A'], b = corner['B'], c = corner['C'], d = corner['D'];
  if (Length(a, c) < 1 || Length(b, d) < 1) return ::testing::AssertionFailure() << "letters";
  const std::vector<Drawn> lines = OfKind(items, Drawn::kLine);
  if (lines.size() != 1 || lines[0].dx != 0) return ::testing::AssertionFailure() << "no wall";
  const double wall = lines[0].x;
  if (std::fabs(b.x - wall) > 0.01) return ::testing::AssertionFailure() << "B off the wall";
  // The thread: the one stroke from the wall to BC short of C (BC is an edge).
  std::vector<Stroke> threads;
  for (const Stroke& s : ReadStrokes(t)) {
    for (const auto& [m, n] : {std::pair{s.from, s.to}, std::pair{s.to, s.from}}) {
      if (std::fabs(m.x - wall) < 0.01 && n.x - wall > 5 && DistanceToSegment(n, b, c) < 0.05 &&
          Length(n, c) > 1) {
        threads.push_back({m, n});
      }
    }
  }
  if (threads.size() != 1) return ::testing::AssertionFailure() << threads.size() << " threads";
  const Vec2 m = threads[0].from, n = threads[0].to;
  // The printed sizes at the scale of the printed BN.
  const double bn = NumberAfter(t, " $BN="), nc = NumberAfter(t, " $NC="),
               g = NumberAfter(t, "${G=");
  double ratio = 1;  // AD / DC
  if (Has(t, "$3AD{=}4DC$")) ratio = 4.0 / 3;
  if (Has(t, "$4AD{=}3DC$")) ratio = 3.0 / 4;
  if (Has(t, "$\\sqrt{3}AD{=}DC$")) ratio = 1 / std::sqrt(3.0);
  const double sinAlpha = Has(t, "$\\sin\\alpha=")
                              ? NumberAfter(t, "$\\sin\\alpha=")
                              : std::sin(NumberAfter(t, "$\\alpha=") * kDegree);
  const double scale = bn / Length(b, n);
  const auto off = [](double drawn, double printed) {
    return std::fabs(drawn - printed) > 0.005 * std::fabs(printed);
  };
  if (off(Length(n, c) * scale, nc) || off(Length(a, d) / Length(d, c), ratio) ||
      off(std::fabs(a.x - b.x) / Length(a, b), sinAlpha)) {
    return ::testing::AssertionFailure()
           << "drawn NC " << Length(n, c) * scale << ", AD/DC " << Length(a, d) / Length(d, c)
           << ", sin " << std::fabs(a.x - b.x) / Length(a, b) << "; printed " << nc << ", " << ratio
           << ", " << sinAlpha;
  }
  // Level and upright force sums give the thread's pull and the wall's push.
  const Vec2 centre{(a.x + b.x + c.x + d.x) / 4, (a.y + b.y + c.y + d.y) / 4};
  const Vec2 u = Unit({m.x - n.x, m.y - n.y});
  const double into = centre.x > wall ? 1 : -1;  // the wall pushes towards the plate
  const double pull = g / u.y, push = -pull * u.x / into;
  const double turn = Cross({b.x - centre.x, b.y - centre.y}, {push * into, 0}) +
                      Cross({n.x - centre.x, n.y - centre.y}, {pull * u.x, pull * u.y});
  if (std::fabs(turn) > 2e-3 * g * Length(b, c)) {
    return ::testing::AssertionFailure() << "the thread misses the meeting point: " << turn;
  }
  const std::vector<std::string> cells = SplitCells(v.ans);
  if (cells.size() != 3) return ::testing::AssertionFailure() << "row " << v.ans;
  const double printedA = CellNumber(cells[1]), printedB = CellNumber(cells[2]);
  if (pull < 0 || push < 0 || std::fabs(printedA - pull) > 0.002 + 2e-3 * pull ||
      std::fabs(printedB - push) > 0.002 + 2e-3 * push) {
    return ::testing::AssertionFailure()
           << "printed " << printedA << ", " << printedB << "; drawn " << pull << ", " << push;
  }
  return ::testing::AssertionSuccess();
}

StaticsWritten Variant(const StaticsParams& p, int number = 1) {
  TexFile.Rollback(0);
  AnswersFile.Rollback(0);
  return StaticsVariant(3, p, 1, number);
}

TEST_F(ThreeForceTest, HeadWritesStatementAndHeader) {
  const StaticsWritten head = StaticsHead(3);
  EXPECT_EQ(head.ans,
            "\\begin{tabular}{|l|l|l|l|l|}\\hline \n  &\\mc{$ R_A$}&\\mc{$ R_B$}\\\\\\hline\n");
  EXPECT_TRUE(Has(head.main,
                  "с известным направлением, а  третья  --- реакция неподвижного шарнира $A$ "
                  "(пластину, опертую в точке $B$ о гладкую стену, вместо шарнира держит нить "
                  "$MN$).\n"));
  EXPECT_TRUE(Has(head.main, "Размеры указаны в см.\n"));
  EXPECT_TRUE(Has(head.main,
                  "найти модуль $R_A$ реакции шарнира (или натяжение нити $MN$) и "
                  "реакцию $R_B$ (в кН); $R_B$ положительна, если опорный стержень "
                  "растянут либо гладкая опора давит на тело."));
  EXPECT_EQ(VariantBoxWidth, 205);
  EXPECT_EQ(BlockCentered, 0);
}

// Every shape with every parameter that changes it, the load running
// through 1..33 in turn: one row of three cells that the model confirms.
TEST_F(ThreeForceTest, EveryShapeBalances) {
  StaticsHead(3);
  int n = 0;
  for (int shape = 1; shape <= 15; ++shape)
    for (int v2 = 1; v2 <= 2; ++v2)
      for (int v3 = 1; v3 <= 3; ++v3)
        for (int v4 = 1; v4 <= 4; ++v4) {
          const int load = 1 + n++ % 33;
          SCOPED_TRACE(::testing::Message()
                       << "shape " << shape << " " << v2 << v3 << v4 << " P=" << load);
          const StaticsWritten v = Variant({shape, v2, v3, v4, 1, load, 1});
          const BodySetup setup = BodySetupOf(shape, v);
          EXPECT_TRUE(BodyBalances(setup, v.ans));
          EXPECT_TRUE(setup.kind == BodySetup::kThread ? LeaningPlateAsDrawn(v)
                                                       : LaidOutAsDrawn(setup, v.main));
          if (setup.kind != BodySetup::kThread) {
            EXPECT_TRUE(BodyBalances(DrawnSetup(shape, v, setup), v.ans,
                                     shape >= 2 && shape <= 6 ? 0.05 : 0.02));
          }
          EXPECT_EQ(CountOf(v.ans, "&"), 2);
          EXPECT_EQ(HatchSlopeFlag, 0);
        }
}

TEST_F(ThreeForceTest, WorkedRowsAndDataTexts) {
  StaticsHead(3);
  struct Case {
    StaticsParams p;
    const char* row;   // "" to skip
    const char* text;  // in the main text
  } cases[] = {
      {{1, 1, 1, 1, 1, 10, 1}, " 1&$    8.915$&$   12.500$ ", " ${P=10}$~кН%\n,  $AC=60$~см\n"},
      {{1, 2, 1, 2, 1, 10, 1}, "", " ${G=10}$~кН%\n,  $AC=48$~см\n"},
      {{15, 1, 1, 1, 1, 10, 1},
       " 1&$   14.142$&$   10.000$ ",
       " $BN=22.5$~см, \n $NC=22.5$~см, \n$AD{=}DC$, $\\alpha=45^\\circ$\n\\par}"},
      {{15, 1, 1, 2, 1, 8, 1},
       " 1&$   10.000$&$    6.000$ ",
       "$3AD{=}4DC$, $\\sin\\alpha=0.8$\n\\par}"},
      {{15, 1, 1, 3, 1, 10, 1}, "", "$4AD{=}3DC$, $\\sin\\alpha=0.6$\n\\par}"},
      {{15, 1, 1, 4, 1, 10, 1}, "", "$\\sqrt{3}AD{=}DC$, $\\alpha=30^\\circ$\n\\par}"},
      {{2, 1, 3, 2, 1, 5, 1},
       "",
       " ${P=5}$~кН, $AB{=}BD{=}CB$,\n $AD=42$~см,  \n $CD=56$~см.\n\\par}"},
      {{2, 1, 1, 3, 1, 5, 1}, "", " $AD=42$~см,  \n $CD=32$~см.\n"},
      {{2, 2, 1, 1, 1, 5, 1}, "", " ${P=5}$~кН, $AB{=}BD{=}CB$\n\\par}"},
      {{2, 2, 1, 4, 1, 5, 1}, "", " ${P=5}$~кН, $AB{=}BD{=}CB$\n\\par}"},
      {{7, 2, 1, 1, 1, 5, 1}, "", " ${G=5}$~кН%\n\\par}"},  // no ratio, no comma
      {{7, 1, 1, 4, 1, 5, 1}, "", " ${P=5}$~кН%\n, $ 2AC=3CB$\\par}"},
      {{10, 1, 2, 1, 1, 5, 1}, "", " $P=5$~кН, $AD{=}DC$,  \n$BD{=}4AD$. \n"},
      {{13, 1, 3, 1, 1, 5, 1}, "", " $P=5$~кН, $BD{=}DC$,  \n$AD{=}5BD$. \n"},
      {{9, 1, 2, 1, 1, 5, 1}, "", ",  $\\sqrt{3}AB=BC$\\par}"},
      {{14, 2, 3, 1, 1, 5, 1}, "", " ${G=5}$~кН%\n,  $AC=2BC$"},
      {{8, 1, 1, 1, 1, 5, 1}, "", " ${P=5}$~кН, $AB{=}BC{=}CA$"},
      {{5, 1, 1, 3, 1, 5, 1}, "", " $P=5$~кН, \n$4AB{=}3AD$,  $AC{=}BC$"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "shape " << c.p[0] << " " << c.p[1] << c.p[2] << c.p[3]);
    const StaticsWritten v = Variant(c.p);
    if (*c.row) {
      EXPECT_EQ(v.ans, c.row);
    }
    EXPECT_TRUE(Has(v.main, c.text)) << v.main;
  }
}

// The drawn sizes: shape 1's d and h (B's label sits at (d - 7, h + 3)),
// shape 2's C, shape 15's plate.
TEST_F(ThreeForceTest, DrawnSizes) {
  StaticsHead(3);
  const double d[] = {24, 24, 32, 40}, h[] = {24, 32, 24, 23};
  for (int v4 = 1; v4 <= 4; ++v4) {
    SCOPED_TRACE(v4);
    const std::vector<Drawn> items = ReadPicture(Variant({1, 1, 1, v4, 1, 5, 1}).main);
    const std::vector<Drawn> b = OfKind(items, Drawn::kLabel, "$B$");
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0].x, d[v4 - 1] - 7);
    EXPECT_EQ(b[0].y, h[v4 - 1] + 3);
  }
  const std::vector<Drawn> two = ReadPicture(Variant({2, 1, 3, 2, 1, 5, 1}).main);
  ASSERT_EQ(OfKind(two, Drawn::kVector).size(), 1u);
  EXPECT_EQ(OfKind(two, Drawn::kVector)[0].x, 42);
  EXPECT_EQ(OfKind(two, Drawn::kVector)[0].y, 56);
  // Shape 15, 45 degrees: d = h = 45, the wall l + 5 = 69 high, C at the top.
  const StaticsWritten plate = Variant({15, 1, 1, 1, 1, 5, 1});
  EXPECT_TRUE(Has(plate.main, "\\put(0,0){\\line(0,1){69}}"));
  const std::vector<Drawn> c = OfKind(ReadPicture(plate.main), Drawn::kLabel, "$C$");
  ASSERT_EQ(c.size(), 1u);
  EXPECT_NEAR(c[0].x, 45 * std::sqrt(0.5) - 4, 0.01);
  EXPECT_EQ(c[0].y, 66);
}

// The support rod of every shape that has one leans at the angle its mark
// prints: from its fixed hinge to the ring's centre, within a degree.
TEST_F(ThreeForceTest, TheSupportRodLeansAtItsPrintedAngle) {
  StaticsHead(3);
  int rods = 0;
  for (int shape = 1; shape <= 15; ++shape)
    for (int v2 = 1; v2 <= 2; ++v2)
      for (int v3 = 1; v3 <= 3; ++v3)
        for (int v4 = 1; v4 <= 4; ++v4) {
          SCOPED_TRACE(::testing::Message() << "shape " << shape << " " << v2 << v3 << v4);
          const std::vector<Drawn> items = ReadPicture(Variant({shape, v2, v3, v4, 1, 5, 1}).main);
          const double printed = v4 == 1 || v4 == 4 ? 30 : 60;
          for (const Drawn& hinge : OfKind(items, Drawn::kBox, "hing")) {
            for (const Drawn& ring : OfKind(items, Drawn::kCircle)) {
              const double dx = ring.x - hinge.x, dy = ring.y - hinge.y;
              if (std::abs(std::hypot(dx, dy) - 22) > 1.5) continue;
              ++rods;
              EXPECT_NEAR(std::atan2(std::abs(dy), std::abs(dx)) * 180 / M_PI, printed, 1);
            }
          }
        }
  EXPECT_GT(rods, 100);
}

// Shape 7 hatches its incline with slanted strokes at 30 degrees and with
// vertical ones at 45 and 60; the flag is clear again after the variant,
// so the next hatching has its usual strokes.
TEST_F(ThreeForceTest, InclineHatchingPutsTheFlagBack) {
  StaticsHead(3);
  for (int v3 = 1; v3 <= 3; ++v3) {
    SCOPED_TRACE(v3);
    const std::string t = Variant({7, 1, v3, 1, 1, 5, 1}).main;
    // The first stroke starts 5 units before B on the incline.
    const double a = (15 * v3 + 15) * 0.01745329252;
    const double ex = 80 - 5 * std::cos(a), ey = 20 - 5 * std::sin(a);
    const std::string start = "\\mt{" + FmtReal(ex) + "}{" + FmtReal(ey) + "}";
    const std::string vertical = start + "\\pp{" + FmtReal(ex) + "}{" + FmtReal(ey - 2) + "}";
    EXPECT_EQ(Has(t, vertical), v3 != 1) << t;
    EXPECT_TRUE(Has(t, start));
    EXPECT_EQ(HatchSlopeFlag, 0);
  }
  // A floor hatched after it: slanted strokes, 1.5 left and 2.5 down.
  EXPECT_TRUE(Has(Variant({1, 1, 1, 1, 1, 5, 1}).main, "\\mt{-4}{-2}\\pp{-5.5}{-4.5}"));
}

// The check itself: a support force of the wrong sign, or the load moved to
// the middle of the bar, is caught.
TEST_F(ThreeForceTest, AWrongAnswerIsCaught) {
  StaticsHead(3);
  const StaticsWritten v = Variant({4, 1, 1, 2, 1, 12, 1});
  BodySetup s = BodySetupOf(4, v);
  ASSERT_TRUE(BodyBalances(s, v.ans));
  std::string flipped = v.ans;
  flipped.replace(flipped.rfind("$&$") + 3, 1,
                  flipped[flipped.rfind("$&$") + 3] == '-' ? " " : "-");
  EXPECT_FALSE(BodyBalances(s, flipped)) << flipped;
  s.loadAt.y /= 2;
  EXPECT_FALSE(BodyBalances(s, v.ans));
}

}  // namespace
