// Products of two permutations ("Дискр. матем." tab, problem 10).
#include "problems/algebra/permutation_product.h"

#include <string>

#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/writers.h"

namespace {

/// q := p⁻¹ over 1..5.
void InvertPermutation5(const Permutation& p, Permutation& q) {
  // p sends i to p[i], so q must send p[i] back to i. q has to be a separate object: writing into
  // p would overwrite entries not yet read.
  for (int i = 1; i <= 5; ++i) q[p[i]] = static_cast<byte>(i);
}

Permutation Inverse(const Permutation& p) {
  Permutation q;
  InvertPermutation5(p, q);
  return q;
}

/// (στ)(i) = σ(τ(i)).
Permutation Product(const Permutation& sigma, const Permutation& tau) {
  Permutation r;
  ComposePermutations(sigma, tau, 5, r);
  return r;
}

// The order must match the cases of the switch in Discrete10Variant, which computes the answer to
// the question printed from here.
const char* const kQuestions[] = {
    "$\\alpha\\beta^{-1}=?$\\\\[5pt]",      "$\\alpha^{-1}\\beta=?$\\\\[5pt]",
    "$(\\alpha\\beta)^{-1}=?$\\\\[5pt]",    "$\\beta\\alpha^{-1}=?$\\\\[5pt]",
    "$\\alpha^{-1}\\beta^{-1}=?$\\\\[5pt]",
};

}  // namespace

void Discrete10Head() {
  VariantBoxWidth = 200;
  OpenAnswerTable(12);
  TexWriteLnAns("\\No & произведение \\\\\\hline");
  TexWrite(
      "\\arraycolsep=3pt Даны две подстановки. Найти указанное произведение; "
      "в нем правая подстановка действует первой: $(\\alpha\\beta)(i)=\\alpha(\\beta(i))$. "
      "\\\\\\noindent ");
}

void Discrete10Variant() {
  TexWriteLnAns(std::to_string(FirstVariantNo + VariantIndex - 1));
  Permutation p;
  BuildPermutationFromVariant(p, 5);
  // alpha is copied before the swaps below, which change p into beta.
  const Permutation alpha = p;
  // A value outside 1..5 becomes question 1, which keeps the index into kQuestions within its five
  // entries.
  const int question = VariantParam6 >= 1 && VariantParam6 <= 5 ? VariantParam6 : 1;
  TexWrite(kQuestions[question - 1]);
  WritePermutationMatrix(5, "\\alpha", alpha);

  // A 1 is replaced by 5, since swapping 1 with itself would change nothing.
  SwapPermItems(1, VariantParam7 == 1 ? 5 : VariantParam7, p);
  // The partner is 3, 4 or 5, so this pair never contains 1 and cannot undo the swap above.
  SwapPermItems(2, VariantParam2 == 1 ? 3 : VariantParam2 == 2 ? 4 : 5, p);
  const Permutation beta = p;
  TexWrite(", ");
  WritePermutationMatrix(5, "\\beta", beta);

  Permutation r;
  switch (question) {
    case 1:
      // r[i] = alpha[j] where beta[j] = i: the inverse of beta acts first.
      r = Product(alpha, Inverse(beta));
      break;
    case 2:
      r = Product(Inverse(alpha), beta);
      break;
    case 3:
      r = Inverse(Product(alpha, beta));
      break;
    case 4:
      r = Product(beta, Inverse(alpha));
      break;
    default:
      r = Product(Inverse(alpha), Inverse(beta));
      break;
  }
  TexWriteAns("&$[");
  for (int i = 1; i <= 5; ++i) TexTextNumAns("", i < 5 ? "," : "]$", r[i]);
}
