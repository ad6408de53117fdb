// The Lagrange equation of a system with one degree of freedom whose kinetic
// energy is given: the acceleration ("Динамика" tab, problem 32).
#pragma once

#include <string>

/// The data of a variant above level 1: T = ẋ²(a + b·f_k1(x) + c·f_k2(x)).
struct GivenEnergy {
  int k1 = 1, k2 = 2;  // terms of the trigonometric table, 1..5
  int a = 1, b = 2, c = 2;
  int Q = 1;     // the generalized force
  int x = 0;     // the coordinate, radians
  int xdot = 1;  // its speed
};

/// s := the text of term k of the trigonometric table ("\sin^2 x", "\cos^2 x",
/// "\sin x", "\cos x", "\sin 2x"); another k leaves s as it is.
void SelectTrigTerm(int k, std::string& s);

/// The data of parameters P1..P7 above level 1: P1 = P2 = 5 gives k2 = 1;
/// P3 = 1, P2 = 3 give x = 0.
GivenEnergy GivenEnergyOf(int p1, int p2, int p3, int p4, int p5, int p6, int p7);

/// The formulas of the data into the main document and ẍ into the answer
/// row; where the bracket of T is zero, "Ошибка!" and the cell "---".
void WriteGivenEnergy(const GivenEnergy& d);

/// Level 1: answer table and statement.
void Dynamics32HeadLv1();
/// Level 1: T at φ = π/4 and Q designed for a whole φ̈; the answer with the equation.
void Dynamics32VariantLv1();
/// Other levels: answer table and statement.
void Dynamics32Head();
/// Other levels: the data of the variant's parameters and ẍ.
void Dynamics32Variant();
