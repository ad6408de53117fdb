// The prism displaced by the mechanism standing on it, by the centre-of-mass
// theorem ("Динамика" tab, problem 4 at level 1).
#pragma once

/// One variant's data (lengths in cm, masses in kg) and the prism's shift.
struct PrismShift {
  int type = 1;  ///< the mechanism, 1..6 (P2)
  int R1 = 0, r1 = 0, R2 = 0, r2 = 0, R3 = 0, r3 = 0;
  int m[5] = {0, 0, 0, 0, 0};  ///< m[1]..m[4] as written
  int q = 0;                   ///< S = M·q
  int S = 0;                   ///< the displacement of the body marked S relative to the prism
  int shift = 0;               ///< the answer: |N|, the prism's shift
};

/// The variant for P1..P7 (bounds 3, 6, 2, 4, 5, 64, 32).
PrismShift SolvePrismShift(int p1, int p2, int p3, int p4, int p5, int p6, int p7);

/// Head: answer table and statement.
void Dynamics04HeadLv1();
/// One variant: the figure of one of six mechanisms, its data and the prism's shift.
void Dynamics04VariantLv1();
