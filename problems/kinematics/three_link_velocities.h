// Velocities of a three-link mechanism ("Кинематика" tab, problem 17): a bent
// crank OAB drives the link BC, joined at C to a rocker CD (scheme 1), a
// rolling cylinder (2) or a disc turning about its centre D (3). The three
// angular velocities are a whole-number solution of their one equation.
#pragma once

/// The data of one parameter set (metres, 1/s).
struct ThreeLinkData {
  int mb = 0, nb = 0, kb = 0, pb = 0, qb = 0;  ///< BC = (pb, −qb), 5 kb long
  int p = 0, q = 0, mc = 0, nc = 0;            ///< C − D = (p, q); its unit legs
  int s = 0;                                   ///< the disc's radius (scheme 3)
  int u = 0, w = 0;                            ///< B = (u, w)
  int oa = 0, ab = 0;
  int w1 = 0, w2 = 0, w3 = 0;  ///< ω of OAB, BC and CD, counter-clockwise positive
};

/// The data of P1 (scheme 1..3), P3 (1..4), P4 (1..3), P6 and P7 (1..64), P5 (1..3).
ThreeLinkData MakeThreeLinkData(int p1, int p3, int p4, int p5, int p6, int p7);

void Kinematics17Head();
void Kinematics17Variant();
