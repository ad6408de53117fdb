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

// Each drawn force's head and tail.
std::vector<std::pair<eqcheck::Vec2, eqcheck::Vec2>> ReadForceArrows(const std::string& main) {
  static const std::regex force(
      R"(\\Red\{\\put\((-?[\d.]+),(-?[\d.]+)\)\{(?:\\thicklines)?\\vector\((-?\d+),(-?\d+)\)\{([\d.]+)\})");
  std::vector<std::pair<eqcheck::Vec2, eqcheck::Vec2>> out;
  for (std::sregex_iterator it(main.begin(), main.end(), force), end; it != end; ++it) {
    const double dx = std::stod((*it)[3]), dy = std::stod((*it)[4]), len = std::stod((*it)[5]);
    const double t = dx != 0 ? len / std::fabs(dx) : len / std::fabs(dy);
    const eqcheck::Vec2 tail{std::stod((*it)[1]), std::stod((*it)[2])};
    out.push_back({{tail.x + dx * t, tail.y + dy * t}, tail});
  }
  return out;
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
  out.forces = ReadForceArrows(main);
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

// Runs check(page, k, printed function) on mechanism's page for every code
// and mass ratio.
template <class Check>
void ForEachPage(int mechanism, const Check& check) {
  DynamicsHead(16);
  for (int code = 1; code <= 8; ++code)
    for (int k = 1; k <= 3; ++k) {
      const Choice c = ChoiceOf(code);
      const DynWritten w =
          DynamicsVariant(16, {mechanism, c.p2, c.p3, c.p4, k == 3 ? 2 : 1, k == 1 ? 1 : 2, 1});
      SCOPED_TRACE(::testing::Message() << "code " << code << " k " << k << "\n" << w.main);
      std::string text = w.ans.substr(w.ans.find('&') + 1);
      text = text.substr(0, text.rfind('%'));
      check(w.main, k, text);
    }
}

// The parts of a printed function that differ from a page's model, given
// as place(φ, q).
template <class Place>
Parts OffFromPage(const std::string& text, const Dims& d, const Place& place) {
  return Differing([&](double phi) { return FormulaParts(text, d, phi); },
                   [&](double phi) { return PartsOf(place, phi, 0.4); });
}

// Mechanism 1 read whole from its page: which way the rod and each bar
// slide, which tip each bar bears on (on the face its slide needs), what
// every force pushes; the printed function is that model's.
TEST_F(RouthModelTest, MechanismOneAsItsPageDrawsIt) {
  const Dims d;
  ForEachPage(1, [&](const std::string& main, int k, const std::string& text) {
    const AngleOnBars page = ReadAngleOnBars(main);
    const DrawnLoads loads = ReadLoads(main);
    ASSERT_EQ(page.bars.size(), 2u);
    ASSERT_EQ(page.forces.size(), loads.forces.size());
    for (const auto& [n, bar] : page.bars)
      EXPECT_TRUE(TipOnFace(bar, bar.onA ? page.tipA : page.tipB, page.o)) << "bar " << n;
    for (const auto& force : page.forces)
      EXPECT_GE(ForceTarget(page, force), 0)
          << "a force's head at " << force.first.x << ", " << force.first.y;
    const Parts off = OffFromPage(
        text, d, [&](double f, double x) { return PageModelOne(page, loads, k, d, f, x); });
    EXPECT_FALSE(off.Any()) << Describe(off) << " in " << text;
  });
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

// Mechanism 12 as its page draws it: the cylinder (the ring), the prism
// (the triangle whose slanted face the ring touches), the rod from the
// ring's centre to the slider's hinge, and the supports: the line the
// prism's base rests on and the line through the slider's hinge (its
// guide). φ turns the rod from the short stroke at the ring's centre, in
// the sense the rod lies from it. Sizes the key uses come from the printed
// data: the rod a, the radius R, cos α of the face.
struct CylinderOnPrism {
  eqcheck::Vec2 centre, slider;       // the ring's centre, the slider's hinge
  eqcheck::Vec2 face, base;           // unit directions: the prism's face, its slide
  eqcheck::Vec2 guide;                // unit direction of the slider's guide
  eqcheck::Vec2 zero;                 // the direction φ is counted from
  int sense = 0;                      // +1 when φ turns the rod counterclockwise
  double faceSlope = 0;               // the drawn face's |tan α|
  std::map<int, std::string> marked;  // body number: "cylinder", "prism", "slider"
};

eqcheck::Vec2 Unit(eqcheck::Vec2 v) {
  const double n = std::hypot(v.x, v.y);
  return {v.x / n, v.y / n};
}

// The distance of p from the whole line through a and b.
double DistanceToLine(eqcheck::Vec2 p, eqcheck::Vec2 a, eqcheck::Vec2 b) {
  const eqcheck::Vec2 u = Unit({b.x - a.x, b.y - a.y});
  return std::fabs(statics_test::Cross(u, {p.x - a.x, p.y - a.y}));
}

bool Parallel(eqcheck::Vec2 u, eqcheck::Vec2 v) {
  return std::fabs(statics_test::Cross(u, v)) < 1e-3;
}

// φ's zero at a joint: the short stroke (6 to maxLen long) from within 2
// of it along no bar, pointing to its far end; sense is +1 when the arc
// from it runs counterclockwise (without an arc: when the bar, the unit
// direction from the joint, lies counterclockwise of it).
struct AngleZero {
  eqcheck::Vec2 zero{0, 0};
  int sense = 0;
};

AngleZero ReadAngleZero(const std::vector<statics_test::Stroke>& strokes, eqcheck::Vec2 at,
                        eqcheck::Vec2 bar, double maxLen) {
  // Which way an arc leaves the line from at along u: its first short step
  // there within maxLen (0: no arc starts on it).
  auto arcSense = [&](eqcheck::Vec2 u) {
    for (const statics_test::Stroke& s : strokes) {
      const eqcheck::Vec2 r{s.from.x - at.x, s.from.y - at.y};
      const double len = std::hypot(r.x, r.y);
      if (len < 3 || len > maxLen || statics_test::Length(s.from, s.to) > 3 ||
          std::fabs(statics_test::Cross(u, r)) > 0.02 * len || u.x * r.x + u.y * r.y < 0)
        continue;
      const double turn = statics_test::Cross(r, {s.to.x - s.from.x, s.to.y - s.from.y});
      if (std::fabs(turn) > 1e-3 * len) return turn > 0 ? 1 : -1;
    }
    return 0;
  };
  AngleZero out;
  for (const statics_test::Stroke& s : strokes) {
    const double len = statics_test::Length(s.from, s.to);
    const bool fromNear = statics_test::Length(s.from, at) < statics_test::Length(s.to, at);
    const eqcheck::Vec2 near = fromNear ? s.from : s.to, far = fromNear ? s.to : s.from;
    const eqcheck::Vec2 u = Unit({far.x - at.x, far.y - at.y});
    if (statics_test::Length(near, at) > 2 || len < 6 || len > maxLen || Parallel(u, bar)) continue;
    // A stroke an arc starts on is the zero; else the one whose turn to
    // the bar is under a half turn.
    const int sense = arcSense(u);
    if (sense == 0 && out.sense != 0) continue;
    out.zero = u;
    out.sense = sense != 0 ? sense : statics_test::Cross(u, bar) > 0 ? 1 : -1;
    if (sense != 0) break;
  }
  return out;
}

CylinderOnPrism ReadCylinderOnPrism(const std::string& main) {
  static const std::regex joint(R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\CR\})");
  CylinderOnPrism out;
  const PictureInk ink(main);
  const auto ring = std::max_element(ink.rings.begin(), ink.rings.end(),
                                     [](const auto& x, const auto& y) { return x.r < y.r; });
  EXPECT_NE(ring, ink.rings.end());
  if (ring == ink.rings.end()) return out;
  out.centre = {ring->x, ring->y};
  std::vector<eqcheck::Vec2> joints;
  for (std::sregex_iterator it(main.begin(), main.end(), joint), end; it != end; ++it)
    joints.push_back({std::stod((*it)[1]), std::stod((*it)[2])});
  // The rod: a stroke on a line through the centre whose far end reaches a
  // hinge other than the centre's.
  const statics_test::Stroke* rod = nullptr;
  for (const statics_test::Stroke& s : ink.strokes) {
    if (statics_test::Length(s.from, s.to) < 6 || DistanceToLine(out.centre, s.from, s.to) > 0.05)
      continue;
    const eqcheck::Vec2 far =
        statics_test::Length(s.from, out.centre) > statics_test::Length(s.to, out.centre) ? s.from
                                                                                          : s.to;
    for (const eqcheck::Vec2 j : joints)
      if (statics_test::Length(j, far) < 2 && statics_test::Length(j, out.centre) > 2)
        rod = &s, out.slider = j;
  }
  EXPECT_NE(rod, nullptr) << "no rod from the ring's centre to a hinge";
  if (rod == nullptr) return out;
  const eqcheck::Vec2 along = Unit({out.slider.x - out.centre.x, out.slider.y - out.centre.y});
  // φ's zero: the short stroke from the centre that is not the rod.
  const AngleZero zero = ReadAngleZero(ink.strokes, out.centre, along, ring->r);
  out.zero = zero.zero, out.sense = zero.sense;
  // The prism's face: the stroke the ring touches; its other edges the
  // strokes meeting the face's ends.
  std::vector<statics_test::Stroke> prism;
  for (const statics_test::Stroke& s : ink.strokes)
    if (std::fabs(statics_test::DistanceToSegment(out.centre, s.from, s.to) - ring->r) < 0.3 &&
        std::fabs(DistanceToLine(out.centre, s.from, s.to) - ring->r) < 0.3) {
      out.face = Unit({s.to.x - s.from.x, s.to.y - s.from.y});
      prism.push_back(s);
    }
  EXPECT_EQ(prism.size(), 1u) << "the ring touches no single face";
  if (prism.size() != 1) return out;
  out.faceSlope = std::fabs(out.face.y / out.face.x);
  for (const statics_test::Stroke& s : ink.strokes)
    for (const eqcheck::Vec2 end : {prism[0].from, prism[0].to})
      if ((statics_test::Length(s.from, end) < 0.05 || statics_test::Length(s.to, end) < 0.05) &&
          statics_test::Length(s.from, s.to) > 2 &&
          !Parallel(Unit({s.to.x - s.from.x, s.to.y - s.from.y}), out.face))
        prism.push_back(s);
  // The supports: long strokes, no edge of the prism, lying along an edge
  // of it within 2.5 (the prism's base) or on a line through the slider's
  // hinge (its guide).
  for (const statics_test::Stroke& s : ink.strokes) {
    if (statics_test::Length(s.from, s.to) < 10 || &s == rod) continue;
    const eqcheck::Vec2 u = Unit({s.to.x - s.from.x, s.to.y - s.from.y});
    if (DistanceToLine(out.slider, s.from, s.to) < 0.05) out.guide = u;
    for (std::size_t e = 1; e < prism.size(); ++e) {
      const eqcheck::Vec2 edge =
          Unit({prism[e].to.x - prism[e].from.x, prism[e].to.y - prism[e].from.y});
      const double gap = DistanceToLine(prism[e].from, s.from, s.to);
      if (Parallel(u, edge) && gap > 0.05 && gap < 2.5) out.base = u;
    }
  }
  // What the numbers name: the ring, the slider's hinge, or the prism.
  for (const auto& [n, mark] : ReadBodyMarks(main)) {
    const double toRing = std::max(0.0, statics_test::Length(mark.at, out.centre) - ring->r);
    const double toSlider = std::max(0.0, statics_test::Length(mark.at, out.slider) - 6);
    double toPrism = 1e9;
    for (const statics_test::Stroke& s : prism)
      toPrism = std::min(toPrism, statics_test::DistanceToSegment(mark.at, s.from, s.to));
    out.marked[n] = toRing <= std::min(toSlider, toPrism)   ? "cylinder"
                    : toSlider <= std::min(toRing, toPrism) ? "slider"
                                                            : "prism";
  }
  return out;
}

// The model of that page: the prism shifted by q along its base, the
// cylinder's centre on the face's parallel rolling without slip (turned by
// its travel over the prism over R), the slider on its guide, the rod of
// length a between them at φ; the drawn moment on the rod; the bodies the
// numbers mark of m and k·m, the others without mass; the plane horizontal.
Pose PageModelTwelve(const CylinderOnPrism& page, double cosAlpha, int moment, int k, const Dims& d,
                     double phi, double q) {
  const double c = std::cos(page.sense * phi), s = std::sin(page.sense * phi);
  const eqcheck::Vec2 e{page.zero.x * c - page.zero.y * s, page.zero.x * s + page.zero.y * c};
  // Picture places scaled so the drawn rod is a long.
  const double scale = d.a / statics_test::Length(page.centre, page.slider);
  const eqcheck::Vec2 c0{page.centre.x * scale, page.centre.y * scale};
  const eqcheck::Vec2 g0{page.slider.x * scale, page.slider.y * scale};
  // The face at the printed α, the way it is drawn to lean.
  const eqcheck::Vec2 face{std::copysign(cosAlpha, page.face.x),
                           std::copysign(std::sqrt(1 - cosAlpha * cosAlpha), page.face.y)};
  // centre = c0 + q·base + t·face; slider = centre + a·e on the guide line.
  const eqcheck::Vec2 off{c0.x + q * page.base.x + d.a * e.x - g0.x,
                          c0.y + q * page.base.y + d.a * e.y - g0.y};
  const double t = -statics_test::Cross(off, page.guide) / statics_test::Cross(face, page.guide);
  const eqcheck::Vec2 centre{c0.x + q * page.base.x + t * face.x,
                             c0.y + q * page.base.y + t * face.y};
  const eqcheck::Vec2 slider{centre.x + d.a * e.x, centre.y + d.a * e.y};
  Pose p;
  for (const auto& [n, body] : page.marked) {
    const double m = n == 1 ? d.m : k * d.m;
    if (body == "cylinder") p.bodies.push_back(Disk(m, d.R, centre.x, centre.y, -t / d.R));
    if (body == "slider") p.bodies.push_back(Mass(m, slider.x, slider.y));
    if (body == "prism") p.bodies.push_back(Mass(m, q * page.base.x, q * page.base.y));
  }
  p.V = -moment * d.M * page.sense * phi;
  return p;
}

// Mechanism 12 read whole from its page, every code and mass ratio: the
// supports (the prism's base line, the slider's guide), the face's slope
// against the printed cos α, the bodies the numbers name, φ's zero and
// sense; the printed function is that model's.
TEST_F(RouthModelTest, MechanismTwelveAsItsPageDrawsIt) {
  const Dims d;
  ForEachPage(12, [&](const std::string& main, int k, const std::string& text) {
    const CylinderOnPrism page = ReadCylinderOnPrism(main);
    ASSERT_NE(page.sense, 0) << "no zero of φ drawn";
    ASSERT_GT(std::hypot(page.base.x, page.base.y), 0.5) << "the prism stands on nothing";
    ASSERT_GT(std::hypot(page.guide.x, page.guide.y), 0.5) << "the slider has no guide";
    EXPECT_NE(main.find("горизонтальной плоскости"), std::string::npos);
    // The printed cos α, and the face drawn at that slope.
    std::smatch printed;
    ASSERT_TRUE(std::regex_search(main, printed, std::regex(R"(\\cos\\alpha=(\d+)/(\d+))")));
    const double cosAlpha = std::stod(printed[1]) / std::stod(printed[2]);
    EXPECT_NEAR(page.faceSlope, std::sqrt(1 - cosAlpha * cosAlpha) / cosAlpha, 2e-3);
    ASSERT_EQ(page.marked.size(), 2u);
    const DrawnLoads loads = ReadLoads(main);
    EXPECT_TRUE(loads.forces.empty());
    const Parts off = OffFromPage(text, d, [&](double f, double x) {
      return PageModelTwelve(page, cosAlpha, loads.moment, k, d, f, x);
    });
    EXPECT_FALSE(off.Any()) << Describe(off) << " in " << text;
  });
}

// Mechanism 5 as its page draws it: the fixed hinge A (its box), the bars
// AB and BC between the drawn hinges, the plate (the box C stands on) on
// the ground's line, the ring rolling on the plate's top face.
struct TwoBarsOnPlate {
  eqcheck::Vec2 a, b, c;  // the hinges
  double ground = 0;      // the ground line's height
  std::vector<statics_test::Stroke> plate;
  eqcheck::Vec2 ring;  // the cylinder's centre
  double ringR = 0;
  eqcheck::Vec2 zero;  // φ's zero at A
  int sense = 0;
  std::map<int, std::string> marked;  // body number: "AB", "BC", "cylinder"
  std::vector<std::string> pushed;    // each force's body: "B", "plate"
};

TwoBarsOnPlate ReadTwoBarsOnPlate(const std::string& main) {
  static const std::regex hinge(R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\usebox\{\\hing\}\})");
  static const std::regex ground(R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\usebox\{\\hosnv\}\})");
  static const std::regex joint(R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\CR\})");
  TwoBarsOnPlate out;
  std::smatch m;
  EXPECT_TRUE(std::regex_search(main, m, hinge)) << "no fixed hinge";
  if (m.empty()) return out;
  out.a = {std::stod(m[1]), std::stod(m[2])};
  EXPECT_TRUE(std::regex_search(main, m, ground)) << "no ground";
  if (m.empty()) return out;
  out.ground = std::stod(m[2]);
  std::vector<eqcheck::Vec2> joints;
  for (std::sregex_iterator it(main.begin(), main.end(), joint), end; it != end; ++it)
    joints.push_back({std::stod((*it)[1]), std::stod((*it)[2])});
  const std::vector<statics_test::Stroke> strokes = statics_test::ReadStrokes(main);
  // A bar: a stroke from within 2 of one hinge to within 2 of another.
  auto barFrom = [&](eqcheck::Vec2 from, eqcheck::Vec2 not_) {
    for (const statics_test::Stroke& s : strokes)
      for (const auto& [n, f] : {std::pair{s.from, s.to}, std::pair{s.to, s.from}})
        if (statics_test::Length(n, from) < 2 && statics_test::Length(f, from) > 6)
          for (const eqcheck::Vec2 j : joints)
            if (statics_test::Length(j, f) < 2 && statics_test::Length(j, not_) > 2) return j;
    return from;
  };
  out.b = barFrom(out.a, out.a);
  out.c = barFrom(out.b, out.a);
  // The plate: the closed box with a corner at C.
  for (const statics_test::Stroke& s : strokes)
    if (statics_test::Length(s.from, out.c) < 0.05 || statics_test::Length(s.to, out.c) < 0.05)
      if (s.from.x == s.to.x || s.from.y == s.to.y) out.plate.push_back(s);
  double y0 = 1e9, y1 = -1e9, x0 = 1e9, x1 = -1e9;
  for (const statics_test::Stroke& s : out.plate)
    for (const eqcheck::Vec2 e : {s.from, s.to})
      y0 = std::min(y0, e.y), y1 = std::max(y1, e.y), x0 = std::min(x0, e.x),
      x1 = std::max(x1, e.x);
  out.plate.clear();
  for (const statics_test::Stroke& s : strokes)
    if (std::min(s.from.x, s.to.x) >= x0 - 0.05 && std::max(s.from.x, s.to.x) <= x1 + 0.05 &&
        std::min(s.from.y, s.to.y) >= y0 - 0.05 && std::max(s.from.y, s.to.y) <= y1 + 0.05)
      out.plate.push_back(s);
  const PictureInk ink(main);
  for (const PictureInk::Ring& r : ink.rings)
    if (r.r >= 4) out.ring = {r.x, r.y}, out.ringR = r.r;
  // φ's zero: the short stroke from A that is no bar.
  const eqcheck::Vec2 ab = Unit({out.b.x - out.a.x, out.b.y - out.a.y});
  const AngleZero zero = ReadAngleZero(strokes, out.a, ab, 20);
  out.zero = zero.zero, out.sense = zero.sense;
  for (const auto& [n, mark] : ReadBodyMarks(main)) {
    const double toRing = std::max(0.0, statics_test::Length(mark.at, out.ring) - out.ringR);
    const double toAB = statics_test::DistanceToSegment(mark.at, out.a, out.b);
    const double toBC = statics_test::DistanceToSegment(mark.at, out.b, out.c);
    out.marked[n] = toRing <= std::min(toAB, toBC) ? "cylinder" : toAB <= toBC ? "AB" : "BC";
  }
  for (const auto& [head, tail] : ReadForceArrows(main)) {
    std::string on;
    for (const eqcheck::Vec2 end : {head, tail}) {
      if (statics_test::Length(end, out.b) < 2.5) on = "B";
      for (const statics_test::Stroke& s : out.plate)
        if (on.empty() && statics_test::DistanceToSegment(end, s.from, s.to) < 1.5) on = "plate";
    }
    out.pushed.push_back(on);
  }
  return out;
}

// The model of that page: AB at φ about A, C kept on its level line by the
// plate sliding on the ground, BC = AB = a (printed), C on the side of B it
// is drawn from A; the cylinder's axis at q rolling on the plate; bars of their
// marked masses with their weights, the cylinder of radius r; each force
// on the body its arrow touches.
Pose PageModelFive(const TwoBarsOnPlate& page, const DrawnLoads& loads, int k, const Dims& d,
                   double phi, double q) {
  const double scale = d.a / statics_test::Length(page.a, page.b);
  const double c = std::cos(page.sense * phi), s = std::sin(page.sense * phi);
  const eqcheck::Vec2 e{page.zero.x * c - page.zero.y * s, page.zero.x * s + page.zero.y * c};
  const eqcheck::Vec2 b{d.a * e.x, d.a * e.y};
  const double cy = (page.c.y - page.a.y) * scale, rise = (cy - b.y) / d.a;
  // C keeps the side of B it is drawn on relative to A's side: the linkage
  // does not pass through the branch where C would meet A.
  const double drawnSide = (page.c.x - page.b.x) * (page.b.x - page.a.x) > 0 ? 1 : -1;
  const double side = drawnSide * (b.x >= 0 ? 1 : -1);
  const eqcheck::Vec2 cc{b.x + side * d.a * std::sqrt(1 - rise * rise), cy};
  const double shift = cc.x - (page.c.x - page.a.x) * scale;  // the plate's travel
  Pose p;
  for (const auto& [n, body] : page.marked) {
    const double m = n == 1 ? d.m : k * d.m;
    if (body == "AB") p.bodies.push_back(Bar(m, d.a, 0, 0, b.x, b.y));
    if (body == "BC") p.bodies.push_back(Bar(m, d.a, b.x, b.y, cc.x, cc.y));
    if (body == "cylinder") p.bodies.push_back(Disk(m, d.r, q, 0, -(q - shift) / d.r));
    if (body != "cylinder") p.V += m * d.g * p.bodies.back().y;
  }
  for (std::size_t i = 0; i < loads.forces.size(); ++i) {
    const eqcheck::Vec2 at = page.pushed[i] == "B" ? b : eqcheck::Vec2{shift, 0};
    p.V -= d.F * (loads.forces[i].first * at.x + loads.forces[i].second * at.y);
  }
  return p;
}

// Mechanism 5 read whole from its page, every code and mass ratio: the
// fixed hinge, the ground the plate slides on, the ring on the plate, the
// bodies the numbers name, what each force pushes, φ's zero and sense.
TEST_F(RouthModelTest, MechanismFiveAsItsPageDrawsIt) {
  const Dims d;
  ForEachPage(5, [&](const std::string& main, int k, const std::string& text) {
    const TwoBarsOnPlate page = ReadTwoBarsOnPlate(main);
    ASSERT_NE(page.sense, 0) << "no zero of φ drawn";
    ASSERT_FALSE(page.plate.empty()) << "C stands on no plate";
    // The plate rests on the ground, the ring on the plate's top face.
    double bottom = 1e9, top = -1e9;
    for (const statics_test::Stroke& s : page.plate)
      bottom = std::min({bottom, s.from.y, s.to.y}), top = std::max({top, s.from.y, s.to.y});
    EXPECT_NEAR(bottom, page.ground, 1);
    EXPECT_NEAR(page.ring.y - page.ringR, top, 0.1);
    EXPECT_NEAR(statics_test::Length(page.a, page.b), statics_test::Length(page.b, page.c), 0.1);
    ASSERT_EQ(page.marked.size(), 2u);
    const DrawnLoads loads = ReadLoads(main);
    ASSERT_EQ(page.pushed.size(), loads.forces.size());
    for (const std::string& on : page.pushed) EXPECT_FALSE(on.empty()) << "a force on nothing";
    EXPECT_EQ(loads.moment, 0);
    const Parts off = OffFromPage(
        text, d, [&](double f, double x) { return PageModelFive(page, loads, k, d, f, x); });
    EXPECT_FALSE(off.Any()) << Describe(off) << " in " << text;
  });
}

// Mechanism 3 as its page draws it: the rod between two hinges; the end
// whose ring stands on the bar moves with the bar's top along the ground,
// the other keeps to the drawn wall (a hatched upright line) at its drawn
// distance; rings roll without slip on what they touch.
struct RodBetweenWallAndBar {
  eqcheck::Vec2 onBar, onWall;  // the rod's ends
  bool wallRing = false;        // a cylinder rolls on the wall (else a slider)
  double barRadius = 0;
  eqcheck::Vec2 zero;
  int sense = 0;
  std::map<int, std::string> marked;  // body number: "bar end", "wall end"
};

RodBetweenWallAndBar ReadRodBetweenWallAndBar(const std::string& main) {
  static const std::regex joint(R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\CR\})");
  static const std::regex wall(R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\strich[lr]\{)");
  RodBetweenWallAndBar out;
  std::vector<eqcheck::Vec2> joints;
  for (std::sregex_iterator it(main.begin(), main.end(), joint), end; it != end; ++it)
    joints.push_back({std::stod((*it)[1]), std::stod((*it)[2])});
  std::smatch m;
  EXPECT_TRUE(std::regex_search(main, m, wall)) << "no wall";
  if (m.empty()) return out;
  const double wallX = std::stod(m[1]);
  const std::vector<statics_test::Stroke> strokes = statics_test::ReadStrokes(main);
  eqcheck::Vec2 ends[2];
  bool found = false;
  for (const statics_test::Stroke& s : strokes)
    for (const eqcheck::Vec2 j : joints)
      for (const eqcheck::Vec2 k : joints)
        if (statics_test::Length(j, s.from) < 2 && statics_test::Length(k, s.to) < 2 &&
            statics_test::Length(j, k) > 6)
          ends[0] = j, ends[1] = k, found = true;
  EXPECT_TRUE(found) << "no rod between hinges";
  if (!found) return out;
  const bool firstOnWall = std::fabs(ends[0].x - wallX) < std::fabs(ends[1].x - wallX);
  out.onWall = ends[firstOnWall ? 0 : 1];
  out.onBar = ends[firstOnWall ? 1 : 0];
  const PictureInk ink(main);
  for (const PictureInk::Ring& r : ink.rings) {
    if (r.r < 4) continue;
    if (statics_test::Length({r.x, r.y}, out.onWall) < 0.1)
      out.wallRing = std::fabs(std::fabs(r.x - wallX) - r.r) < 0.3;
    if (statics_test::Length({r.x, r.y}, out.onBar) < 0.1) out.barRadius = r.r;
  }
  const eqcheck::Vec2 rod = Unit({out.onWall.x - out.onBar.x, out.onWall.y - out.onBar.y});
  const AngleZero zero = ReadAngleZero(strokes, out.onBar, rod, 25);
  out.zero = zero.zero, out.sense = zero.sense;
  for (const auto& [n, mark] : ReadBodyMarks(main))
    out.marked[n] =
        statics_test::Length(mark.at, out.onBar) < statics_test::Length(mark.at, out.onWall)
            ? "bar end"
            : "wall end";
  return out;
}

// Mechanism 3 read whole from its page, every code and mass ratio: the wall
// and the bar's end, which of them a cylinder rolls on, the bodies the
// numbers name, φ's zero and sense; the drawn force on the bar's cylinder,
// the moment on the rod.
TEST_F(RouthModelTest, MechanismThreeAsItsPageDrawsIt) {
  const Dims d;
  ForEachPage(3, [&](const std::string& main, int k, const std::string& text) {
    const RodBetweenWallAndBar page = ReadRodBetweenWallAndBar(main);
    ASSERT_NE(page.sense, 0) << "no zero of φ drawn";
    ASSERT_GT(page.barRadius, 0) << "no cylinder on the bar";
    ASSERT_EQ(page.marked.size(), 2u);
    const DrawnLoads loads = ReadLoads(main);
    // Each force drawn on the bar's cylinder: its head or tail at the ring.
    for (const auto& [head, tail] : ReadForceArrows(main))
      EXPECT_LT(
          std::min(statics_test::Length(head, page.onBar), statics_test::Length(tail, page.onBar)),
          page.barRadius + 1.5)
          << "a force off the bar's cylinder";
    const Parts off = OffFromPage(text, d, [&](double phi, double q) {
      const double c = std::cos(page.sense * phi), s = std::sin(page.sense * phi);
      const eqcheck::Vec2 e{page.zero.x * c - page.zero.y * s, page.zero.x * s + page.zero.y * c};
      // The wall end keeps its drawn x, the bar end its height.
      const double wallX = 0, barX = wallX - d.a * e.x, wallY = d.a * e.y;
      Pose p;
      for (const auto& [n, body] : page.marked) {
        const double m = n == 1 ? d.m : k * d.m;
        if (body == "bar end") p.bodies.push_back(Disk(m, d.r, barX, 0, -(barX - q) / d.r));
        if (body == "wall end")
          p.bodies.push_back(page.wallRing ? Disk(m, d.r, wallX, wallY, wallY / d.r)
                                           : Mass(m, wallX, wallY));
      }
      for (const auto& f : loads.forces) p.V -= d.F * f.first * barX;
      p.V -= loads.moment * d.M * page.sense * phi;
      return p;
    });
    EXPECT_FALSE(off.Any()) << Describe(off) << " in " << text;
  });
}

// Mechanism 2's moment: the key takes it turning bar BC (on disk 2 the
// disk's turn would follow x, which would not stay cyclic), the figure
// centres its arc on BC, and the statement names BC.
TEST_F(RouthModelTest, MechanismTwoNamesTheBarItsMomentTurns) {
  ForEachPage(2, [&](const std::string& main, int, const std::string&) {
    if (ReadLoads(main).moment == 0) return;
    EXPECT_TRUE(MomentOnRodFrom(main, "C"));
    EXPECT_NE(main.find("Момент $M$ приложен к стержню $BC$"), std::string::npos);
    EXPECT_EQ(main.find("к диску 2"), std::string::npos);
  });
}

// Mechanism 2 read whole from its page, every code and mass ratio: the two
// rings on the hatched floor, the joint B between them, the ring φ is
// marked at (its bar turns by φ from the short stroke there), the bodies
// the numbers name; the force at B, the moment on BC. The disks roll without
// slip; x is the centre of the disk at A, which the "x" arrow marks.
TEST_F(RouthModelTest, MechanismTwoAsItsPageDrawsIt) {
  static const std::regex floor(R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\strichd\{)");
  static const std::regex joint(R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\CR\})");
  static const std::regex letterA(
      R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\scriptsize \\Brown\{\$A\$\}\})");
  const Dims d;
  ForEachPage(2, [&](const std::string& main, int k, const std::string& text) {
    const PictureInk ink(main);
    std::vector<PictureInk::Ring> rings;
    for (const PictureInk::Ring& r : ink.rings)
      if (r.r >= 4) rings.push_back(r);
    ASSERT_EQ(rings.size(), 2u);
    std::smatch m;
    ASSERT_TRUE(std::regex_search(main, m, floor));
    for (const PictureInk::Ring& r : rings) EXPECT_NEAR(r.y - r.r, std::stod(m[2]), 0.6);
    ASSERT_TRUE(std::regex_search(main, m, letterA));
    const eqcheck::Vec2 letter{std::stod(m[1]) + 2, std::stod(m[2]) + 3};
    // A: the ring nearer its letter; B: the joint at neither ring.
    const bool firstIsA = statics_test::Length(letter, {rings[0].x, rings[0].y}) <
                          statics_test::Length(letter, {rings[1].x, rings[1].y});
    const eqcheck::Vec2 a{rings[firstIsA ? 0 : 1].x, rings[firstIsA ? 0 : 1].y};
    const eqcheck::Vec2 c{rings[firstIsA ? 1 : 0].x, rings[firstIsA ? 1 : 0].y};
    eqcheck::Vec2 b{1e9, 1e9};
    for (std::sregex_iterator it(main.begin(), main.end(), joint), end; it != end; ++it) {
      const eqcheck::Vec2 j{std::stod((*it)[1]), std::stod((*it)[2])};
      if (statics_test::Length(j, a) > 2 && statics_test::Length(j, c) > 2) b = j;
    }
    ASSERT_LT(b.x, 1e8) << "no joint B";
    EXPECT_NEAR(statics_test::Length(a, b), statics_test::Length(b, c), 0.1);
    // φ's zero: a short stroke from A or C along no bar.
    const AngleZero zeroA = ReadAngleZero(ink.strokes, a, Unit({b.x - a.x, b.y - a.y}), 25);
    const AngleZero zeroC = ReadAngleZero(ink.strokes, c, Unit({b.x - c.x, b.y - c.y}), 25);
    const bool atA = zeroA.sense != 0;
    const eqcheck::Vec2 zero = atA ? zeroA.zero : zeroC.zero;
    const int sense = atA ? zeroA.sense : zeroC.sense;
    ASSERT_NE(sense, 0) << "no zero of φ drawn";
    std::map<int, bool> onA;  // body number: the disk at A (else at C)
    for (const auto& [n, mark] : ReadBodyMarks(main))
      onA[n] = statics_test::Length(mark.at, a) < statics_test::Length(mark.at, c);
    ASSERT_EQ(onA.size(), 2u);
    const DrawnLoads loads = ReadLoads(main);
    for (const auto& [head, tail] : ReadForceArrows(main))
      EXPECT_LT(std::min(statics_test::Length(head, b), statics_test::Length(tail, b)), 2.5)
          << "a force off B";
    if (loads.moment != 0) {
      EXPECT_TRUE(MomentOnRodFrom(main, "C"));
    }
    const Parts off = OffFromPage(text, d, [&](double phi, double q) {
      const double co = std::cos(sense * phi), si = std::sin(sense * phi);
      const eqcheck::Vec2 e{zero.x * co - zero.y * si, zero.x * si + zero.y * co};
      // The bar φ turns runs from its disk to B; the other disk is level
      // with it at the mirror place across B.
      const double ax = q, xc = atA ? ax + 2 * d.a * e.x : ax - 2 * d.a * e.x;
      const eqcheck::Vec2 bb{(atA ? ax : xc) + d.a * e.x, d.a * e.y};
      Pose p;
      for (const auto& [n, isA] : onA) {
        const double mass = n == 1 ? d.m : k * d.m, x = isA ? ax : xc;
        p.bodies.push_back(Disk(mass, d.r, x, 0, -x / d.r));
      }
      for (const auto& f : loads.forces) p.V -= d.F * (f.first * bb.x + f.second * bb.y);
      p.V -= loads.moment * d.M * std::atan2(bb.y, bb.x - xc);
      return p;
    });
    EXPECT_FALSE(off.Any()) << Describe(off) << " in " << text;
  });
}

// Mechanism 4 read whole from its page, every code and mass ratio: the stock
// (the upright stroke from A through its guide), the block B's hinge stands
// on (a box on the ground), the ring on the block's top, the joint φ is
// marked at, the bodies the numbers name, what each force pushes.
TEST_F(RouthModelTest, MechanismFourAsItsPageDrawsIt) {
  static const std::regex guide(R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\usebox\{\\vnpr\}\})");
  static const std::regex ground(R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\usebox\{\\hosnv\}\})");
  static const std::regex joint(R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\CR\})");
  const Dims d;
  ForEachPage(4, [&](const std::string& main, int k, const std::string& text) {
    std::smatch m;
    ASSERT_TRUE(std::regex_search(main, m, guide)) << "the stock has no guide";
    const double stockX = std::stod(m[1]);
    ASSERT_TRUE(std::regex_search(main, m, ground)) << "no ground";
    const double groundY = std::stod(m[2]);
    const PictureInk ink(main);
    // A: the joint on the stock's line; B: the other.
    eqcheck::Vec2 a{1e9, 1e9}, b{1e9, 1e9};
    for (std::sregex_iterator it(main.begin(), main.end(), joint), end; it != end; ++it) {
      const eqcheck::Vec2 j{std::stod((*it)[1]), std::stod((*it)[2])};
      (std::fabs(j.x - stockX) < 0.05 ? a : b) = j;
    }
    ASSERT_LT(std::max(a.x, b.x), 1e8);
    // The stock: the long upright stroke from A; the block: the box whose
    // top B stands on, its bottom on the ground.
    eqcheck::Vec2 stockTop = a;
    double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
    for (const statics_test::Stroke& s : ink.strokes) {
      for (const eqcheck::Vec2 e : {s.from, s.to})
        if (std::fabs(s.from.x - stockX) < 0.05 && std::fabs(s.to.x - stockX) < 0.05 &&
            statics_test::Length(e, a) > statics_test::Length(stockTop, a))
          stockTop = e;
      if (s.from.y == s.to.y && std::fabs(s.from.y - b.y) < 0.5 &&
          std::min(s.from.x, s.to.x) <= b.x + 1.5 && std::max(s.from.x, s.to.x) > b.x)
        x0 = std::min(s.from.x, s.to.x), x1 = std::max(s.from.x, s.to.x), y1 = s.from.y;
    }
    for (const statics_test::Stroke& s : ink.strokes)
      if (s.from.y == s.to.y && std::min(s.from.x, s.to.x) == x0 &&
          std::max(s.from.x, s.to.x) == x1 && s.from.y < y1)
        y0 = s.from.y;
    ASSERT_LT(y0, y1) << "B stands on no block";
    EXPECT_NEAR(y0, groundY, 1);
    ASSERT_EQ(ink.rings.size() >= 1, true);
    const auto ring = std::max_element(ink.rings.begin(), ink.rings.end(),
                                       [](const auto& p, const auto& q) { return p.r < q.r; });
    EXPECT_NEAR(ring->y - ring->r, y1, 0.3) << "the ring is not on the block's top";
    const AngleZero zeroA = ReadAngleZero(ink.strokes, a, Unit({b.x - a.x, b.y - a.y}), 20);
    const AngleZero zeroB = ReadAngleZero(ink.strokes, b, Unit({a.x - b.x, a.y - b.y}), 20);
    const bool atA = zeroA.sense != 0;
    ASSERT_TRUE(atA || zeroB.sense != 0) << "no zero of φ drawn";
    const AngleZero& zero = atA ? zeroA : zeroB;
    auto inBlock = [&](eqcheck::Vec2 p, double near) {
      return p.x > x0 - near && p.x < x1 + near && p.y > y0 - near && p.y < y1 + near;
    };
    std::map<int, std::string> marked;
    for (const auto& [n, mark] : ReadBodyMarks(main)) {
      const double toRing =
          std::max(0.0, statics_test::Length(mark.at, {ring->x, ring->y}) - ring->r);
      const double toStock = statics_test::DistanceToSegment(mark.at, a, stockTop);
      marked[n] = toRing < 1            ? "cylinder"
                  : inBlock(mark.at, 0) ? "block"
                  : toStock < 6         ? "stock"
                                        : "";
    }
    ASSERT_EQ(marked.size(), 2u);
    const DrawnLoads loads = ReadLoads(main);
    std::vector<bool> onStock;
    for (const auto& [head, tail] : ReadForceArrows(main)) {
      const bool stock =
          std::min(statics_test::Length(head, stockTop), statics_test::Length(tail, stockTop)) < 2;
      EXPECT_TRUE(stock || inBlock(head, 1.5) || inBlock(tail, 1.5)) << "a force on nothing";
      onStock.push_back(stock);
    }
    const Parts off = OffFromPage(text, d, [&](double phi, double q) {
      const double co = std::cos(zero.sense * phi), si = std::sin(zero.sense * phi);
      eqcheck::Vec2 e{zero.zero.x * co - zero.zero.y * si, zero.zero.x * si + zero.zero.y * co};
      if (!atA) e = {-e.x, -e.y};  // the direction A→B
      // B keeps its height on the block; A keeps to the stock's line.
      const double ay = -d.a * e.y, bx = d.a * e.x;
      Pose p;
      for (const auto& [n, body] : marked) {
        const double mass = n == 1 ? d.m : k * d.m;
        if (body == "stock") p.bodies.push_back(Mass(mass, 0, ay)), p.V += mass * d.g * ay;
        if (body == "block") p.bodies.push_back(Mass(mass, bx, 0));
        if (body == "cylinder") p.bodies.push_back(Disk(mass, d.r, q, 0, -(q - bx) / d.r));
      }
      for (std::size_t i = 0; i < loads.forces.size(); ++i)
        p.V -= d.F * (onStock[i] ? loads.forces[i].second * ay : loads.forces[i].first * bx);
      return p;
    });
    EXPECT_FALSE(off.Any()) << Describe(off) << " in " << text;
  });
}

// Mechanism 6 read whole from its page, every code and mass ratio: the
// lower ring on the ground, the upper one under the piston, the piston
// (a box) between upright walls, the bodies the numbers name, the force on
// the piston or the moment on the rod AB, φ's zero and sense at A.
TEST_F(RouthModelTest, MechanismSixAsItsPageDrawsIt) {
  static const std::regex ground(R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\usebox\{\\hosnv\}\})");
  static const std::regex wall(R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\strich([lr])\{([\d.]+)\}\})");
  const Dims d;
  ForEachPage(6, [&](const std::string& main, int k, const std::string& text) {
    const PictureInk ink(main);
    std::vector<PictureInk::Ring> rings;
    for (const PictureInk::Ring& r : ink.rings)
      if (r.r >= 4) rings.push_back(r);
    ASSERT_EQ(rings.size(), 2u);
    const bool firstLow = rings[0].y < rings[1].y;
    const eqcheck::Vec2 a{rings[firstLow ? 0 : 1].x, rings[firstLow ? 0 : 1].y};
    const eqcheck::Vec2 b{rings[firstLow ? 1 : 0].x, rings[firstLow ? 1 : 0].y};
    const double r = rings[0].r;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(main, m, ground));
    EXPECT_NEAR(a.y - r, std::stod(m[2]), 0.5) << "the lower ring is off the ground";
    // The piston: the level stroke over the upper ring's top, and the box
    // it bounds; walls (long hatched upright lines) at its sides.
    double x0 = 0, x1 = 0, y0 = 1e9, y1 = -1e9;
    for (const statics_test::Stroke& s : ink.strokes)
      if (s.from.y == s.to.y && std::fabs(s.from.y - (b.y + r)) < 0.5 &&
          std::min(s.from.x, s.to.x) < b.x && std::max(s.from.x, s.to.x) > b.x)
        x0 = std::min(s.from.x, s.to.x), x1 = std::max(s.from.x, s.to.x), y0 = s.from.y;
    for (const statics_test::Stroke& s : ink.strokes)
      if (s.from.y == s.to.y && std::min(s.from.x, s.to.x) == x0 &&
          std::max(s.from.x, s.to.x) == x1)
        y1 = std::max(y1, s.from.y);
    ASSERT_GT(y1, y0) << "the upper ring is under no piston";
    int walls = 0;
    for (std::sregex_iterator it(main.begin(), main.end(), wall), end; it != end; ++it)
      if (std::stod((*it)[4]) > 5 &&
          std::min(std::fabs(std::stod((*it)[1]) - x0), std::fabs(std::stod((*it)[1]) - x1)) < 1.5)
        ++walls;
    EXPECT_EQ(walls, 2) << "the piston has no upright guide";
    const AngleZero zero = ReadAngleZero(ink.strokes, a, Unit({b.x - a.x, b.y - a.y}), 20);
    ASSERT_NE(zero.sense, 0) << "no zero of φ drawn at A";
    auto inPiston = [&](eqcheck::Vec2 p, double near) {
      return p.x > x0 - near && p.x < x1 + near && p.y > y0 - near && p.y < y1 + near;
    };
    std::map<int, std::string> marked;
    for (const auto& [n, mark] : ReadBodyMarks(main)) {
      const double toA = std::max(0.0, statics_test::Length(mark.at, a) - r);
      const double toB = std::max(0.0, statics_test::Length(mark.at, b) - r);
      marked[n] = inPiston(mark.at, 0.5) ? "piston" : toA < toB ? "lower" : "upper";
    }
    ASSERT_EQ(marked.size(), 2u);
    const DrawnLoads loads = ReadLoads(main);
    for (const auto& [head, tail] : ReadForceArrows(main))
      EXPECT_TRUE(inPiston(head, 1) || inPiston(tail, 1)) << "a force off the piston";
    if (loads.moment != 0) {
      EXPECT_TRUE(MomentOnRodFrom(main, "A"));
    }
    const Parts off = OffFromPage(text, d, [&](double phi, double q) {
      const double co = std::cos(zero.sense * phi), si = std::sin(zero.sense * phi);
      const eqcheck::Vec2 e{zero.zero.x * co - zero.zero.y * si,
                            zero.zero.x * si + zero.zero.y * co};
      const eqcheck::Vec2 up{q + d.a * e.x, d.a * e.y};
      const double piston = up.y + d.r;  // the piston rides on the upper ring, not turning
      Pose p;
      for (const auto& [n, body] : marked) {
        const double mass = n == 1 ? d.m : k * d.m;
        if (body == "lower") p.bodies.push_back(Disk(mass, d.r, q, 0, -q / d.r));
        if (body == "upper") p.bodies.push_back(Disk(mass, d.r, up.x, up.y, up.x / d.r));
        if (body == "piston") p.bodies.push_back(Mass(mass, 0, piston));
        p.V += mass * d.g * p.bodies.back().y;
      }
      for (const auto& f : loads.forces) p.V -= d.F * f.second * piston;
      p.V -= loads.moment * d.M * zero.sense * phi;
      return p;
    });
    EXPECT_FALSE(off.Any()) << Describe(off) << " in " << text;
  });
}

// Mechanism 7 read whole from its page, every code and mass ratio: the
// plate's hinge P (the joint on the plate's box), the disk's centre D (the
// other joint, in its ring), the load's face centre O (where its radius
// arrow starts), level with P; the printed sizes (the rod 4r, R = 3r) give
// the disk's turn; the bodies the numbers name, the moment on the disk or
// on the rod by where its box stands.
TEST_F(RouthModelTest, MechanismSevenAsItsPageDrawsIt) {
  static const std::regex joint(R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\CR\})");
  static const std::regex radius(R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\vector\((-?\d+),(-?\d+)\))");
  static const std::regex momentBox(
      R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\usebox\{\\u?[Mm]omen[a-zA-Z]*\}\})");
  const Dims d;
  ForEachPage(7, [&](const std::string& main, int k, const std::string& text) {
    ASSERT_NE(main.find("$R=3r$"), std::string::npos);
    ASSERT_NE(main.find("длиной $4r$"), std::string::npos);
    const PictureInk ink(main);
    const auto ring = std::max_element(ink.rings.begin(), ink.rings.end(),
                                       [](const auto& x, const auto& y) { return x.r < y.r; });
    ASSERT_NE(ring, ink.rings.end());
    eqcheck::Vec2 disk{1e9, 1e9}, hinge{1e9, 1e9};
    for (std::sregex_iterator it(main.begin(), main.end(), joint), end; it != end; ++it) {
      const eqcheck::Vec2 j{std::stod((*it)[1]), std::stod((*it)[2])};
      (statics_test::Length(j, {ring->x, ring->y}) < 0.1 ? disk : hinge) = j;
    }
    ASSERT_LT(std::max(disk.x, hinge.x), 1e8);
    // O: the start of the one black vector drawn from the level of P (the
    // axis arrows start elsewhere).
    eqcheck::Vec2 o{1e9, 1e9};
    for (std::sregex_iterator it(main.begin(), main.end(), radius), end; it != end; ++it) {
      const eqcheck::Vec2 t{std::stod((*it)[1]), std::stod((*it)[2])};
      if (std::fabs(t.y - hinge.y) < 0.05 && std::stod((*it)[4]) != 0) o = t;
    }
    ASSERT_LT(o.x, 1e8) << "no radius drawn for the load's face";
    EXPECT_NEAR(statics_test::Length(o, disk), statics_test::Length(hinge, disk), 0.1);
    const AngleZero zero =
        ReadAngleZero(ink.strokes, hinge, Unit({disk.x - hinge.x, disk.y - hinge.y}), 20);
    ASSERT_NE(zero.sense, 0) << "no zero of φ drawn at P";
    // The numbers: the load (its face's outline about O), else the plate.
    std::map<int, std::string> marked;
    for (const auto& [n, mark] : ReadBodyMarks(main))
      marked[n] = statics_test::Length(mark.at, o) < statics_test::Length(mark.at, hinge) ? "load"
                                                                                          : "plate";
    ASSERT_EQ(marked.size(), 2u);
    const DrawnLoads loads = ReadLoads(main);
    EXPECT_TRUE(loads.forces.empty());
    std::smatch m;
    ASSERT_TRUE(std::regex_search(main, m, momentBox));
    const bool onDisk = statics_test::Length({std::stod(m[1]), std::stod(m[2])}, disk) < ring->r;
    // x is the plate's or the load's, as the statement names it.
    const bool xOfLoad = main.find("смещение $x$ груза") != std::string::npos;
    EXPECT_TRUE(xOfLoad || main.find("смещение $x$ пластины") != std::string::npos);
    const Parts off = OffFromPage(text, d, [&](double phi, double q) {
      const double co = std::cos(zero.sense * phi), si = std::sin(zero.sense * phi);
      const eqcheck::Vec2 e{zero.zero.x * co - zero.zero.y * si,
                            zero.zero.x * si + zero.zero.y * co};
      // D at 4r from P; O level with P at R + r = 4r from D, the other way.
      const double px = xOfLoad ? q - 8 * d.r * e.x : q, ox = px + 8 * d.r * e.x;
      const eqcheck::Vec2 dc{px + 4 * d.r * e.x, 4 * d.r * e.y};
      // The disk rolls outside the face: it turns (R + r)/r = 4 times as D
      // goes round O.
      const double diskTurn = 4 * std::atan2(dc.y, dc.x - ox);
      Pose p;
      for (const auto& [n, body] : marked)
        p.bodies.push_back(Mass(n == 1 ? d.m : k * d.m, body == "load" ? ox : px, 0));
      p.V = -loads.moment * d.M * (onDisk ? diskTurn : zero.sense * phi);
      return p;
    });
    EXPECT_FALSE(off.Any()) << Describe(off) << " in " << text;
  });
}

}  // namespace
