/*
 * Reals, grid cells, integer vectors, permutations and TeX fragments are handled here in small
 * independent steps. The pure helpers use only their arguments, while the point routines read
 * shared coordinates and the scale, and the variant routines read the parameters of the current
 * variant, which must be selected first. Permutation routines that take a length check it before
 * touching an entry, and input that cannot be computed ends in a RunError.
 */
#include "shell/numeric.h"

#include <climits>
#include <cmath>
#include <string>

#include "shell/error.h"
#include "shell/texout/channel.h"
#include "shell/texout/numfmt.h"

namespace {

// The caller chooses the lower bound: 0 where an empty permutation simply does nothing, 1 where a
// last entry must exist.
void RequirePermLength(int n, int lo, const char* routine) {
  if (n < lo || n > 8) {
    throw RunError(std::string(routine) + ": длина перестановки " + std::to_string(n) +
                   " вне границ " + std::to_string(lo) + "..8");
  }
}

}  // namespace

double MaxReal(double a, double b) { return a > b ? a : b; }
double MinReal(double a, double b) { return a >= b ? b : a; }
double Hypot(double a, double b) { return std::sqrt(a * a + b * b); }
double Hypot3(double a, double b, double c) { return std::sqrt(a * a + b * b + c * c); }

double SqrtDiffSquares(double a, double b) {
  // The comparison keeps the root's argument from going negative.
  return std::abs(a) >= std::abs(b) ? std::sqrt(a * a - b * b) : 0;
}

double PowerReal(double a, double e) {
  if (e == 0) return 1;
  // The logarithm below needs a positive base, so even (-2)^2 is refused; the negated test also
  // catches NaN.
  if (!(a > 0)) {
    throw RunError("Степень " + std::to_string(e) + " неположительного основания " +
                   std::to_string(a));
  }
  return std::exp(e * std::log(a));
}

double ExtremeOfArray(int n, const RealArray& arr, char c) {
  if (c != 'a' && c != 'i') return 0;
  // These starting values are also the answer when n is below 1 or when no entry passes them.
  double best = c == 'a' ? -10000000.0 : 10000000.0;
  for (int k = 1; k <= n; ++k) {
    if (c == 'a' ? arr[k] > best : arr[k] < best) best = arr[k];
  }
  return best;
}

int GridRow(int i, int cols) {
  if (cols <= 0) throw RunError("GridRow: число столбцов сетки " + std::to_string(cols));
  return i / cols + 1;
}

// GridRow also rejects a non-positive cols here. Cell 7 with 3 columns is in row 3, so its column
// is 8 - 2 * 3 = 2.
int GridColumn(int i, int cols) { return i + 1 - (GridRow(i, cols) - 1) * cols; }

void ToBinaryDigits(byte n, BinaryDigits& d) {
  d.fill(0);
  int k = 1;
  int rest = n;
  do {
    d[k++] = rest % 2;
    rest /= 2;
  } while (rest != 0);
}

int CountSetMembers(const ByteSet& s) {
  int count = 0;
  for (int value = 1; value <= 7; ++value) count += s.test(static_cast<std::size_t>(value));
  return count;
}

void NormalizeIntVector(std::span<int> entries) {
  bool any_nonzero = false;
  bool any_positive = false;
  for (int v : entries) {
    any_nonzero = any_nonzero || v != 0;
    any_positive = any_positive || v > 0;
  }
  // Zero is divisible by every prime: an all-zero vector would divide forever.
  if (!any_nonzero) return;
  // Each prime is divided out as often as it goes into all entries: (12, 18, 0) becomes (6, 9, 0),
  // then (2, 3, 0). Zeros never block a division, and a common factor such as 13 stays.
  for (int f : {2, 3, 5, 7, 11}) {
    auto divisible = [&] {
      for (int v : entries) {
        if (v % f != 0) return false;
      }
      return true;
    };
    while (divisible()) {
      for (int& v : entries) v /= f;
    }
  }
  // Dividing by positive primes keeps every sign, so the flag taken before the loop still holds.
  if (any_positive) return;
  for (int& v : entries) {
    if (v == INT_MIN) throw RunError("NormalizeIntVector: переполнение при смене знака");
    v = -v;
  }
}

double PointDistanceX(int i, int j) { return std::abs(PointX[i] - PointX[j]); }
double PointDistanceY(int i, int j) { return std::abs(PointY[i] - PointY[j]); }

// Works in place on the shared points, so a second call divides them again.
void ScalePoints(int n) {
  if (n >= 1 && DimScale == 0) throw RunError("ScalePoints: масштаб рисунка равен нулю");
  for (int k = 1; k <= n; ++k) {
    PointX[k] /= DimScale;
    PointY[k] /= DimScale;
  }
}

void SwapPermItems(int i, int j, Permutation& p) {
  const byte t = p[i];
  p[i] = p[j];
  p[j] = t;
}

// p and q are copies, so writing r cannot disturb entries still to be read. q acts first: p =
// 2,3,1 and q = 1,3,2 give r = 2,1,3.
void ComposePermutations(Permutation p, Permutation q, int n, Permutation& r) {
  RequirePermLength(n, 0, "ComposePermutations");
  for (int k = 1; k <= n; ++k) r[k] = p[q[k]];
}

void BuildPermutationFromVariant(Permutation& p, int n) {
  RequirePermLength(n, 0, "BuildPermutationFromVariant");
  auto& record = VariantParamTable[VariantIndex];
  int key = VariantParam1 + (VariantParam2 + VariantParam3) / 3;
  if (key > 8) key = 1;
  // Written into the variant's own record before the positions are read, so for n = 8 this key is
  // the position of value 8.
  record[8] = static_cast<byte>(key);

  for (int k = 1; k <= n; ++k) p[k] = 0;
  bool used[9] = {};
  for (int r = 1; r <= n; ++r) {
    const int pos = record[r];
    // A position beyond n would leave a hole in 1..n and a value outside it.
    if (pos < 1 || pos > n) {
      throw RunError("BuildPermutationFromVariant: позиция " + std::to_string(pos) +
                     " вне границ 1.." + std::to_string(n));
    }
    // The first value to claim a position keeps it. Positions 3, 3, 1 place 1 and 3, and the
    // refused 2 later takes the free middle: 3,2,1.
    if (p[pos] == 0) {
      p[pos] = static_cast<byte>(r);
      used[r] = true;
    }
  }
  // k never moves back, because leftover values rise and the places behind it are filled. There
  // are as many leftovers as free places, so the search ends within n.
  int k = 1;
  for (int value = 1; value <= n; ++value) {
    if (used[value]) continue;
    while (p[k] != 0) ++k;
    p[k] = static_cast<byte>(value);
  }
}

void WritePermutationMatrix(int n, Txt name, const Permutation& p) {
  // At least one entry is required because the last number of each row is written outside the
  // loops.
  RequirePermLength(n, 1, "WritePermutationMatrix");
  TexWrite("$" + CutChars(name.view(), 12) + "=\\left[\\begin{array}{cccccccc}");
  for (int k = 1; k < n; ++k) TexTextNumLn("", "&", k);
  TexTextNumLn("", "\\\\", n);
  for (int k = 1; k < n; ++k) TexTextNumLn("", "&", p[k]);
  TexTextNumLn("", "\\end{array}\\right]$%", p[n]);  // a comma may follow on the next line
}

void WriteSeriesTerm(int kind) {
  const double p1 = VariantParam1;
  const double p2 = VariantParam2;
  switch (kind) {
    case 1: TexNum(p1 + 11); break;
    case 2: TexTextNumLn("\\sin(", "n)", p1 + 1); break;
    case 3:
    case 5: TexTextNumLn("\\cos(", "n)", p1 + 1); break;
    case 4: TexTextNum3Ln("\\sqrt[", "]{\\sin(", "n)+", "}", p1 + 2, p2 + 1, p1); break;
    case 6: TexTextNumLn("1/n^{", "}", p1 + 1); break;
    case 7: TexTextNumLn("1/\\sqrt[", "]{n}", p1 + 2); break;
    case 8: TexTextNumLn("\\sin(", "/n)", p1 + 1); break;
    // Texts and numbers alternate: P1 = 2 and P2 = 3 give 1/\sqrt[4]{4n+2}.
    case 9: TexTextNum3Ln("1/\\sqrt[", "]{", "n+", "}", p1 + 2, p2 + 1, p1); break;
    case 10: TexTextNumLn("\\sin^n(", "n)", p1 + 1); break;
    case 11: TexTextNumLn("\\cos^n(", "n)", p1 + 1); break;
    case 12: TexTextNumLn("", "^{1/n}", p1 + 1); break;
    default: break;
  }
}
