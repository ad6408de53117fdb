// Shared helpers of the "Колебания" problem tests.
#pragma once

#include <string>
#include <vector>

#include "tests/problems/dynamics/dynamics_test_support.h"
#include "tests/problems/problem_set_support.h"
#include "tests/test_support.h"

/// What one call added to each channel.
struct OscWritten {
  std::string main, ans, ans2;
};

/// Runs the head (variant) of problem index through the dispatcher of the
/// tab (11, or 9 for the truss node's probability version) at the level.
OscWritten OscHead(int tab, int index, int level = 1);
OscWritten OscVariant(int tab, int index, const VariantParams& p, int level = 1, int number = 1);

/// The number written right after the first occurrence of key in text
/// ("$c_1=" in "... $c_1=36$~Н/м." gives 36); NaN when key is absent.
double NumberAfter(const std::string& text, const std::string& key);

/// The roots of a x^2 - b x + c = 0, smaller first (real roots assumed).
struct RootPair {
  double lo, hi;
};
RootPair QuadraticRoots(double a, double b, double c);

/// The text of the savebox that text defines by name: from "\sbox{\name}{"
/// to the end of its picture ("" when there is none).
std::string SaveboxText(const std::string& text, const std::string& name);
