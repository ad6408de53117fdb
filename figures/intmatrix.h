// Integer vectors and matrices: 3-vector arithmetic, minors, determinants
// and permanents, products, a 3 x 3 inverse, the graph flow and the LaTeX
// writers of matrices and of the network problem's answer row.
//
// Integer arithmetic runs in 64 bits; a result that does not fit the 32-bit
// result type is a RunError, never a wrapped value.
#pragma once

#include <cstdint>

#include "figures/numstate.h"

/// c := a + b.
void AddVec3(IntVector3 a, IntVector3 b, IntVector3& c);
/// c := a x b.
void CrossVec3(IntVector3 a, IntVector3 b, IntVector3& c);
/// a . b.
std::int32_t DotVec3(IntVector3 a, IntVector3 b);
/// Length of a: the square root of the integer sum of squares.
double LengthVec3(IntVector3 a);

/// Cyclic index in 1..3: WrapIndex3(0) is 3, WrapIndex3(4) is 1.
int WrapIndex3(int i);
/// Cyclic index in 1..7: WrapIndex7(8) is 1.
int WrapIndex7(int i);

/// M[i][j] := 0 for i, j = 1..n; other entries keep their values.
void ClearMatrix(IntMatrix64& m, int n);
/// d[1..n-1][1..n-1] := m without row r and column c; n <= 1 leaves d alone.
void MatrixMinor(IntMatrix64 m, IntMatrix64& d, int n, int r, int c);
/// The determinant of m[1..n][1..n] when DetPermFlag is not 0, else the
/// permanent, by expansion down the first column; n <= 0 gives 0.
std::int32_t Determinant(const IntMatrix64& m, int n);
/// c[1..n][1..n] := a b; c may be a or b.
void MatrixProduct(IntMatrix64 a, IntMatrix64 b, int n, IntMatrix64& c);
/// c[1..n][1..n] := a b in reals (n <= 4); c may be a or b.
void RealMatrixProduct(RealMatrix4 a, RealMatrix4 b, int n, RealMatrix4& c);
/// The determinant of a 3 x 3 matrix by the rule of Sarrus.
std::int32_t Determinant3(const IntMatrix3& m);
/// InverseMatrix := the inverse of m; a singular m is a RunError.
void InverseMatrix3(const IntMatrix3& m);
/// |u x v| with u = point p1 - point p0, v = point p2 - point p3, the points
/// being columns of PointCoords3D.
double TableCrossNorm(int p0, int p1, int p2, int p3);

/// For i < j <= n: d[i][j] := value where s[i][j] <> 0 and d[i][j] = 0.
void FillMatrixMarks(std::int32_t value, int n, IntMatrix64 s, IntMatrix64& d);
/// 1 when some m[i][j] with i < j <= n is 0, else 0.
int MatrixHasGap(const IntMatrix64& m, int n);
/// Exchanges rows a and b, then columns a and b, over all 64 entries.
void SwapVertices(IntMatrix64& m, int a, int b);

/// What a written matrix stands for: the matrix itself, between round
/// brackets, or its determinant, between bars.
enum class MatrixMeaning { Matrix, Determinant };
/// m[1..n][1..n] into the main document, in the font of mode (2 "\small",
/// 3 the text's, others "\scriptsize"). A matrix of mode 2 and n = 1 with
/// the entry 7 reads "\small\arraycolsep=3pt$\left(\begin{array}{l}",
/// "7\\ ", "\end{array}\right)$\ \ " on three lines; a determinant
/// reads "\tabcolsep=2pt\small$\begin{tabular}{|l|}", "7\\ ",
/// "\end{tabular}$\ \ " (mode 3: "\tabcolsep=3pt$\begin{tabular}{|").
void WriteIntMatrix(MatrixMeaning meaning, int mode, int n, const IntMatrix64& m);
/// The same for a real matrix, in the text's font.
void WriteRealMatrix(MatrixMeaning meaning, int n, const RealMatrix4& m);

/// A maximum flow from vertex 1 to vertex n (2..16) of the network whose
/// arcs are the entries 1 of arc, with capacities 0..99 from cap: flow[1..n]
/// [1..n] is cleared, filled greedily along the arcs (lowest successor
/// first), then completed by augmenting paths of the residual network
/// (highest vertex first) until none is left. Other entries keep their values.
void FindPathsInGraph(int n, IntMatrix64 cap, IntMatrix64 arc, IntMatrix64& flow);

/// The answer row of the 14-vertex network problem into the first answer
/// file, four lines: " " the printed variant number " ", "&" the flow value
/// " ", "&" the source capacities "  ", "&" the sink capacities "  ".
void WriteSumsRowAns(const IntMatrix64& cap, const IntMatrix64& flow);
