// The slotted-link mechanism and its Lagrange equation ("Динамика" tab,
// problem 31).
#pragma once

/// The prepared lengths (cm, signed as drawn) and the data of one scheme.
struct SlottedLinkScheme {
  int scheme = 1;            // 1..33
  double x2 = 0, y2 = 0;     // where body 5 is driven
  double x3 = 0, y3 = 0;     // the end of the link at block 4
  double x4 = 0, y4 = 0;     // the contact point of block 4 with its surface
  double a = 2;              // the start of the slotted bar beyond point 3
  double d = 0, lb = 0, f = 0;  // to the line of drive, to block 4's centre, to body 5's line
  double phi0 = 0, omega0 = 0, m0 = 0, k = 0, mu = 0, i1 = 0;
  double m2 = 0, m3 = 0, m4 = 0, m5 = 0;
  double r1big = 0, r1 = 0, r3 = 0, r4big = 20, r4 = 12, i4 = 0, r5 = 0;
  double gear = 1;           // ω3/ω1, 1 when the moment acts on the crank itself
  double nu = 0;             // the viscous coefficient, N·s/m
};

/// The answers: T = (φ̇²/2)(A + B sin²φ), or cos²φ in the starred schemes.
struct SlottedLinkAnswer {
  bool cosine = false;
  double A = 0, B = 0, Q = 0, eps = 0;
  double B2 = 0, B4 = 0, B5 = 0;
  double QF = 0, QM = 0, QD = 0, QT = 0;
};

/// The scheme of the parameters P1..P5.
SlottedLinkScheme SlottedLinkData(int p1, int p2, int p3, int p4, int p5);
/// A, B, Q, ε and their parts at t = 0.
SlottedLinkAnswer SolveSlottedLink(const SlottedLinkScheme& s);

/// The statement, the saveboxes and the thirteen-column answer table.
void Dynamics31Head();
/// Scheme P1 (1..33): the figure, the data box and the answer row.
void Dynamics31Variant();
/// "$\nu=" ν "$Нc/м," and a line end; above 1000 in кН: ν/1000 "$кНc/м,".
void WriteViscousCoefficient(double nu);
