// The point-motion kit of the "Кинематика" tab: speed, acceleration and its
// parts from the components, reduced fraction texts, the instant t1 as a
// fraction of pi, and the law state that the point-motion generators share.
#pragma once

#include <string>

#include "shell/bounded.h"

/// The coefficients, texts and instant of the current motion law. Every law
/// generator sets what it uses before it reads it; nothing carries over from
/// one variant to the next.
struct PointLawState {
  int LawA = 0, LawB = 0, LawC = 0, LawOmega = 0;
  BoundedString<40> TimeText;
  BoundedString<25> LawNumText;
  double LawX1 = 0, LawY1 = 0;
  std::string CurveName;
  BoundedString<40> TrajectoryText;
};

/// The one instance of the law state.
extern PointLawState gPointLaw;

/// Restores the law state to its start-up values (part of ResetState).
void ResetPointLawState();

/// Integer coefficients A, B, C and the integer frequency omega of the current law.
inline int& LawA = gPointLaw.LawA;
inline int& LawB = gPointLaw.LawB;
inline int& LawC = gPointLaw.LawC;
inline int& LawOmega = gPointLaw.LawOmega;
/// The instant t1 as the statement prints it: "11\pi/12", "0.3", "  5".
inline auto& TimeText = gPointLaw.TimeText;
/// The decimal text of a coefficient.
inline auto& LawNumText = gPointLaw.LawNumText;
/// Coordinates of the point at t1 (scratch).
inline double& LawX1 = gPointLaw.LawX1;
inline double& LawY1 = gPointLaw.LawY1;
/// The name of the current curve.
inline std::string& CurveName = gPointLaw.CurveName;
/// A text the answer row ends with (the plane problem keeps "$" here).
inline auto& TrajectoryText = gPointLaw.TrajectoryText;

/// From MotionVx..MotionAz: MotionSpeed V, MotionAccel a, MotionATau
/// (signed: negative when the point slows down), MotionANorm and
/// MotionRadius = V^2/a_n, or -1 when a_n is 0. An a_n of at most 1e-6 a is
/// rounding left on a straight path and counts as 0. (3, 0, 0; 2, 0, 0)
/// gives a_tau 2, a_n 0, radius -1. A speed below 1e-9 is a RunError: the
/// tangential part would divide by it.
void ComputePointMotion();

/// Cancels the common factors of p and q into FracNumText and FracDenText:
/// (12, 18) gives "2" and "3", (-4, 6) gives "-2" and "3". Beyond the
/// factor 2, factors are tried only while they do not exceed the smaller of
/// the reduced values. p = q = 0 is a RunError.
void ReduceFraction(int p, int q);

/// p/q reduced as a coefficient: (2, 6) "\frac{1}{3}", (6, 4) "\frac{3}{2}",
/// (8, 4) "2", and " " when p = q as passed. Otherwise text is left alone.
void FracCoefText(int p, int q, BoundedString<25>& text);

/// p/q reduced as a coefficient of t: (1, 3) "t/3", (4, 6) "2t/3", (6, 3)
/// "2t", and "t" when p = q as passed. Otherwise text is left alone.
void FracTimeText(int p, int q, BoundedString<25>& text);

/// The smaller of a and b (b when they are equal).
int MinInt(int a, int b);

/// Writes "$ \\[2pt] $ y= " (main document, no line end): the break between
/// the x law and the y law.
void WriteLawBreak();

/// The angle instant: VariantParam4 remapped (3 to 11, 9 to 13, 6 to 14, so
/// that omega t1 is never a multiple of pi/2), MotionTime = k pi/(6 LawOmega)
/// and TimeText the reduced fraction: k = 3, omega = 2 give "11\pi/12";
/// a numerator 1 prints as a blank: " \pi/9".
void SetAngleInstant();
