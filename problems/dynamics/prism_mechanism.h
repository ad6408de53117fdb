// The mechanism on a prism: a load on one face, a body turning at the apex
// and a body rolling on the other face ("Динамика" tab, problems 4 above
// level 1, 9 and 10): the prism's shift, the kinetic-energy theorem and the
// Lagrange equations with two degrees of freedom.
#pragma once

/// One variant's mechanism (lengths in cm, masses in kg, angles in degrees).
struct PrismMechanism {
  int alpha = 0;                   ///< the load's face, -90..0; -90: the load hangs
  int beta = 0;                    ///< the rolling body's face, 0..60
  int A = 0, B = 0, C = 0, k = 1;  ///< thread radii and lever in units of k cm
  double R = 0, r = 0, R3 = 0, i = 0, R5 = 0;
  double m1 = 0, m2 = 0, m3 = 0, m4 = 0, m5 = 0;
  double f = 0, delta = 0, S1 = 0, F = 0;
  bool cylinderTurns = false;   ///< P2 = 1: cylinder 3 turns at the apex and block 2 rolls
  double mRot = 0, rhoRot = 0;  ///< the turning body's mass and radius of inertia
  double mRoll = 0, rhoRoll = 0, RRoll = 0;  ///< the rolling body's, and its radius
  double kappa = 0;  ///< the rolling body's centre moves kappa·s when the load moves s
};

/// The mechanism of problem (4, 9 or 10) at the level for P1..P7.
PrismMechanism MakePrismMechanism(int problem, int level, int p1, int p2, int p3, int p4, int p5,
                                  int p7);

/// Problem 9: reduced masses, works (J) and the load's speed (m/s).
struct PrismEnergy {
  double mu1 = 0, muRot = 0, muRoll = 0, A1 = 0, ARoll = 0, sumA = 0, sumMu = 0, v = 0;
  double m1 = 0;  ///< the load's mass, doubled when it could not move the mechanism
  double s = 0, f = 0, delta = 0;  ///< signed: the motion found may go the other way
  int doublings = 0;
};
/// The speed after the load moved S1 from rest. When the works do not come
/// out positive the mechanism moves the other way; when neither way does
/// (a load that balances the roller included) the load's mass is doubled and
/// the solution starts again, at most three times, after which the variant is
/// a RunError naming the values.
PrismEnergy SolvePrismEnergy(const PrismMechanism& m);

/// Head of problems 4, 9 and 10 (by ProblemIndex): saveboxes, answer table, statement.
void Dynamics04Head();
/// One variant: the figure, the answer row and the data.
void Dynamics04Variant();
