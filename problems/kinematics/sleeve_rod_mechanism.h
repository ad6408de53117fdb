// Sleeve mechanisms (2) of the "Кинематика" tab, problem 14: a sleeve slides
// along a rod of a plane linkage. Level 1 asks the relative speed or the
// crank's angular velocity; the other levels ask the relative speed and
// acceleration of their own nine schemes.
#pragma once

#include <array>

/// The savebox "muftaGoriz": an 18 × 6 sleeve, open under its centre, on a
/// fixed hinge with its hatched base; both levels define it in their heads.
void DefineSleeveOnHingeBox();
/// The angle piece of points 4 (the corner) and 2 with its leg through the
/// sleeve "muftaGoriz" at point 3, the crank from point 1 to 2 and the angle
/// phi marked at point 1; labels go to points 3, 4, 1 and 2.
void DrawAnglePieceInSleeve(double phi, const std::array<const char*, 4>& labels,
                            const char* angle);

void Kinematics14Head();
void Kinematics14Variant();
void Kinematics14AltHead();
void Kinematics14AltVariant();
