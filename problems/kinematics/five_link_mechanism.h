// Five-link mechanism ("Кинематика" tab, problem 23): a crank OA drives four
// further links (a triangular plate in four of the five schemes); the
// angular velocities of those links are asked.
#pragma once

#include <array>

/// One variant's mechanism in centimetres and its reduced angular velocities.
struct FiveLinkMechanism {
  int scheme = 1;      ///< 1..5 (P7)
  int pointCount = 7;  ///< 6 in scheme 3
  /// Points 1..7 as placed before fitting (O = 1, A = 2, B = 3, C = 4).
  std::array<int, 8> x{}, y{};
  /// N0 the crank, N1..N4 the row's links, before the common factors are removed.
  std::array<int, 5> raw{};
  std::array<int, 5> n{};  ///< the same reduced: |n[0]| is the given ω_OA
  /// The scheme's whole numbers (scheme 4 also uses p, q, u, t; scheme 5 g, r).
  int a = 0, b = 0, c = 0, d = 0, e = 0, h = 0, s = 1;
  bool beta45 = false;  ///< scheme 3: BD at 45° (else at arctan(4/3))
  int p = 0, q = 0, u = 0, t = 1, g = 0, r = 0;
  int s1x = 1, s1y = 1, s2x = 1, s2y = 1;  ///< the sign pairs of P1 and P2
};

/// The mechanism of the seven parameters (P1..P5 1..4, P6 1..10, P7 1..5 the scheme).
FiveLinkMechanism MakeFiveLinkMechanism(int p1, int p2, int p3, int p4, int p5, int p6, int p7);

void Kinematics23Head();
void Kinematics23Variant();
