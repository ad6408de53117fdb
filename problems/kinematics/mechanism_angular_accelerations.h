// Mechanism angular accelerations ("Кинематика" tab, problem 24): a crank
// OA at constant angular velocity drives two links; their angular
// velocities and accelerations are asked.
#pragma once

#include <array>

/// One variant's mechanism in centimetres (A at the origin) and its answers.
struct AccelerationMechanism {
  int scheme = 1;  ///< 1 four-bar O-A-B-C, 2 chain of two sliders, 3 two rods to two sliders
  int form = 1;    ///< scheme 1: 1 AB ⊥ BC, 2 OA ∥ BC
  std::array<int, 5> x{}, y{};  ///< points 1..4: O, A, B, C
  int omegaOA = 0;              ///< the crank's given angular velocity
  int w1 = 0, w2 = 0;           ///< angular velocities of AB and BC (AC in scheme 3)
  int e1 = 0, e2 = 0;           ///< their angular accelerations (magnitudes are printed)
  /// The whole numbers the data text prints (unused ones 0).
  int a = 0, b = 0, len = 0, n = 0, k = 0, p = 0, m = 0;
};

/// The mechanism of the seven parameters (P1 1..2, P2 1..10, P3 1..3 the
/// scheme, P4 1..4, P6 1..4, P7 1..4; P5 is not used).
AccelerationMechanism MakeAccelerationMechanism(int p1, int p2, int p3, int p4, int p6, int p7);

void Kinematics24Head();
void Kinematics24Variant();
