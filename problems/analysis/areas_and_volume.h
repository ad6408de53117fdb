// Applications of the definite integral: areas and a volume ("Анализ" tab, problem 30).
#pragma once

/// The three items of a variant and their values.
struct AreasAndVolume {
  // Item 1: the area between y = x^(1/a) and y = x^b: the piece on [0, 1],
  // and its mirror on [-1, 0] when a and b are both odd.
  int a = 0, b = 0;
  int areaNumerator = 0, areaDenominator = 1;  ///< the area as a fraction
  double area = 0;
  // Item 2: the rose rho = R sin(k phi), or R cos(k phi), with n petals.
  int radius = 0, k = 0, petals = 0;
  bool cosine = false;
  double roseArea = 0;  ///< C pi
  // Item 3: y = x^2 + (s - p - q)x + pq + d and y = s x + d, meeting at p and q.
  int p = 0, q = 0, slope = 0, d = 0;
  int volumeNumerator = 0;  ///< the volume is volumeNumerator pi / 30
  double volume = 0;
};

/// The items of parameters p1..p5.
AreasAndVolume AreasAndVolumeOf(int p1, int p2, int p3, int p4, int p5);

/// Head: the answer table with three numbered columns (four in named mode).
void Analysis30Head();
/// One variant: the three items, each answer as a decimal and a fraction.
void Analysis30Variant();
