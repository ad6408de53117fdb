// Two rolling cylinders held by springs of one stiffness ("Колебания" tab, problem 4).
#pragma once

/// The radii (picture units) and the attachment heights of one layout.
struct CylinderLayout {
  int rA = 12, rB = 12;
  int hA = 0;  ///< left spring on A (0: no left spring)
  int h = 0;   ///< joining spring, the same height on A and B
  int hB = 0;  ///< right spring on B
};

/// The coefficients, frequencies and reduced frequency equation of a variant.
struct CylinderFrequencies {
  double axx = 0, ass = 0;           ///< inertia coefficients, kg
  double cxx = 0, cxs = 0, css = 0;  ///< stiffness coefficients, N/m
  double wSmall = 0, wBig = 0;       ///< natural frequencies, rad/s
  int k4 = 0, k2 = 0, k0 = 0;        ///< k4 w^4 - k2 w^2 + k0 = 0, common factors removed
};

/// Radii and heights from the spring places p1..p4 (1 the centre, 2 the top;
/// p1 = 3 no left spring): rA is 16 for p2 = 1, p3 = 2, 8 for p2 = 2, p3 = 1,
/// else 12, and rB = rA p2 / p3.
CylinderLayout SetCylinderLayout(int p1, int p2, int p3, int p4);

/// The coefficients for the stiffness c and the masses mA, mB.
CylinderFrequencies SolveCylinderFrequencies(const CylinderLayout& layout, int c, int mA, int mB);

/// The answer row: the five coefficients, the frequencies and the equation
/// ("\omega^4-5\omega^2+4=0" when k4 = 1).
void WriteCylinderFrequencies(const CylinderFrequencies& f);

/// The ground and spring saveboxes, answer table and statement.
void Oscillations04Head();
/// The masses and stiffness, the figure and the answer row.
void Oscillations04Variant();
