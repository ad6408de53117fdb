// The instability curve of a plane system ("Искусственный интеллект" 2)
// checked from the written page: the printed system solved for the second
// derivatives, their Jacobian in the printed variables taken by differences,
// freed from the denominators and the sin/cos factor the statement names, and
// compared with the keyed equation over many points (one constant factor
// everywhere means the same curve, every branch of it), over fresh sets at
// levels 1, 5 and 10.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <sstream>
#include <string>
#include <vector>

#include "shell/texout/channel.h"
#include "tests/problems/aigraphs/ai_test_support.h"
#include "tests/problems/analysis/printed_formula.h"
#include "tests/problems/kinematics/printed_formula.h"
#include "tests/problems/page_reading.h"
#include "tests/problems/problem_set_support.h"
#include "tests/shell/temp_dir.h"
#include "tests/test_support.h"

namespace {

// A state of the system: coordinates and velocities.
struct State {
  double x, y, vx, vy;
};

// The left side of a printed equation, read once, with the derivatives and
// y as numbers put in brackets.
ParsedFormula ReadSide(const std::string& side) {
  return ParsedFormula(side, 'x', {"\\ddot x", "\\ddot y", "\\dot x", "\\dot y", "y"});
}

// The left side of a printed equation at a state and second derivatives.
double Side(const ParsedFormula& side, const State& s, double ax, double ay) {
  using ai_test::ReadBack;
  const std::complex<double> z =
      side.Value(s.x, {ReadBack(ax), ReadBack(ay), ReadBack(s.vx), ReadBack(s.vy), ReadBack(s.y)});
  return std::fabs(z.imag()) > 1e-9 ? NAN : z.real();
}

struct PlaneSystem {
  ParsedFormula first, second;
  bool byVelocities = false;  // m = 0: the Jacobian in the velocities

  // x'' from the first equation (linear in it), y'' from the second.
  std::pair<double, double> Accelerations(const State& s) const {
    const double f0 = Side(first, s, 0, 0), ax = -f0 / (Side(first, s, 1, 0) - f0);
    const double g0 = Side(second, s, ax, 0);
    return {ax, -g0 / (Side(second, s, ax, 1) - g0)};
  }

  State Moved(State s, int variable, double by) const {
    double* v[2] = {byVelocities ? &s.vx : &s.x, byVelocities ? &s.vy : &s.y};
    *v[variable] += by;
    return s;
  }

  double Jacobian(const State& s, double h) const {
    const auto d = [&](int variable) {
      const auto [a1, b1] = Accelerations(Moved(s, variable, h));
      const auto [a0, b0] = Accelerations(Moved(s, variable, -h));
      return std::pair{(a1 - a0) / (2 * h), (b1 - b0) / (2 * h)};
    };
    const auto [ax, bx] = d(0);
    const auto [ay, by] = d(1);
    return ax * by - ay * bx;
  }

  // The Jacobian freed from the denominators (the coefficients of x'' and
  // y'') and from the factor the rest of the second equation brings in (its
  // derivative, read as the sum of its two partial derivatives).
  double Freed(const State& s, double h) const {
    const double ddx = Side(first, s, 1, 0) - Side(first, s, 0, 0);
    const double ddy = Side(second, s, 0, 1) - Side(second, s, 0, 0);
    const auto rest = [&](const State& at) { return Side(second, at, 0, 0); };
    const double factor = (rest(Moved(s, 0, h)) - rest(Moved(s, 0, -h)) + rest(Moved(s, 1, h)) -
                           rest(Moved(s, 1, -h))) /
                          (2 * h);
    if (std::fabs(factor) < 0.1 || std::fabs(ddx) < 0.3) return NAN;
    return Jacobian(s, h) * ddx * ddx * ddy / factor;
  }

  // Whether the second derivatives are given around s, smoothly.
  bool Defined(const State& s) const {
    const double fine = Jacobian(s, 1e-4), coarse = Jacobian(s, 2e-4);
    return std::isfinite(fine) && std::fabs(fine - coarse) <= 1e-4 * std::max(1.0, std::fabs(fine));
  }

  // Freed where the differences are to be trusted (two steps agree); NaN
  // next to a pole or the edge of a root's or a logarithm's domain.
  double Freed(const State& s) const {
    const double fine = Freed(s, 1e-4), coarse = Freed(s, 2e-4);
    return std::fabs(fine - coarse) > 1e-6 * std::max(1.0, std::fabs(fine)) ? NAN : fine;
  }
};

int CheckCurve(const std::string& box, const std::vector<std::string>& cells) {
  PlaneSystem system{
      ReadSide(TextBetween(box, "\\begin{array}{l}", "=0,\\\\")),
      ReadSide(TextBetween(TextBetween(box, "=0,\\\\", "\\end{array}"), "$$", "=0."))};
  const std::string order = TextBetween(box, "$m=", "$");
  EXPECT_TRUE(order == "0" || order == "1") << box;
  system.byVelocities = order == "0";
  const double vx = std::stod(TextBetween(box, "$\\dot x_0=", "$")),
               vy = std::stod(TextBetween(box, "$\\dot y_0=", "$"));

  EXPECT_GE(cells.size(), 2u);
  const std::string keyed = TextBetween(cells.at(0), "$", "=0$");
  const ParsedFormula read_keyed(keyed, 'x', {"y"});
  const auto P = [&](double x, double y) {
    const std::complex<double> z = read_keyed.Value(x, {ai_test::ReadBack(y)});
    return std::fabs(z.imag()) > 1e-9 ? NAN : z.real();
  };

  // Points off the lines where the factor or the coefficient of x'' vanish,
  // and inside the domain of a root or a logarithm.
  std::vector<std::pair<double, double>> points;
  std::vector<double> freed, key;
  for (double x = -3.3; x < 4; x += 0.61)
    for (double y = -2.9; y < 4; y += 0.53) {
      const double c = system.Freed({x, y, vx, vy});
      if (std::isnan(c)) continue;
      freed.push_back(c);
      key.push_back(P(x, y));
      points.push_back({x, y});
    }
  EXPECT_GE(points.size(), 20u) << box;
  // The constant factor from the point where the key is largest.
  const std::size_t top =
      std::max_element(key.begin(), key.end(), [](double a, double b) { return std::fabs(a) < std::fabs(b); }) -
      key.begin();
  const double k = freed[top] / key[top];
  if (!(std::fabs(key[top]) > 1e-9 && std::fabs(k) > 1e-9)) {
    ADD_FAILURE() << "the key or the condition vanishes everywhere\n" << box << cells[0];
    return 0;
  }
  double scale = 0;
  for (double c : freed) scale = std::max(scale, std::fabs(c));
  for (std::size_t i = 0; i < points.size(); ++i) {
    EXPECT_NEAR(freed[i], k * key[i], 1e-5 * scale)
        << "at x = " << points[i].first << ", y = " << points[i].second << " the keyed "
        << cells[0] << " is not the condition of\n"
        << box;
    if (::testing::Test::HasFailure()) return 0;
  }
  // The keyed curve must reach where the system is defined: a curve that
  // runs only along the edge of a root's or a logarithm's domain has no
  // point where the condition means anything.
  // Along lines y = c and x = c the keyed equation is a quadratic (read from
  // three of its values): its roots are the curve's points there.
  int crossings = 0, defined = 0;
  for (double c = -50.05; c < 50 && defined == 0; c += 0.5) {
    for (const bool across : {true, false}) {
      const auto at = [&](double t) { return across ? P(t, c) : P(c, t); };
      const double p0 = at(0), p1 = at(1), pm = at(-1);
      const double qa = (p1 + pm) / 2 - p0, qb = (p1 - pm) / 2;
      std::vector<double> roots;
      if (std::fabs(qa) > 1e-9) {
        const double disc = qb * qb - 4 * qa * p0;
        if (disc > 0)
          roots = {(-qb + std::sqrt(disc)) / (2 * qa), (-qb - std::sqrt(disc)) / (2 * qa)};
      } else if (std::fabs(qb) > 1e-9) {
        roots = {-p0 / qb};
      }
      for (double t : roots) {
        ++crossings;
        if (system.Defined(across ? State{t, c, vx, vy} : State{c, t, vx, vy})) ++defined;
      }
    }
  }
  EXPECT_TRUE(crossings == 0 || defined > 0)
      << "the keyed " << cells[0] << " lies where the system is not defined\n"
      << box;
  return 1;
}

class PlaneInstabilityPageTest : public StateTest {};

TEST_F(PlaneInstabilityPageTest, KeyedCurveIsTheConditionOfThePrintedSystem) {
  TempDir dir;
  for (int level : {1, 5, 10}) CheckFreshVariants(8, 2, level, 14200u + level, dir.path(), CheckCurve);
}

// The statement says what the key takes the condition and the curve to be.
TEST_F(PlaneInstabilityPageTest, StatementDefinesTheConditionItKeys) {
  TempDir dir;
  ReadFreshSet(8, 2, 5, 14205u, dir.path());
  const std::string head = TexFile.Text().substr(0, TexFile.Text().find("\\fbox{\\parbox{"));
  EXPECT_NE(head.find("\\partial(\\ddot x,\\ddot y)/\\partial(x,y)=0"), std::string::npos) << head;
  EXPECT_NE(head.find("\\partial(\\ddot x,\\ddot y)/\\partial(\\dot x,\\dot y)=0"), std::string::npos);
  EXPECT_NE(head.find("определить ее тип"), std::string::npos);
}

}  // namespace
