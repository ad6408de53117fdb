// Reading a whole problem set's documents back variant by variant, so a key
// can be checked against the statement the student sees.
#pragma once

#include <string>
#include <vector>

/// The framed boxes of a main text's variants, in order, each from its
/// "\fbox{\parbox{" to the next one's.
std::vector<std::string> VariantBoxes(const std::string& main);

/// The rows of the first answer table of an answers text, each as its cells
/// after the variant number: the text after each "&" up to the row end.
std::vector<std::vector<std::string>> AnswerTableRows(const std::string& ans);

/// The cells of one answer row a variant wrote ("7&$ 1.5$ &  --- \\"): the
/// text after each "&" up to the next or the row's end.
std::vector<std::string> RowCells(const std::string& row);

/// The number a key cell prints ("$ -3.14$ ") and half a unit of its last
/// printed digit, how far the exact value may lie from it; found is false
/// where the cell holds no number (a dash, a name).
struct PrintedCell {
  double value = 0, half = 0.5;
  bool found = false;
};
PrintedCell ReadPrintedCell(const std::string& cell);
