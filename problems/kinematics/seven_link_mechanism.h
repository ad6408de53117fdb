// The seven-link mechanism ("Кинематика" tab, problem 9, kind 9): ten
// schemes of two vertical three-hinge links A-B-C and E-F-G joined by a
// horizontal lever (fixed hinge N) or a link carrying the slider D, driven at
// a constant ω by O-A, the lever, K-G or N-C. The "Динамика" tab's problem 21
// (kind 3) draws the same schemes as a hinged bar system on supports (fixed
// hinges at O, N, K and one of D, H, a slider at the other) and asks for the
// support reactions under the bars' own weight.
#pragma once

/// Point numbers of the mechanism.
enum SevenLinkPoint : int {
  kSevenA = 1,
  kSevenB = 2,
  kSevenC = 3,
  kSevenD = 4,
  kSevenE = 5,
  kSevenF = 6,
  kSevenG = 7,
  kSevenH = 8,
  kSevenO = 9,
  kSevenN = 10,
  kSevenK = 11,
};

/// Everything a variant derives from its parameters (centimetres).
struct SevenLinkSetup {
  int scheme = 1;           ///< P5, 1..10
  int p[7] = {};            ///< p[1..6]: the parameters
  int alpha = 30;           ///< the slope of O-A, K-G, E-H, degrees (45 when P2 = P3)
  int ab = 0, bc = 0, oa = 0, kg = 0, eh = 0, fe = 0, fg = 0, ge = 0;
  int u = 0, w = 0, d = 0;  ///< the horizontal spans and the offset of the hinge at C's height
  int x = 0;                ///< the abscissa of the right vertical
  int sigma = 1;            ///< that hinge right (1) or left (-1) of C
  int drive[2] = {};        ///< the driving link's entry of LinkOmega
  const char* driveName = "";
  int solution = 1;         ///< S1..S5
  bool asksGFE = false;     ///< accelerations of G, F, E asked (else A, B, C)
};

/// The setup of parameters p1 (1..4), p2 (1..2), p3, p4 (1..4), p5 (the
/// scheme, 1..10) and p6 (ω, rad/s).
SevenLinkSetup MakeSevenLinkSetup(int p1, int p2, int p3, int p4, int p5, int p6);

/// PointX/PointY of points 1..11 in centimetres; leaves LabelDX, LabelDY at
/// the signs of P4's quadrant.
void BuildSevenLinkPoints(const SevenLinkSetup& setup);

/// With the points in centimetres: clears the point tables and both link
/// matrices for 11 points and solves the scheme (cm/s, cm/s²).
void SolveSevenLinkMotion(const SevenLinkSetup& setup);

/// Head and variant of kind 9 ("Кинематика") or 3 ("Динамика").
void Kinematics09Head(int kind);
void Kinematics09Variant(int kind);
