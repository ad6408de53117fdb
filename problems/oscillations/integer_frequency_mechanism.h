// A one-degree-of-freedom mechanism whose natural frequency is a whole number
// ("Колебания" tab, problem 1 at level 1).
#pragma once

/// The data of one variant, built backwards from the frequency.
struct IntegerFrequency {
  int k1 = 0, k2 = 0;          ///< mass units of the first and the third body
  int m1 = 0, m2 = 0, m3 = 0;  ///< printed masses, kg
  int omega = 0;               ///< the natural frequency, rad/s
  int a = 0, c = 0;            ///< inertia coefficient (kg) and reduced stiffness (N/m)
  int springs = 0;             ///< how many springs are drawn (1..3)
  int position[4] = {};        ///< spring j's place (1..4), in drawing order
  int stiffness[4] = {};       ///< spring j's stiffness, N/m
};

/// The inertia coefficient of layout p1 (1..6) in the mass units.
int ComputeOsc1Inertia(int p1, int k1, int k2, int m2, int m3);

/// Everything of a variant from its parameters.
IntegerFrequency SolveIntegerFrequency(int p1, int p2, int p3, int p4, int p5, int p6, int p7);

/// Answer table and statement.
void Oscillations01Head();
/// The mechanism, its springs and masses, and the answer row.
void Oscillations01Variant();
