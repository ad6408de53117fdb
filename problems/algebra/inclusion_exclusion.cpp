// Inclusion-exclusion word problems ("Дискр. матем." tab, problem 13).
#include "problems/algebra/inclusion_exclusion.h"

#include <string>

#include "shell/error.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

// Prepositional case, each written after "в".
const char* const kInternshipCountriesA[] = {"Франции", "Англии", "Испании", "Турции", "Италии"};
// No country occurs in both tables, so the two names in a kind 4 problem differ for every pair of
// indices.
const char* const kInternshipCountriesB[] = {"Германии", "Польше", "Румынии", "Болгарии", "Корее"};

// Indices count from 1. One outside 1..5 raises a RunError instead of reading past the table.
std::string Country(const char* const (&table)[5], int i) {
  if (i < 1 || i > 5) throw RunError("Discrete13Variant: номер страны " + std::to_string(i));
  return table[i - 1];
}

}  // namespace

void Discrete13Head() {
  VariantBoxWidth = 200;
  OpenAnswerTable(3);
  TexWriteLnAns(NamedAssignmentsMode ? "\\No & N & \\\\\\hline" : "\\No & N  \\\\\\hline");
}

// The answer row is opened with the variant number before the switch and closed with n after it,
// so the cases write only to the main text and leave their result in n.
void Discrete13Variant() {
  TexTextNumAns("", "&", FirstVariantNo + VariantIndex - 1);
  TexWrite("\\fboxsep=10pt");
  // The mask keeps the low eight bits of p7, so the sums below never see a negative value from it.
  const int p2 = VariantParam2, p3 = VariantParam3, p4 = VariantParam4, p5 = VariantParam5,
            p6 = VariantParam6, p7 = VariantParam7 & 0xFF;
  int n = 0;
  switch (VariantParam1) {
    case 1: {
      // The two counts add up to 2t + 2(p3 + 2), the multiples of 6 being counted twice, and
      // differ by 2 p4. Half the sum of both gives n. All p equal to 1 except p4 = 2: t = 11, n =
      // 16, and 16 + 12 - 6 = 22 = 2t.
      const int t = p2 + p6 + p3 + p4 + 6;
      TexTextNum2Ln("Множество $A$ состоит из ", " " + CountForm(2 * t, "числа", "чисел", "чисел") + ", ",
                    " из которых делятся на 6, остальные числа четные или делятся на 3.", 2 * t,
                    2 * (p3 + 2));
      TexTextNumLn(
          " Сколько чисел в этом множестве делятся на 3, если известно, что таких чисел на ",
          " больше, чем четных?", 2 * p4);
      n = p4 + p3 + 2 + t;
      break;
    }
    case 2: {
      // The same scheme as kind 1, with the bijective maps as the overlap of 2(p3 + 3).
      const int t = p2 + p7 + p3 + p4 + 2;
      TexTextNum2Ln("Множество мощностью ", " состоит из сюръективных и инъективных отображений, ",
                    " из которых биективные.", 2 * t, 2 * (p3 + 3));
      TexTextNumLn(" Сколько в этом множестве сюръективных отображений, если известно, что их на ",
                   " больше, чем инъективных?", 2 * p4);
      n = p4 + p3 + 3 + t;
      break;
    }
    case 3: {
      const int l = p4 + p7 + 4, k = p3 + 1;
      // The total is m plus the injective maps less the bijective ones. With injective = k times
      // bijective, p3 * l = (k - 1) * bijective, so there are l bijective maps. As m includes l,
      // the overlap fits among the surjective maps.
      const int m = p2 + l + p6, total = p3 * l + m;
      TexTextNum2Ln("Множество $A$ состоит из сюръективных и инъективных отображений, ",
                    " из которых сюръективные; $Card(A)=", "$.", m, total);
      TexTextNumLn(" Сколько инъективных отображений в этом множестве, если известно, что их в ",
                   " " + CountForm(k, "раз", "раза", "раз") + " больше, чем биективных?", k);
      n = k * l;
      break;
    }
    case 4: {
      const int l = p2 + p4 + 5, p = 2 * l + 5 * p3;
      const std::string a = Country(kInternshipCountriesA, p6);
      const std::string b = Country(kInternshipCountriesB, p5);
      TexTextNum2Ln(" Группа студентов проходила производственную практику в " + a + " и " + b +
                        ". Половина студентов проходила практику в  " + a + ". В обеих странах " +
                        CountForm(l, "учился", "учились", "учились") + " ",
                    " " + CountForm(l, "студент", "студента", "студентов") + ",  ",
                    " " + CountForm(p, "студент", "студента", "студентов") + " --- в " + b + ". " +
                        " Сколько студентов в группе, если все прошли практику?",
                    l, p);
      // Half the group was in the first country, so N = N/2 + p - l. For l = 8, p3 = 2: p = 26, N
      // = 36, and 18 + 26 - 8 = 36.
      n = 2 * (p - l);
      break;
    }
    case 5: {
      const int c30 = p4 + 4, c15 = 2 * p3 + 2 * p4 + 4, even = p4 + p2 + p7 + 5;
      const int d2 = p6 + c30 + 1;
      int d1 = p5 + 1 + 2 * p3;
      // d1 + d2 counts the odd multiples of 15 twice, plus the numbers whose
      // only factor is 3 or 5: data below twice c15 - c30 fits no set, so
      // the first difference is then raised to the least that fits.
      const int onlyFifteen = c15 - c30;
      // With p3 = 4, p4 = 3, p5 = p6 = 1 the differences 10 and 9 fall short of 22, so d1 becomes
      // 13. This must precede the printing and the sum for n.
      if (d1 + d2 < 2 * onlyFifteen) d1 = 2 * onlyFifteen - d2;
      TexTextNum2Ln(
          "Множество $A$ состоит из чисел, имеющих множители 2, 3 и 5. Чисел, кратных 5, на  ",
          "  больше чисел, делящихся на 6, а чисел, кратных 3, на ", " больше чисел, кратных 10. ",
          d1, d2);
      TexTextNum3Ln("Известно, что ",
                    " " + CountForm(c15, "число делится", "числа делятся", "чисел делится") +
                        " на 15, а ",
                    " " + CountForm(c30, "число делится", "числа делятся", "чисел делится") +
                        " на 30. Найти $Card(A)$, если известно, что в множестве ",
                    " " + CountForm(even, "четное число", "четных числа", "четных чисел") + ".",
                    c15, c30, even);
      // In the inclusion-exclusion sum the multiples of 5 less those of 6 are d1, and the
      // multiples of 3 less those of 10 are d2. What remains is even - c15 + c30.
      n = even + c30 - c15 + d1 + d2;
      break;
    }
    // Kind 6, and any other value, lands here. The count runs as in kind 3: l numbers are
    // divisible by 6 and k * l are even.
    default: {
      const int l = p4 + p6 + 5, k = p3 + 1;
      const int m = p2 + l + p7, total = p3 * l + m;
      TexTextNum2Ln("Множество $A$ состоит из ", " " + CountForm(total, "числа", "чисел", "чисел") + ", ",
                    " из которых делятся на 3, остальные числа четные или делятся на 6.", total, m);
      TexTextNumLn(" Сколько четных чисел в этом множестве, если известно, что таких чисел в ",
                   " " + CountForm(k, "раз", "раза", "раз") + " больше, чем чисел, делящихся на 6?",
                   k);
      n = k * l;
      break;
    }
  }
  TexTextNumAns("", "", n);
}
