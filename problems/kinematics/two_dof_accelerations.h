// Three angular accelerations with two degrees of freedom ("Кинематика" tab,
// problem 20): a five-bar chain O-A-B-C-D with the fixed hinges O and D whose
// every length, angular velocity and angular acceleration is a whole number.
#pragma once

/// The chain of one parameter set, in the problem's whole units (cm, 1/s).
/// Links are numbered 1 OA, 2 AB, 3 BC, 4 CD; index 0 is unused.
struct TwoDofChain {
  int g = 0, h = 0;          ///< 1: BC horizontal and CD vertical; 1: OA horizontal
  int a = 0, t = 0;          ///< signed lengths of BC and OA
  int c = 0, e = 0;          ///< signed length of CD; AB is the diagonal of an e × e square
  int x[6] = {}, y[6] = {};  ///< points 1 O, 2 A, 3 B, 4 C, 5 D
  long omega[5] = {}, eps[5] = {};
  int omegaPair = 1, epsPair = 1;  ///< the stated pairs: 1 (BC, CD), 2 (OA, BC), 3 (OA, CD)
};

/// The chain of P1 (1..3), P2 (1..3), P3, P4 (1..2), P5, P6 (1..4) and P7
/// (1..128); a set whose accelerations are not whole is a RunError.
TwoDofChain MakeTwoDofChain(int p1, int p2, int p3, int p4, int p5, int p6, int p7);

/// The two links (1..4) of a stated pair 1..3.
void TwoDofPairLinks(int pair, int& i, int& j);

void Kinematics20Head();
void Kinematics20Variant();
