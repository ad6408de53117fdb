// Reading a beam's picture of the mechanics-of-materials kit: the spans of
// its dimension chain, supports, hinges and loads with their senses.
#pragma once

#include <cstddef>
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
  std::vector<double> disks;  ///< the masses' disks, left to right
  bool clampedLeft = false;   ///< the left end built in
  double length = 0;          ///< the chain's whole length
};

/// Reads the first picture of box (a variant's text) into b; "" when it
/// reads, else what could not be read. Supports come left to right; every
/// support, hinge, load end and force stands on a tick of the chain.
std::string ReadBeamPage(const std::string& box, PageBeam& b);

/// The number printed after "$letter=" (blanks around "=" allowed); NaN
/// when there is none.
double PrintedValue(const std::string& text, const std::string& letter);

/// The drawn beam as beam elements of EI = 1 between its supports, hinges,
/// load ends, force and couple points and the points `at`: deflections held
/// at the supports, a clamped left end held in slope too, no moment passed
/// through a hinge, the loads as they act.
class BeamStiffness {
 public:
  explicit BeamStiffness(const PageBeam& beam, const std::vector<double>& at = {});
  /// The deflection at node x (upward positive, times EI).
  double Deflection(double x) const;
  /// The slope just right of node x (counter-clockwise positive, times EI).
  double Slope(double x) const;
  /// The force the support at node x exerts (upward positive).
  double Reaction(double x) const;
  /// The sagging moment just right of node x.
  double SaggingRightOf(double x) const;

 private:
  std::size_t Node(double x) const;
  // The element from node e to e + 1: its stiffness and the load it carries.
  void Element(std::size_t e, double k[4][4], double f[4]) const;
  PageBeam beam_;
  std::vector<double> nodes_, u_;
  // Per node: the index of its deflection and of its slope left and right.
  std::vector<std::size_t> v_, left_, right_;
};

/// The solution of the n equations a (rows of n coefficients and the right
/// side), by elimination with partial pivoting.
std::vector<double> SolveDense(std::vector<std::vector<double>> a);
