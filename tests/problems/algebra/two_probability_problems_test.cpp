// Problem 9 of the "Логика и вероятность" tab: both answers of every kind
// against counts enumerated here (draws, seatings, orders, arrangements of
// letters, tickets, students and questions) from the numbers the statement shows.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "problems/algebra/two_probability_problems.h"
#include "shell/error.h"
#include "tests/problems/algebra/logicprob_test_support.h"

namespace {

using namespace logic_test;

class TwoProbabilityTest : public LogicTest {
 protected:
  /// One variant from clean channels (sweeps run thousands).
  static LogicWritten Run(const VariantParams& p) {
    TexFile.Rollback(0);
    AnswersFile.Rollback(0);
    return Variant(9, p);
  }
};

/// A probability as an exact ratio.
struct Ratio {
  std::int64_t num, den;
};

// ---- numbers read back from the statement ----

/// The number words of the statement, in order.
std::vector<int> NumberWords(const std::string& text) {
  static const std::map<std::string, int> kWords = {
      {"два", 2},         {"три", 3},          {"четыре", 4},        {"пять", 5},
      {"шесть", 6},       {"семь", 7},         {"восемь", 8},        {"девять", 9},
      {"десять", 10},     {"одиннадцать", 11}, {"двенадцать", 12},   {"тринадцать", 13},
      {"четырнадцать", 14}, {"пятнадцать", 15}, {"шестнадцать", 16}, {"семнадцать", 17},
      {"восемнадцать", 18}, {"девятнадцать", 19}, {"двадцать", 20}};
  std::vector<int> found;
  std::string word;
  auto flush = [&] {
    const auto it = kWords.find(word);
    if (it != kWords.end()) found.push_back(it->second);
    word.clear();
  };
  for (char c : text) {
    // Letters are the bytes of multi-byte characters here.
    if (static_cast<unsigned char>(c) >= 0x80) {
      word += c;
    } else {
      flush();
    }
  }
  flush();
  return found;
}

// ---- counts by enumeration ----

/// Colour sequences of an urn of w white and b black balls emptied one by
/// one in random order: all sequences are equally likely.
struct OrderCounts {
  std::int64_t total = 0, firstTwoBlack = 0, firstTwoMixed = 0, secondWhite = 0, lastWhite = 0;
};

OrderCounts EnumerateOrders(int w, int b) {
  static std::map<std::pair<int, int>, OrderCounts> known;
  if (const auto it = known.find({w, b}); it != known.end()) return it->second;
  std::vector<int> seq(static_cast<std::size_t>(b), 0);
  seq.insert(seq.end(), static_cast<std::size_t>(w), 1);
  OrderCounts c;
  do {
    ++c.total;
    c.firstTwoBlack += seq[0] == 0 && seq[1] == 0;
    c.firstTwoMixed += seq[0] != seq[1];
    c.secondWhite += seq[1];
    c.lastWhite += seq.back();
  } while (std::next_permutation(seq.begin(), seq.end()));
  return known[{w, b}] = c;
}

/// Seatings of n people on n places: round table (the last place is next to
/// the first) or bench; how many put persons 0 and 1 side by side.
Ratio EnumerateSeatings(int n, bool round) {
  static std::map<std::pair<int, bool>, Ratio> known;
  if (const auto it = known.find({n, round}); it != known.end()) return it->second;
  std::vector<int> seat(static_cast<std::size_t>(n));
  std::iota(seat.begin(), seat.end(), 0);
  Ratio r{0, 0};
  do {
    ++r.den;
    int at0 = 0, at1 = 0;
    for (int k = 0; k < n; ++k) {
      if (seat[static_cast<std::size_t>(k)] == 0) at0 = k;
      if (seat[static_cast<std::size_t>(k)] == 1) at1 = k;
    }
    const int gap = std::abs(at0 - at1);
    r.num += gap == 1 || (round && gap == n - 1);
  } while (std::next_permutation(seat.begin(), seat.end()));
  return known[{n, round}] = r;
}

/// Draws with return of e numbers out of g: how many sequences are all
/// different. Every sequence for small cases; the chain of distinct counts
/// (one more number new with probability (g - d)/g) for the rest.
double DistinctDraws(int g, int e) {
  if (std::pow(g, e) <= 1e6) {
    std::vector<int> seq(static_cast<std::size_t>(e), 0);
    std::int64_t total = 0, distinct = 0;
    while (true) {
      ++total;
      std::uint32_t seen = 0;
      bool ok = true;
      for (int v : seq) {
        ok = ok && !(seen >> v & 1);
        seen |= 1u << v;
      }
      distinct += ok;
      std::size_t k = 0;
      while (k < seq.size() && ++seq[k] == g) seq[k++] = 0;
      if (k == seq.size()) break;
    }
    return static_cast<double>(distinct) / static_cast<double>(total);
  }
  std::vector<long double> p(static_cast<std::size_t>(e) + 1, 0);
  p[0] = 1;
  for (int draw = 0; draw < e; ++draw) {
    std::vector<long double> next(p.size(), 0);
    for (int d = 0; d <= draw; ++d) {
      next[static_cast<std::size_t>(d)] += p[static_cast<std::size_t>(d)] * d / g;
      if (d < e) next[static_cast<std::size_t>(d) + 1] += p[static_cast<std::size_t>(d)] * (g - d) / g;
    }
    p = next;
  }
  return static_cast<double>(p[static_cast<std::size_t>(e)]);
}

/// Orders of n numbered balls: how many come out as 1, 2, ..., n.
Ratio EnumerateNumberedOrders(int n) {
  static std::map<int, Ratio> known;
  if (const auto it = known.find(n); it != known.end()) return it->second;
  std::vector<int> order(static_cast<std::size_t>(n));
  std::iota(order.begin(), order.end(), 1);
  Ratio r{0, 0};
  do {
    ++r.den;
    r.num += std::is_sorted(order.begin(), order.end());
  } while (std::next_permutation(order.begin(), order.end()));
  return known[n] = r;
}

/// The letters of a word, one string per character.
std::vector<std::string> Letters(const std::string& word) {
  std::vector<std::string> letters;
  for (std::size_t i = 0; i < word.size();) {
    std::size_t end = i + 1;
    while (end < word.size() && (static_cast<unsigned char>(word[end]) & 0xC0) == 0x80) ++end;
    letters.push_back(word.substr(i, end - i));
    i = end;
  }
  return letters;
}

/// Arrangements of a word's letter cards: how many read the word again.
Ratio EnumerateAnagrams(const std::string& word) {
  const std::vector<std::string> letters = Letters(word);
  std::vector<int> order(letters.size());
  std::iota(order.begin(), order.end(), 0);
  Ratio r{0, 0};
  do {
    ++r.den;
    bool same = true;
    for (std::size_t k = 0; k < order.size(); ++k) {
      same = same && letters[static_cast<std::size_t>(order[k])] == letters[k];
    }
    r.num += same;
  } while (std::next_permutation(order.begin(), order.end()));
  return r;
}

/// Left and right galoshes of n guests handed out at random (n!^2 ways):
/// how many give every guest his own pair, how many a pair at all.
struct GaloshCounts {
  std::int64_t total = 0, own = 0, paired = 0;
};

GaloshCounts EnumerateGaloshes(int n) {
  std::vector<int> left(static_cast<std::size_t>(n)), right(left.size());
  std::iota(left.begin(), left.end(), 0);
  GaloshCounts c;
  do {
    std::iota(right.begin(), right.end(), 0);
    do {
      ++c.total;
      c.paired += left == right;
      c.own += left == right && std::is_sorted(left.begin(), left.end());
    } while (std::next_permutation(right.begin(), right.end()));
  } while (std::next_permutation(left.begin(), left.end()));
  return c;
}

// ---- the answer cells ----

/// The decimal cell has width w and d decimals and lies within half a unit
/// of its last digit of the probability p.
void ExpectDecimal(const std::string& cell, double p, int w, int d) {
  EXPECT_EQ(static_cast<int>(cell.size()), w) << "\"" << cell << "\"";
  const std::size_t point = cell.find('.');
  ASSERT_NE(point, std::string::npos) << cell;
  EXPECT_EQ(static_cast<int>(cell.size() - point - 1), d) << cell;
  EXPECT_NEAR(std::stod(cell), p, 0.5 * std::pow(10.0, -d) + 1e-12) << cell;
}

/// The fraction cell "a/b" (and its line end) is r in lowest terms, and the
/// decimal cell its value.
void ExpectRatio(const std::string& decimal, const std::string& fraction, Ratio r, int w, int d) {
  ExpectDecimal(decimal, static_cast<double>(r.num) / static_cast<double>(r.den), w, d);
  const std::size_t slash = fraction.find('/');
  ASSERT_NE(slash, std::string::npos) << fraction;
  EXPECT_EQ(fraction.back(), '\n');
  const std::int64_t a = std::stoll(fraction.substr(0, slash));
  const std::int64_t b = std::stoll(fraction.substr(slash + 1));
  EXPECT_EQ(std::gcd(a, b), 1) << fraction;
  EXPECT_EQ(a * r.den, b * r.num) << fraction << " vs " << r.num << "/" << r.den;
}

struct Split {
  std::string one, two;           // the statements of problems 1 and 2
  std::vector<std::string> cells; // number, two cells of problem 1, two of problem 2
};

Split SplitVariant(const LogicWritten& v) {
  const std::string head1 = "{\\bf 1.} ", head2 = "\\par {\\bf 2.} ";
  const std::size_t at2 = v.main.find(head2);
  EXPECT_EQ(v.main.rfind(head1, 0), 0u);
  EXPECT_NE(at2, std::string::npos);
  Split s{v.main.substr(head1.size(), at2 - head1.size()), v.main.substr(at2 + head2.size()),
          Cells(v.ans)};
  EXPECT_EQ(s.cells.size(), 5u) << v.ans;
  return s;
}

/// Problem 1 of kind p.p1: its answer cells against the counts, from the
/// numbers its statement shows.
void CheckProblem1(const VariantParams& p, const Split& s) {
  const std::vector<int> w = NumberWords(s.one);
  const std::string& dec = s.cells[1];
  const std::string& frac = s.cells[2];
  switch (p.p1) {
    case 1: case 2: case 12: {
      ASSERT_EQ(w.size(), 4u) << s.one;
      const std::int64_t c = w[0], B = w[1], C = w[2], D = w[3];
      std::int64_t both = 0, mixed = 0;  // one ball of each urn, ball by ball
      for (std::int64_t i = 0; i < c + B; ++i) {
        for (std::int64_t j = 0; j < C + D; ++j) {
          const bool white1 = i < c, white2 = j < C;
          both += p.p1 == 1 ? white1 && white2 : !white1 && !white2;
          mixed += white1 != white2;
        }
      }
      ExpectRatio(dec, frac, {p.p1 == 12 ? mixed : both, (c + B) * (C + D)}, 7, 4);
      break;
    }
    case 3: {
      const std::vector<int> d = DigitNumbers(s.one);  // 1, 2, then g and e
      ASSERT_EQ(w.size(), 1u);
      ASSERT_EQ(d.size(), 4u) << s.one;
      EXPECT_EQ(w[0], d[2]);
      EXPECT_EQ(d[3], p.p2 + 4);
      ExpectDecimal(dec, DistinctDraws(d[2], d[3]), 9, 6);
      EXPECT_EQ(frac, "");
      break;
    }
    case 4: case 5: {
      // The people, then the two of the question.
      ASSERT_EQ(w.size(), 2u);
      EXPECT_EQ(w[1], 2);
      EXPECT_EQ(w[0], p.p2 >= 6 ? 5 : p.p2 + 4);
      ExpectRatio(dec, frac, EnumerateSeatings(w[0], p.p1 == 4), 9, 6);
      break;
    }
    case 6: case 8: case 11: case 14: {
      // Kinds 6 and 8 draw "два шара": a third word.
      ASSERT_EQ(w.size(), p.p1 == 6 || p.p1 == 8 ? 3u : 2u);
      const OrderCounts o = EnumerateOrders(w[0], w[1]);
      const std::int64_t hits = p.p1 == 6   ? o.firstTwoBlack
                                : p.p1 == 8 ? o.firstTwoMixed
                                : p.p1 == 11 ? o.secondWhite
                                             : o.lastWhite;
      ExpectRatio(dec, frac, {hits, o.total}, 7, 4);
      break;
    }
    case 7: case 9: {
      ASSERT_EQ(w.size(), 2u);
      const int c = w[0], n = w[0] + w[1];
      std::int64_t white = 0, mixed = 0;  // two draws with return, ball by ball
      for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
          white += i < c && j < c;
          mixed += (i < c) != (j < c);
        }
      }
      ExpectRatio(dec, frac, {p.p1 == 7 ? white : mixed, std::int64_t{n} * n}, 7, 4);
      break;
    }
    case 10:
      ASSERT_EQ(w.size(), 1u);
      EXPECT_EQ(dec, "$1/(" + std::to_string(w[0]) + "!)^2$ ");
      EXPECT_EQ(frac, " ");
      EXPECT_EQ(w[0], p.p2 + 4);
      break;
    case 13: {
      ASSERT_EQ(w.size(), 1u);
      EXPECT_EQ(w[0], p.p2 >= 5 ? 8 : p.p2 + 6);
      const Ratio r = EnumerateNumberedOrders(w[0]);
      ExpectDecimal(dec, static_cast<double>(r.num) / static_cast<double>(r.den), 9, 7);
      EXPECT_EQ(frac, "$1/" + std::to_string(w[0]) + "!$ ");
      break;
    }
    default:
      FAIL() << p.p1;
  }
}

/// The asked group of the Bayes problem: 1 top, 2 good, 3 fair students.
int AskedGroup(const std::string& text) {
  if (text.find("он отличник?") != std::string::npos) return 1;
  if (text.find("он хорошист?") != std::string::npos) return 2;
  return text.find("он троечник?") != std::string::npos ? 3 : 0;
}

/// Problem 2 of kind p.p5 against the counts, from its statement.
void CheckProblem2(const VariantParams& p, const Split& s) {
  const std::string& dec = s.cells[3];
  const std::string& frac = s.cells[4];
  switch (p.p5) {
    case 1: {
      const std::size_t open = s.two.find("<<"), close = s.two.find(">>");
      ASSERT_NE(close, std::string::npos);
      const std::string word = s.two.substr(open + 2, close - open - 2);
      static const char* const kCounts[8] = {"", "", "", "", "четырех", "пяти", "шести", "семи"};
      const std::size_t letters = Letters(word).size();
      ASSERT_TRUE(letters >= 4 && letters <= 7) << word;
      EXPECT_EQ(s.two.rfind(std::string(" Из ") + kCounts[letters] + "  букв", 0), 0u) << word;
      ExpectRatio(dec, frac, EnumerateAnagrams(word), 9, 6);
      break;
    }
    case 2: {
      const std::vector<int> w = NumberWords(s.two);
      ASSERT_EQ(w.size(), 1u);
      EXPECT_EQ(w[0], p.p2 + 4);
      EXPECT_EQ(dec, "$1/" + std::to_string(w[0]) + "!$ ");
      EXPECT_EQ(frac, " ");
      break;
    }
    case 3: {
      const std::vector<int> w = NumberWords(s.two);
      ASSERT_EQ(w.size(), 4u);
      const int Q = w[0], R = w[1], S = w[2], U = w[3];
      EXPECT_EQ(U, 7);
      EXPECT_NE(R, U);
      std::int64_t hits = 0;  // one ticket of each pack: problems first, then questions
      for (int i = 0; i < Q + R; ++i) {
        for (int j = 0; j < S + U; ++j) hits += (i < Q) != (j < S);
      }
      ExpectRatio(dec, frac, {hits, std::int64_t{Q + R} * (S + U)}, 7, 4);
      break;
    }
    case 4: {
      // n, a, b, per cent of the good, t, per cent of the fair.
      const std::vector<int> d = DigitNumbers(s.two);
      ASSERT_EQ(d.size(), 6u) << s.two;
      const int a = d[1], b = d[2], good = d[3], t = d[4], fair = d[5];
      EXPECT_EQ(d[0], a + b + t);
      EXPECT_TRUE(good >= 50 && good <= 90 && good % 10 == 0) << good;
      EXPECT_TRUE(fair >= 10 && fair <= 40 && fair % 10 == 0) << fair;
      EXPECT_EQ(s.two.rfind(p.p2 == p.p3 ? "Экзамен" : "Зачет", 0), 0u);
      const int asked = AskedGroup(s.two);
      EXPECT_EQ(asked, std::min(p.p6, 3));
      // Every student with every one of ten questions, equally likely; those
      // answered, and those of them by the asked group.
      std::int64_t answered = 0, byAsked = 0;
      for (int group = 1; group <= 3; ++group) {
        const int people = group == 1 ? a : group == 2 ? b : t;
        const int known = group == 1 ? 10 : group == 2 ? good / 10 : fair / 10;
        answered += std::int64_t{people} * known;
        if (group == asked) byAsked = std::int64_t{people} * known;
      }
      ExpectDecimal(dec, static_cast<double>(byAsked) / static_cast<double>(answered), 7, 4);
      EXPECT_EQ(frac, "");
      break;
    }
    default:
      FAIL() << p.p5;
  }
}

TEST_F(TwoProbabilityTest, ProblemOneOfEveryKindAgainstEnumeration) {
  for (int kind = 1; kind <= 14; ++kind) {
    // The counts that a kind reads: all four for two urns, the first two for
    // one urn, P2 and P6 for draws with return, P2 alone for the others.
    const bool twoUrns = kind == 1 || kind == 2 || kind == 12;
    const bool oneUrn = kind >= 6 && kind <= 14 && kind != 10 && kind != 13 && !twoUrns;
    for (int p2 = 1; p2 <= 10; ++p2) {
      for (int p3 = 1; p3 <= (twoUrns || oneUrn ? 10 : 1); ++p3) {
        for (int p4 = 1; p4 <= (twoUrns ? 10 : 1); ++p4) {
          for (int p5 = 1; p5 <= (twoUrns ? 4 : 1); ++p5) {
            for (int p6 = 1; p6 <= (kind == 3 ? 4 : 1); ++p6) {
              const VariantParams p{kind, p2, p3, p4, p5, p6, 1};
              SCOPED_TRACE(::testing::Message() << kind << " " << p2 << " " << p3 << " " << p4
                                                << " " << p5 << " " << p6);
              CheckProblem1(p, SplitVariant(Run(p)));
              if (HasFailure()) return;
            }
          }
        }
      }
    }
  }
}

TEST_F(TwoProbabilityTest, ProblemTwoOfEveryKindAgainstEnumeration) {
  // Anagrams: every group and word; P7 32, 64 and 96 add the digits d6, d7
  // to the word number.
  for (int p2 = 1; p2 <= 10; ++p2) {
    for (int p3 = 1; p3 <= 10; ++p3) {
      for (int p6 = 1; p6 <= 4; ++p6) {
        for (int p7 : {1, 32, 64, 96}) {
          const VariantParams p{1, p2, p3, 1, 1, p6, p7};
          SCOPED_TRACE(::testing::Message() << p2 << " " << p3 << " " << p6 << " " << p7);
          CheckProblem2(p, SplitVariant(Run(p)));
          if (HasFailure()) return;
        }
      }
    }
  }
  // Galoshes, tickets and Bayes over their counts; Bayes over every
  // question and every per-cent pair of d1..d4.
  for (int kind = 2; kind <= 4; ++kind) {
    for (int p2 = 1; p2 <= 10; ++p2) {
      for (int p3 = 1; p3 <= (kind == 2 ? 1 : 10); ++p3) {
        for (int p4 = 1; p4 <= (kind == 2 ? 1 : 10); p4 += (kind == 4 ? 9 : 1)) {
          for (int p6 = 1; p6 <= (kind == 4 ? 4 : 1); ++p6) {
            for (int p7 = 1; p7 <= (kind == 4 ? 16 : 1); ++p7) {
              const VariantParams p{1, p2, p3, p4, kind, p6, p7};
              SCOPED_TRACE(::testing::Message() << kind << " " << p2 << " " << p3 << " " << p4
                                                << " " << p6 << " " << p7);
              CheckProblem2(p, SplitVariant(Run(p)));
              if (HasFailure()) return;
            }
          }
        }
      }
    }
  }
}

// The anagram's word comes from the group that VariantParam3 names, with the
// group's letter count and repeats; "баобаб" is counted by its own six letters.
TEST_F(TwoProbabilityTest, AnagramGroups) {
  struct Group {
    int p3;
    std::size_t letters;
    std::vector<int> repeats;  // how often each repeated letter occurs
  } const groups[] = {{1, 5, {2}},    {2, 6, {2}},    {3, 7, {2}},    {4, 7, {3}},  {5, 7, {2, 2}},
                      {6, 6, {2, 2}}, {7, 7, {3, 2}}, {8, 4, {2}},    {10, 4, {2}}};
  for (const Group& g : groups) {
    for (int p2 = 1; p2 <= 10; ++p2) {
      for (int p6 = 1; p6 <= 4; ++p6) {
        for (int p7 : {1, 96}) {
          const Split s = SplitVariant(Run({1, p2, g.p3, 1, 1, p6, p7}));
          const std::size_t open = s.two.find("<<"), close = s.two.find(">>");
          const std::string word = s.two.substr(open + 2, close - open - 2);
          SCOPED_TRACE(word);
          const std::vector<std::string> letters = Letters(word);
          std::map<std::string, int> times;
          for (const std::string& l : letters) ++times[l];
          std::vector<int> repeats;
          for (const auto& [letter, n] : times) {
            if (n > 1) repeats.push_back(n);
          }
          std::sort(repeats.rbegin(), repeats.rend());
          EXPECT_EQ(repeats, g.repeats);
          EXPECT_EQ(letters.size(), word == "баобаб" ? 6u : g.letters);
        }
      }
    }
  }
  // s = P6 + d6 + d7 runs over the group: 1 and 6 are its ends.
  EXPECT_NE(SplitVariant(Run({1, 1, 7, 1, 1, 1, 1})).two.find("<<баобаб>>"), std::string::npos);
  EXPECT_NE(SplitVariant(Run({1, 1, 7, 1, 1, 4, 96})).two.find("<<аксакал>>"),
            std::string::npos);
  EXPECT_EQ(ProbabilityWordTable(2), "два");
  EXPECT_EQ(ProbabilityWordTable(20), "двадцать");
  EXPECT_EQ(ProbabilityWordTable(21), "каша");
  EXPECT_EQ(ProbabilityWordTable(76), "аксакал");
  EXPECT_THROW(ProbabilityWordTable(1), RunError);
  EXPECT_THROW(ProbabilityWordTable(77), RunError);
}

// The closed forms of the galosh problems hold: n = 5 and 6 by every handing out.
TEST_F(TwoProbabilityTest, GaloshClosedForms) {
  for (int n : {5, 6}) {
    const GaloshCounts c = EnumerateGaloshes(n);
    std::int64_t factorial = 1;
    for (int k = 2; k <= n; ++k) factorial *= k;
    EXPECT_EQ(c.own * factorial * factorial, c.total);  // 1/(n!)^2
    EXPECT_EQ(c.paired * factorial, c.total);           // 1/n!
  }
}

TEST_F(TwoProbabilityTest, WholeVariants) {
  struct Case {
    VariantParams p;
    int number;
    std::string main, ans;
  } const cases[] = {
      // Two urns; an anagram of six letters.
      {{1, 1, 2, 3, 1, 1, 1},
       7,
       "{\\bf 1.}  Имеются две урны: в первой два белых и три черных шара; во второй четыре "
       "белых и два черных.  Из каждой урны вынимается по шару. Найти вероятность, что оба "
       "шара будут белыми. \\par {\\bf 2.}  Из шести  букв разрезной азбуки составлено слово "
       "{\\it <<корова>>}.   Ребенок, не умеющий читать, рассыпал эти буквы, а затем сложил в "
       "произвольном порядке.   Найти вероятность того, что опять получится слово {\\it "
       "<<корова>>}. ",
       "   7& 0.2667&4/15\n& 0.002778&1/360\n"},
      // Draws with return (line end after the numbers); tickets with a first
      // pack of seven questions raised to eight.
      {{3, 2, 3, 4, 3, 2, 1},
       12,
       "{\\bf 1.}  В  урне восемь  шаров, помеченных номерами 1, 2, ...8. Из урны 6 раз  "
       "вынимается по шару, номер записывается и шар кладется обратно в урну.  Найти "
       "вероятность того, что все записанные номера будут различны. \n"
       "\\par {\\bf 2.}  На экзаменационном столе две пачки билетов. В одной пачке шесть задач "
       "и восемь вопросов,  в другой --- восемь задач и семь вопросов.  Из каждой пачки "
       "студент тянет по одному билету. Найти вероятность, что он вытянет один вопрос и одну "
       "задачу. ",
       "  12& 0.076904&& 0.5048&53/105\n"},
      // Ordered balls; Bayes with 90 and 40 per cent (d1..d4 of 7 are 1, 1, 1, 0).
      {{13, 7, 2, 1, 4, 2, 7},
       3,
       "{\\bf 1.}  Из урны, содержащей восемь пронумерованных шаров,  вынимаются все шары. "
       "Найти вероятность того,  что шары будут выниматься по порядку 1, 2, ... . "
       "\\par {\\bf 2.} Зачет в студенческой   группе из 15 человек. Из них 9 отличников, "
       "которые знают ответы на все вопросы;\n4 студента, знающих ответы на 90\\% вопросов "
       "(хорошисты)\n и 2 студента, знающих ответы на 40\\% вопросов (троечники). Первый "
       "вызванный студент ответил на вопрос.  \nКакова вероятность, что он хорошист?",
       "   3&0.0000248&$1/8!$ & 0.2687&"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    const LogicWritten v = Variant(9, c.p, c.number);
    EXPECT_TEXT_EQ(c.main, v.main);
    EXPECT_EQ(c.ans, v.ans);
  }
}

}  // namespace
