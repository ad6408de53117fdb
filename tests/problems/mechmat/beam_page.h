// Reading a beam's picture of the mechanics-of-materials kit: the spans of
// its dimension chain, supports, hinges and loads with their senses.
#pragma once

#include <string>
#include <vector>

/// A beam as printed: abscissas in metres from its left end, loads in kN,
/// upward and counter-clockwise positive.
struct PageBeam {
  std::vector<double> supports, hinges;
  struct Spread {
    double from, to, q;
  };
  std::vector<Spread> spread;
  struct Force {
    double x, f;
  };
  std::vector<Force> forces;
  double coupleX = 0, couple = 0;
};

/// Reads the first picture of box (a variant's text) into b; "" when it
/// reads, else what could not be read. Supports come left to right; every
/// support, hinge, load end and force stands on a tick of the chain.
std::string ReadBeamPage(const std::string& box, PageBeam& b);

/// The number printed after "$letter=" (blanks around "=" allowed); NaN
/// when there is none.
double PrintedValue(const std::string& text, const std::string& letter);

/// The solution of the n equations a (rows of n coefficients and the right
/// side), by elimination with partial pivoting.
std::vector<double> SolveDense(std::vector<std::vector<double>> a);
