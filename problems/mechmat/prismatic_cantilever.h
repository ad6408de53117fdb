// Combined loading of a prismatic cantilever ("Механика материалов" tab, problem 22).
#pragma once

#include <array>

/// One force at the end of a segment of the bar.
struct CantileverForce {
  int corner = 0;     // 1 front bottom, 2 back bottom, 3 back top, 4 front top
  int direction = 0;  // 1 along the axis, 2 vertical, 3 along the section's depth
  double value = 0;   // kN, its sign the sense the figure shows
};

/// One variant's bar and answers (section sizes in cm, results in SI units).
struct Cantilever {
  int depth = 0, height = 0;     // b, h
  std::array<int, 3> segment{};  // E1..E3, cm, from the wall
  std::array<CantileverForce, 3> force;
  double jx = 0, jz = 0, jk = 0;   // m^4
  double twist = 0;                // rad, of the free end
  std::array<double, 4> stress{};  // Pa at A, B, C, D of the built-in section
};

/// The bar of the variant given by VariantParam1..VariantParam7.
Cantilever CantileverFromParams();

/// Torsion coefficient beta of a rectangle whose sides are in the ratio r > 1.
double RectangleTorsionCoefficient(double r);

/// Head: the bar's savebox "Prizma", the statement and the answer table's header rows.
void MechMat22Head();
/// One variant: the bar with its sizes and forces, the forces' values, the answer row.
void MechMat22Variant();
