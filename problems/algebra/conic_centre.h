// Centre of a second-order curve ("Алгебра, геометрия" tab, problem 22).
#pragma once

/// The answer table and the common statement.
void AlgGeom22Head();
/// The equation of a central curve built around a chosen centre; the centre
/// and the type of the curve in the answers.
void AlgGeom22Variant();

/// The curve a x^2 + 2b xy + c y^2 + 2d x + 2e y + 1 = 0 with its centre.
struct CentralCurve {
  int x0, y0;         ///< the centre
  int a, b, c, d, e;  ///< coefficients as printed halved: the xy, x and y terms are 2b, 2d, 2e
  bool doubled;       ///< ac = b^2 at first: a was doubled so that the centre is unique
};

/// The curve of the parameters P1..P4, P6, P7 (1..10 each).
CentralCurve BuildCentralCurve(int p1, int p2, int p3, int p4, int p6, int p7);

/// The type of the printed curve k: "эллипс", "мнимый эллипс", "точка",
/// "гипербола" or "пара пересекающихся прямых".
const char* CentralCurveType(const CentralCurve& k);
