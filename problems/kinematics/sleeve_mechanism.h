// Sleeve mechanism (1) ("Кинематика" tab, problem 13): a crank OA drives a
// four-bar O-A-B-C (schemes 1..5) or a slider-crank (6..8), and a sleeve
// slides along a guide bar: along the carrier link through its middle D, along
// a rod ED, or the rod hinged at D slides through a sleeve turning at E.
#pragma once

/// Point numbers of the mechanism.
enum SleevePoint : int {
  kSleeveO = 1,
  kSleeveA = 2,
  kSleeveB = 3,
  kSleeveC = 4,
  kSleeveD = 5,
  kSleeveE = 6,
};

/// Everything a variant derives from its parameters (cm, 1/s).
struct SleeveSetup {
  int scheme = 1;
  int arrangement = 1;  ///< 1 sleeve along the carrier, 2 along the rod, 3 at the fixed E
  int angle = 45;       ///< the crank's angle, degrees
  int carrierA = 1, carrierB = 2;  ///< the link whose middle is D
  int guideFrom = 1, guideTo = 2;  ///< the guide: its direction u runs from guideTo to guideFrom
  int pointK = kSleeveD;           ///< the sleeve's point in the relation
  int guideCode = 1;               ///< B's guide in schemes 6..8: 1 horizontal, 2 vertical
  char pivot = 'E';                ///< where E is: 'A', 'B', 'C' (on that point) or 'E' (fixed)
  int oa = 0, ab = 0, bc = 0, de = 0;
  double omega = 0;  ///< the crank's angular velocity
};

/// The relative motion of the sleeve and the rod's rotation.
struct SleeveMotion {
  double vr = 0, omegaRod = 0, omegaE = 0, ar = 0, epsRod = 0, epsE = 0;
  double det = 0;  ///< of the 2 × 2 system, over |E − D|
};

/// The setup of P1 (scheme 1..8), P2 (1..6), P3 (1..4), P4, P5 (1..3), P6 (1..33).
SleeveSetup MakeSleeveSetup(int p1, int p2, int p3, int p4, int p5, int p6);

/// PointX/PointY of points 1..6 in cm; sets the lengths of s.
void BuildSleevePoints(SleeveSetup& s, int p3, int p4, int p5);

/// Solves the mechanism in its points (cm) and the sleeve's relation. A
/// system whose |det| is at most 1e-6·|E − D| is a RunError.
SleeveMotion SolveSleeveMotion(const SleeveSetup& s);

void Kinematics13Head();
void Kinematics13Variant();
