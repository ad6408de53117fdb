// Simple composite construction of two bodies ("Статика" tab, problem 24):
// seven configurations with integer loads and reactions.
#include "problems/statics/two_body_construction.h"

#include <array>
#include <cstddef>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "figures/bars.h"
#include "figures/blocks.h"
#include "figures/dimensions.h"
#include "figures/geometry.h"
#include "figures/hatching.h"
#include "figures/primitives.h"
#include "figures/trusskit.h"
#include "figures/vectors.h"
#include "shell/error.h"
#include "shell/numeric.h"
#include "problems/statics/label_places.h"
#include "problems/statics/statics_helpers.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/channel.h"
#include "shell/texout/fractions.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

// Signs of the sides of configurations 4 and 5, kept until the next
// variant of either.
int Statics24SignA = 1, Statics24SignB = 1, Statics24SignC = 1;

// Configuration 1 uses these multipliers of D when its search finds no whole answers.
// VariantParam7 picks one through at(), so values outside 1..4 throw. Zero is absent, so F cannot
// vanish.
constexpr std::array<int, 4> kStatics24FallbackFactor = {-2, -1, 1, 2};
// Heights T of configuration 3, indexed by VariantParam4 - 1 through at(), so only 1..5 is
// accepted. Zero is missing on purpose: T = 0 would put point 2 on point 4 and leave the bar
// between them without length.
constexpr std::array<int, 5> kStatics24HeightTable = {3, 2, 1, -1, -2};

// The working values of one variant.
struct Variant24 {
  std::array<int, 7> b{};  // b1..b6 at [1..6]
  double F1 = 0, M1real = 0;  // configuration 1 keeps its loads as reals
  // Loads keep their signs here: the figure turns its arrows and couples by them, while the data
  // line prints absolute values.
  int F = 0, M = 0, P = 0, M1 = 0, M2 = 0;
  int sigmaA = 1;
  // Read by configuration 5 only: 1 gives A a vertical reaction (movable hinge), 2 a horizontal
  // one (rod).
  int supportKind = 1;
  // Shape numbers of configuration 6 before mirroring. The figure tests them for zero and for
  // sign, so it has to apply MirrorSignY itself.
  int h = 0, j = 0;
};

// Shared by the build step, the figure and the data line, and not reset between variants. Each
// build function must therefore set every field that its own figure and data line read.
Variant24 v;

// Turns a choice of 1 or 2 into a sign: Sigma gives -1 for 1 and +1 for 2, and Tau gives the
// opposite.
int Sigma(int b) { return 2 * b - 3; }
int Tau(int b) { return 3 - 2 * b; }

double X(int i) { return PointX[i]; }
double Y(int i) { return PointY[i]; }

std::string I4(int n) { return Str(n, 4); }
std::string R4(double x) { return Str(x, 4, 0); }

// Steps past zero (-1 goes to 1), so the search below never offers a zero load.
void Statics24IncNonZero(int& n) {
  ++n;
  if (n == 0) n = 1;
}

// The mirror image chosen by VariantParam7 over points 1..n.
void MirrorByParam7(int n) {
  // The signs are globals that outlive a variant. With VariantParam7 = 1 neither mirror function
  // runs, so without this reset the signs of an earlier mirrored variant would still multiply the
  // answers.
  MirrorSignX = 1;
  MirrorSignY = 1;
  switch (VariantParam7) {
    case 2: MirrorPointsX(n); break;
    case 3: MirrorPointsY(n); break;
    case 4:
      MirrorPointsY(n);
      MirrorPointsX(n);
      break;
    default: break;
  }
}

const char* AngleBox() {
  switch (VariantParam7) {
    case 2: return "ugall";
    case 3: return "ugaln";
    case 4: return "ugald";
    default: return "ugalg";
  }
}

// The inclined force F along (±4, ±3) by VariantParam7 with its label
// offsets of the configuration.
void DrawInclinedF(int at, double len, const std::array<std::array<double, 2>, 4>& offsets) {
  // Legs 4 and 3 give a hypotenuse of 5, which is the printed cos α = 0.8: F = 10 has components 8
  // and 6. The rows follow the same order of mirror images as MirrorByParam7 and AngleBox.
  constexpr int kDir[4][2] = {{4, 3}, {-4, 3}, {4, -3}, {-4, -3}};
  // Values outside 1..4 fall back to the first row, matching the default branches of the mirror
  // and the angle box.
  const int i = VariantParam7 >= 1 && VariantParam7 <= 4 ? VariantParam7 - 1 : 0;
  DrawForceArrow(kDir[i][0], kDir[i][1], "$F$", v.F, X(at), Y(at), len, offsets[i][0],
                 offsets[i][1]);
}

// Configuration 1: a three-hinged frame; the loads come from a search for
// whole X_A and Y_A.
void Statics24BuildConfig1() {
  const auto& b = v.b;
  const int p2 = VariantParam2, p4 = VariantParam4, p5 = VariantParam5;
  int x3 = 0, x5 = 0, y3 = 0, y5 = 0, y6 = 0, D = 0;
  // The rebuild ends at the first attempt over every parameter set; the
  // bound only guards the loop.
  for (int t = 1;; ++t) {
    x3 = b[3] != b[4] ? Sigma(b[1]) * (p5 + 12) : Sigma(b[1]) * (p5 + 5);
    x5 = Sigma(b[2]) * (p5 + 2);
    const int y4 = Sigma(b[3]) * (p4 + 4);
    y5 = y4;
    // Only y3 depends on t, so each retry moves support B one metre further from the hinge's level
    // until the three hinges leave their common line.
    y3 = Sigma(b[4]) * (p4 + 3 + p2 + t);
    SetPoint(1, 0, 0);
    SetPoint(2, x3, 0);
    SetPoint(3, x3, y3);
    SetPoint(4, 0, y4);
    SetPoint(5, x5, y5);
    // With the usual rounding mode halves go to the even number: y4 = 5 gives 2 and y4 = 7 gives
    // 4. F thus acts at a whole height, which the integer test in the search relies on.
    y6 = static_cast<int>(std::nearbyint(MidY(1, 4)));
    SetPoint(6, 0, y6);
    // D is zero when A, B and the hinge at point 1 lie on one line, and the reactions then have no
    // unique solution. With p5 = 4, p4 = 2, p2 = 3 and all signs positive, A is (6, 6) and B is
    // (9, 9), so D = 0; the next attempt has y3 = 10 and D = 6 * 10 - 9 * 6 = 6.
    D = x5 * y3 - x3 * y5;
    if (D != 0) break;
    if (t == 40) throw RunError("problem 24: the frame stays degenerate");
    TexWrite("**");
  }
  // X_A·D and Y_A·x5 as integers: a pair gives whole answers when both divide.
  auto whole = [&](int F, int M) {
    // Y_A is eliminated from the moment equations of the two bodies about the hinge, which leaves
    // X_A * D = num. Y_A then follows from A's body alone, so its divisor is x5.
    const long num = static_cast<long>(x3) * y6 * F - static_cast<long>(x5) * y3 * F -
                     static_cast<long>(x5) * M;
    if (num % D != 0) return false;
    const long xa = num / D;
    return (y5 * xa + static_cast<long>(y6) * F) % x5 == 0;
  };
  int k = -5, m = -5;
  bool found = false;
  // k runs fastest, up to 39, and then returns to -5 while m moves on. Reaching m = 40 means the
  // grid is exhausted, and the loads are replaced below whatever the last test said.
  do {
    Statics24IncNonZero(k);
    if (k == 40) {
      Statics24IncNonZero(m);
      k = -5;
    }
    found = whole(k, m);
  } while (!found && m != 40);
  double F = k, M = m;
  if (m == 40) {
    // With F = D * f and M = D both divisions come out exactly: X_A = x3 * y6 * f - x5 * y3 * f -
    // x5 and Y_A = y3 * f * (y6 - y5) - y5. The fallback therefore needs no test of its own.
    F = static_cast<double>(D) * kStatics24FallbackFactor.at(VariantParam7 - 1);
    M = D;
  }
  const double xa = (x3 * y6 * F - x5 * y3 * F - x5 * M) / D;
  const double ya = (y5 * xa + y6 * F) / x5;
  const double xb = -F - xa, yb = -ya;
  // Y_A came from the body of A, so the moment of the other body about the hinge is an independent
  // check of the solution.
  if (std::fabs(M + x3 * yb - y3 * xb) > 1e-8) TexWrite("error");
  v.F1 = F;
  v.M1real = M;
  TexWriteLnAns("$" + R4(xa) + "$&$" + R4(ya) + "$&$" + R4(xb) + "$&$" + R4(yb) +
                "$& -- & -- & -- ");
}

// Configuration 2: an L-shaped body on a movable hinge and a rod, and a
// hinged bracket.
void Statics24BuildConfig2() {
  const auto& b = v.b;
  // f and c are free nonzero integers: F is 5f and the reaction at C is -c. Everything else is
  // derived from them, so no search is needed.
  const int f = Tau(b[1]) * b[2], c = Tau(b[4]) * b[3] * b[5], h = b[4] + 1, w = b[6];
  SetPoint(1, -h - w, -2);
  SetPoint(2, -h, -2);
  SetPoint(3, -h, -1);
  SetPoint(4, -h, 0);
  SetPoint(5, 0, 0);
  SetPoint(6, 0, 1);
  SetPoint(7, h, 1);
  MirrorByParam7(10);
  // Moment of the body with A and C about the hinge at point 5. The rod at A acts one metre from
  // that point, so X_A comes out without a division.
  const int xa = -c * h - c * w + 3 * f * h - 8 * f;
  // Order: X_A, Y_C, X_B, Y_B, F, M. Loads and reactions are normalized in one array because the
  // equilibrium equations allow only a common factor. M can be zero: c = -4, w = 1, f = 1 gives -4
  // + 4.
  std::array<int, 6> r = {xa, -c, -xa - 4 * f, c - 3 * f, 5 * f, c * w + 4 * f};
  NormalizeIntVector(r);
  v.F = r[4], v.M = r[5];
  const int sx = MirrorSignX, sy = MirrorSignY;
  // The reactions were found for the unmirrored frame, so horizontal ones take MirrorSignX and
  // vertical ones MirrorSignY. Y_C sits second in the array but fifth in the table.
  TexWriteLnAns("$" + I4(r[0] * sx) + "$& -- &$" + I4(r[2] * sx) + "$&$" + I4(r[3] * sy) +
                "$&$" + I4(r[1] * sy) + "$& -- & -- ");
}

// Configuration 3: two movable hinges and a fixed hinge.
void Statics24BuildConfig3() {
  const auto& b = v.b;
  const int g = VariantParam4 + VariantParam5 + 2 * VariantParam6 - 4;
  BinaryDigits5 e;
  ToBinaryDigits5(static_cast<std::uint8_t>(g), e);
  const int T = kStatics24HeightTable.at(VariantParam4 - 1);
  const int p = e[3] + 1, q = e[2] + 2, r = e[4] + 2;
  // For positive T the lower end has to pass below the level of C: T = 3 with all digits 0 gives p
  // = 1 and L = 5. For negative T the bar with C lies above the hinge, and L needs no such
  // allowance.
  const int L = T > 0 ? T + p + e[2] + 1 : e[4] + 1 + p;
  int a = Tau(b[3]) * b[4] + e[1] + e[2] + 2 * p;
  // The smallest sum is -2 + 0 + 0 + 2 = 0, at b3 = b4 = 2 with zero digits. It would put B on
  // point 6 and leave the last bar without length.
  if (a == 0) a = 1;
  v.sigmaA = SignOf(a);
  const int k = (e[1] + b[1] + p + e[2]) * (1 - 2 * e[4]);
  int f = Tau(b[1]) * b[3] + e[1] + e[2];
  if (f == 0) f = 3;
  SetPoint(1, -q - r - 1, -T);
  SetPoint(2, -q, -T);
  SetPoint(3, -q - r, 0);
  SetPoint(4, -q, 0);
  SetPoint(5, 0, 0);
  SetPoint(6, 0, -L);
  SetPoint(7, -a, -L);
  // Repeats point 6 as the place of the couple's arc and letter.
  SetPoint(8, 0, -L);
  MirrorByParam7(8);
  // Order: Y_A, Y_C, X_B, Y_B, F, M. The lines of A and C are exactly one metre apart, so the
  // moment equation gives whole reactions without a division.
  std::array<int, 6> R = {-((3 * r + 4 * T + 3) * f + (r + q + 1) * k),
                          k * (r + q) + f * (3 * r + 4 * T),
                          -4 * f,
                          k,
                          5 * f,
                          4 * f * L + k * a};
  NormalizeIntVector(R);
  v.F = R[4], v.M = R[5];
  const int sx = MirrorSignX, sy = MirrorSignY;
  TexWriteLnAns("  -- &$" + I4(R[0] * sy) + "$&$" + I4(R[2] * sx) + "$&$" + I4(R[3] * sy) +
                "$&$" + I4(R[1] * sy) + "$& -- & -- ");
}

// Configurations 4 and 5: no mirror image, the sides come from three signs.
void Statics24BuildConfig45(int config) {
  v.supportKind = VariantParam7 < 2 ? 1 : 2;
  BinaryDigits5 e;
  ToBinaryDigits5(static_cast<std::uint8_t>(VariantParam4 + VariantParam5 + VariantParam6), e);
  const auto& b = v.b;
  Statics24SignA = 1 - 2 * (b[1] - 1);
  Statics24SignB = 1 - 2 * (b[2] - 1);
  Statics24SignC = 1 - 2 * (b[3] - 1);
  const int SA = Statics24SignA, SB = Statics24SignB, SC = Statics24SignC;
  const int u = b[4] - 1 + 3, x = e[1] + 3, vv = e[2] + 3, z = e[3] + 3, y = e[4] + 3;
  const int n = VariantParam7;
  int k = VariantParam4 - 3;
  // k scales F in both configurations, so zero is replaced to keep the force present.
  if (k == 0) k = 1;
  const int hh = z - VariantParam2;
  SetPoint(1, -u, -SB * z);
  SetPoint(2, -u, 0);
  SetPoint(3, 0, 0);
  SetPoint(4, x, 0);
  SetPoint(5, x, -SC * y);
  SetPoint(6, x + SA * vv, -SC * y);
  SetPoint(7, -u, -SB * hh);
  if (config == 4) {
    // The factor is the horizontal distance from A to B. F and M both carry it, so it cancels in
    // the moment equation of the whole body and Y_A is whole. It is at least 3 + 3 - 4 = 2. The
    // joint passes no horizontal force, hence X_A = -F and X_B = 0.
    const int F = (x + u + SA * vv) * k;
    const int ya = k * SB * hh + n - k * z * SB;
    std::array<int, 6> r = {-F, ya, 0, -ya, F, (x + u + SA * vv) * n};
    NormalizeIntVector(r);
    v.F = r[4], v.M = r[5];
    TexWriteLnAns("$" + I4(r[0]) + "$&$" + I4(r[1]) + "$&$" + I4(r[2]) + "$&$" + I4(r[3]) +
                  "$& -- & --  & -- ");
    return;
  }
  const int M = VariantParam4 + VariantParam5 + VariantParam6;
  if (v.supportKind == 1) {
    // A's vertical reaction has the lever u about the hinge, so F = k * u makes Y_A = k * SB * hh
    // whole. In the other branch A's reaction is horizontal with the lever z, and F = k * z does
    // the same for X_A.
    const int F = k * u;
    const int mb = (x * hh * SB + SA * vv * hh * SB + u * SC * y) * k - M;
    const int ya = k * SB * hh;
    // M_B leads the array so that it is scaled with the forces, but it goes to the sixth column of
    // the row.
    std::array<int, 6> r = {mb, ya, -F, -ya, F, M};
    NormalizeIntVector(r);
    v.F = r[4], v.M = r[5];
    TexWriteLnAns(" -- &$" + I4(r[1]) + "$&$" + I4(r[2]) + "$&$" + I4(r[3]) + "$& -- &$" +
                  I4(r[0]) + "$& -- ");
  } else {
    const int F = k * z, xa = -k * hh;
    const int mb = (z - hh) * y * SC * k - M;
    std::array<int, 6> r = {mb, xa, -F - xa, 0, F, M};
    NormalizeIntVector(r);
    v.F = r[4], v.M = r[5];
    TexWriteLnAns("$" + I4(r[1]) + "$& -- &$" + I4(r[2]) + "$&$" + I4(r[3]) + "$& -- &$" +
                  I4(r[0]) + "$& -- ");
  }
}

// Configuration 6: two fixed hinges, loads F, P and M.
void Statics24BuildConfig6() {
  const auto& b = v.b;
  const int h = b[1] + b[2] + b[3] - 4, j = b[4] + b[5] - 3, w = VariantParam2 + 2 * b[6] - 3;
  v.h = h, v.j = j;
  SetPoint(1, 0, 0);
  SetPoint(2, -h, 0);
  SetPoint(3, -h, 1);
  SetPoint(4, 4, 1);
  SetPoint(5, w + 4, 1);
  SetPoint(6, w + 4, -1 - j);
  SetPoint(7, 2, -1 - j);
  SetPoint(8, 2, -1);
  // Taken from points 5 and 6 before the mirror call, so the couple's place is reflected along
  // with the frame.
  SetPoint(9, w + 4, MidY(5, 6));
  MirrorByParam7(10);
  int m = VariantParam4 - 3, a = VariantParam5 - 3, c = VariantParam6 - 3;
  if (m == 0) m = 1;
  if (a == 0) a = -1;
  if (c == 0) c = -1;
  // A, B and the hinge stay at (0, 0), (2, -1) and (4, 1) for any h, j and w, and the determinant
  // of the two moment equations is always 6 in size. The loads 15a, 6m and 6c are chosen to cancel
  // it. Order: X_A, Y_A, X_B, Y_B, F, M, P, with P positive downwards.
  std::array<int, 7> r = {-4 * c * w - 16 * a - 3 * a * h - 8 * c + 4 * m,
                          -c * w - 13 * a - 3 * a * h - 2 * c + m,
                          4 * c * w + 4 * a - 4 * m + 8 * c + 3 * a * h,
                          c * w + 4 * a - m + 8 * c + 3 * a * h,
                          15 * a,
                          6 * m,
                          6 * c};
  NormalizeIntVector(r);
  v.F = r[4], v.M = r[5], v.P = r[6];
  const int sx = MirrorSignX, sy = MirrorSignY;
  TexWriteLnAns("$" + I4(r[0] * sx) + "$&$" + I4(r[1] * sy) + "$&$" + I4(r[2] * sx) + "$&$" +
                I4(r[3] * sy) + "$& -- & -- & -- ");
}

// Configuration 7: two triangles joined by a hinge, on four rods.
void Statics24BuildConfig7() {
  const auto& b = v.b;
  BinaryDigits5 e;
  ToBinaryDigits5(
      static_cast<std::uint8_t>(VariantParam4 + VariantParam5 + VariantParam6 + VariantParam7 - 3),
      e);
  int s = b[1] + b[2] - 3 + 2 * e[1];
  const int y5 = b[4] + b[5] + 2 * e[2] + e[4] - 1;
  // s = -1 with y5 = 1 would put A on B (and, for some sets, D on C): the
  // triangles could turn. A goes two metres up, one above the hinge.
  if (s + y5 == 0) s += 2;
  const int u6 = y5 + e[3] + b[6] - 1, u7 = s + b[1] + e[2] - 1;
  SetPoint(1, 0, 0);
  SetPoint(2, 0, s + y5);
  SetPoint(3, 2, 0);
  SetPoint(4, u6 + 2 + u7, 0);
  SetPoint(5, u6 + 2, y5);
  SetPoint(6, 0, MidY(1, 2));
  SetPoint(7, MidX(3, 4), 0);
  MirrorByParam7(7);
  // At least 1 (-2 + 1 + 1 + 1), so Y_D is never zero. g below cannot be zero either: 7 - e3 - e4
  // is 5, 6 or 7, none of them a multiple of 4.
  const int k = 3 * e[2] - 2 * e[1] + b[1] + b[3] + b[5];
  const int g = 4 * VariantParam2 - 7 + e[3] + e[4];
  int a = VariantParam5 - 3 * e[1];
  int F = 0, M1 = 0, M2 = 0;
  for (int tries = 0;; ++tries) {
    if (a == 0) a = -1;
    F = 5 * a;
    // The reactions are chosen first through g, k and a, and the couples are whatever balances
    // each triangle about the hinge. Raising a changes F and both couples together.
    M1 = -4 * s * a + (s + y5) * g;
    M2 = -3 * u6 * a + (u6 + u7) * k;
    // A zero M2 is always refused, a zero M1 only on the first five passes; after that a variant
    // with M1 = 0 is accepted.
    if (!(M2 == 0 || (M1 == 0 && tries < 5))) break;
    if (tries == 40) throw RunError("problem 24: no nonzero couples found");
    ++a;
  }
  // Order: X_A, X_B, Y_C, Y_D, then the loads. A and B hold only horizontally, C and D only
  // vertically, which explains the dashes in the row.
  std::array<int, 7> r = {g - 4 * a, -g, k - 3 * a, -k, F, M1, M2};
  NormalizeIntVector(r);
  v.F = r[4], v.M1 = r[5], v.M2 = r[6];
  const int sx = MirrorSignX, sy = MirrorSignY;
  TexWriteLnAns("$" + I4(r[0] * sx) + "$&--&$" + I4(r[1] * sx) + "$&--&$" + I4(r[2] * sy) +
                "$&--&$" + I4(r[3] * sy) + "$");
}

void DrawMomentBySign(int i, int value, const char* neg, const char* pos) {
  // One reflection reverses the sense of rotation and two restore it, so a couple takes the
  // product of both signs.
  PutBoxBySignAtPoint(MirrorSignX * MirrorSignY * value, i, neg, pos);
}

// The letters of the figure being drawn, written once all of it is drawn:
// each at its place when clear, else the nearest clear place by the point
// it names (a support's hatching or a couple's arc may pass over its place).
struct PendingLabel {
  // putX and putY are the preferred place; x and y are the point that the letter must stay near if
  // it has to move.
  std::string text;
  double putX, putY, x, y;
  double italicOverhangEm = 0;
};
std::vector<PendingLabel> pendingLabels;

void LabelAt(const char* text, double putX, double putY, double x, double y) {
  pendingLabels.push_back({text, putX, putY, x, y});
}

void LabelAtPoint(const char* text, double putX, double putY, int i) {
  LabelAt(text, putX, putY, X(i), Y(i));
}

// A couple's letter M beside the bar it sits on: its slanted top right is
// kept off the bar too.
void CoupleLetterAt(const char* text, double putX, double putY, double x, double y) {
  pendingLabels.push_back({text, putX, putY, x, y, kItalicCorrectionMN});
}

void CoupleLetterAtPoint(const char* text, double putX, double putY, int i) {
  CoupleLetterAt(text, putX, putY, X(i), Y(i));
}

// The couple on the bar from point m to point m + 1 (its label labelDx to
// the left) and the horizontal force F at point f (configurations 1, 4, 5).
void DrawCoupleAndHorizontalF(double M, int m, double labelDx, double F, int f) {
  PutBox(M > 0 ? "umomentp" : "umomentm", X(m), MidY(m, m + 1));
  CoupleLetterAt("$M$", X(m) - labelDx, MidY(m, m + 1) - 1, X(m), MidY(m, m + 1));
  // Both arrows lie to the left of the bar: a positive F starts 20 units away and is 19 long, so
  // it stops just short; any other starts at the bar and points away.
  if (F > 0) {
    DrawRedForceLabeled(1, 0, "$F$", X(f) - 20, Y(f), 19, -10, -6);
  } else {
    DrawRedForceLabeled(-1, 0, "$F$", X(f), Y(f), 19, -28, -6);
  }
}

void DrawFigure1() {
  DrawCoupleAndHorizontalF(v.M1real, 2, 16, v.F1, 6);
  DrawJoint(1);
  SetLineWidth(10);
  DrawBarFromHinge(2, 1);
  DrawBarFromHinge(2, 3);
  DrawBarFromHinge(4, 1);
  DrawBarFromHinge(4, 5);
  SetLineWidth(1);
  LabelAtPoint("$A$", X(5) + 6 * Sigma(v.b[2]) - 3, Y(5) - 1, 5);
  LabelAtPoint("$B$", X(3) + 2, Y(3) - 2, 3);
  PutFixedHingeAtPoint(5);
  // b4 = 2 makes y3 positive, so the bar rises to B and the hinge is drawn in its upward form.
  if (v.b[4] == 2) {
    PutUpHingeAtPoint(3);
  } else {
    PutFixedHingeAtPoint(3);
  }
  DrawDimensionChains(6, DimScale * FigureSpanX + 20, -19, 1, DimScale, DimScale, 0);
}

void DrawFigure2() {
  const int sx = MirrorSignX, sy = MirrorSignY;
  // The term with sx - 1 is 0 unmirrored and -2 times its factor mirrored, so the letter changes
  // sides: here the offset is +3 or 3 - 14 = -11.
  LabelAtPoint("$B$", X(7) + 3 + 7 * (sx - 1), Y(7) - 2, 7);
  LabelAtPoint("$A$", X(3) - 8, Y(3) + 3 + 6 * (sy - 1), 3);
  LabelAtPoint("$C$", X(1) - 10 - 7 * (sx - 1), Y(1) - 1, 1);
  DrawInclinedF(2, 19, {{{5, 9}, {-28, 9}, {20, -12}, {-27, -15}}});
  SetLineWidth(1);
  DrawLoadAngleMark(AngleBox(), X(2), Y(2));
  SetLineWidth(1);
  DrawLine(X(2), Y(2), X(2) + 21 * sx, Y(2));
  // A moment that reduces to nothing is neither printed nor drawn.
  if (v.M != 0) {
    DrawMomentBySign(6, v.M, "umomentm", "umomentp");
    CoupleLetterAtPoint("$M$", X(6) - 12, Y(6) + 7, 6);
  }
  SetLineWidth(10);
  DrawBarFromHinge(2, 1);
  // LineToPoint has no starting point of its own and goes on from where the previous bar call left
  // the pen, so the order of these calls matters.
  LineToPoint(4);
  DrawBarFromHinge(4, 5);
  DrawTwoBarsFrom(5, 6, 7);
  PutRodEndLeft(X(3) - 1, Y(3));
  SetLineWidth(1);
  PutMovableHingeAtPoint(1);
  PutUpHingeAtPoint(7);
  DrawJoint(5);
  DrawDimensionChains(7, DimScale * FigureSpanX + 20, -19, 1, DimScale, DimScale, 0);
}

void DrawFigure3() {
  const int sx = MirrorSignX;
  LabelAtPoint("$B$", X(7) - 7 * sx * v.sigmaA - 3, Y(7) - 1, 7);
  LabelAtPoint("$A$", X(3) - 7 * sx - 3, Y(3) - 1, 3);
  LabelAtPoint("$C$", X(1) - 7 * sx - 3, Y(1) - 1, 1);
  DrawInclinedF(2, 19, {{{5, 9}, {-8, 9}, {3, -14}, {-8, -12}}});
  SetLineWidth(1);
  DrawLoadAngleMark(AngleBox(), X(2), Y(2));
  DrawLine(X(2), Y(2), X(2) + 21 * sx, Y(2));
  if (v.M != 0) {
    DrawMomentBySign(8, v.M, "vmoment", "vmomentp");
    CoupleLetterAtPoint("$M$", X(8) + 6, Y(8) + 3, 8);
  }
  SetLineWidth(10);
  DrawBarFromHinge(2, 1);
  LineToPoint(4);
  DrawBarFromHinge(4, 5);
  DrawBarFromHinge(4, 3);
  DrawTwoBarsFrom(5, 6, 7);
  PutMovableHingeAtPoint(3);
  SetLineWidth(1);
  PutMovableHingeAtPoint(1);
  PutFixedHingeAtPoint(7);
  DrawJoint(5);
  DrawDimensionChains(7, DimScale * FigureSpanX + 20, -22, 1, DimScale, DimScale, 0);
}

void DrawLoads45() { DrawCoupleAndHorizontalF(v.M, 4, 14, v.F, 7); }

// Body 1 (A-2-3) and body 2 from gap right of point 3 to B, at the width
// already set; the width goes back to 1.
void DrawBodies45(double gap) {
  DrawTwoBarsFrom(1, 2, 3);
  // Lifting the pen here leaves the gap at the joint; without it the two bodies would look like
  // one rigid bar.
  MoveTo(X(3) + gap, Y(3));
  LineToPoint(4);
  LineToPoint(5);
  DrawBarFromHinge(5, 6);
  SetLineWidth(1);
}

void DrawFigure4() {
  DrawLoads45();
  SetLineWidth(10);
  PutBox("promzadhl", X(3) + 1, Y(3));
  DrawBodies45(3);
  LabelAtPoint("$A$", X(1) - 8, Y(1) - 2, 1);
  LabelAtPoint("$B$", X(6) + 6 * Statics24SignA - 3, Y(6) - 2, 6);
  PutFixedHingeAtPoint(6);
  // A sign of -1 puts A above the bar through the joint, so its support is drawn upwards.
  if (Statics24SignB == -1) {
    PutUpHingeAtPoint(1);
  } else {
    PutFixedHingeAtPoint(1);
  }
  DrawDimensionChains(7, DimScale * FigureSpanX + 20, -19, 1, DimScale, DimScale, 0);
}

void DrawFigure5() {
  DrawLoads45();
  DrawJoint(3);
  SetLineWidth(10);
  DrawBodies45(1.5);
  LabelAtPoint("$A$", X(1) - 10, Y(1) - 2, 1);
  LabelAtPoint("$B$", X(6) - 6 * Statics24SignA - 3, Y(6) + 3, 6);
  if (Statics24SignA == 1) {
    PutHatchLR(1, X(6) - 1, Y(6) - 5, 10);
  } else {
    PutHatchLR(-1, X(6) + 1, Y(6) - 5, 10);
  }
  if (v.supportKind == 1) {
    if (Statics24SignB == -1) {
      PutUpMovableHinge(X(1), Y(1));
    } else {
      PutMovableHingeAtPoint(1);
    }
  } else {
    PutBox("rster", X(1), Y(1));
  }
  DrawDimensionChains(7, DimScale * FigureSpanX + 20, -19, 1, DimScale, DimScale, 0);
}

void DrawFigure6() {
  const int sx = MirrorSignX, sy = MirrorSignY;
  DrawMomentBySign(9, v.M, "umomentm", "umomentp");
  CoupleLetterAtPoint("$M$", X(9) - 14, Y(9), 9);
  DrawInclinedF(3, 19, {{{5, 9}, {-8, 9}, {20, -12}, {-5, -12}}});
  // P is defined downwards and the arrow's direction is fixed, so the vertical mirror has to enter
  // through the sign of the value.
  DrawForceArrow(0, -1, "$P$", sy * v.P, X(6), Y(6) - 9 * (sy - 1), 18, 6 * sx - 3, -12);
  SetLineWidth(1);
  DrawLoadAngleMark(AngleBox(), X(3), Y(3));
  SetLineWidth(10);
  // With h = 0 points 1 and 2 coincide and a bar between them would have no direction, so it
  // starts at point 3. The tests for w = 0 and j = 0 below avoid the same case at points 4 and 5
  // and at points 7 and 8.
  if (X(1) == X(2)) {
    DrawBarFromHinge(3, 1);
  } else {
    DrawBarFromHinge(2, 1);
  }
  LineToPoint(3);
  DrawBarFromHinge(3, 4);
  if (X(4) == X(5)) {
    DrawBarFromHinge(6, 4);
  } else {
    DrawBarFromHinge(5, 4);
  }
  LineToPoint(6);
  if (v.j == 0) {
    DrawBarFromHinge(6, 8);
  } else {
    LineToPoint(7);
    DrawBarFromHinge(7, 8);
  }
  DrawJoint(4);
  SetLineWidth(1);
  LabelAtPoint("$A$", X(1) - 3 + 7 * sx * SignOfNonZero(v.h), Y(1) - 3, 1);
  LabelAtPoint("$B$", X(8) - 3 - 7 * sx, Y(8) - 3, 8);
  // The support is turned up when the bar reaches B from below: unmirrored that is j = 1, with
  // point 7 at -2 and B at -1.
  if (sy * v.j > 0) {
    PutUpHingeAtPoint(8);
  } else {
    PutFixedHingeAtPoint(8);
  }
  if (sy < 0) {
    PutUpHingeAtPoint(1);
  } else {
    PutFixedHingeAtPoint(1);
  }
  DrawDimensionChains(8, DimScale * FigureSpanX + 20, -23, -1, DimScale, DimScale, 0);
}

void DrawFigure7() {
  const int sx = MirrorSignX, sy = MirrorSignY;
  DrawMomentBySign(6, v.M1, "umomentm", "umomentp");
  CoupleLetterAtPoint("$M_1$", X(6) - 15, Y(6) - 9, 6);
  DrawMomentBySign(7, v.M2, "rmomentm", "rmomentp");
  CoupleLetterAtPoint("$M_2$", X(7) - 15, Y(7) - 9, 7);
  DrawInclinedF(5, 18, {{{5, 9}, {-8, 9}, {2, -13}, {-5, -12}}});
  SetLineWidth(1);
  DrawLine(X(5) + sx, Y(5), X(5) + 18 * sx, Y(5));
  DrawLoadAngleMark(AngleBox(), X(5), Y(5));
  SetLineWidth(10);
  DrawBarBetweenHinges(1, 2);
  DrawBarBetweenHinges(5, 2);
  DrawBarBetweenHinges(1, 5);
  DrawBarBetweenHinges(3, 5);
  DrawBarBetweenHinges(5, 4);
  DrawBarBetweenHinges(3, 4);
  DrawJoint(5);
  SetLineWidth(1);
  LabelAtPoint("$A$", X(2) - 6 * sx - 2, Y(2) + 3 + 6 * (sy - 1), 2);
  LabelAtPoint("$B$", X(1) - 6 * sx - 2, Y(1) - 8 - 6 * (sy - 1), 1);
  LabelAtPoint("$C$", X(3) - 9 - 6 * (sx - 1), Y(3) - 6 - 5 * (sy - 1), 3);
  LabelAtPoint("$D$", X(4) + 3 + 6 * (sx - 1), Y(4) - 6 - 5 * (sy - 1), 4);
  for (int i : {3, 4}) {
    if (sy > 0) {
      PutDnstAtPoint(i);
    } else {
      PutBoxAtPoint(i, "upstz");
    }
  }
  for (int i : {1, 2}) PutBoxAtPoint(i, sx < 0 ? "rsterz" : "lsterz");
  DrawDimensionChains(5, DimScale * FigureSpanX + 25, -23, 1, DimScale, DimScale, 1);
}

}  // namespace

void Statics24Head() {
  LabelColor = "\\Blue";
  VariantBoxWidth = 202;
  OpenAnswerTable(9);
  // The task goes onto every ticket too; the textbook only above a set.
  TexWriteLn(std::string("Определить реакции опор конструкции (силы в кН, моменты в кН$\\cdot$м), "
                         "состоящей из двух тел. ") +
             kReactionSigns + " " + kMomentSigns);
  if (!TicketMode) CiteTextbookB(15);
  // This column order is the contract for the build functions: each writes seven cells, with
  // dashes for reactions its configuration lacks.
  TexWriteLnAns(
      "\\ru\\No  &\\mc{$X_A$}&\\mc{$Y_A$}&\\mc{$X_B$}&\\mc{$Y_B $}&\\mc{$Y_C "
      "$}&\\mc{$M_B$}&\\mc{$Y_D$} \\\\\\hline");
}

void Statics24Variant() {
  if (Level < 8) VariantParam3 = Level;
  // Some configurations set fewer than nine points, while the fit below covers nine, so leftovers
  // of the previous variant would distort the scale.
  ClearPoints(9);
  BinaryDigits d;
  ToBinaryDigits(VariantParam1, d);
  for (int i = 1; i <= 6; ++i) v.b[i] = d[i] + 1;
  // The number cell opens the answer row, so it must be written before the build function adds the
  // reactions.
  TexTextNumAns("", "&", FirstVariantNo + VariantIndex - 1);
  const int config = VariantParam3;
  struct Box {
    int h, w;
    double bw, bh, x0, y0;
  };
  Box box{62, 100, 110, 99, -45, -20};
  switch (config) {
    case 1:
      Statics24BuildConfig1();
      box = {62, 90, 110, 99, -45, -20};
      break;
    case 2:
      Statics24BuildConfig2();
      box = {82, 160, 110, 109, -45, -20};
      break;
    case 3:
      Statics24BuildConfig3();
      box = {72, 160, 110, 104, -45, -19};
      break;
    case 4:
    case 5:
      Statics24BuildConfig45(config);
      break;
    case 6:
      Statics24BuildConfig6();
      break;
    case 7:
      Statics24BuildConfig7();
      box = {72, 120, 110, 109, -45, -20};
      break;
    default:
      // Other numbers stop here, so the default branches further down can only mean configuration
      // 7.
      throw RunError("problem 24: no configuration " + std::to_string(config));
  }
  PictureHeight = box.h;
  PictureWidth = box.w;
  // The build functions work in metres. From here on the points are in picture units, so the fit
  // must follow the build and precede the drawing.
  FitPointsToPicture(9, 0);
  // A moment's letter over the top may stand over the box's height.
  WritePictureHoldingInk(box.bw, box.bh, box.x0, box.y0, [&] {
    // Marks where the drawing starts, so that the letters are tested against all of this figure's
    // output once it is complete.
    const std::size_t body = TexFile.Mark();
    pendingLabels.clear();
    switch (config) {
      case 1: DrawFigure1(); break;
      case 2: DrawFigure2(); break;
      case 3: DrawFigure3(); break;
      case 4: DrawFigure4(); break;
      case 5: DrawFigure5(); break;
      case 6: DrawFigure6(); break;
      default: DrawFigure7(); break;
    }
    PutLoadAngleName();
    LabelPlaces drawn = LabelPlaces::OfWrittenSince(body);
    for (const PendingLabel& l : pendingLabels) {
      PutLabelByPoint(drawn, l.text, l.putX, l.putY, l.x, l.y, l.italicOverhangEm);
    }
  });
  // The brace opened here is closed by the last string of whichever data line is written below.
  TexWrite("\\vskip3mm\\hskip4mm\\parbox{199pt}{");
  switch (config) {
    case 1:
      TexTextNum2Ln("$F=", "$~кН, $M=", "$~кН$\\cdot$м.}", std::fabs(v.F1), std::fabs(v.M1real));
      break;
    case 4:
    case 5:
      TexTextNum2Ln("$F=", "$~кН, $M=", "$~кН$\\cdot$м.}", std::abs(v.F), std::abs(v.M));
      break;
    case 2:
    case 3:
      // Follows the same test as the figure, so a couple that is not drawn is not listed either.
      if (v.M == 0) {
        TexTextNumLn("$F=", "$~кН,  $\\cos\\alpha=0.8$.}", std::abs(v.F));
      } else {
        TexTextNum2Ln("$F=", "$~кН, $M=", "$~кН$\\cdot$м, $\\cos\\alpha=0.8$.}", std::abs(v.F),
                      std::abs(v.M));
      }
      break;
    case 6:
      TexTextNum3Ln("$P=", "$~кН, $F=", "$~кН, $M=", "$~кН$\\cdot$м, $\\cos\\alpha=0.8$.}",
                    std::abs(v.P), std::abs(v.F), std::abs(v.M));
      break;
    default:
      TexTextNum3Ln("$F=", "$~кН, $M_1=", "$~кН$\\cdot$м, $M_2=", "$~кН$\\cdot$м, $\\cos\\alpha=0.8$.}",
                    std::abs(v.F), std::abs(v.M1), std::abs(v.M2));
      break;
  }
}
