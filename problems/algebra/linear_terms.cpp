/*
 * Prints a linear sum in one pass, with a flag giving the first non-zero coefficient its own
 * writer; all-zero input prints nothing.
 */
#include "problems/algebra/linear_terms.h"

#include <string>

#include "shell/texout/fractions.h"
#include "shell/texout/writers.h"

void WriteLinearTerms(std::span<const int> coefs, void (*first)(double)) {
  bool leading = true;
  for (std::size_t j = 0; j < coefs.size(); ++j) {
    if (coefs[j] == 0) continue;
    (leading ? first : WriteSignedCoefLn)(coefs[j]);
    leading = false;
    TexWrite("x_" + std::to_string(j + 1));
  }
}
