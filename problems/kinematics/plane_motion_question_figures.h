// The figures of the plane-motion question collection ("Кинематика" tab,
// problem 16): nineteen fixed drawings, the three additions drawn after some
// of them, and the step that ends a figure and opens the statement box.
//
// Lengths are fixed picture units or multiples of u = DimScale (11, set by
// the variant before the picture opens). A figure that draws a block sets
// BlockCentered itself, so no figure depends on what an earlier one left.
#pragma once

/// The direction of the rods BC and BD of figures 12 to 14: π - 0.588.
inline constexpr double kQuestionRodAngle = 2.5535927;
/// The height of figure 17's circle centre: O at 10, the post and the radius 16 each.
inline constexpr double kQuestionRingCentreY = 42;

/// Ends the picture: "\end{picture}", a line end, then
/// "\\ \vfill\noindent\parbox[b]{220pt}{" (the statement box, left open).
void Kinematics16ParboxBegin();
/// The dimension b under O and B, then Kinematics16ParboxBegin.
void Kinematics16DimensionB();
/// The ω arc about B along the rod BC, then Kinematics16ParboxBegin.
void Kinematics16OmegaArcB();
/// The ω arc about O across the rod OA; the picture stays open.
void Kinematics16OmegaArcO();

/// Two sliders A and B joined by a rod (item 1).
void Kinematics16Figure01();
/// A segment AB with the velocities of its ends at α and β (item 2).
void Kinematics16Figure02();
/// A right triangle ABC with the velocity of C along AC (item 3).
void Kinematics16Figure03();
/// A right triangle ABC, the right angle at B, the velocity of C (item 4).
void Kinematics16Figure04();
/// A segment AB with the velocity of A at 60° (item 7).
void Kinematics16Figure05();
/// A segment AB with the velocity of B along it (item 6).
void Kinematics16Figure06();
/// Figure 04 with the labels D, B, C and no velocity (item 8).
void Kinematics16Figure07();
/// A wheel on hatched ground with the acceleration of its centre (items 11, 12).
void Kinematics16Figure08();
/// A planetary crank OB with the moving wheel and its point C (item 13).
void Kinematics16Figure09();
/// A segment BC with the accelerations of its ends (item 14).
void Kinematics16Figure10();
/// Figure 01 with rollers for the sliders (item 15).
void Kinematics16Figure11();
/// The sleeve C of the rod BC on the guide OA (items 16, 17, 18).
void Kinematics16Figure12();
/// The rod CD hinged on OA through the sleeve at B (items 19, 20, 21).
void Kinematics16Figure13();
/// The rod BD through the sleeve C hinged on OA (items 22, 23, 24).
void Kinematics16Figure14();
/// A tape cassette (items 25, 26).
void Kinematics16Figure15();
/// The three-link mechanism OABC with the point M on AB (item 27).
void Kinematics16Figure16();
/// A circle on the stand OA turning about O (items 28, 29).
void Kinematics16Figure17();
/// The four-bar OABC with the sleeve D on OA (item 30).
void Kinematics16Figure18();
/// The rocking rod OA with the sleeve C and the slider B (item 5).
void Kinematics16Figure19();
/// Figure 07 with the right triangle's legs BD : BC = 1 : √3 (item 9).
void Kinematics16Figure20();
