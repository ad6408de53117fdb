#include "tests/problems/oscillations/rod_cylinder_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/problems/dynamics/dynamics_text_support.h"
#include "tests/problems/kinematics/kinematics_test_support.h"
#include "tests/problems/statics/figure_reader.h"

namespace {

using eqcheck::Vec2;

struct Wheel {
  Vec2 c;
  std::vector<double> rims;  // smallest first
  double hub() const { return rims.front(); }
  double outer() const { return rims.back(); }
};

// The wheels left to right: circles wider than an axle's ring or a roller.
std::vector<Wheel> ReadWheels(const std::string& main) {
  std::vector<Wheel> out;
  for (const DrawnCircle& d : DrawnCircles(main)) {
    if (d.r <= 2.5) continue;
    bool known = false;
    for (const Wheel& w : out) known = known || (w.c.x == d.x && w.c.y == d.y);
    if (known) continue;
    Wheel w{{d.x, d.y}, {}};
    for (double r : RimsAbout(main, d.x, d.y))
      if (r > 2.5) w.rims.push_back(r);
    out.push_back(w);
  }
  std::sort(out.begin(), out.end(), [](const Wheel& a, const Wheel& b) { return a.c.x < b.c.x; });
  return out;
}

// The thick stroke: the rod.
std::pair<Vec2, Vec2> ReadRod(const std::string& main) {
  static const std::regex rod(
      R"(linewidth1\.5pt\}%\n\\mt\{(-?[0-9.]+)\}\{(-?[0-9.]+)\}\\pp\{(-?[0-9.]+)\}\{(-?[0-9.]+)\})");
  std::smatch m;
  if (!std::regex_search(main, m, rod)) return {};
  return {{std::stod(m[1]), std::stod(m[2])}, {std::stod(m[3]), std::stod(m[4])}};
}

struct Spring {
  Vec2 ends[2];
  Vec2 axis;
};

// The spring box and the lead lines on its axis that continue it.
Spring ReadSpring(const std::string& main) {
  for (const PutBox& b : PutBoxes(main)) {
    if (b.name != "pruzh" && b.name != "pruzv") continue;
    const bool level = b.name == "pruzh";
    double lo = level ? b.x : b.y - 30, hi = level ? b.x + 30 : b.y;
    for (const statics_test::Stroke& s : statics_test::ReadStrokes(main)) {
      const bool onAxis =
          level ? s.from.y == b.y && s.to.y == b.y : s.from.x == b.x && s.to.x == b.x;
      if (!onAxis) continue;
      const double a = level ? s.from.x : s.from.y, z = level ? s.to.x : s.to.y;
      if (std::min(a, z) <= hi + 0.01 && std::max(a, z) >= lo - 0.01) {
        lo = std::min(lo, std::min(a, z));
        hi = std::max(hi, std::max(a, z));
      }
    }
    if (level) return {{{lo, b.y}, {hi, b.y}}, {1, 0}};
    return {{{b.x, lo}, {b.x, hi}}, {0, 1}};
  }
  return {};
}

// A body in plane motion, per unit rate of the coordinate.
struct Body {
  Vec2 c, v;
  double w = 0, m = 0, j = 0;
  std::optional<Wheel> wheel;
  std::optional<std::pair<Vec2, Vec2>> rod;
  double scale = 1;  // printed over drawn size, where the text gives a radius the figure rounds
  Vec2 VelocityAt(Vec2 p) const {
    return {v.x - w * scale * (p.y - c.y), v.y + w * scale * (p.x - c.x)};
  }
  bool Holds(Vec2 p) const {
    if (wheel) {
      const double d = std::hypot(p.x - c.x, p.y - c.y);
      if (d < 0.3) return true;
      for (double r : wheel->rims)
        if (std::fabs(d - r) < 0.3) return true;
      return false;
    }
    return rod && statics_test::DistanceToSegment(p, rod->first, rod->second) < 0.8;
  }
};

// A printed length "k-th radius of gyration": a factor, maybe \sqrt{2}, and
// r_i (hub) or R_i (outer rim) of the wheel numbered i, maybe over 2 or \sqrt{2}.
double PrintedLength(const std::string& main, const std::string& marker,
                     const std::vector<Wheel>& wheels, const int numbers[2]) {
  std::size_t at = main.find(marker);
  if (at == std::string::npos) return NAN;
  at += marker.size();
  while (main[at] == '\n' || main[at] == '{' || main[at] == ' ') ++at;
  double coef = 1;
  if (std::isdigit(static_cast<unsigned char>(main[at]))) {
    char* end = nullptr;
    coef = std::strtod(main.c_str() + at, &end);
    at = end - main.c_str();
  }
  if (main.compare(at, 8, "\\sqrt{2}") == 0) {
    coef *= std::sqrt(2.0);
    at += 8;
  }
  const char letter = main[at];
  const int body = main[at + 2] - '0';
  at += 3;
  if (main.compare(at, 2, "/2") == 0) coef /= 2;
  if (main.compare(at, 9, "/\\sqrt{2}") == 0) coef /= std::sqrt(2.0);
  const Wheel& w = wheels[numbers[0] == body ? 0 : 1];
  return coef * (letter == 'R' ? w.outer() : w.hub());
}

Body Turning(const Wheel& w, double omega, double m, double j) {
  return {w.c, {0, 0}, omega, m, j, w, std::nullopt};
}
// Rolling on a support under it at depth `on` below the centre.
Body Rolling(const Wheel& w, double omega, double on, double m, double j) {
  return {w.c, {-omega * on, 0}, omega, m, j, w, std::nullopt};
}
Body Sliding(std::pair<Vec2, Vec2> rod, Vec2 v, double m) {
  return {rod.first, v, 0, m, 0, std::nullopt, rod};
}
// A rod turning about its end `pivot`.
Body Swinging(std::pair<Vec2, Vec2> rod, Vec2 pivot, double omega, double m) {
  const double l = std::hypot(rod.second.x - rod.first.x, rod.second.y - rod.first.y);
  return {pivot, {0, 0}, omega, m, m * l * l / 3, std::nullopt, rod};
}
double Disc(double m, double r) { return m * r * r / 2; }

struct Mechanism {
  std::vector<Body> bodies;
  const char* coordinate;
};

// The bodies of mechanism p1 for a unit rate of the coordinate that the
// statement names, as the drawing joins them.
Mechanism Model(int p1, const std::string& main, const double m[4]) {
  const std::vector<Wheel> w = ReadWheels(main);
  const auto rod = ReadRod(main);
  static const int kNumbers[10][2] = {{1, 3}, {1, 3}, {1, 2}, {1, 3}, {1, 2},
                                      {2, 3}, {1, 2}, {1, 2}, {1, 3}, {1, 2}};
  const int* n = kNumbers[p1 - 1];
  const double mw0 = m[n[0]], mw1 = m[n[1]];
  const double mRod = m[6 - n[0] - n[1]];
  auto rho = [&](int k) { return PrintedLength(main, "\\rho_" + std::to_string(k) + "=", w, n); };
  const Wheel& a = w[0];
  const Wheel& b = w[1];
  switch (p1) {
    case 1:  // the rod on the tops of a rolling wheel and one on a fixed axle
      return {{Sliding(rod, {1, 0}, mRod),
               Rolling(a, -1 / (2 * a.outer()), a.outer(), mw0, Disc(mw0, a.outer())),
               Turning(b, -1 / b.outer(), mw1, Disc(mw1, b.outer()))},
              "перемещение стержня~2"};
    case 2:
      return {{Sliding(rod, {1, 0}, mRod), Turning(a, -1 / a.outer(), mw0, Disc(mw0, a.outer())),
               Turning(b, -1 / b.outer(), mw1, Disc(mw1, b.outer()))},
              "перемещение стержня~2"};
    case 3: {  // rims in contact, the rod OA fixed to wheel 1
      const double w1 = 1 / a.outer();
      return {{Turning(a, w1, mw0, Disc(mw0, a.outer())),
               Turning(b, -w1 * a.outer() / b.outer(), mw1, Disc(mw1, b.outer())),
               Swinging(rod, a.c, w1, mRod)},
              "путь точки обода цилиндра~1"};
    }
    case 4: {  // rolls on its outer rim, the rod on its hub's top
      const double w1 = -1 / (a.outer() + a.hub());
      return {{Sliding(rod, {1, 0}, mRod), Rolling(a, w1, a.outer(), mw0, mw0 * rho(1) * rho(1)),
               Rolling(b, -1 / (2 * b.outer()), b.outer(), mw1, Disc(mw1, b.outer()))},
              "перемещение стержня~2"};
    }
    case 5:  // the thread from the hub's top over wheel 2 down to the rod
      return {{Sliding(rod, {0, -1}, mRod), Turning(a, -1 / a.hub(), mw0, mw0 * rho(1) * rho(1)),
               Turning(b, -1 / b.outer(), mw1, Disc(mw1, b.outer()))},
              "перемещение стержня~3"};
    case 6: {  // the rod on the outer rim of 2, a belt from its hub to 3
      const double w2 = -1 / a.outer();
      const double r3 = std::isnan(PrintedLength(main, "$r_3=", w, n))
                            ? b.outer()
                            : PrintedLength(main, "$r_3=", w, n);
      Body third = Turning(b, w2 * a.hub() / r3, mw1, mw1 * rho(3) * rho(3));
      third.scale = r3 / b.outer();
      return {{Sliding(rod, {1, 0}, mRod), Turning(a, w2, mw0, mw0 * rho(2) * rho(2)), third},
              "перемещение стержня~1"};
    }
    case 7: {  // a belt from the hub of 1 to 2; the rod's top on 1's rim
      const double w1 = 1 / a.hub();
      const auto foot = rod.first.y < rod.second.y ? rod.first : rod.second;
      const double l = std::fabs(rod.second.y - rod.first.y);
      return {{Turning(a, w1, mw0, mw0 * rho(1) * rho(1)),
               Turning(b, w1 * a.hub() / b.outer(), mw1, Disc(mw1, b.outer())),
               Swinging(rod, foot, -w1 * a.outer() / l, mRod)},
              "перемещение ремня"};
    }
    case 8: {  // the thread from the rolling wheel's axle to the hub's top
      const double w2 = -1 / b.hub();
      return {{Rolling(a, -1 / a.outer(), a.outer(), mw0, Disc(mw0, a.outer())),
               Turning(b, w2, mw1, mw1 * rho(2) * rho(2)), Sliding(rod, {0, -1}, mRod)},
              "перемещение оси цилиндра~1"};
    }
    case 9: {  // rolls on its hub, the rod on its outer rim carries 3's axle
      const double w1 = -1 / (a.hub() + a.outer());
      return {{Sliding(rod, {1, 0}, mRod), Rolling(a, w1, a.hub(), mw0, mw0 * rho(1) * rho(1)),
               Rolling(b, -1 / b.outer(), b.outer(), mw1, Disc(mw1, b.outer()))},
              "перемещение стержня~2"};
    }
    default: {  // rims in contact, the rod OA fixed to wheel 2
      const double w2 = -1 / b.outer();
      return {{Turning(a, 1 / a.outer(), mw0, Disc(mw0, a.outer())),
               Turning(b, w2, mw1, Disc(mw1, b.outer())), Swinging(rod, b.c, w2, mRod)},
              "путь точки обода цилиндра~1"};
    }
  }
}

}  // namespace

int RodCylinderMechanismOnPage(const std::string& main) {
  static const std::regex steps(R"(\$\{R_1=\d)");
  if (main.find("$OA=2R_1$") != std::string::npos) return 3;
  if (main.find("\\rho_1=\\sqrt{2}r_1") != std::string::npos) return 4;
  if (main.find("\\rho_1=r_1/2") != std::string::npos) return 5;
  if (main.find("\\rho_2=R_2") != std::string::npos) return 6;
  if (main.find("R_1=R_2=2r_1") != std::string::npos) return 7;
  if (main.find("{R_2=2r_2}") != std::string::npos) return 8;
  if (std::regex_search(main, steps)) return 9;
  if (main.find("{OB=2r_2}") != std::string::npos || main.find("{l_3=") != std::string::npos)
    return 10;
  // The rod on two wheels: one rolls in mechanism 1, both turn on axles in 2.
  int axles = 0;
  for (const PutBox& b : PutBoxes(main)) axles += b.name == "hing";
  return axles == 2 ? 2 : 1;
}

std::string RodCylinderKeyFault(int p1, const std::string& main, const std::vector<double>& key) {
  const double m[4] = {0, NumberAfter(main, "${m_1=", 1), NumberAfter(main, "${m_2=", 1),
                       NumberAfter(main, "${m_3=", 1)};
  const double c = NumberAfter(main, "${c=", 1);
  const Mechanism model = Model(p1, main, m);
  double mu = 0;
  for (const Body& body : model.bodies)
    mu += body.m * (body.v.x * body.v.x + body.v.y * body.v.y) + body.j * body.w * body.w;
  const Spring spring = ReadSpring(main);
  std::vector<double> lambdas;
  for (const Vec2& end : spring.ends) {
    for (const Body& body : model.bodies) {
      if (!body.Holds(end)) continue;
      const Vec2 v = body.VelocityAt(end);
      lambdas.push_back(std::fabs(v.x * spring.axis.x + v.y * spring.axis.y));
      break;
    }
  }
  const bool named = main.find(std::string("Координата~$x$ --- ") + model.coordinate + ".") !=
                     std::string::npos;
  const bool ok = named && lambdas.size() == 1 && key.size() == 2 && std::fabs(key[0] - mu) < 1e-6 &&
                  std::fabs(c * lambdas[0] * lambdas[0] / mu - key[1] * key[1]) <
                      1e-6 * key[1] * key[1];
  if (ok) return "";
  std::ostringstream out;
  out << "named " << named << ", spring ends on bodies " << lambdas.size() << ", mu " << mu
      << ", lambda " << (lambdas.empty() ? NAN : lambdas[0]) << "\n"
      << main;
  return out.str();
}
