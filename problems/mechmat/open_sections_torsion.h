// Torsion of open thin-walled sections of ten prepared shapes ("Механика материалов" tab,
// problem 27).
#pragma once

#include <array>
#include <vector>

/// One wall of a section: its length (mm) and thickness (mm).
struct SectionWall {
  double length = 0;
  int thickness = 0;
};

/// One variant's section and answers.
struct OpenSection {
  int shape = 0;                   // 1..10
  int width = 0, height = 0;       // B, H in mm
  std::array<int, 4> thickness{};  // t2..t5
  std::vector<double> x, y;        // the outline's points 1..2n (mm), at index 0..2n-1
  std::vector<SectionWall> walls;  // the walls the torsion constant sums
  double torsionConstant = 0;      // Jd, mm^4
  double twistPerLength = 0;       // theta, 1/m under 1 N·m
  double maxShearStress = 0;       // tau max, MPa
};

/// The section of the variant given by VariantParam1..VariantParam7.
OpenSection OpenSectionFromParams();

/// Head: the statement and the answer table's header rows.
void MechMat27Head();
/// One variant: the answer row and the outline with its dimension chains.
void MechMat27Variant();
