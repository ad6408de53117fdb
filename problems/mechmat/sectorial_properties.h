// Sectorial properties of thin-walled open sections ("Механика материалов" tab, problem 29 above
// level 1).
#pragma once

/// One variant's section: its sizes (cm) and the answers (cm units, wall 1 cm).
struct SectorialSection {
  int shape = 0;            // 1..10
  int a = 0, b = 0, c = 0;  // c only where the shape has it
  double area = 0;
  double sx = 0, sy = 0;          // static moments about the figure's axes
  double jx = 0, jy = 0;          // second moments about the figure's axes
  double alphaX = 0, alphaY = 0;  // shear centre
  double jOmega = 0;              // sectorial moment of inertia
  double xc = 0, yc = 0;          // centroid
  double jxc = 0, jyc = 0;        // centroidal second moments
};

/// The section of the variant given by VariantParam1..VariantParam4.
SectorialSection SectorialSectionFromParams();

/// Head: the statement and the answer table's header rows.
void MechMat29AltHead();
/// One variant: the section's centre lines with axes and dimensions, and the answer row.
void MechMat29AltVariant();
