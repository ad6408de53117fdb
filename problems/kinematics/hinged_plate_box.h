// The plate on a cylindrical hinge ("Кинематика" tab, problem 35): a
// rectangular plate hinged to a box that turns about the z or the y axis, its
// corner A held by a rod OA with spherical joints; the velocity of A is asked.
//
// The model, x towards the viewer, y to the right, z up: the box stands over
// [0, b] × [0, a] with its top at z = e; the plate AB of side c makes the
// angle α (cos α = k/5) as each scheme says:
//   1, 2  hinge along the top edge y = a, plate hanging outwards:
//         A = (x, a + c sin α, e - c cos α), x = b at the front (position 2),
//         0 at the back (position 1);
//   3, 4  hinge along the top diagonal from (0, a, e) to (b, 0, e), plate
//         leaning over the corner (b, a): A = B + c(sin α·n + cos α·z),
//         n = (a, b)/|(a, b)|, B = (0, a, e) (position 1) or (b, 0, e);
//   5, 6  hinge on the vertical edge x = b, y = a:
//         A = (b - c cos α, a + c sin α, e).
// The box turns about z in schemes 1, 3, 5 and about y in 2, 4, 6; O = (Ox, d, 0).
#pragma once

/// Everything a variant derives from its parameters.
struct HingedPlateSetup {
  int scheme = 1, position = 1;
  int k = 3;                          ///< cos α = k/5
  int a = 0, b = 0, c = 0, d = 0, e = 0, ox = 0;
  int w = 0;                          ///< the printed angular velocity of the box
  int v[3] = {};                      ///< the velocity of A, normalised with w
};

/// The setup of parameters p1 (scheme 1..6), p3 (1..2), p4..p6 (1..64) and
/// p7 (position 1..2).
HingedPlateSetup MakeHingedPlateSetup(int p1, int p3, int p4, int p5, int p6, int p7);

void Kinematics35Head();
void Kinematics35Variant();
