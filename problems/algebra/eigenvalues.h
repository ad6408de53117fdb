// Eigenvalues of 2 x 2 and 3 x 3 matrices ("Алгебра, геометрия" tab, problems 8 and 9).
#pragma once

/// Problem 8 "Собственные числа матрицы  (2x2)": the statement, the answer
/// table and the textbook reference.
void AlgGeom08Head();
/// A 2 x 2 integer matrix with two integer eigenvalues.
void AlgGeom08Variant();
/// Problem 9 "Собственные числа матрицы  (3x3)": the same for three eigenvalues.
void AlgGeom09Head();
/// A 3 x 3 integer matrix with three integer eigenvalues.
void AlgGeom09Variant();

/// Problem 8's variant: the eigenvalues and the matrix rows (a, b), (c, d).
struct Eigen2 {
  int lambda1 = 0, lambda2 = 0;
  int a = 0, b = 0, c = 0, d = 0;
};
Eigen2 BuildEigen2(int p1, int p2, int p3);

/// Problem 9's variant: the eigenvalues and the matrix, rows m[i][j] from 0.
struct Eigen3 {
  int lambda[3] = {};
  long long m[3][3] = {};
};
Eigen3 BuildEigen3(int p1, int p2, int p3, int p4, int p5);
