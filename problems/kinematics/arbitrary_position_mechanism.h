// Plane mechanism in an arbitrary position ("Кинематика" tab, problem 27):
// a linkage with a disk of radius 5 rolling without slipping, drawn at an
// angle phi; the angular velocities and the disk centre's velocity are asked.
#pragma once

#include <array>

/// One variant's mechanism in centimetres and its reduced answers.
struct ArbitraryPositionMechanism {
  bool schemeB = false;           ///< false: four-bar with the rod AD (A); true: scheme B
  int p2 = 1;                     ///< P2 after its replacements
  int f = 1, sigma = 1, tau = 1;  ///< the signs of the variant
  std::array<int, 9> x{}, y{};    ///< points 1..8 as placed before fitting
  std::array<int, 5> w{};         ///< W0..W4, reduced
  /// Scheme A: D's x-velocity (-W4, so that it follows the axes as every
  /// other printed value does); scheme B: 0.
  int vDx = 0;
  int xC = 0, yC = 0, yDisk = 0;  ///< C and the disk axis's ordinate, relative to O
  /// Printed lengths: scheme A OA, AB, BC, AD; scheme B OA, AD, BC, DE.
  int len1 = 0, len2 = 0, len3 = 0, len4 = 0;
};

/// The mechanism of the seven parameters (P1 1..7, P2 1..7, P3 1..4, P4 1..3
/// the scheme, P5 1..2, P6 1..2; P7, the given quantity, changes nothing here).
ArbitraryPositionMechanism MakeArbitraryPositionMechanism(int p1, int p2, int p3, int p4, int p5,
                                                          int p6);

/// Disk radius of the problem, in centimetres.
inline constexpr int kArbitraryDiskRadius = 5;

void Kinematics27Head();
void Kinematics27Variant();
