// Problem 16 of the "Динамика" tab checked against separate models of its
// twelve mechanisms: each model places the bodies for given (φ, x), the
// kinetic energy comes from differences of those places, the loads act as
// the written picture draws them (each force along its drawn arrow, a
// moment in the sense of its drawn arc), the cyclic momentum is eliminated
// numerically, and R = p·ẋ − L (the convention of the printed formulas:
// +p²/(2·mass) and −(...)φ̇²) is compared with the printed formula evaluated
// as it stands.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "problems/dynamics/routh_function.h"
#include "shell/state.h"
#include "tests/problems/dynamics/dynamics_test_support.h"
#include "tests/problems/dynamics/tex_formula.h"
#include "tests/problems/mechcatalogue/catalogue_test_support.h"
#include "tests/problems/statics/figure_reader.h"

namespace {

class RouthModelTest : public StateTest {};

constexpr double kPi = 3.14159265358979323846;

// Data of the check: deliberately unlike one another, so a letter put in
// place of another shows.
struct Dims {
  double m = 1.3, a = 0.9, b = 0.6, r = 0.35, R = 0.8, g = 2.7, F = 1.7, M = 0.8;
};

// One body: its mass and central moment of inertia, where its centre is and
// how far it has turned (counter-clockwise).
struct Body {
  enum Kind { kPoint, kDisk, kBar };
  double m = 0, J = 0, x = 0, y = 0, turn = 0;
  Kind kind = kPoint;
};

// The bodies at one configuration and the potential energy of the gravity
// and the loads there (a force F at a point adds -F·r, a counter-clockwise
// moment M on a body turned by θ adds -Mθ).
struct Pose {
  std::vector<Body> bodies;
  double V = 0;
  std::size_t forces = 0;  // how many drawn forces the key takes
  // What each force acts on, as the picture shows it ("disk", "block", "rod"
  // for a rod or a hinge on one; empty where the figure draws it aside).
  std::vector<std::string> loaded;
  std::string turned;   // what the moment acts on, likewise
  bool moment = false;  // whether it takes the drawn moment
};

// The loads a page draws: each force's unit direction, in the order the
// figure draws them, and the moment's sense (+1 counterclockwise, 0 none).
struct DrawnLoads {
  std::vector<std::pair<double, double>> forces;
  int moment = 0;
};

DrawnLoads ReadLoads(const std::string& main) {
  static const std::regex force(
      R"(\\Red\{\\put\([^)]*\)\{(?:\\thicklines)?\\vector\((-?\d+),(-?\d+)\))");
  static const std::regex moment(R"(\\usebox\{\\(u?[Mm]omen[a-zA-Z]*)\})");
  DrawnLoads out;
  for (std::sregex_iterator it(main.begin(), main.end(), force), end; it != end; ++it) {
    const double x = std::stod((*it)[1]), y = std::stod((*it)[2]), n = std::hypot(x, y);
    out.forces.push_back({x / n, y / n});
  }
  std::smatch m;
  if (std::regex_search(main, m, moment)) {
    // The macro file's moment arcs: "...p" and "MomentpLeft" counterclockwise,
    // "...m", "...mm" clockwise.
    const std::string name = m[1];
    out.moment = name.back() == 'p' || name == "MomentpLeft" ? 1 : -1;
  }
  return out;
}

// The choices of a code: P2, P3, P4; and the loads of its page.
struct Choice {
  int p2, p3, p4;
  DrawnLoads loads = {};
};

Choice ChoiceOf(int code) {
  return {(code - 1) % 2 + 1, (code - 1) / 2 % 2 + 1, (code - 1) / 4 + 1};
}

Body Bar(double m, double len, double x1, double y1, double x2, double y2) {
  return {m,         m * len * len / 12, (x1 + x2) / 2, (y1 + y2) / 2, std::atan2(y2 - y1, x2 - x1),
          Body::kBar};
}

Body Disk(double m, double radius, double x, double y, double turn) {
  return {m, m * radius * radius / 2, x, y, turn, Body::kDisk};
}

Body Mass(double m, double x, double y) { return {m, 0, x, y, 0}; }

// The mechanisms as the statements and figures describe them; q is the
// cyclic coordinate (x, y or ψ of the statement).
Pose Model(int mechanism, Choice c, int k, const Dims& d, double phi, double q) {
  const double K = k, m = d.m, a = d.a, b = d.b, r = d.r, g = d.g, F = d.F, M = d.M;
  const double s = std::sin(phi), co = std::cos(phi);
  Pose p;
  auto& bodies = p.bodies;
  // The potential of the next drawn force at the point (x, y), and of the
  // drawn moment on a body turned by θ.
  auto force = [&](double x, double y, const char* on = "") {
    p.loaded.push_back(on);
    const auto f = p.forces < c.loads.forces.size() ? c.loads.forces[p.forces]
                                                    : std::pair<double, double>{0, 0};
    ++p.forces;
    return -F * (f.first * x + f.second * y);
  };
  auto moment = [&](double turn, const char* on = "rod") {
    p.moment = true;
    p.turned = on;
    return -c.loads.moment * M * turn;
  };
  switch (mechanism) {
    case 1: {  // angle AOB on the rod O (moving along y or x), bars at A and B
      const double ox = c.p4 == 2 ? q : 0, oy = c.p4 == 1 ? q : 0;
      const double ax = ox + a * co, ay = oy + a * s;
      const double bx = ox - b * s, by = oy + b * co;
      bodies.push_back(c.p2 == 1 ? Mass(m, 0, ay) : Mass(m, ax, 0));
      bodies.push_back(c.p3 == 1 ? Mass(K * m, 0, by) : Mass(K * m, bx, 0));
      // The figure draws the rod's force first, then bar 1's, then bar 2's.
      p.V = moment(phi);
      if (c.p4 == 2 && c.p2 != c.p3) p.V += force(ox, 0);
      if (c.p2 == 2) p.V += force(ax, 0);
      if (c.p3 == 2) p.V += force(bx, 0);
      break;
    }
    case 2: {  // disks at A (x) and C rolling on the floor, bars AB = BC = a
      const double xc = c.p3 == 1 ? q - 2 * a * co : q + 2 * a * co;
      const double bx = c.p3 == 1 ? xc + a * co : q + a * co, by = a * s;
      bodies.push_back(Disk(m, r, q, 0, -q / r));
      bodies.push_back(Disk(K * m, r, xc, 0, -xc / r));
      const double bc_turn = std::atan2(by, bx - xc);
      if (c.p2 == 1) p.V = force(bx, by, "rod");
      // The figure puts the moment's box on the bar BC.
      if (c.p2 == 2) p.V = moment(bc_turn);
      break;
    }
    case 3: {  // A on the bar (x), B on the wall x = 0
      const double ax = -a * co, by = a * s;
      bodies.push_back(Disk(m, r, ax, 0, -(ax - q) / r));
      bodies.push_back(c.p3 == 1 ? Disk(K * m, r, 0, by, by / r) : Mass(K * m, 0, by));
      p.V = c.p2 == 1 ? force(ax, 0, "disk") : moment(phi);  // on A, or on the rod
      break;
    }
    case 4: {  // stock A on x = 0, bar B at height 0, cylinder axis x
      const double t = c.p2 == 1 ? phi : phi - kPi;  // the direction A→B
      const double ay = -a * std::sin(t), bx = a * std::cos(t);
      if (c.p4 == 1) bodies.push_back(Mass(m, 0, ay));
      if (c.p4 == 2) bodies.push_back(Mass(m, bx, 0));
      bodies.push_back(Disk(K * m, r, q, r, -(q - bx) / r));
      if (c.p4 == 1) p.V += m * g * ay;
      p.V += c.p3 == 1 ? force(0, ay, "rod") : force(bx, 0, "block");
      break;
    }
    case 5: {  // A fixed, B, C on the plate; cylinder axis x on the plate
      const double bx = a * co, by = a * s, cx = 2 * a * co;
      bodies.push_back(c.p2 == 1 ? Bar(m, a, 0, 0, bx, by) : Bar(m, a, bx, by, cx, 0));
      bodies.push_back(Disk(K * m, r, q, r, -(q - cx) / r));
      p.V = m * g * by / 2 + (c.p3 == 1 ? force(bx, by, "rod") : force(cx, 0, "block"));
      break;
    }
    case 6: {  // lower cylinder A (x) on the base, upper B under the piston
      const double bx = q + a * co, by = a * s, piston = by + r;
      const double mb = c.p2 == 1 ? m : 0, ma = K * m;
      bodies.push_back(Disk(ma, r, q, 0, -q / r));
      bodies.push_back(Disk(mb, r, bx, by, bx / r));
      if (c.p2 == 2) bodies.push_back(Mass(m, 0, piston));
      p.V = g * (mb * by + (c.p2 == 2 ? m * piston : 0));
      p.V += c.p2 == 1 ? force(0, piston, "block") : moment(phi);  // on the piston, or on the rod
      break;
    }
    case 7: {  // plate hinge P, load centre O at 8r·cos φ from it
      const double xp = c.p3 == 1 ? q : q - 8 * r * co, xl = xp + 8 * r * co;
      bodies.push_back(Mass(m, xl, 0));
      bodies.push_back(Mass(K * m, xp, 0));
      // The disk rolls outside the face of radius 3r: it turns by -4φ.
      p.V = c.p2 == 1 ? moment(-4 * phi, "disk") : moment(phi);  // on the disk, or on the rod
      break;
    }
    case 8: {  // plate A (x), sleeve B on the cart's post, disk R in mesh with B
      const double bx = q + a * co, by = a * s, disk_turn = -by / d.R;
      bodies.push_back(c.p2 == 1 ? Mass(m, bx, by) : Bar(m, a, q, 0, bx, by));
      bodies.push_back(c.p4 == 1 ? Mass(K * m, bx, 0) : Disk(K * m, d.R, bx, 0, disk_turn));
      p.V = m * g * (c.p2 == 1 ? by : by / 2);
      p.V += moment(disk_turn, "disk");
      break;
    }
    case 9: {  // parallelogram OABC, small cylinder on AB, cylinder B turns by ψ
      const double ax = a * co, ay = a * s;
      bodies.push_back(Disk(m, r, ax - r * q, ay, q));
      bodies.push_back(c.p2 == 1 ? Mass(K * m, ax, ay) : Disk(K * m, 2 * r, ax, ay, q));
      p.V = (m + K * m) * g * ay;
      if (c.p4 == 1) p.V += moment(phi);
      if (c.p4 == 2) p.V += force(ax, 0, "rod");
      break;
    }
    case 10: {  // crank OA on the plate, AB level with the sleeve on the cart
      const double ox = c.p4 == 1 ? q : q - a * co, ax = ox + a * co, ay = a * s;
      bodies.push_back(Bar(m, a, ox, 0, ax, ay));
      bodies.push_back(c.p2 == 1 ? Mass(K * m, ax, ay) : Mass(K * m, ax, 0));
      p.V = m * g * ay / 2 + (c.p2 == 1 ? K * m * g * ay : 0);
      // The moment turns CE, which runs through C on AB at b right of A (as
      // drawn) and the sleeve D on OA at b from A (AC = AD = b is printed).
      const double cx = ax + d.b, dx = ax - d.b * co, dy = ay - d.b * s;
      p.V += moment(std::atan2(ay - dy, cx - dx), "CE");
      break;
    }
    case 11: {  // O fixed, disk A (OA = 3r) on the cylinder R = 2r turned by ψ
      const double ax = 3 * r * co, ay = 3 * r * s, press = ay;
      const double disk_turn = 3 * phi - 2 * q;
      const double bar_x = 3 * r * co - 3 * r * phi + 2 * r * q;  // the disk's top
      const int code_pair = c.p2 + 2 * (c.p3 - 1);                // 1..4
      double mg_sum = 0;
      auto add = [&](Body body) {
        bodies.push_back(body);
        mg_sum += body.m * g * body.y;
      };
      if (code_pair == 1) add(Mass(K * m, 0, press)), add(Disk(m, r, ax, ay, disk_turn));
      if (code_pair == 2) add(Mass(K * m, bar_x, press)), add(Mass(m, 0, press));
      if (code_pair == 3) add(Mass(K * m, 0, press)), add(Disk(m, 2 * r, 0, 0, q));
      if (code_pair == 4) add(Mass(K * m, bar_x, press)), add(Disk(m, 2 * r, 0, 0, q));
      p.V = mg_sum + force(0, press, "block");
      break;
    }
    case 12: {  // slider on x = 0, cylinder centre C on the prism's face (x)
      const double ca = 0.8, ta = 0.75;
      const double cx = -a * co, cy = -ta * (cx - q), sy = cy + a * s;
      const double turn = -(cx - q) / ca / d.R;
      bodies.push_back(c.p3 == 1 ? Disk(m, d.R, cx, cy, turn) : Mass(m, q, 0));
      bodies.push_back(Mass(K * m, 0, sy));
      p.V = moment(phi);
      break;
    }
  }
  return p;
}

// The Routh function of a model split into its parts at φ:
// R = kin·φ̇² + cross·p·φ̇ + mom·p² + V(φ).
struct RouthParts {
  double kin = 0, cross = 0, mom = 0, V = 0;
};

// place(φ, q) gives the Pose of a model.
template <class Place>
RouthParts PartsOf(const Place& place, double phi, double q) {
  const double h = 1e-6;
  const Pose at = place(phi, q);
  const Pose fp = place(phi + h, q), fm = place(phi - h, q);
  const Pose qp = place(phi, q + h), qm = place(phi, q - h);
  // T = (A φ̇² + 2B φ̇ẋ + C ẋ²)/2 from the velocities of every body.
  double A = 0, B = 0, C = 0;
  for (std::size_t i = 0; i < at.bodies.size(); ++i) {
    const Body& b = at.bodies[i];
    const double dxf = (fp.bodies[i].x - fm.bodies[i].x) / (2 * h);
    const double dyf = (fp.bodies[i].y - fm.bodies[i].y) / (2 * h);
    const double dtf = (fp.bodies[i].turn - fm.bodies[i].turn) / (2 * h);
    const double dxq = (qp.bodies[i].x - qm.bodies[i].x) / (2 * h);
    const double dyq = (qp.bodies[i].y - qm.bodies[i].y) / (2 * h);
    const double dtq = (qp.bodies[i].turn - qm.bodies[i].turn) / (2 * h);
    A += b.m * (dxf * dxf + dyf * dyf) + b.J * dtf * dtf;
    B += b.m * (dxf * dxq + dyf * dyq) + b.J * dtf * dtq;
    C += b.m * (dxq * dxq + dyq * dyq) + b.J * dtq * dtq;
  }
  // ẋ = (p - Bφ̇)/C; R = p·ẋ - T + V.
  return {-(A - B * B / C) / 2, -B / C, 1 / (2 * C), at.V};
}

RouthParts ModelParts(int mechanism, Choice c, int k, const Dims& d, double phi, double q) {
  return PartsOf([&](double f, double x) { return Model(mechanism, c, k, d, f, x); }, phi, q);
}

// The Routh function of a model at (φ, φ̇, p), eliminating ẋ numerically.
double ModelRouth(int mechanism, Choice c, int k, const Dims& d, double phi, double w, double p) {
  const RouthParts r = ModelParts(mechanism, c, k, d, phi, 0.4);
  return r.kin * w * w + r.cross * p * w + r.mom * p * p + r.V;
}

double FormulaRouth(const std::string& text, const Dims& d, double phi, double w, double p) {
  const TexVars vars = {{"m", d.m}, {"a", d.a}, {"b", d.b},  {"r", d.r},      {"R", d.R},
                        {"g", d.g}, {"F", d.F}, {"M", d.M},  {"varphi", phi}, {"varphi'", w},
                        {"p_x", p}, {"p_y", p}, {"p_psi", p}};
  std::string body = text;
  for (char& ch : body)
    if (ch == '$' || ch == '\n') ch = ' ';
  return EvalTex(body, vars);
}

// The parts of a printed formula by differences in φ̇ and p (exact for a
// quadratic), the potential part as it stands.
RouthParts FormulaParts(const std::string& text, const Dims& d, double phi) {
  auto R = [&](double w, double p) { return FormulaRouth(text, d, phi, w, p); };
  const double r0 = R(0, 0);
  return {(R(1, 0) + R(-1, 0) - 2 * r0) / 2, (R(1, 1) - R(1, -1) - R(-1, 1) + R(-1, -1)) / 4,
          (R(0, 1) + R(0, -1) - 2 * r0) / 2, r0};
}

const double kAngles[] = {0.37, 0.81, 1.23, 2.05};

// Which parts of a printed formula differ from the model's: the potential
// parts are compared by their differences between angles (a constant is no
// part of the function).
struct Parts {
  bool kin = false, cross = false, mom = false, V = false;
  bool Any() const { return kin || cross || mom || V; }
};

// The parts of two Routh functions (given as parts at an angle) that differ.
template <class First, class Second>
Parts Differing(const First& first, const Second& second) {
  Parts out;
  auto differ = [](double x, double y) { return std::abs(x - y) > 1e-5 * (1 + std::abs(y)); };
  RouthParts first0, second0;
  for (const double phi : kAngles) {
    const RouthParts a = first(phi), b = second(phi);
    if (phi == kAngles[0]) first0 = a, second0 = b;
    out.kin |= differ(a.kin, b.kin);
    out.cross |= differ(a.cross, b.cross);
    out.mom |= differ(a.mom, b.mom);
    out.V |= differ(a.V - first0.V, b.V - second0.V);
  }
  return out;
}

Parts Compare(const std::string& text, int mechanism, const Choice& c, int k, const Dims& d) {
  return Differing([&](double phi) { return FormulaParts(text, d, phi); },
                   [&](double phi) { return ModelParts(mechanism, c, k, d, phi, 0.4); });
}

// The formula of a page and the page's choice with its drawn loads.
RouthFormula Generate(int mechanism, int code, int k, Choice& drawn) {
  const Choice c = ChoiceOf(code);
  const DynWritten w =
      DynamicsVariant(16, {mechanism, c.p2, c.p3, c.p4, k == 3 ? 2 : 1, k == 1 ? 1 : 2, 1});
  drawn = ChoiceOf(LastRouthFormula.code);
  drawn.loads = ReadLoads(w.main);
  return LastRouthFormula;
}

// Runs check on the formula of every mechanism, code and mass ratio.
template <class Check>
void ForEachFormula(const Check& check) {
  DynamicsHead(16);
  for (int mechanism = 1; mechanism <= 12; ++mechanism)
    for (int code = 1; code <= 8; ++code)
      for (int k = 1; k <= 3; ++k) {
        Choice drawn;
        const RouthFormula f = Generate(mechanism, code, k, drawn);
        EXPECT_EQ(f.mechanism, mechanism);
        EXPECT_EQ(f.k, k);
        check(f, drawn);
      }
}

std::string Describe(const Parts& m) {
  std::string s;
  if (m.kin) s += " phi'^2";
  if (m.cross) s += " p*phi'";
  if (m.mom) s += " p^2";
  if (m.V) s += " V(phi)";
  return s;
}

// Each model keeps x (or y, ψ) cyclic: nothing of it depends on the cyclic
// coordinate, or the elimination would mean nothing. Mechanism 1's codes 4
// and 5 (both bars across the rod's motion) leave the rod no mass at all,
// which is why the generator maps them onto others.
TEST_F(RouthModelTest, TheModelsKeepTheirCoordinateCyclic) {
  const Dims d;
  for (int mechanism = 1; mechanism <= 12; ++mechanism)
    for (int code = 1; code <= 8; ++code) {
      SCOPED_TRACE(::testing::Message() << "mechanism " << mechanism << " code " << code);
      const RouthParts at = ModelParts(mechanism, ChoiceOf(code), 2, d, 0.7, 0.4);
      if (mechanism == 1 && (code == 4 || code == 5)) {
        EXPECT_FALSE(std::isfinite(at.mom));
        continue;
      }
      const RouthParts moved = ModelParts(mechanism, ChoiceOf(code), 2, d, 0.7, 1.9);
      EXPECT_NEAR(at.kin, moved.kin, 1e-6);
      EXPECT_NEAR(at.cross, moved.cross, 1e-6);
      EXPECT_NEAR(at.mom, moved.mom, 1e-6);
      EXPECT_NEAR(at.V, moved.V, 1e-9);
    }
}

// Every mechanism, code and mass ratio: the printed Routh function agrees
// with the model part by part.
TEST_F(RouthModelTest, FormulasAgreeWithTheModels) {
  const Dims d;
  ForEachFormula([&](const RouthFormula& f, const Choice& c) {
    SCOPED_TRACE(::testing::Message() << "mechanism " << f.mechanism << " code " << f.code << " k "
                                      << f.k << ": " << f.text);
    // Every drawn load is one the model takes, and no other.
    const Pose pose = Model(f.mechanism, c, f.k, d, 0.7, 0.4);
    EXPECT_EQ(pose.forces, c.loads.forces.size());
    EXPECT_EQ(pose.moment, c.loads.moment != 0);
    const Parts off = Compare(f.text, f.mechanism, c, f.k, d);
    EXPECT_FALSE(off.Any()) << Describe(off);
  });
}

// The whole function, not only its parts: R at random (φ, φ̇, p).
TEST_F(RouthModelTest, WholeFunctionAtRandomStates) {
  const Dims d;
  unsigned seed = 12345;
  auto next = [&seed](double lo, double hi) {
    seed = seed * 1103515245u + 12345u;
    return lo + (hi - lo) * ((seed >> 8) % 100000) / 100000.0;
  };
  int compared = 0;
  ForEachFormula([&](const RouthFormula& f, const Choice& c) {
    SCOPED_TRACE(::testing::Message()
                 << "mechanism " << f.mechanism << " code " << f.code << " k " << f.k);
    // A constant is no part of the function: match the two at one state.
    const double base =
        FormulaRouth(f.text, d, 0.5, 0, 0) - ModelRouth(f.mechanism, c, f.k, d, 0.5, 0, 0);
    for (int i = 0; i < 4; ++i) {
      const double phi = next(0.1, 1.5), w = next(-2, 2), p = next(-2, 2);
      EXPECT_NEAR(FormulaRouth(f.text, d, phi, w, p) - base,
                  ModelRouth(f.mechanism, c, f.k, d, phi, w, p), 1e-5);
    }
    ++compared;
  });
  EXPECT_GT(compared, 0);
}

// Every number the generator computed, altered in the printed text, makes
// the formula disagree with the model.
TEST_F(RouthModelTest, AnAlteredNumberIsCaught) {
  const Dims d;
  ForEachFormula([&](const RouthFormula& f, const Choice& c) {
    for (const RouthFormula::Number& n : f.numbers) {
      const std::string piece = f.text.substr(n.at, n.length);
      SCOPED_TRACE(::testing::Message() << "mechanism " << f.mechanism << " code " << f.code
                                        << " k " << f.k << " number \"" << piece << "\"");
      // An integer becomes one more, a factor twice itself (also where it
      // printed nothing).
      const std::string altered = n.factor ? "2\\cdot " + piece : "(" + piece + "+1)";
      std::string broken = f.text;
      broken.replace(n.at, n.length, altered);
      EXPECT_TRUE(Compare(broken, f.mechanism, c, f.k, d).Any());
    }
  });
}

// A coefficient 1 is left out: no "1mg", "(1+1\\cos" in any formula.
TEST_F(RouthModelTest, NoCoefficientOne) {
  const std::regex one(R"((^|[^0-9.^{/_])1(\\?[a-zA-Z]))");
  ForEachFormula([&](const RouthFormula& f, const Choice&) {
    EXPECT_FALSE(std::regex_search(f.text, one))
        << "mechanism " << f.mechanism << " code " << f.code << " k " << f.k << ": " << f.text;
  });
}

// The recorded formula is what the answer file received, and its numbers
// sit where the record says.
TEST_F(RouthModelTest, RecordMatchesTheAnswerFile) {
  DynamicsHead(16);
  const DynWritten w = DynamicsVariant(16, {12, 1, 1, 1, 2, 2, 1}, 1, 4);
  EXPECT_EQ("4&" + LastRouthFormula.text + "%\n", w.ans);
  ASSERT_EQ(LastRouthFormula.numbers.size(), 5u);
  EXPECT_EQ(LastRouthFormula.text.substr(LastRouthFormula.numbers[0].at, 3), "-32");
  EXPECT_EQ(LastRouthFormula.numbers[0].a, -32);
  const DynWritten w7 = DynamicsVariant(16, {7, 1, 2, 1, 2, 1, 1}, 1, 4);
  const RouthFormula::Number& first = LastRouthFormula.numbers[0];
  EXPECT_TRUE(first.factor);
  EXPECT_EQ(LastRouthFormula.text.substr(first.at, first.length), "(64/3\n)");
  EXPECT_EQ(w7.ans.substr(0, 2), "4&");
}

// What a body's number ("1", "2") names in the written picture: the thing at
// the far end of its leader, or, with no leader, the thing beside it: a
// circle (a disk), a closed box (a block), a long stroke (a rod), or nothing.
// The thing of the written picture at p: a circle's rim or inside (a disk),
// a box of level and upright strokes about it (a block), a long stroke
// within near (a rod), or nothing.
struct PictureInk {
  struct Ring {
    double x, y, r;
  };
  std::vector<Ring> rings;
  std::vector<statics_test::Stroke> strokes;

  explicit PictureInk(const std::string& main) : strokes(statics_test::ReadStrokes(main)) {
    static const std::regex circle(R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\circle\{ *([\d.]+)\}\})");
    for (std::sregex_iterator it(main.begin(), main.end(), circle), end; it != end; ++it)
      rings.push_back({std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]) / 2});
  }

  std::string KindAt(eqcheck::Vec2 p, double near) const {
    for (const Ring& r : rings)
      if (r.r >= 4 && std::hypot(p.x - r.x, p.y - r.y) < r.r + near) return "disk";
    bool up = false, down = false, left = false, right = false, rod = false;
    for (const statics_test::Stroke& s : strokes) {
      const double x0 = std::min(s.from.x, s.to.x), x1 = std::max(s.from.x, s.to.x);
      const double y0 = std::min(s.from.y, s.to.y), y1 = std::max(s.from.y, s.to.y);
      if (y1 - y0 < 0.01 && x0 <= p.x + near && x1 >= p.x - near)
        (s.from.y >= p.y - 1 ? up : down) = true;
      if (y1 - y0 < 0.01 && x0 <= p.x && x1 >= p.x && std::fabs(s.from.y - p.y) < 1)
        up = down = true;
      if (x1 - x0 < 0.01 && y0 <= p.y + near && y1 >= p.y - near)
        (s.from.x >= p.x - 1 ? right : left) = true;
      rod = rod ||
            (statics_test::DistanceToSegment(p, s.from, s.to) < near && (x1 - x0) + (y1 - y0) > 6);
    }
    return up && down && left && right ? "block" : rod ? "rod" : "nothing";
  }
};

// What a body's number ("1", "2") names in the written picture: the thing at
// the far end of its leader, or, with no leader, the thing beside it.
// Where a body's number ("1", "2") points: the far end of its leader, or,
// with no leader, the number's middle; and how near it the body must be.
struct BodyMark {
  eqcheck::Vec2 at;
  double near = 0;
};

std::map<int, BodyMark> ReadBodyMarks(const std::string& main) {
  static const std::regex label(
      R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\scriptsize \\Brown\{\$([12])\$\}\}\s*)"
      R"((\\mt\{(-?[\d.]+)\}\{(-?[\d.]+)\}\\pp\{(-?[\d.]+)\}\{(-?[\d.]+)\})?)");
  std::map<int, BodyMark> out;
  for (std::sregex_iterator it(main.begin(), main.end(), label), end; it != end; ++it) {
    const bool leader = (*it)[4].matched;
    // A bare number is set from its point up and right: its middle.
    eqcheck::Vec2 p{std::stod((*it)[1]) + 2, std::stod((*it)[2]) + 3};
    if (leader) {
      const eqcheck::Vec2 a{std::stod((*it)[5]), std::stod((*it)[6])};
      const eqcheck::Vec2 b{std::stod((*it)[7]), std::stod((*it)[8])};
      p = std::hypot(a.x - p.x, a.y - p.y) > std::hypot(b.x - p.x, b.y - p.y) ? a : b;
    }
    out[std::stoi((*it)[3])] = {p, leader ? 1.5 : 6};
  }
  return out;
}

std::map<int, std::string> ReadBodies(const std::string& main) {
  const PictureInk ink(main);
  std::map<int, std::string> out;
  for (const auto& [n, mark] : ReadBodyMarks(main)) out[n] = ink.KindAt(mark.at, mark.near);
  return out;
}

// What each drawn force touches at its tip or its tail, in drawing order.
std::vector<std::string> ReadForceTargets(const std::string& main) {
  static const std::regex force(
      R"(\\Red\{\\put\((-?[\d.]+),(-?[\d.]+)\)\{(?:\\thicklines)?\\vector\((-?\d+),(-?\d+)\)\{([\d.]+)\})");
  const PictureInk ink(main);
  std::vector<std::string> out;
  for (std::sregex_iterator it(main.begin(), main.end(), force), end; it != end; ++it) {
    const eqcheck::Vec2 tail{std::stod((*it)[1]), std::stod((*it)[2])};
    const double dx = std::stod((*it)[3]), dy = std::stod((*it)[4]), len = std::stod((*it)[5]);
    // A picture vector's length is its horizontal extent, or its vertical one when upright.
    const double t = dx != 0 ? len / std::fabs(dx) : len / std::fabs(dy);
    const eqcheck::Vec2 tip{tail.x + dx * t, tail.y + dy * t};
    std::string at = ink.KindAt(tip, 3);
    if (at == "nothing") at = ink.KindAt(tail, 3);
    out.push_back(at);
  }
  return out;
}

// What the drawn moment's arc is centred on: a rod through its centre, and
// the disk or block there (a rod hinged at a disk's axis gives both).
std::vector<std::string> ReadMomentTargets(const std::string& main) {
  static const std::regex moment(
      R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\usebox\{\\u?[Mm]omen[a-zA-Z]*\}\})");
  std::smatch m;
  if (!std::regex_search(main, m, moment)) return {};
  const PictureInk ink(main);
  const eqcheck::Vec2 at{std::stod(m[1]), std::stod(m[2])};
  std::vector<std::string> out = {ink.KindAt(at, 3)};
  for (const statics_test::Stroke& s : ink.strokes)
    if (statics_test::DistanceToSegment(at, s.from, s.to) < 3 &&
        std::hypot(s.to.x - s.from.x, s.to.y - s.from.y) > 6) {
      out.push_back("rod");
      break;
    }
  return out;
}

// Whether the drawn moment's arc is centred on the rod that leaves the
// joint named by letter: of the picture's strokes longer than 6, the one
// nearest the arc's centre, within its radius of 9, ends at that joint.
bool MomentOnRodFrom(const std::string& main, const std::string& letter) {
  static const std::regex moment(
      R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\usebox\{\\u?[Mm]omen[a-zA-Z]*\}\})");
  static const std::regex joint(R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\CR\})");
  const std::regex name(R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\scriptsize \\Brown\{\$)" + letter +
                        R"(\$\}\})");
  std::smatch m, n;
  if (!std::regex_search(main, m, moment) || !std::regex_search(main, n, name)) return false;
  const eqcheck::Vec2 centre{std::stod(m[1]), std::stod(m[2])};
  const eqcheck::Vec2 label{std::stod(n[1]) + 2, std::stod(n[2]) + 3};
  eqcheck::Vec2 at{1e9, 1e9};
  for (std::sregex_iterator it(main.begin(), main.end(), joint), end; it != end; ++it) {
    const eqcheck::Vec2 j{std::stod((*it)[1]), std::stod((*it)[2])};
    if (statics_test::Length(j, label) < statics_test::Length(at, label)) at = j;
  }
  double best = 1e9;
  bool fromJoint = false;
  for (const statics_test::Stroke& s : statics_test::ReadStrokes(main)) {
    if (statics_test::Length(s.from, s.to) <= 6) continue;
    const double dist = statics_test::DistanceToSegment(centre, s.from, s.to);
    if (dist < best) {
      best = dist;
      fromJoint = std::min(statics_test::Length(s.from, at), statics_test::Length(s.to, at)) < 2;
    }
  }
  return best < 9 && fromJoint;
}

// Every force acts on the thing the model loads: the disk, block, or rod
// (or hinge on one) its arrow's tip or tail touches in the written picture;
// and the moment on the one its arc is centred on.
// Mechanism 1 draws its forces beside the sliders and is left out.
TEST_F(RouthModelTest, LoadsActWhereTheModelTakesThem) {
  const Dims d;
  ForEachFormula([&](const RouthFormula& f, const Choice& c) {
    if (f.k != 2 || f.mechanism == 1) return;
    const Choice ch = ChoiceOf(f.code);
    const DynWritten w = DynamicsVariant(16, {f.mechanism, ch.p2, ch.p3, ch.p4, 1, 2, 1});
    SCOPED_TRACE(::testing::Message() << "mechanism " << f.mechanism << " code " << f.code << "\n"
                                      << w.main);
    const std::vector<std::string> drawn = ReadForceTargets(w.main);
    const std::vector<std::string> loaded = Model(f.mechanism, c, f.k, d, 0.7, 0.4).loaded;
    ASSERT_EQ(drawn.size(), loaded.size());
    for (std::size_t i = 0; i < drawn.size(); ++i) EXPECT_EQ(drawn[i], loaded[i]) << "force " << i;
    const Pose pose = Model(f.mechanism, c, f.k, d, 0.7, 0.4);
    if (pose.turned == "CE") {
      EXPECT_TRUE(MomentOnRodFrom(w.main, "C"));
      EXPECT_NE(w.main.find("К стержню $CE$ приложен момент $M$"), std::string::npos);
    } else if (!pose.moment || !pose.turned.empty()) {
      const std::vector<std::string> at = ReadMomentTargets(w.main);
      EXPECT_EQ(at.empty(), !pose.moment);
      if (pose.moment) {
        EXPECT_NE(std::find(at.begin(), at.end(), pose.turned), at.end()) << "the moment";
      }
    }
  });
}

// Bodies 1 and 2 (masses m₁ and m₂) as each page draws them: a body the
// model turns with its own inertia is drawn as a disk or a rod, and one it
// keeps as a point mass (a block, a slider, a translating rod) is no disk.
TEST_F(RouthModelTest, BodiesDrawnAsTheModelTakesThem) {
  const Dims d;
  ForEachFormula([&](const RouthFormula& f, const Choice& c) {
    if (f.k != 2) return;
    const Choice ch = ChoiceOf(f.code);
    const DynWritten w = DynamicsVariant(16, {f.mechanism, ch.p2, ch.p3, ch.p4, 1, 2, 1});
    const std::map<int, std::string> drawn = ReadBodies(w.main);
    SCOPED_TRACE(::testing::Message() << "mechanism " << f.mechanism << " code " << f.code << "\n"
                                      << w.main);
    if (f.mechanism == 1) return;  // mechanism 1 names its bars A and B
    for (const Body& b : Model(f.mechanism, c, f.k, d, 0.7, 0.4).bodies) {
      if (b.m == 0) continue;
      const int n = b.m == d.m ? 1 : 2;
      ASSERT_TRUE(drawn.count(n)) << "body " << n << " has no number";
      const std::string& k = drawn.at(n);
      const bool fits = b.kind == Body::kDisk  ? k == "disk"
                        : b.kind == Body::kBar ? k == "rod"
                                               : k == "block" || k == "rod";
      EXPECT_TRUE(fits) << "body " << n << " drawn as " << k;
    }
  });
}

// Mechanism 1 as its page draws it. The angle's box stands at O with its
// arms' tips; the rod's guide says which way O slides (between upright
// walls: along y); each bar's box says which way the bar slides (between
// upright walls: along y, between a floor and a ceiling: along x), and the
// bar bears on the tip nearest it.
struct AngleOnBars {
  eqcheck::Vec2 o, tipA, tipB;  // tipA: the arm the letter A names
  bool rodAlongY = false;
  eqcheck::Vec2 rodEnd;  // the far end of the rod from O
  struct Bar {
    eqcheck::Vec2 centre;
    bool upright = false, onA = false;
  };
  std::map<int, Bar> bars;  // by the bar's number
  // Each force's head and tail.
  std::vector<std::pair<eqcheck::Vec2, eqcheck::Vec2>> forces;
};

AngleOnBars ReadAngleOnBars(const std::string& main) {
  static const std::regex box(
      R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\usebox\{\\(ugr|prsv|prsh|vnpr|hnpr)\}\})");
  static const std::regex number(
      R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\scriptsize \\Brown\{([12])\}\})");
  static const std::regex letterA(
      R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\scriptsize \\Brown\{\$A\$\}\})");
  static const std::regex force(
      R"(\\Red\{\\put\((-?[\d.]+),(-?[\d.]+)\)\{(?:\\thicklines)?\\vector\((-?\d+),(-?\d+)\)\{([\d.]+)\})");
  AngleOnBars out;
  std::vector<AngleOnBars::Bar> bars;
  for (std::sregex_iterator it(main.begin(), main.end(), box), end; it != end; ++it) {
    const eqcheck::Vec2 at{std::stod((*it)[1]), std::stod((*it)[2])};
    const std::string name = (*it)[3];
    if (name == "ugr") out.o = at;
    if (name == "vnpr" || name == "hnpr") out.rodAlongY = name == "vnpr";
    if (name == "prsv" || name == "prsh") bars.push_back({at, name == "prsv"});
  }
  // The macro file's angle: arms to (21.2, 21.2) and (-25.5, 25.5) from O.
  const eqcheck::Vec2 right{out.o.x + 21.2, out.o.y + 21.2}, left{out.o.x - 25.5, out.o.y + 25.5};
  std::smatch m;
  EXPECT_TRUE(std::regex_search(main, m, letterA));
  const eqcheck::Vec2 a{std::stod(m[1]) + 2, std::stod(m[2]) + 3};
  const bool aRight = statics_test::Length(a, right) < statics_test::Length(a, left);
  out.tipA = aRight ? right : left;
  out.tipB = aRight ? left : right;
  for (AngleOnBars::Bar& bar : bars)
    bar.onA =
        statics_test::Length(bar.centre, out.tipA) < statics_test::Length(bar.centre, out.tipB);
  for (std::sregex_iterator it(main.begin(), main.end(), number), end; it != end; ++it) {
    const eqcheck::Vec2 at{std::stod((*it)[1]) + 2, std::stod((*it)[2]) + 3};
    const auto nearest =
        std::min_element(bars.begin(), bars.end(), [&](const auto& x, const auto& y) {
          return statics_test::Length(at, x.centre) < statics_test::Length(at, y.centre);
        });
    if (nearest != bars.end()) out.bars[std::stoi((*it)[3])] = *nearest;
  }
  // The rod: the longest stroke from O along its guide.
  out.rodEnd = out.o;
  for (const statics_test::Stroke& st : statics_test::ReadStrokes(main))
    for (const auto& [near, far] : {std::pair{st.from, st.to}, std::pair{st.to, st.from}})
      if (statics_test::Length(near, out.o) < 2.5 &&
          std::fabs(out.rodAlongY ? far.x - out.o.x : far.y - out.o.y) < 0.01 &&
          statics_test::Length(far, out.o) > statics_test::Length(out.rodEnd, out.o))
        out.rodEnd = far;
  for (std::sregex_iterator it(main.begin(), main.end(), force), end; it != end; ++it) {
    const double dx = std::stod((*it)[3]), dy = std::stod((*it)[4]), len = std::stod((*it)[5]);
    const double t = dx != 0 ? len / std::fabs(dx) : len / std::fabs(dy);
    const eqcheck::Vec2 tail{std::stod((*it)[1]), std::stod((*it)[2])};
    out.forces.push_back({{tail.x + dx * t, tail.y + dy * t}, tail});
  }
  return out;
}

// Where a bar takes its tip: an upright slider (a box of 8 by 12) on its
// lower face, a level one (12 by 8) on its face towards O; the tip within
// the face, off its corners.
bool TipOnFace(const AngleOnBars::Bar& bar, eqcheck::Vec2 tip, eqcheck::Vec2 o) {
  const eqcheck::Vec2 c = bar.centre;
  if (bar.upright) return std::fabs(tip.y - (c.y - 6)) < 0.2 && std::fabs(tip.x - c.x) < 3.5;
  const double face = c.x + (o.x < c.x ? -6 : 6);
  return std::fabs(tip.x - face) < 0.2 && std::fabs(tip.y - c.y) < 3.5;
}

// The body a force's head (else its tail, a pull) touches: 0 the rod's
// end, 1 or 2 a bar's face (its box, 12 by 8 or 8 by 12), -1 nothing.
int ForceTarget(const AngleOnBars& page, std::pair<eqcheck::Vec2, eqcheck::Vec2> force) {
  for (const eqcheck::Vec2 end : {force.first, force.second}) {
    if (statics_test::Length(end, page.rodEnd) < 1.5) return 0;
    for (const auto& [n, bar] : page.bars) {
      const double hx = bar.upright ? 4 : 6, hy = bar.upright ? 6 : 4;
      const double ox = std::fabs(end.x - bar.centre.x) - hx;
      const double oy = std::fabs(end.y - bar.centre.y) - hy;
      if (std::max(ox, oy) < 0.2 && std::max(ox, oy) > -1) return n;
    }
  }
  return -1;
}

// The model of mechanism 1 from its page: OA at φ, OB at the drawn angle
// from it (OA ⊥ OB is printed), O sliding along its guide; each bar follows
// its tip across its own slide (the tip stays on its face); bar 1 of mass
// m, bar 2 of k·m (as printed), the rod without mass; the moment on the
// angle, each force on the body its head touches.
Pose PageModelOne(const AngleOnBars& page, const DrawnLoads& loads, int k, const Dims& d,
                  double phi, double q) {
  Pose p;
  const eqcheck::Vec2 o = page.rodAlongY ? eqcheck::Vec2{0, q} : eqcheck::Vec2{q, 0};
  auto dir = [&](eqcheck::Vec2 tip) { return std::atan2(tip.y - page.o.y, tip.x - page.o.x); };
  const double turnB = dir(page.tipB) - dir(page.tipA);
  const eqcheck::Vec2 a{o.x + d.a * std::cos(phi), o.y + d.a * std::sin(phi)};
  const eqcheck::Vec2 b{o.x + d.b * std::cos(phi + turnB), o.y + d.b * std::sin(phi + turnB)};
  std::map<int, eqcheck::Vec2> at = {{0, o}};
  for (const auto& [n, bar] : page.bars) {
    const eqcheck::Vec2 tip = bar.onA ? a : b;
    at[n] = bar.upright ? eqcheck::Vec2{0, tip.y} : eqcheck::Vec2{tip.x, 0};
    p.bodies.push_back(Mass(n == 1 ? d.m : k * d.m, at[n].x, at[n].y));
  }
  p.V = -loads.moment * d.M * phi;
  for (std::size_t i = 0; i < loads.forces.size(); ++i) {
    const int on = ForceTarget(page, page.forces[i]);
    const eqcheck::Vec2 r = at.count(on) ? at[on] : eqcheck::Vec2{};
    p.V -= d.F * (loads.forces[i].first * r.x + loads.forces[i].second * r.y);
  }
  return p;
}

// Mechanism 1 read whole from its page: which way the rod and each bar
// slide, which tip each bar bears on (on the face its slide needs), what
// every force pushes; the printed function is that model's.
TEST_F(RouthModelTest, MechanismOneAsItsPageDrawsIt) {
  const Dims d;
  DynamicsHead(16);
  for (int code = 1; code <= 8; ++code)
    for (int k = 1; k <= 3; ++k) {
      const Choice c = ChoiceOf(code);
      const DynWritten w =
          DynamicsVariant(16, {1, c.p2, c.p3, c.p4, k == 3 ? 2 : 1, k == 1 ? 1 : 2, 1});
      SCOPED_TRACE(::testing::Message() << "code " << code << " k " << k << "\n" << w.main);
      const AngleOnBars page = ReadAngleOnBars(w.main);
      const DrawnLoads loads = ReadLoads(w.main);
      ASSERT_EQ(page.bars.size(), 2u);
      ASSERT_EQ(page.forces.size(), loads.forces.size());
      for (const auto& [n, bar] : page.bars)
        EXPECT_TRUE(TipOnFace(bar, bar.onA ? page.tipA : page.tipB, page.o)) << "bar " << n;
      for (const auto& force : page.forces)
        EXPECT_GE(ForceTarget(page, force), 0)
            << "a force's head at " << force.first.x << ", " << force.first.y;
      std::string text = w.ans.substr(w.ans.find('&') + 1);
      text = text.substr(0, text.rfind('%'));
      const Parts off =
          Differing([&](double phi) { return FormulaParts(text, d, phi); },
                    [&](double phi) {
                      return PartsOf(
                          [&](double f, double x) { return PageModelOne(page, loads, k, d, f, x); },
                          phi, 0.4);
                    });
      EXPECT_FALSE(off.Any()) << Describe(off) << " in " << text;
    }
}

// Every disk the model turns with its own inertia is drawn as a ring that
// touches what it rolls on, meshes with or winds its thread from (a line
// or another ring at its rim); the head says the system has two degrees of
// freedom, so no drawn contact slips.
TEST_F(RouthModelTest, DisksTouchWhatTheyRollOn) {
  const Dims d;
  const std::string head = DynamicsHead(16).main;
  EXPECT_NE(head.find("две степени свободы"), std::string::npos);
  ForEachFormula([&](const RouthFormula& f, const Choice& c) {
    if (f.k != 2) return;
    const Choice ch = ChoiceOf(f.code);
    const DynWritten w = DynamicsVariant(16, {f.mechanism, ch.p2, ch.p3, ch.p4, 1, 2, 1});
    SCOPED_TRACE(::testing::Message() << "mechanism " << f.mechanism << " code " << f.code << "\n"
                                      << w.main);
    const Drawing drawing = ReadDrawing(FigureOf(w.main));
    const std::map<int, BodyMark> marks = ReadBodyMarks(w.main);
    for (const Body& b : Model(f.mechanism, c, f.k, d, 0.7, 0.4).bodies) {
      if (b.kind != Body::kDisk || b.m == 0) continue;
      const int n = b.m == d.m ? 1 : 2;
      ASSERT_TRUE(marks.count(n)) << "body " << n << " has no number";
      const BodyMark& mark = marks.at(n);
      const auto ring = std::find_if(
          drawing.circles.begin(), drawing.circles.end(), [&](const Drawing::Circle& r) {
            return r.d >= 8 && Distance(r.x, r.y, mark.at.x, mark.at.y) < r.d / 2 + mark.near;
          });
      ASSERT_NE(ring, drawing.circles.end()) << "body " << n << " has no ring";
      EXPECT_GE(Contacts(drawing, *ring), 1) << "body " << n << " touches nothing";
    }
  });
}

}  // namespace
