// Bent spatial rod ("Механика материалов" tab, problem 26): four segments
// along the axes, built in at one end, loaded by G and P; displacements of
// the free end, and the moment diagrams in the answers file.
#pragma once

#include <array>

/// A vector by axis, [1] x, [2] y, [3] z ([0] unused).
using AxisVector = std::array<double, 4>;

/// One variant of the rod.
struct BentRod {
  std::array<int, 5> axis{};      ///< [1..4] segment axes, 1 = x, 2 = y, 3 = z
  std::array<int, 5> len{};       ///< [1..4] segment lengths, m
  std::array<int, 5> sign{};      ///< [1..4] +1 / -1: direction along the axis
  std::array<AxisVector, 6> r{};  ///< [1..5] point coordinates, m
  int P = 1, G = 1;               ///< kN
  AxisVector Pv{}, Gv{};          ///< the forces' components
  int g = 3;                      ///< G's axis
  // Drawing of the two arrows: direction and label offsets.
  int pdx = 0, pdy = 1, pox = 2, poy = 8;
  /// P's arrow: its run along x (along y when upright) and whether it is
  /// drawn onto the rod's end (its head there) rather than from it.
  double plen = 19;
  bool pOnto = false;
  int gdx = 0, gdy = -1, gox = 2, goy = -16;
  std::array<AxisVector, 6> Mp{}, M{};  ///< [1..5] moments of P alone and of both, kN·m
  double Mmax = 0;
  std::array<double, 5> delta{};  ///< [1..4] displacement along P per segment, m
  double total = 0;               ///< m
  double twist = 0;               ///< rad
};

/// The axis after `axis` by choice 1 (the lower of the two perpendicular
/// axes) or 2 (the higher).
int NextSegmentAxis(int axis, int choice);

/// The rod of parameters v1..v7, with its moments, displacements and twist.
BentRod MakeBentRod(int v1, int v2, int v3, int v4, int v5, int v6, int v7);

/// Point k (1..5) of the rod in the oblique view, before fitting: a unit
/// along x is drawn (-3, -3), along y (3.5, 0), along z (0, 4).
std::array<double, 2> ObliqueViewPoint(const BentRod& rod, int k);

/// The smallest gap, in units of the oblique view, between two drawn
/// segments that share no point (1 and 3, 1 and 4, 2 and 4); 0 when they
/// cross or touch.
double SmallestSegmentGap(const BentRod& rod);

/// The card with the bending and torque diagrams of the current variant in
/// the first answer file; reads the fitted points 1..5.
void WriteBentRodCard(const BentRod& rod);

/// Ordinate of a torque value's label: T·scale + 5·sgn(T) - 1.
double TorqueLabelOffset(double T, double scale);

void MechMat26Head();
void MechMat26Variant();
