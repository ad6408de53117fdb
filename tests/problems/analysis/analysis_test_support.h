// Shared fixture of the "Анализ" problem tests: one head, then variants.
#pragma once

#include <string>
#include <vector>

#include "tests/test_support.h"

/// The seven parameters of a variant.
struct Params {
  int p1 = 1, p2 = 1, p3 = 1, p4 = 1, p5 = 1, p6 = 1, p7 = 1;
};

/// Sets the parameters of the current variant (variant 1, first number 1)
/// without running it.
void SetVariantParams(const Params& p);

/// The text one call added to the main document and the first answer file.
struct Written {
  std::string main;
  std::string ans;
};

class AnalysisTest : public StateTest {
 protected:
  /// Runs the head of problem index at level through the tab's dispatcher.
  static Written Head(int index, int level);
  /// Runs one variant with the given parameters, printed as number.
  static Written Variant(int index, const Params& p, int number = 1);
  /// The textbook reference EndRowCiteTextbookC(page) writes into the main
  /// document (no table open), so goldens need not spell the book entry.
  static std::string CiteC(int page);
};

/// The answer cells of a row: the text after each "&", in order.
std::vector<std::string> Cells(const std::string& row);
/// The value of a cell such as "$5/4\n$ ", " 1  " or "$e^{2}$": the first
/// number or fraction it holds; for a power of e its exponent (an empty
/// exponent counts as 1).
double CellValue(const std::string& cell);
