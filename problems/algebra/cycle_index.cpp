// Cycle index of a structure of four permutations ("Дискр. матем." tab, problem 8).
#include "problems/algebra/cycle_index.h"

#include <array>
#include <string>

#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/writers.h"

namespace {

/// Answers: the cycles of p, each "[" the images in order from the image of
/// its smallest element through to that element "]"; returns the type.
CycleType WriteCyclesAndType(const Permutation& p) {
  TexWriteAns("\\small ");
  CycleType c{};
  bool visited[9] = {};
  for (int i = 1; i <= 6; ++i) {
    if (visited[i]) continue;
    TexWriteAns("[");
    int length = 0;
    // A cycle of two or more opens with the image of i here, since the loop below starts writing
    // one image further on; a fixed point skips this, or it would be written and counted twice.
    // For 1 to 2 to 3 to 1 this writes "2,", the loop adds "3," and "1", and the length is 3.
    if (p[i] != i) {
      TexTextNumAns("", ",", p[i]);
      length = 1;
      visited[i] = true;
    }
    int cur = i;
    // A permutation of 1..6 breaks out by the fifth step. The bound only ends a walk that never
    // returns to i, whose length of 8 or 9 the range check below then leaves uncounted.
    for (int step = 1; step <= 8; ++step) {
      cur = p[cur];
      visited[cur] = true;
      TexNumAns(p[cur]);
      ++length;
      if (p[cur] == i) break;
      TexWriteAns(",");
    }
    TexWriteAns("]");
    if (length >= 1 && length <= 6) ++c[static_cast<std::size_t>(length)];
  }
  return c;
}

}  // namespace

void Discrete08Head() {
  VariantBoxWidth = 205;
  TexWrite("\\arraycolsep=3pt");
  TexWrite("\\tabcolsep=1pt");
  OpenAnswerTable(4);
  TexWriteLnAns("\\No & Циклы $\\varphi_1$ & Циклы $\\varphi_2$ & Циклы $\\varphi_3$ & $P$ \\\\\\hline");
  TexWrite(
      "Найти цикловой индекс $P=\\frac14\\sum_{i=0}^{3}x_1^{c_1(\\varphi_i)}\\ldots "
      "x_6^{c_6(\\varphi_i)}$ структуры подстановок $\\varphi_0,\\ldots,\\varphi_3$, где "
      "$c_j(\\varphi)$~--- число циклов длины $j$ подстановки $\\varphi$. \\\\\\noindent ");
}

void Discrete08Variant() {
  TexWriteLnAns(std::to_string(FirstVariantNo + VariantIndex - 1) + "& ");
  Permutation identity;
  for (int i = 1; i <= 6; ++i) identity[i] = static_cast<byte>(i);
  WritePermutationMatrix(6, "\\varphi_0", identity);
  TexWrite(", ");
  TexWriteAns("\\small ");

  Permutation p;
  BuildPermutationFromVariant(p, 6);
  // A parameter of 2 would pair item 2 with itself, so 6 takes its place.
  SwapPermItems(2, VariantParam7 == 2 ? 6 : VariantParam7, p);
  std::array<Permutation, 3> phi;
  std::array<CycleType, 3> types;
  phi[0] = p;
  WritePermutationMatrix(6, "\\varphi_1", phi[0]);
  TexWrite(", \\\\");
  types[0] = WriteCyclesAndType(phi[0]);
  TexWriteAns("&");

  // p carries on from φ_1, so φ_2 is φ_1 with one more exchange; phi[0] has to be stored before
  // this call.
  SwapPermItems(3, 4, p);
  phi[1] = p;
  WritePermutationMatrix(6, "\\varphi_2", phi[1]);
  TexWrite(", ");
  types[1] = WriteCyclesAndType(phi[1]);
  TexWriteAns("&");

  ComposePermutations(phi[0], phi[1], 6, phi[2]);
  WritePermutationMatrix(6, "\\varphi_3", phi[2]);
  types[2] = WriteCyclesAndType(phi[2]);

  // No separator is written after the third cycle list, because this call opens with its own "& ".
  WriteCycleIndexAns(types);
}

void WriteCycleIndexAns(const std::array<CycleType, 3>& types) {
  // The four monomials, the identity's first; equal types merge into the
  // earliest, which counts them.
  const std::array<CycleType, 4> all = {CycleType{0, 6, 0, 0, 0, 0, 0}, types[0], types[1],
                                        types[2]};
  int multiplicity[4] = {1, 1, 1, 1};
  for (int a = 0; a < 3; ++a) {
    for (int b = a + 1; b < 4; ++b) {
      // A multiplicity of 0 marks a type already merged into an earlier one. With types T, U, T
      // the array ends as 1, 2, 1, 0; with three equal types the check keeps the third from being
      // counted again under the second.
      if (multiplicity[a] != 0 && multiplicity[b] != 0 && all[a] == all[b]) {
        ++multiplicity[a];
        multiplicity[b] = 0;
      }
    }
  }
  // The index averages the monomials over the four permutations.
  TexWriteAns("& $\\frac14(");
  for (int a = 0; a < 4; ++a) {
    if (multiplicity[a] == 0) continue;
    // Entry 0 is never merged away, as b starts at 1, so a term always stands before this plus
    // sign.
    if (a > 0) TexWriteAns("+");
    if (multiplicity[a] != 1) TexNumAns(multiplicity[a]);
    for (int j = 1; j <= 6; ++j) {
      const int count = all[static_cast<std::size_t>(a)][static_cast<std::size_t>(j)];
      if (count == 1) TexTextNumAns("x_", "", j);
      // The exponent goes out without braces, which TeX accepts for a single digit; six elements
      // give a count of 6 at most.
      if (count > 1) TexTextNum2LnAns("x_", "^", "", j, count);
    }
  }
  TexWriteAns(")$");
}
