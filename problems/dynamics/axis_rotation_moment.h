// The moment of the forces on a body with three point masses turning about
// the fixed z axis, at t = 0 ("Динамика" tab, problem 26).
#pragma once

/// Φ″(0) = q and Φ′(0) = rate of the unit law f_j (j = 1..15) of the rotation
/// φ = c·f_j(t); its text is text.
struct RotationLaw {
  const char* text;
  int q;
  int rate;
};

/// The law j (1..15).
const RotationLaw& RotationLawOf(int j);

/// Head: the axes into the savebox "ris", answer table and statement.
void Dynamics26Head();
/// One variant: the masses on the axes, the law, the body's inertia and the row.
void Dynamics26Variant();
