// Congruences, the Chinese remainder theorem, equations in integers, Euler's
// function and the gcd: worked variants, and every tuple checked by other
// means (substitution, counting, Euclid).
#include <numeric>
#include <string>
#include <vector>

#include "shell/state.h"
#include "tests/problems/algebra/alggeom_test_support.h"
#include "tests/problems/algebra/discrete_test_support.h"

namespace {

// Runs problems 4, 7, 14, 15 and 17 through the inherited Head and Variant and judges them only by
// the text they return and the globals they leave. A few parameter tuples are pinned to exact
// strings. The sweeps instead read the numbers back out of the printed task and answer and test
// them with arithmetic of their own. A sweep callback returns an empty string for a tuple that
// passes and a Failed message otherwise. Mode and rejection flags are globals, so a test sets them
// before the call that depends on them.
class NumberTheoryTest : public DiscreteTest {};

// Quotes both the task and the answer, so a failing tuple in a long sweep can be checked by hand
// from the message alone.
std::string Failed(const std::string& what, const DiscreteWritten& v) {
  return what + " in: " + v.main + " | " + v.ans;
}

// The remainder of % takes the sign of a, so m is added and % applied again: Mod(-3, 10) goes from
// -3 to 7. This needs m > 0 and gives a value in 0..m-1.
long Mod(long a, long m) { return (a % m + m) % m; }

TEST_F(NumberTheoryTest, Heads) {
  // Problems 14 and 15 stand here twice because named mode adds an empty last cell to the header
  // row, "y & " in place of "y".
  struct Case {
    int index;
    bool named;
    int width;
    const char* main;
    const char* ans;
  } const cases[] = {
      {4, false, 185, "\\arraycolsep=3ptНайти решение системы сравнений. \\\\\\noindent ",
       "\\begin{tabular}{|l|l|l|l|l|l|l|}\\hline \n\\No & $x$ & $z_i$ & $M_i$\\\\\\hline\n"},
      {7, false, 185, "\\arraycolsep=3ptНайти решение сравнения. \\\\\\noindent ",
       "\\begin{tabular}{|l|l|l|l|l|l|}\\hline \n\\No & $x$ \\\\\\hline\n"},
      {14, false, 200, "Найти общее решение уравнения в целых числах.\\\\\\noindent ",
       "\\begin{tabular}{|l|l|l|l|l|}\\hline \n\\No & x & y   \\\\\\hline\n"},
      {14, true, 200, "Найти общее решение уравнения в целых числах.\\\\\\noindent ",
       "\\begin{tabular}{|l|l|l|l|l|}\\hline \n\\No & x & y & \\\\\\hline\n"},
      {15, false, 200, "Найти значение функции Эйлера.\\\\\\noindent ",
       "\\begin{tabular}{|l|l|l|l|l|}\\hline \n\\No & $\\varphi$   \\\\\\hline\n"},
      {15, true, 200, "Найти значение функции Эйлера.\\\\\\noindent ",
       "\\begin{tabular}{|l|l|l|l|l|}\\hline \n\\No & $\\varphi$ & \\\\\\hline\n"},
      {17, false, 185,
       "\\arraycolsep=3ptНайти наибольший  общий делитель (gcd) чисел $x$  и $y$. "
       "\\\\[4mm]\\noindent ",
       "\\begin{tabular}{|l|l|l|l|l|l|l|}\\hline \n\\No & NOD$(x,y)$\\\\\\hline\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.index << (c.named ? " named" : ""));
    // The mode is set after the reset, so the reset cannot undo it, and before Head, which writes
    // the header for that mode.
    ResetState();
    TexFile.OpenMemory();
    AnswersFile.OpenMemory();
    NamedAssignmentsMode = c.named;
    const DiscreteWritten head = Head(c.index);
    EXPECT_EQ(VariantBoxWidth, c.width);
    EXPECT_EQ(head.main, c.main);
    EXPECT_EQ(head.ans, c.ans);
  }
}

TEST_F(NumberTheoryTest, WorkedVariants) {
  // An entry holds a title, the problem index, seven parameters, the task text, the answer text
  // and sometimes a level. The level changes the task: {6, 6, 3, 1, 1, 1, 1} gives moduli 17, 19,
  // 36 with a closing 2, but 7, 11, 4 without it.
  ExpectWorkedVariants({
      {"CRT: moduli 3 and 5 give 2; z1 = 3 - 3 becomes 2",
       4,
       {1, 2, 1, 1, 3, 6, 6},
       "$x\\equiv 2\\pmod{3}$\\\\ \n$x\\equiv 4\\pmod{5}$\\\\ \n$x\\equiv 0\\pmod{2}$\\\\ \n",
       "1&$14\\pmod{30}$&2, 4, 6&10, 6, 15",
       2},
      {"CRT: P1 = P2 = 6 takes m2 = 19",
       4,
       {6, 6, 3, 1, 1, 1, 1},
       "$x\\equiv 13\\pmod{17}$\\\\ \n$x\\equiv 7\\pmod{19}$\\\\ \n"
       "$x\\equiv 30\\pmod{36}$\\\\ \n",
       "1&$11046\\pmod{11628}$&16, 16, 6&684, 612, 323",
       2},
      {"CRT at level 1: P1 = P2 = 6 become 3, so m2 = 11",
       4,
       {6, 6, 3, 1, 1, 1, 1},
       "$x\\equiv 5\\pmod{7}$\\\\ \n$x\\equiv 3\\pmod{11}$\\\\ \n"
       "$x\\equiv 2\\pmod{4}$\\\\ \n",
       "1&$278\\pmod{308}$&6, 6, 2&44, 28, 77"},
      {"congruence: P2 = 14 > p = 7 gives x0 = 7 - P3",
       7,
       {2, 14, 3, 1, 1, 1, 1},
       "$7x\\equiv 6\\pmod{11}$\\\\ \n",
       "1&4 \n"},
      {"congruence: x0 = 12 answers its residue 5 modulo 7",
       7,
       {1, 12, 1, 1, 1, 7, 1},
       "$31x\\equiv 1\\pmod{7}$\\\\ \n",
       "1&5 \n"},
      {"congruence: x0 = 12 answers 1 modulo 11",
       7,
       {2, 12, 1, 1, 1, 3, 1},
       "$13x\\equiv 2\\pmod{11}$\\\\ \n",
       "1&1 \n"},
      {"congruence: P6 = P1 = 7 moves P6 to 8, p = 37",
       7,
       {7, 5, 1, 1, 2, 7, 1},
       "$37x\\equiv 61\\pmod{62}$\\\\ \n",
       "1&5 \n"},
      {"equation: P7 = 5 takes y0 = P1 + P2, coefficients 1 left out",
       14,
       {2, 3, 2, 3, 1, 1, 5},
       "$$6x+6y=66$$\n",
       "1&$6+\nt$  &$5-t$"},
      {"equation: a negative y0",
       14,
       {1, 2, 1, 3, 5, 4, 2},
       "$$3x+10y=-3$$\n",
       "1&$9+\n10t$  &$-3-3t$"},
      {"Euler: k = 1 takes 143", 15, {1, 1, 1, 1, 1, 1, 1}, "$\\varphi(143)$\n", "1\n&120"},
      {"Euler: k = 2 takes a prime", 15, {2, 1, 1, 1, 1, 1, 3}, "$\\varphi(34)$\n", "1\n&16"},
      {"Euler: k >= 72 takes nothing", 15, {4, 3, 2, 2, 1, 1, 4}, "$\\varphi(2520)$\n", "1\n&576"},
      {"gcd: P4 = P1 = 5 wraps to 1; the first factor of x is 1",
       17,
       {5, 1, 1, 5, 2, 2, 3},
       "$$x=1612, \\ \\ y=5032$$\n",
       "1&4\n"},
  });
  // Two of the tuples above run again to show that an adjusted parameter is left in its global,
  // not just used in the text: P6 goes in as 7 and reads 8, P4 goes in as 5 and reads 1.
  Variant(7, {7, 5, 1, 1, 2, 7, 1});
  EXPECT_EQ(VariantParam6, 8);
  Variant(17, {5, 1, 1, 5, 2, 2, 3});
  EXPECT_EQ(VariantParam4, 1);
}

TEST_F(NumberTheoryTest, EulerProductsOfTwoPrimes) {
  // Each n is 11 times a second prime q, so phi is 10(q - 1): 143 = 11·13 gives 10·12 = 120, and
  // 253 = 11·23 gives 10·22 = 220.
  const int n[] = {143, 187, 209, 253}, phi[] = {120, 160, 180, 220};
  for (int p7 = 1; p7 <= 4; ++p7) {
    SCOPED_TRACE(p7);
    const DiscreteWritten v = Variant(15, {1, 1, 1, 1, 1, 1, p7});
    EXPECT_EQ(v.main, "$\\varphi(" + std::to_string(n[p7 - 1]) + ")$\n");
    EXPECT_EQ(v.ans, "1\n&" + std::to_string(phi[p7 - 1]));
  }
}

// The answer x solves the three printed congruences, lies in 0..M-1 with M
// the product of pairwise coprime moduli (so it is the only one), and the
// printed M_i and z_i give back each right-hand side; level 1 keeps to the
// moduli 3, 5, 7 and 11 for the first two.
TEST_F(NumberTheoryTest, CrtAnswerSolvesTheSystem) {
  for (int level : {1, 2}) {
    SCOPED_TRACE(level);
    ForEveryParams({6, 6, 4, 2, 6, 6, 6}, [&](const VariantParams& p) {
      const DiscreteWritten v = Variant(4, p, 1, level);
      const std::vector<std::int64_t> s = IntegersIn(v.main), a = IntegersIn(v.ans);
      // The task prints each right-hand side before its modulus. The answer holds the variant
      // number, x, M, three z_i and three M_i, hence nine integers with x at index 1.
      if (s.size() != 6 || a.size() != 9) return Failed("shape", v);
      const long m[3] = {s[1], s[3], s[5]}, b[3] = {s[0], s[2], s[4]};
      const long x = a[1], bigM = a[2];
      if (std::gcd(m[0], m[1]) != 1 || std::gcd(m[0], m[2]) != 1 || std::gcd(m[1], m[2]) != 1) {
        return Failed("moduli not coprime", v);
      }
      if (level == 1 && (m[0] > 7 || m[1] > 11)) return Failed("large modulus at level 1", v);
      if (bigM != m[0] * m[1] * m[2] || x < 0 || x >= bigM) return Failed("x or M", v);
      for (int i = 0; i < 3; ++i) {
        // Both sides are reduced, so a right-hand side need not be printed as a least residue.
        if (Mod(x, m[i]) != Mod(b[i], m[i])) return Failed("congruence", v);
        // The z_i are tested only modulo m_i. For x = 14 (mod 30) the third modulus 2 has M = 15
        // and z = 6, and 15·6 = 90 leaves the required 0.
        if (a[6 + i] != bigM / m[i] || Mod(a[6 + i] * a[3 + i], m[i]) != Mod(b[i], m[i])) {
          return Failed("M_i z_i", v);
        }
      }
      return std::string();
    });
  }
}

// x0 a multiple of the modulus gives p·x ≡ 0 with the answer 0: such a
// draw is rejected, every other kept.
TEST_F(NumberTheoryTest, CongruenceWithZeroRightSideIsRejected) {
  struct Case {
    VariantParams p;
    bool rejected;
  } const cases[] = {
      {{1, 7, 1, 1, 1, 2, 1}, true},    // 11x = 0 (mod 7)
      {{1, 7, 1, 1, 2, 2, 1}, false},   // 11x = 7 (mod 14)
      {{1, 14, 1, 1, 2, 4, 1}, true},   // 17x = 0 (mod 14)
      {{2, 11, 1, 1, 1, 1, 1}, false},  // x0 = 11 > p = 7 becomes 6
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.p.p2);
    // Cleared for each case, so that a rejection by the previous one cannot be taken for this
    // one's.
    DrawRejected = false;
    Variant(7, c.p);
    EXPECT_EQ(DrawRejected, c.rejected);
  }
}

// The answer is the one residue 0..a-1 that solves p·x ≡ b (mod a), found
// by trying them all.
TEST_F(NumberTheoryTest, CongruenceAnswerIsTheOnlyResidue) {
  ForEveryParams({13, 14, 4, 3, 2, 7, 7}, [&](const VariantParams& p) {
    const DiscreteWritten v = Variant(7, p);
    const std::vector<std::int64_t> s = IntegersIn(v.main), a = IntegersIn(v.ans);
    if (s.size() != 3 || a.size() != 2) return Failed("shape", v);
    const long prime = s[0], b = s[1], modulus = s[2];
    // With b known to be in 0..modulus-1, the search below can compare it with Mod directly.
    if (b < 0 || b >= modulus) return Failed("data", v);
    std::vector<long> solutions;
    for (long x = 0; x < modulus; ++x) {
      if (Mod(prime * x, modulus) == b) solutions.push_back(x);
    }
    // Comparing whole lists catches a wrong residue, no solution and several solutions at once.
    // For 37x = 61 (mod 62) the list is {5}, as 185 = 2·62 + 61.
    if (solutions != std::vector<long>{a[1]}) return Failed("not the only residue", v);
    return std::string();
  });
}

/// The part of text between from and the next to.
std::string Between(const std::string& text, const std::string& from, const std::string& to,
                    std::size_t start = 0) {
  const std::size_t a = text.find(from, start);
  if (a == std::string::npos) return "";
  // The search resumes after the opening marker, so both markers may be the same, as with "$$". If
  // either is absent the result is empty.
  const std::size_t b = text.find(to, a + from.size());
  return b == std::string::npos ? "" : text.substr(a + from.size(), b - a - from.size());
}

// A coefficient of 1 is left out in print, so empty text counts as 1: "6+\nt$" has the t
// coefficient 1.
long CoefOf(const std::string& s) { return s.empty() ? 1 : std::stol(s); }

// x = x0 + b't, y = y0 - a't satisfy the printed equation for t = 0, 1, 2,
// and a', b' are the coefficients over their gcd, so no solution is missed.
TEST_F(NumberTheoryTest, GeneralSolutionSatisfiesTheEquation) {
  ForEveryParams({4, 4, 4, 5, 5, 9, 9}, [&](const VariantParams& p) {
    const DiscreteWritten v = Variant(14, p);
    const std::string eq = Between(v.main, "$$", "$$");
    const long a = CoefOf(eq.substr(0, eq.find("x+")));
    const long b = CoefOf(Between(eq, "x+", "y="));
    const long c = std::stol(eq.substr(eq.find("y=") + 2));
    const long x0 = std::stol(Between(v.ans, "&$", "+\n"));
    const long bt = CoefOf(Between(v.ans, "+\n", "t$"));
    // The search starts at the end of the x cell, so the next "&$" opens the y cell. From
    // "$9+\n10t$  &$-3-3t$" this takes "-3-3".
    const std::string yPart = Between(v.ans, "&$", "t$", v.ans.find("t$  &$"));
    // The last minus separates y0 from the t coefficient, because y0 may carry its own sign:
    // "-3-3" splits into -3 and 3, and "5-" into 5 and an omitted 1.
    const std::size_t minus = yPart.rfind('-');
    const long y0 = std::stol(yPart.substr(0, minus));
    const long at = CoefOf(yPart.substr(minus + 1));
    const long g = std::gcd(a, b);
    if (at != a / g || bt != b / g) return Failed("a', b'", v);
    // Both sides are linear in t, so agreement at two values already proves it for every t. At t =
    // 0, 3x+10y=-3 with x0 = 9 and y0 = -3 gives 27 - 30 = -3.
    for (long t = 0; t <= 2; ++t) {
      if (a * (x0 + bt * t) + b * (y0 - at * t) != c) return Failed("not a solution", v);
    }
    return std::string();
  });
}

// φ(N) by counting the i in 1..N prime to N.
TEST_F(NumberTheoryTest, EulerByCounting) {
  ForEveryParams({4, 3, 2, 2, 2, 2, 4}, [&](const VariantParams& p) {
    const DiscreteWritten v = Variant(15, p);
    // Index 0 of the answer is the variant number, so phi is at 1; at() throws if a number was not
    // printed.
    const long n = IntegersIn(v.main).at(0), phi = IntegersIn(v.ans).at(1);
    long count = 0;
    // The comparison adds 1 or 0. For 34 the 17 odd numbers count except 17 itself, which gives
    // 16.
    for (long i = 1; i <= n; ++i) count += std::gcd(i, n) == 1;
    return count == phi ? std::string() : Failed("phi", v);
  });
}

// exchange stores the remainder in b and hands the old b to a. If a < b the first step merely
// swaps them: 1612, 5032 runs through remainders 1612, 196, 44, 20, 4, 0 and returns 4.
long Euclid(long a, long b) {
  while (b != 0) a = std::exchange(b, a % b);
  return a;
}

TEST_F(NumberTheoryTest, GcdByEuclid) {
  ForEveryParams({5, 5, 5, 5, 5, 5, 15}, [&](const VariantParams& p) {
    const DiscreteWritten v = Variant(17, p);
    const std::vector<std::int64_t> s = IntegersIn(v.main), a = IntegersIn(v.ans);
    if (s.size() != 2 || a.size() != 2) return Failed("shape", v);
    return Euclid(s[0], s[1]) == a[1] ? std::string() : Failed("gcd", v);
  });
}

}  // namespace
