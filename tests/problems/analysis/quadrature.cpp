#include "tests/problems/analysis/quadrature.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace {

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

double IntegrateOverTriangle(const std::function<double(double, double)>& f, double x1, double y1,
                             double x2, double y2, double x3, double y3, int panels) {
  std::array<std::pair<double, double>, 3> v = {{{x1, y1}, {x2, y2}, {x3, y3}}};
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
