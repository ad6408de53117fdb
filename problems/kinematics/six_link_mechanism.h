// The six-link mechanism with a rolling disc ("Кинематика" tab, problem 8):
// fifteen schemes of a crank O-A driving a slider B, the centre C of a disc
// of radius 10 cm rolling on a horizontal surface, and a rocker D-E; G is the
// middle of A-B (A-C in schemes 11 and 12). The one kind is 2.
#pragma once

/// Point numbers of the mechanism (8 only widens the figure's fitted area).
enum SixLinkPoint : int {
  kSixO = 1,
  kSixA = 2,
  kSixB = 3,
  kSixC = 4,
  kSixD = 5,
  kSixE = 6,
  kSixF = 7,
  kSixCorner = 8,
  kSixG = 9,
};

/// Everything a variant derives from its parameters (centimetres).
struct SixLinkSetup {
  int scheme = 1;
  int p[7] = {};            ///< p[1..6]: the parameters
  int oa = 0;               ///< the crank's length, OA = P4 + 13
  int angle = 0;            ///< the crank's angle, degrees
  double omega = 0;         ///< the crank's angular velocity, rad/s
  int l[3] = {};            ///< the lengths named in the data line
  const char* name[3] = {};  ///< their names, "AB" ...
  int de = 0;               ///< the rocker's length
  int guide = 1;            ///< B's guide: 1 horizontal, 2 vertical
  int from = kSixA;         ///< the point that carries the link to D
  int side = 1;             ///< D left (+1) or right (-1) of from -> E
  int carrier = kSixB;      ///< G is the middle of A and this point
  bool fTop = true;         ///< F at the top of the disc, else beside its centre
};

/// The setup of parameters p1 (scheme 1..15) and p2..p6 (1..3).
SixLinkSetup MakeSixLinkSetup(int p1, int p2, int p3, int p4, int p5, int p6);

/// PointX/PointY of points 1..9 in centimetres (F and the corner as the
/// figure has them before fitting: F at the origin). Returns how many of its
/// square roots met a negative radicand (each taken as 0): none should.
int BuildSixLinkPoints(const SixLinkSetup& setup);

/// With the points in centimetres: clears the tables and both link matrices
/// for 9 points and solves the scheme driven by the crank (speeds in cm/s,
/// accelerations in cm/s²). F is left to the caller: the disc rolls, so its
/// speed is 2 v_C at the top and √2 v_C beside the centre.
void SolveSixLinkMotion(const SixLinkSetup& setup);

void Kinematics08Head(int kind);
void Kinematics08Variant(int kind);
