// Equation of three angular accelerations ("Кинематика" tab, problem 19): a
// six-link mechanism O-A-B-C with the rocker B-D-E, driven by the crank OA or
// the link BC at a known angular velocity and acceleration.
#pragma once

/// Point numbers of the mechanism.
enum MultiLinkPoint : int {
  kMultiO = 1,
  kMultiA = 2,
  kMultiB = 3,
  kMultiC = 4,
  kMultiD = 5,
  kMultiE = 6,
};

/// The lengths of a parameter set (cm): OA, AB, BC, BD, DE.
struct MultiLinkLengths {
  int oa = 0, ab = 0, bc = 0, bd = 0, de = 0;
  int alpha = 45, beta = 30;  ///< degrees
};

/// Lengths and PointX/PointY of points 1..6 (cm) for P1 (scheme 1..5), P2
/// (1..2), P3, P4, P5 (1..4).
MultiLinkLengths BuildMultiLinkPoints(int p1, int p2, int p3, int p4, int p5);

/// Solves the mechanism in its points (cm): the driving link (OA for P2 = 1,
/// BC for 2) turns at ω0 with ε0. Every link's LinkOmega and LinkEpsilon set.
void SolveMultiLinkMotion(int p2, double omega0, double eps0);

void Kinematics19Head();
void Kinematics19Variant();
