// Equation of three angular velocities ("Кинематика" tab, problem 18): the
// lengths of a hinged four-bar O-A-B-C whose links turn at given angular
// velocities. A provisional mechanism is solved, its angular velocities
// rounded, and B (or A and B) moved so that the rounded values hold exactly.
#pragma once

/// Point numbers of the four-bar.
enum FourBarPoint : int { kFourBarO = 1, kFourBarA = 2, kFourBarB = 3, kFourBarC = 4 };

/// The rounded lengths of the provisional mechanism and where its B was
/// first put, before the triangle A-B-C moved it.
struct ProvisionalFourBar {
  int ab = 0, bc = 0;
  double bx = 0, by = 0;
};

/// PointX/PointY of points 1..4 of the provisional mechanism (cm) for P1
/// (scheme 1..10), P2 (1..2), P3, P4, P5 (1..4).
ProvisionalFourBar BuildProvisionalFourBar(int p1, int p2, int p3, int p4, int p5);

/// The three angular velocities the statement gives.
struct FourBarOmegas {
  double oa = 0, ab = 0, bc = 0;
};

/// Solves the provisional mechanism (points in cm), rounds its angular
/// velocities and moves B (or A and B) so that they hold; abLength is the
/// rounded AB that schemes 6..9 keep. A zero denominator is a RunError.
FourBarOmegas FitFourBarToOmegas(int p1, int p2, int p5, int abLength);

/// |ω| above 2 to the nearest whole number, else to the nearest tenth.
double RoundStatedOmega(double omega);

void Kinematics18Head();
void Kinematics18Variant();
