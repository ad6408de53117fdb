// Truss under two equal forces ("Статика" tab, problem 27).
#pragma once

#include <array>
#include <utility>
#include <vector>

/// One prepared truss of the catalogue with the parameters applied, in metres.
struct TwoForceTruss {
  int caseNo = 0;
  int nodes = 0;                  ///< truss nodes 1..nodes (the rest of the points only widen the frame)
  std::array<double, 10> x{}, y{};  ///< points 1..9
  std::vector<std::pair<int, int>> members;  ///< member k joins members[k - 1]
  int nodeB = 0;                  ///< the support B (A is always point 1, a fixed hinge)
  bool fixedB = false;            ///< B a fixed hinge; else movable, reacting vertically
  struct Load {
    int node;
    int fx, fy;  ///< the load in units of P
  };
  std::vector<Load> loads;        ///< the loads that are not zero
  int d = 0;                      ///< the magnitude of P that makes every answer whole
  std::array<int, 4> candidates{};  ///< members whose force may be asked, ascending
  int asked1 = 0, asked2 = 0;     ///< members 1 and 2 of the statement
};

/// The exact answers, reduced together with P by the common factors 2, 3, 5, 7, 11.
struct TwoForceAnswers {
  int p = 0;
  int xa = 0, ya = 0, xb = 0, yb = 0;
  int s1 = 0, s2 = 0;
  bool hasXB = false, hasYB = false;  ///< the reactions that B has
};

/// The truss of case p1 (1..5), asked pair p2 (1..6), sense p3, load
/// factors p4, dimension digits p5 and p6.
TwoForceTruss Statics27Build(int p1, int p2, int p3, int p4, int p5, int p6);

/// Solves the truss by joints for loads of magnitude d and reduces. A
/// reaction or candidate force that is not whole is a RunError.
TwoForceAnswers Statics27Solve(const TwoForceTruss& t);

/// Head: statement, answer table, textbook reference.
void Statics27Head();
/// One variant: the figure with dimensions, loads and supports, the answer
/// row and the value of P.
void Statics27Variant();
