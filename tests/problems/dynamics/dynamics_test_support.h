// Shared helpers of the "Динамика" problem tests.
#pragma once

#include <string>
#include <vector>

#include "tests/figures/time_law_table.h"
#include "tests/problems/problem_set_support.h"
#include "tests/test_support.h"

/// What one call added to each channel.
struct DynWritten {
  std::string main, ans, ans2;
};

/// Runs the head (variant) of problem index through the tab's dispatcher at
/// the level, with ActiveTab = 7 (the variant's parameters set by SetVariant).
DynWritten DynamicsHead(int index, int level = 1);
DynWritten DynamicsVariant(int index, const VariantParams& p, int level = 1, int number = 1);

/// The numbers of an answer row, cell by cell after the variant number:
/// "1&  -0.205& 1.865\n" gives {-0.205, 1.865}. A cell that is not a number
/// (such as "---") gives NaN.
std::vector<double> AnswerCells(const std::string& row);

/// The value of time law k (1..20) at u.
double TimeLawValue(int k, double u);
/// The law whose text in the letter is the given text, compared without
/// blanks, line ends and dollars; 0 when none is.
int TimeLawOfText(const std::string& text, char letter);
/// The text without blanks, line ends and dollars.
std::string Squeezed(const std::string& s);

/// Expects a key cell to hold value to its last printed digit, give or take
/// relative times |value| and 2e-4 for a value found by differences.
void ExpectPrintedCell(const std::string& cell, double value, double relative);

/// The state of a point moving along a line.
struct Motion {
  double x = 0, v = 0;
};

/// One fourth-order Runge-Kutta step of x' = v, m v' = force(t, x, v).
template <class Force>
Motion Rk4Step(const Force& force, double m, double t, Motion s, double h) {
  auto rate = [&](double tt, Motion q) { return Motion{q.v, force(tt, q.x, q.v) / m}; };
  auto add = [](Motion q, Motion d, double k) { return Motion{q.x + d.x * k, q.v + d.v * k}; };
  const Motion k1 = rate(t, s);
  const Motion k2 = rate(t + h / 2, add(s, k1, h / 2));
  const Motion k3 = rate(t + h / 2, add(s, k2, h / 2));
  const Motion k4 = rate(t + h, add(s, k3, h));
  return {s.x + h / 6 * (k1.x + 2 * k2.x + 2 * k3.x + k4.x),
          s.v + h / 6 * (k1.v + 2 * k2.v + 2 * k3.v + k4.v)};
}

/// The state after integrating from s at t = 0 to the time T in n steps.
template <class Force>
Motion RunToTime(const Force& force, double m, Motion s, double T, int n = 2000) {
  const double h = T / n;
  for (int i = 0; i < n; ++i) s = Rk4Step(force, m, i * h, s, h);
  return s;
}

/// Where and when value(state) first reaches target, integrating from s at
/// t = 0 with steps step(t, state) (the last step cut to land on target);
/// time < 0 when it is not reached before maxTime.
struct Arrival {
  double time = -1;
  Motion state;
};

template <class Force, class Value, class Step>
Arrival RunUntil(const Force& force, double m, Motion s, const Value& value, double target,
                 const Step& step, double maxTime) {
  const double side = value(s) < target ? 1 : -1;
  for (double t = 0; t < maxTime;) {
    const double h = step(t, s);
    const Motion next = Rk4Step(force, m, t, s, h);
    if ((value(next) - target) * side < 0) {
      s = next;
      t += h;
      continue;
    }
    double lo = 0, hi = h;
    for (int k = 0; k < 60; ++k) {
      const double mid = (lo + hi) / 2;
      ((value(Rk4Step(force, m, t, s, mid)) - target) * side < 0 ? lo : hi) = mid;
    }
    return {t + hi, Rk4Step(force, m, t, s, hi)};
  }
  return {};
}
