// Vibration of a mass in a node of a five-bar truss ("Колебания" tab,
// problem 8; "Логика и вероятность" tab, problem 13 with a probability layer).
#pragma once

/// The flexibilities, frequencies and, on the probability tab, the interval
/// of the higher frequency of one variant.
struct NodeVibration {
  double b11 = 0, b12 = 0, b22 = 0;  ///< flexibility coefficients times EF, m
  double w1 = 0, w2 = 0;             ///< natural frequencies with the mass m, rad/s
  double w2bar = 0;                  ///< the higher frequency with the mass m2
  double wLo = 0, wHi = 0;           ///< the interval printed for the higher frequency
  double dw = 0, p = 0;              ///< w2 - w2bar and the probability of the interval
  int decimals = 3;                  ///< decimals of the printed bounds (apart, and giving p)
};

/// Points 1..4 := the node layout p1 (1..6) in units of the bar l, node 1 at
/// the origin and node 2 on the x axis.
void SetTrussNodeLayout(int p1);

/// Solves the truss on points 1..4 for unit horizontal and vertical loads at
/// the loaded node (p4 + 1): fixed hinge at node 1 and roller at node 4 for
/// p3 = 1 (the other way round for p3 = 2), the roller's reaction vertical for
/// p2 = 1 and horizontal for p2 = 2; then the flexibilities and frequencies
/// for the stiffness ef and the masses m and m2, and the interval from p6, p7.
NodeVibration SolveNodeVibration(int p2, int p3, int p4, int p6, int p7, double ef, double m,
                                 double m2);

/// Answer table (nine columns), the statement of the active tab and the
/// textbook reference.
void LogicProb13Head();
/// The truss figure with its supports, dimensions and the mass, the data
/// and the answer row (five values, eight on the probability tab).
void LogicProb13Variant();
