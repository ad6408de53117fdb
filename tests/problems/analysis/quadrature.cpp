/*
 * Integrates numerically with one composite five-point rule, on which the other two functions are
 * built. The triangle integral nests the rule, in y inside x, on either side of the middle vertex.
 * The areas between curves come from a scan for meeting points, bisection to refine them, and then
 * the rule on the two halves of the stretch between neighbours.
 */
#include "tests/problems/analysis/quadrature.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace {

// Nodes on [-1, 1], with kWeights in the same order. The weights add up to 2, the length of that
// interval, hence the factor h / 2 in Integrate.
constexpr std::array<double, 5> kNodes = {0.0, -0.5384693101056831, 0.5384693101056831,
                                          -0.9061798459386640, 0.9061798459386640};
constexpr std::array<double, 5> kWeights = {0.5688888888888889, 0.4786286704993665,
                                            0.4786286704993665, 0.2369268850561891,
                                            0.2369268850561891};

}  // namespace

double Integrate(const std::function<double(double)>& f, double a, double b, int panels) {
  const double h = (b - a) / panels;
  double sum = 0;
  for (int i = 0; i < panels; ++i) {
    const double mid = a + (i + 0.5) * h;
    for (std::size_t k = 0; k < kNodes.size(); ++k) sum += kWeights[k] * f(mid + kNodes[k] * h / 2);
  }
  return sum * h / 2;
}

// For f of total degree n the inner integral is a polynomial of degree n + 1 in x, so a single
// panel is exact up to n = 8.
double IntegrateOverTriangle(const std::function<double(double, double)>& f, double x1, double y1,
                             double x2, double y2, double x3, double y3, int panels) {
  std::array<std::pair<double, double>, 3> v = {{{x1, y1}, {x2, y2}, {x3, y3}}};
  // Ordered by x, the side v[0]-v[2] spans the whole width and bounds both parts; the other bound
  // changes at v[1].
  std::sort(v.begin(), v.end());
  auto along = [](std::pair<double, double> p, std::pair<double, double> q, double x) {
    return p.second + (q.second - p.second) * (x - p.first) / (q.first - p.first);
  };
  auto strip = [&](double x, std::pair<double, double> p, std::pair<double, double> q) {
    double lo = along(v[0], v[2], x), hi = along(p, q, x);
    if (lo > hi) std::swap(lo, hi);
    return Integrate([&](double y) { return f(x, y); }, lo, hi, panels);
  };
  double sum = 0;
  // A vertical side gives a part of no width; skipping it also avoids the division by zero in
  // along.
  if (v[1].first > v[0].first) {
    sum +=
        Integrate([&](double x) { return strip(x, v[0], v[1]); }, v[0].first, v[1].first, panels);
  }
  if (v[2].first > v[1].first) {
    sum +=
        Integrate([&](double x) { return strip(x, v[1], v[2]); }, v[1].first, v[2].first, panels);
  }
  return sum;
}

std::vector<double> AreasBetweenCurves(const std::function<double(double)>& f,
                                       const std::function<double(double)>& g, double lo,
                                       double hi) {
  auto gap = [&](double x) { return f(x) - g(x); };
  std::vector<double> meets;
  if (gap(lo) == 0) meets.push_back(lo);
  // An odd count of steps keeps the scan off whole and half numbers.
  const int steps = 6007;
  double x0 = lo, v0 = gap(lo);
  for (int i = 1; i <= steps; ++i) {
    const double x1 = lo + (hi - lo) * i / steps, v1 = gap(x1);
    // A zero on a scan point is recorded here; the v0 != 0 test below keeps the next step from
    // recording it again when the gap turns negative.
    if (v1 == 0) {
      meets.push_back(x1);
    } else if (v0 != 0 && (v0 < 0) != (v1 < 0)) {
      double a = x0, b = x1;
      // The gap keeps the sign of v0 at a and the other sign at b. Halving ends when no double
      // lies between them.
      for (int k = 0; k < 200 && a < b; ++k) {
        const double m = (a + b) / 2;
        if (m <= a || m >= b) break;
        ((gap(m) < 0) == (v0 < 0) ? a : b) = m;
      }
      meets.push_back((a + b) / 2);
    }
    x0 = x1, v0 = v1;
  }
  // Each half of a piece is integrated in u with x = end + (mid - end) u^6,
  // which tames a root's infinite slope at a meeting point.
  auto half = [&](double end, double mid) {
    // A gap like sqrt(x - end) becomes a multiple of u^3, and u^8 with the factor u^5 from dx. The
    // outer abs covers the right half, where mid - end is negative.
    return std::abs(Integrate(
        [&](double u) {
          const double w = std::pow(u, 6);
          return std::abs(gap(end + (mid - end) * w)) * (mid - end) * 6 * std::pow(u, 5);
        },
        0, 1));
  };
  std::vector<double> areas;
  // Written as i + 1 < size because size() - 1 would wrap around when there are no meeting points.
  for (std::size_t i = 0; i + 1 < meets.size(); ++i) {
    const double mid = (meets[i] + meets[i + 1]) / 2;
    areas.push_back(half(meets[i], mid) + half(meets[i + 1], mid));
  }
  return areas;
}
