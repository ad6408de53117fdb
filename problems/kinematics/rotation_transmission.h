// Transmission of rotation ("Кинематика" tab, problem 6): at level 1 a train of
// five friction wheels, at the other levels two stepped pulleys joined by a
// belt with a weight hanging from each.
#pragma once

/// The radius of every middle wheel on each step, the steps in use and the
/// given and sought angular velocities of the friction-wheel train.
struct FrictionTrain {
  int r1 = 0, r5 = 0;     ///< radii of the driving and the driven wheel (answers)
  int radius[5][3] = {};  ///< radius[w][s]: wheel w (2..4) on step s (1 inner, 2 outer)
  int step[6] = {};       ///< s0..s5: the steps in contact, 1 or 2
  int length = 0;         ///< distance between the extreme axes, cm
  int omega1 = 0, omega5 = 0;
  double omega[6] = {};  ///< omega[1..5] of the five wheels
};

/// The train of P1, P3, P4, P5, P6 (1..64) and P7 (1..64).
FrictionTrain MakeFrictionTrain(int p1, int p3, int p4, int p5, int p6, int p7);

/// Level 1: the friction-wheel train.
void Kinematics06Head();
void Kinematics06Variant();
/// Other levels: the belt drive.
void Kinematics06AltHead();
void Kinematics06AltVariant();
