// Matrices of the "Искусственный интеллект" and "Графы" statements.
#include "problems/aigraphs/matrix_text.h"

#include "shell/texout/writers.h"

// Streams the matrix to the main document row by row, calling at once per entry in reading order;
// the last column is written outside the inner loop, so no separator trails it.
void WriteBracketedMatrix(const std::string& size, int n, const std::function<double(int, int)>& at) {
  TexWrite(size + "\\arraycolsep=3pt$\\left(\\begin{array}{");
  for (int j = 1; j <= n; ++j) TexWrite("l");
  TexWriteLn("}");
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j < n; ++j) {
      TexNum(at(i, j));
      TexWrite(" & ");
    }
    TexNum(at(i, n));
    TexWriteLn("\\\\ ");
  }
  TexWriteLn("\\end{array}\\right)$\\ \\ ");
}
