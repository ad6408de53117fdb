// Elastic equivalent at an instability point ("Искусственный интеллект" tab, problem 3).
#pragma once

/// The data of a variant: the law p' f(p) = A g(sigma) with f by P1 and g by P2.
struct ElasticLaw {
  int fKind = 1, gKind = 1;  // 1..5 each
  double alpha = 0;          // the parameter of f
  int n = 0;                 // the parameter of g
  int sigma = 0;
  double p = 0;
};

/// The values at the point and the two roots G*1, G*2.
struct ElasticValues {
  double f0 = 0, f1 = 0, f2 = 0;  // f, f', f''
  double g0 = 0, g1 = 0;          // g, g'
  double t = 0;                   // the root's argument 4 f''/f - 3 (f'/f)^2
  double root1 = 0, root2 = 0;
};

/// The law of the parameters p1..p5 (P6, P7 unused). Halves round to even,
/// exactly: P1 = 4, P4 = 2, P5 = 2 gives p = Round(57.5)/100 = 0.58.
ElasticLaw BuildElasticLaw(int p1, int p2, int p3, int p4, int p5);
/// The derivatives and the roots of the law at its point.
ElasticValues ElasticEquivalentValues(const ElasticLaw& law);

/// Head: the statement and the answer table.
void AI03Head();
/// One variant: the law and the point; the answer row holds G*1 and G*2.
void AI03Variant();
