// Problem 3 of the "Логика и вероятность" tab: minimal forms of expressions
// of two catalogue functions, against prime implicants and covers found here
// by brute force over every parameter combination.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "tests/problems/algebra/logicprob_test_support.h"

namespace {

using namespace logic_test;

class MinimalCoversTest : public LogicTest {};

/// A product term over x, y, z: care bits and values (bit 2 x, 1 y, 0 z).
struct Term {
  int care, value;
};

std::string TermText(const Term& t) {
  std::string text;
  const char letters[3] = {'x', 'y', 'z'};
  for (int v = 0; v < 3; ++v) {
    const int bit = 1 << (2 - v);
    if (!(t.care & bit)) continue;
    text += (t.value & bit) ? std::string(1, letters[v]) : std::string("\\bar ") + letters[v];
  }
  return text;
}

int Literals(const Term& t) { return __builtin_popcount(static_cast<unsigned>(t.care)); }

bool Covers(const Term& t, int a) { return (a & t.care) == t.value; }

/// What brute force says of a non-constant function on assignments 0..7:
/// every minimal cover by prime implicants (each a set of term texts) and how
/// many covers of one to four prime implicants there are.
struct Brute {
  std::set<std::set<std::string>> minimal;
  int covers = 0;
};

Brute BruteCovers(const std::array<int, 8>& f) {
  std::vector<Term> implicants;
  for (int care = 1; care < 8; ++care) {
    for (int value = 0; value < 8; ++value) {
      if (value & ~care) continue;
      bool implies = true;
      for (int a = 0; a < 8; ++a) implies = implies && (!Covers({care, value}, a) || f[a] == 1);
      if (implies) implicants.push_back({care, value});
    }
  }
  // Prime: no implicant with fewer literals contains it.
  std::vector<Term> primes;
  for (const Term& t : implicants) {
    const bool prime = std::none_of(implicants.begin(), implicants.end(), [&](const Term& u) {
      return u.care != t.care && (u.care & t.care) == u.care && (t.value & u.care) == u.value;
    });
    if (prime) primes.push_back(t);
  }
  Brute brute;
  int best = 1000;
  const int m = static_cast<int>(primes.size());
  const bool singleLiteral =
      std::any_of(primes.begin(), primes.end(), [](const Term& t) { return Literals(t) == 1; });
  for (int subset = 1; subset < (1 << m); ++subset) {
    int cost = 0;
    std::set<std::string> texts;
    for (int i = 0; i < m; ++i) {
      if (subset >> i & 1) cost += Literals(primes[static_cast<std::size_t>(i)]), texts.insert(TermText(primes[static_cast<std::size_t>(i)]));
    }
    bool covers = true;
    for (int a = 0; a < 8; ++a) {
      if (f[a] == 0) continue;
      bool hit = false;
      for (int i = 0; i < m; ++i) hit = hit || ((subset >> i & 1) && Covers(primes[static_cast<std::size_t>(i)], a));
      covers = covers && hit;
    }
    if (!covers) continue;
    const int size = __builtin_popcount(static_cast<unsigned>(subset));
    if (size <= (singleLiteral ? 1 : 4)) ++brute.covers;
    if (cost < best) best = cost, brute.minimal.clear();
    if (cost == best) brute.minimal.insert(texts);
  }
  return brute;
}

std::set<std::string> Disjuncts(const std::string& dnf) {
  std::set<std::string> terms;
  std::size_t start = 0;
  for (std::size_t at; (at = dnf.find("\\vee ", start)) != std::string::npos; start = at + 5) {
    terms.insert(dnf.substr(start, at - start));
  }
  terms.insert(dnf.substr(start));
  return terms;
}

TEST_F(MinimalCoversTest, WorkedExamples) {
  struct Case {
    VariantParams p;
    std::string main, ans;
  } const cases[] = {
      {{1, 1, 1},
       "\\vskip3mm \n $(\\bar x\\bar y\\vee xz)\\oplus (xy\\vee z)$ \\vskip4mm \n",
       "1&1, 0, 0, 1, 0, 0, 1, 0  & $xy\\bar z\\vee \\bar xyz\\vee \\bar x\\bar y\\bar z$  "},
      {{1, 1, 3},
       "\\vskip3mm \n $(\\bar x\\bar y\\vee xz)\\oplus (zy\\vee x)$ \\vskip4mm \n",
       "1&1, 1, 0, 1, 1, 0, 1, 0  & $x\\bar z\\vee \\bar x\\bar y\\vee \\bar xz$  "
       "& $x\\bar z\\vee \\bar xz\\vee \\bar y\\bar z$  "},
  };
  Head(3);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.p.p1 * 10000 + c.p.p2 * 100 + c.p.p3);
    const LogicWritten v = Variant(3, c.p);
    EXPECT_TEXT_EQ(c.main, v.main);
    EXPECT_EQ(v.ans, c.ans);
  }
}

// F1 + d = 33 is the catalogue's last function, as 32 is.
TEST_F(MinimalCoversTest, ThirtyThreeIsTheLastFunction) {
  Head(3);
  const LogicWritten past = Variant(3, {13, 1, 20});
  const LogicWritten last = Variant(3, {13, 1, 19});
  EXPECT_EQ(past.main, last.main);
  EXPECT_EQ(past.ans, last.ans);
}

// Every parameter combination: the statement and the truth vector agree with
// the catalogue's values; every cover switches the function, is of least
// literal count (exact cover over all implicants), and the cells hold every
// minimal cover of prime implicants once. The table's columns hold them all.
TEST_F(MinimalCoversTest, EveryCombinationAgainstBruteForce) {
  Head(3);
  int constants = 0, mostMinimal = 0, mostCovers = 0;
  for (int f1 = 1; f1 <= 32; ++f1) {
    for (int op = 1; op <= 3; ++op) {
      for (int d = 1; d <= 20; ++d) {
        SCOPED_TRACE(::testing::Message() << f1 << " " << op << " " << d);
        const int f2 = f1 + d > 33 ? f1 + d - 33 : f1 + d;
        const Truth t1 = FromValues(DigitList(Catalogue3(f1).values));
        const Truth t2 = FromValues(DigitList(Catalogue3(f2).values));
        const Truth expected = static_cast<Truth>(
            op == 1 ? t1 ^ t2 : op == 2 ? ~(t1 ^ t2) : t1 & t2);
        const std::array<int, 8> f = Values3(expected);

        const LogicWritten v = Variant(3, {f1, op, d});
        const std::vector<std::string> statement = MathPieces(v.main);
        ASSERT_EQ(statement.size(), 1u);
        ASSERT_EQ(ParseFormula(statement[0]), expected);
        const std::vector<std::string> cells = Cells(v.ans);
        ASSERT_GE(cells.size(), 3u);
        ASSERT_EQ(DigitList(cells[1]), std::vector<int>(f.begin(), f.end()));

        if (expected == 0 || expected == 0xFFFF) {
          ++constants;
          ASSERT_EQ(cells.size(), 3u);
          EXPECT_EQ(cells[2], expected == 0 ? "$0$" : "$1$");
          continue;
        }
        const Brute brute = BruteCovers(f);
        const int least = MinimalLiteralCount(expected, 3);
        std::set<std::set<std::string>> printed;
        for (std::size_t i = 2; i < cells.size(); ++i) {
          const std::vector<std::string> pieces = MathPieces(cells[i]);
          ASSERT_EQ(pieces.size(), 1u) << cells[i];
          ASSERT_EQ(ParseFormula(pieces[0]), expected) << pieces[0];
          ASSERT_EQ(LiteralCount(pieces[0]), least) << pieces[0];
          printed.insert(Disjuncts(pieces[0]));
        }
        ASSERT_EQ(printed.size(), cells.size() - 2) << "a cover written twice";
        ASSERT_EQ(printed, brute.minimal);
        mostMinimal = std::max(mostMinimal, static_cast<int>(printed.size()));
        mostCovers = std::max(mostCovers, brute.covers);
      }
    }
  }
  EXPECT_EQ(constants, 14);
  // Two minimal covers at most: the number, the vector, the covers and a
  // student fit the 13 columns with room to spare; the cover list stays
  // within its 26 entries.
  EXPECT_EQ(mostMinimal, 2);
  EXPECT_LE(mostCovers, 11);
}

}  // namespace
