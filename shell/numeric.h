// Small numeric helpers: reals, digits and grids, integer vectors, the point
// arrays, permutations and the series terms of the analysis tab.
#pragma once

#include <bitset>
#include <span>

#include "shell/bounded.h"
#include "shell/state.h"
#include "shell/texout/writers.h"

/// A real array of the figure kits' shape, indexed 0..100.
using RealArray = CheckedArray<double, 0, 100>;
/// Binary digits d[1..8], least significant first.
using BinaryDigits = CheckedArray<int, 1, 8>;
/// A permutation: entries 1..n of p[1..8] are used.
using Permutation = CheckedArray<byte, 1, 8>;
/// A set of byte values.
using ByteSet = std::bitset<256>;

/// a when a > b, else b.
double MaxReal(double a, double b);
/// b when a >= b, else a.
double MinReal(double a, double b);
/// sqrt(a*a + b*b).
double Hypot(double a, double b);
/// sqrt(a*a + b*b + c*c).
double Hypot3(double a, double b, double c);
/// sqrt(a*a - b*b) when |a| >= |b|, else 0: (-5, 3) gives 4, (3, 5) gives 0.
double SqrtDiffSquares(double a, double b);
/// 1 when e = 0, else exp(e ln a); a <= 0 with e != 0 is a RunError.
double PowerReal(double a, double e);
/// Over arr[1..n]: the maximum for c = 'a' (starting from -10000000), the
/// minimum for c = 'i' (from +10000000), 0 for any other c.
double ExtremeOfArray(int n, const RealArray& arr, char c);

/// 1-based grid row of the 0-based cell i: Trunc(i / cols) + 1.
int GridRow(int i, int cols);
/// 1-based grid column of the 0-based cell i: index cols is row 2, column 1.
int GridColumn(int i, int cols);
/// d[1..8] := the base-2 digits of n, least significant first: 6 gives 0,1,1,0,0,0,0,0.
void ToBinaryDigits(byte n, BinaryDigits& d);
/// How many of the values 1..7 belong to s.
int CountSetMembers(const ByteSet& s);

/// Divides the entries by 2, 3, 5, 7 and 11 while all are divisible, then
/// negates them all when none is positive: (-4, -6, 0) becomes (2, 3, 0).
/// A vector with no non-zero entry is left unchanged.
void NormalizeIntVector(std::span<int> entries);
/// The same over v[1..n].
template <long Lo, long Hi>
void NormalizeIntVector(CheckedArray<int, Lo, Hi>& v, int n) {
  if (n <= 0) return;
  // Checks 1..n against the array's range before the entries are read as one block.
  static_cast<void>(v[1]);
  static_cast<void>(v[n]);
  NormalizeIntVector(std::span<int>(&v[1], static_cast<std::size_t>(n)));
}

/// |PointX[i] - PointX[j]|.
double PointDistanceX(int i, int j);
/// |PointY[i] - PointY[j]|.
double PointDistanceY(int i, int j);
/// Divides PointX[k] and PointY[k] by DimScale for k = 1..n.
void ScalePoints(int n);

/// Exchanges p[i] and p[j].
void SwapPermItems(int i, int j, Permutation& p);
/// r[k] := p[q[k]] for k = 1..n; r may be p or q itself.
void ComposePermutations(Permutation p, Permutation q, int n, Permutation& r);
/// A permutation of 1..n from the current variant's record: value r goes to
/// the position in byte r when that is still free; the values left over fill
/// the free positions in increasing order. Stores the key
/// P1 + (P2 + P3) div 3 (1 when above 8) in byte 8 first.
/// Position bytes 2, 2, 1, 3 give 3, 1, 4, 2.
void BuildPermutationFromVariant(Permutation& p, int n);
/// Main: "$name=\left[\begin{array}{cccccccc}" (name cut to 12 characters),
/// the row 1..n and the row p[1..n], one number per line, "&" between and
/// "\\" after the first row, "\end{array}\right]$" after the last number.
void WritePermutationMatrix(int n, Txt name, const Permutation& p);

/// Main: the general term of a series of the given kind from VariantParam1
/// and VariantParam2; kind 1 leaves the line open, kinds 2..12 end it, other
/// kinds write nothing. With P1 = 2, P2 = 3 kind 4 writes \sqrt[4]{\sin(4n)+2}.
void WriteSeriesTerm(int kind);
