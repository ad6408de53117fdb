// The four-link mechanism: a crank O-A, a coupler A-B (prolonged past the
// rocker hinge G in schemes 4 and 5), a rocker D-B and a rod B-C to a slider
// C. One generator for three problems, chosen by kind:
//   1  "Кинематика" tab, problem 7: velocities and accelerations of the hinges;
//   9  "Динамика" tab, problem 15: support reactions by virtual velocities;
//   12 "Динамика" tab, problem 12, and "Логика и вероятность" tab, problem 17:
//      the driving moment by the power balance (with the friction moment as a
//      random variable on the logic tab).
#pragma once

/// Point numbers of the mechanism.
enum FourLinkPoint : int {
  kFourLinkA = 1,
  kFourLinkB = 2,  ///< the rocker's hinge: B in schemes 1..3, G in 4 and 5
  kFourLinkC = 3,
  kFourLinkO = 4,
  kFourLinkD = 5,
  kFourLinkE = 6,  ///< the middle of A and point 2
  kFourLinkEnd = 7,  ///< the rod's end B: point 2 in schemes 1..3
};

/// Everything a variant derives from its kind and parameters.
struct FourLinkSetup {
  int kind = 1;
  int p[8] = {};        ///< p[1..7]: the parameters (p[5] already 1 for kind 12)
  int scheme = 1;       ///< 1 crank, 2 rocker, 3 slider, 4 crank and 5 rocker with the prolonged coupler
  double drive = 0;     ///< W (kind 1: rad/s, the slider 5·W cm/s), kind 12: the crank's ω
  int oa = 0, ab = 0, bc = 0, db = 0;  ///< adjusted lengths, cm
  int alpha = 0, beta = 0;             ///< the coupler's and the rod's angles, degrees
  int s1 = 1, s2 = 1;                  ///< their signs
  double a1 = 0, a2 = 0;               ///< the signed angles, radians
  int guide = 1;                       ///< the slider's guide: 1 horizontal, 2 vertical
  int points = 7;                      ///< 11 for kind 9 (the bars' centres 8..11)
};

/// The setup of kind 1, 9 or 12 for parameters p1..p7 (p5 is the scheme;
/// kind 12 uses scheme 1 whatever p5 is). P1 = 3 gives AB = OA.
FourLinkSetup MakeFourLinkSetup(int kind, int p1, int p2, int p3, int p4, int p5, int p6, int p7);

/// PointX/PointY of points 1..setup.points in centimetres, A at the origin.
void BuildFourLinkPoints(const FourLinkSetup& setup);

/// With the points in centimetres: clears the point tables and both link
/// matrices for 7 points, then solves the scheme driven by setup.drive (kind
/// 12 also solves E). Speeds in cm/s, accelerations in cm/s².
void SolveFourLinkMotion(const FourLinkSetup& setup);

/// The six support reactions X_O, Y_O, X_C, Y_C, X_D, Y_D (N) of kind 9 by
/// virtual velocities, the points in centimetres. level 1 applies both forces.
struct FourLinkReactions {
  double value[6] = {};
};
FourLinkReactions SolveFourLinkReactions(const FourLinkSetup& setup, int level);

/// Head and variant of the kind given (1, 9 or 12).
void Kinematics07Head(int kind);
void Kinematics07Variant(int kind);
