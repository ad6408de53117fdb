// Inclusion-exclusion word problems: worked statements, and for every tuple
// the answer N found by enumerating the sets the printed numbers describe.
#include <set>
#include <string>

#include "shell/state.h"
#include "tests/problems/algebra/discrete_test_support.h"

namespace {

/// The number printed between from and to.
long NumberBetween(const std::string& text, const std::string& from, const std::string& to) {
  const std::size_t a = text.find(from);
  if (a == std::string::npos) return -1;
  const std::size_t b = text.find(to, a + from.size());
  return b == std::string::npos ? -1 : std::stol(text.substr(a + from.size(), b - a - from.size()));
}

/// The number printed just before the first `to` after `from`.
long NumberBefore(const std::string& text, const std::string& to, const std::string& from = "") {
  const std::size_t a = text.find(from);
  const std::size_t b = a == std::string::npos ? a : text.find(to, a + from.size());
  if (b == std::string::npos) return -1;
  std::size_t c = b;
  while (c > 0 && text[c - 1] >= '0' && text[c - 1] <= '9') --c;
  return c == b ? -1 : std::stol(text.substr(c, b - c));
}

/// Two sets of a given union and intersection, the first larger by diff:
/// |first| over the region sizes that fit ({} when none, two when not unique).
std::set<long> FirstOfTwoSets(long total, long both, long diff) {
  std::set<long> answers;
  for (long onlySecond = 0; onlySecond <= total; ++onlySecond) {
    const long onlyFirst = total - both - onlySecond;
    if (onlyFirst >= 0 && (onlyFirst + both) - (onlySecond + both) == diff) {
      answers.insert(onlyFirst + both);
    }
  }
  return answers;
}

/// N of one statement by enumerating what it describes; {} when nothing fits.
std::set<long> EnumeratedAnswers(int kind, const std::string& s) {
  std::set<long> answers;
  switch (kind) {
    case 1:  // numbers divisible by 3 (first) or even (second), 6 in both
      return FirstOfTwoSets(NumberBetween(s, "состоит из ", " чис"), NumberBefore(s, " из которых"),
                            NumberBetween(s, "таких чисел на ", " больше"));
    case 2:  // surjective (first) or injective (second), bijective in both
      return FirstOfTwoSets(NumberBetween(s, "мощностью ", " состоит"),
                            NumberBetween(s, "отображений, ", " из которых"),
                            NumberBetween(s, "их на ", " больше"));
    case 3: {  // injective maps, k times the bijective ones
      const long m = NumberBetween(s, "отображений, ", " из которых");
      const long total = NumberBetween(s, "Card(A)=", "$");
      const long k = NumberBetween(s, "их в ", " раз");
      for (long bijective = 0; bijective <= m; ++bijective) {
        if (m + k * bijective - bijective == total) answers.insert(k * bijective);
      }
      return answers;
    }
    case 4: {  // half the group in A, l in both, p in B
      const long l = NumberBefore(s, " студент", "В обеих странах");
      const long p = NumberBefore(s, " студент", ",  ");
      for (long n = 2; n <= 1000; n += 2) {
        if (n / 2 >= l && p >= l && n == n / 2 + p - l) answers.insert(n);
      }
      return answers;
    }
    case 5: {  // even (T), multiples of 3 (H) and of 5 (F): the seven regions
      const long d1 = NumberBetween(s, "кратных 5, на  ", "  больше");
      const long d2 = NumberBetween(s, "кратных 3, на ", " больше чисел, кратных 10");
      const long c15 = NumberBetween(s, "Известно, что ", " ч");
      const long c30 = NumberBetween(s, "на 15, а ", " ч");
      const long even = NumberBetween(s, "в множестве ", " ч");
      const long thf = c30, hf = c15 - c30;
      for (long th = 0; th <= even; ++th) {
        for (long tf = 0; tf <= even; ++tf) {
          const long t = even - thf - th - tf;
          const long f = d1 + (th + thf) - (tf + hf + thf);  // |F| - |T∩H| = d1
          const long h = d2 + (tf + thf) - (th + hf + thf);  // |H| - |T∩F| = d2
          if (hf < 0 || t < 0 || f < 0 || h < 0) continue;
          answers.insert(t + h + f + th + tf + hf + thf);
        }
      }
      return answers;
    }
    default: {  // even numbers, k times those divisible by 6
      const long total = NumberBetween(s, "состоит из ", " чис");
      const long m = NumberBefore(s, " из которых");
      const long k = NumberBetween(s, "таких чисел в ", " раз");
      for (long six = 0; six <= m; ++six) {
        if ((total - m) + six == k * six) answers.insert(k * six);
      }
      return answers;
    }
  }
}

class InclusionExclusionTest : public DiscreteTest {};

TEST_F(InclusionExclusionTest, HeadWritesOnlyTheTable) {
  for (bool named : {false, true}) {
    SCOPED_TRACE(named);
    NamedAssignmentsMode = named;
    const DiscreteWritten head = Head(13);
    EXPECT_EQ(VariantBoxWidth, 200);
    EXPECT_EQ(head.main, "");
    EXPECT_EQ(head.ans, std::string("\\begin{tabular}{|l|l|l|l|l|}\\hline \n") +
                            (named ? "\\No & N & \\\\\\hline\n" : "\\No & N  \\\\\\hline\n"));
  }
}

TEST_F(InclusionExclusionTest, WorkedStatements) {
  ExpectWorkedVariants({
      {"kind 1, all parameters 1",
       13,
       {1, 1, 1, 1, 1, 1, 1},
       "\\fboxsep=10ptМножество $A$ состоит из 20 чисел, 6 из которых делятся на 6, остальные "
       "числа четные или делятся на 3.\n Сколько чисел в этом множестве делятся на 3, если "
       "известно, что таких чисел на 2 больше, чем четных?\n",
       "1&14"},
      {"kind 4 names each country twice",
       13,
       {4, 1, 1, 1, 1, 1, 1},
       "\\fboxsep=10pt Группа студентов проходила производственную практику в Франции и Германии. "
       "Половина студентов проходила практику в  Франции. В обеих странах учились 7 студентов,  "
       "19 студентов --- в Германии.  Сколько студентов в группе, если все прошли практику?\n",
       "1&24"},
      // d1 = 8 and d2 = 11 fall below twice the 11 odd multiples of 15: d1 becomes 11.
      {"kind 5 with data no set fits: the first difference raised",
       13,
       {5, 1, 3, 5, 1, 1, 1},
       "\\fboxsep=10ptМножество $A$ состоит из чисел, имеющих множители 2, 3 и 5. Чисел, кратных "
       "5, на  11  больше чисел, делящихся на 6, а чисел, кратных 3, на 11 больше чисел, кратных "
       "10. \nИзвестно, что 20 чисел делится на 15, а 9 чисел делится на 30. Найти $Card(A)$, если "
       "известно, что в множестве 12 четных чисел.\n",
       "1&23"},
  });
  // Kind 3 with P3 = 1: k = 2 and the total exceeds the surjective count by l.
  const DiscreteWritten v = Variant(13, {3, 1, 1, 1, 1, 1, 1});
  EXPECT_NE(v.main.find("отображений, 8 из которых сюръективные; $Card(A)=14$."),
            std::string::npos);
  EXPECT_EQ(v.ans, "1&12");
}

// The words after a variable number agree with it in every construction.
TEST_F(InclusionExclusionTest, WordsAgreeWithTheirNumbers) {
  const struct {
    VariantParams p;
    const char* want;
  } cases[] = {
      {{3, 1, 1, 1, 1, 1, 1}, "их в 2 раза больше, чем биективных?"},
      {{6, 3, 2, 2, 5, 1, 4}, "состоит из 31 числа, 15 из которых"},
      {{6, 3, 1, 1, 1, 1, 5}, "состоит из 22 чисел, "},
      {{6, 1, 3, 1, 1, 1, 1}, "таких чисел в 4 раза больше, чем чисел"},
      {{4, 4, 1, 5, 1, 1, 1}, "В обеих странах учились 14 студентов,  33 студента --- в"},
      {{4, 1, 1, 2, 1, 1, 1}, "учились 8 студентов,  21 студент --- в"},
      {{5, 1, 1, 1, 1, 1, 1}, "что 8 чисел делится на 15, а 5 чисел делится на 30"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.want);
    EXPECT_NE(Variant(13, c.p).main.find(c.want), std::string::npos) << Variant(13, c.p).main;
  }
}

// Every tuple: exactly one N fits the printed numbers, and it is the answer.
TEST_F(InclusionExclusionTest, AnswerByEnumeration) {
  ForEveryParams({6, 5, 3, 5, 5, 5, 5}, [&](const VariantParams& p) {
    const DiscreteWritten v = Variant(13, p);
    const std::set<long> answers = EnumeratedAnswers(p.p1, v.main);
    if (answers.size() != 1) {
      return std::to_string(answers.size()) + " answers fit: " + v.main;
    }
    return v.ans == "1&" + std::to_string(*answers.begin()) ? std::string()
                                                            : "N in: " + v.main + v.ans;
  });
}

}  // namespace
