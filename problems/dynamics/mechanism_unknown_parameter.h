// A four-body mechanism with a spring whose stiffness or friction moment is
// unknown: the kinetic-energy theorem finds it from a given speed, then the
// speed after a change ("Динамика" tab, problem 7).
#pragma once

/// The stiffness that gives the system the speed v0 (cm/s), c = 2(S + A_M -
/// T0)/sD^2 with T0 = mu·v0²/2 (v0 in m/s): when c comes out negative the
/// speed asked for is lowered, v0 := Round(0.8·v0), and c found again. A v0
/// that no longer changes while c stays negative is a RunError naming the values.
struct StiffnessFit {
  double c = 0;
  double v0 = 0;    ///< the speed the statement gives, cm/s
  int retries = 0;  ///< how many times the speed was lowered
};
StiffnessFit FitStiffness(double works, double frictionWork, double mu, double sD, double v0);

/// One variant's data, designed values and answers (lengths in cm, masses in
/// kg, works in J, speeds in cm/s).
struct UnknownParameterSystem {
  int K = 1, N = 1;  ///< arrangement of A (1..8) and the step number (1, 2)
  double alpha = 0;  ///< radians
  double s = 0;      ///< displacement of A, m
  double f = 0, delta = 0, red = 1;
  int Mdiv = 0;
  double jA = 1;
  double RB = 0, rB = 0, iB = 0, RC = 0, rC = 0, iC = 0, rA = 0, RA = 0, iA = 0, rD = 0;
  double rhoC = 0, dC = 0;
  int q = 0, h = 0;
  double mA = 0, mB = 0, mC = 0, mD = 0;
  double Mfr = 0, c = 0;  ///< the given one as designed, the other as found
  double AA = 0, AC = 0, AD = 0, As = 0, AM = 0;
  double muA = 0, muB = 0, muC = 0, muD = 0;
  double v0 = 0, vA = 0;
  int retries = 0;
};

/// The variant for the parameters P1..P5 (bounds 4, 16, 3, 4, 8).
UnknownParameterSystem ComputeEnergyBalance(int p1, int p2, int p3, int p4, int p5);

/// Head: the unit 1.4 pt, the saveboxes of the bodies, the answer table, the statement.
void Dynamics07Head(int index);
/// One variant: the statement box, the figure, the data box and the answer row.
void Dynamics07Variant(int index);
