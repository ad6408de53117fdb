// Decomposition of a vector in a basis ("Алгебра, геометрия" tab, problem 23).
#pragma once

/// The answer table, the statement and the textbook example.
void AlgGeom23Head();
/// Three basis vectors and the vector x; the answer is x's coordinates.
void AlgGeom23Variant();

/// What a variant prints and answers: t[i][b] for rows i = 0..2, columns
/// b = 0..2 the basis vectors, column 3 the vector x.
struct BasisDecomposition {
  int t[3][4] = {};
  int c[3] = {};  ///< the coordinates of x in the basis
};

/// The variant for the parameters: [I | c] under fixed integer row operations.
BasisDecomposition BuildBasisDecomposition(int p1, int p2, int p3, int p4, int p5, int p6, int p7);
