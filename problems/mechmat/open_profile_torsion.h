// Torsion constant of a hat-shaped open profile ("Механика материалов" tab, problem 19).
#pragma once

#include <array>

/// One variant's profile: sizes in mm and the answers.
struct OpenProfile {
  int flangeWidth = 0;             // H1, between the walls
  int wallHeight = 0;              // H2
  std::array<int, 8> lipLength{};  // D0..D7 after the shared lengths are copied
  std::array<int, 8> lip{};        // C0..C7: the length of lip place m at m - 1, 0 when absent
  double torsionConstant = 0;      // Jd, mm^4
  double twistPerLength = 0;       // theta, 1/m under 1 N·m
};

/// The profile of the variant given by VariantParam1..VariantParam7.
OpenProfile OpenProfileFromParams();

/// Head: the statement and the answer table's header rows.
void MechMat19Head();
/// One variant: the profile's outline with its dimensions, and the answer row.
void MechMat19Variant();
