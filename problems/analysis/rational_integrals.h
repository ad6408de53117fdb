// Rational integrals by undetermined coefficients ("Анализ" tab, problem 15).
#pragma once

#include <vector>

/// One integral of a variant: its kind (1..10) and the integers of its
/// integrand (roots e, d, c and the numerator's p, q).
struct RationalItem {
  int kind, e, d, c, p, q;
};

/// A term num/den * ln(x + shift) of an antiderivative (shift 0 is ln x).
struct LogTerm {
  int num, den, shift;
};

/// The antiderivative of an item: linear * x + half_square * x^2/2
/// - 1/(reciprocal * x) (when reciprocal is not 0) + the logarithm terms.
struct RationalAnswer {
  int linear = 0;
  int half_square = 0;
  int reciprocal = 0;
  std::vector<LogTerm> logs;
};

/// The items of the current variant (VariantParam1..5), count of them.
std::vector<RationalItem> RationalItems(int count);
/// The exact antiderivative of an item by its residues.
RationalAnswer RationalAnswerOf(const RationalItem& item);

/// Answers: the signed coefficient num/den before a term. At the head of a
/// formula a positive one takes no "+" (1 writes nothing); after an earlier
/// term 1 writes "+", so two terms never run together into a product.
void WriteTermCoefAns(int num, int den, bool leading);

/// Head of problems 15, 21 and 27: the statement, its reference and the
/// answer file's column spacing; keeps the level for problem 15's variants.
void Analysis15Head();
/// One variant of problem 15: Level integrals and their antiderivatives.
void Analysis15Variant();
