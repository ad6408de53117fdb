// Rook polynomial of a board ("Дискр. матем." tab, problem 12).
#include "problems/algebra/rook_polynomial.h"

#include <vector>

#include "figures/primitives.h"
#include "shell/bounded.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/fractions.h"
#include "shell/texout/writers.h"

namespace {

struct Cell {
  int x = 0, y = 0;  ///< column 1..4 left to right, row 1..4 bottom to top
};

/// The candidate cells the rules define: seven from the parameters, four
/// more when a full line is added.
struct Candidates {
  CheckedArray<Cell, 1, 11> cells;
  int count = 0;
};

Candidates CandidateCells() {
  // Bytes 1..7 of the record: P1..P6 and the low byte of P7.
  const auto& v = VariantParamTable[VariantIndex];
  Candidates c;
  for (int k = 1; k <= 7; ++k) {
    BinaryDigits d;
    ToBinaryDigits(v[k], d);
    c.cells[k] = {d[1] + d[2] + d[3] + 1, d[4] + d[5] + 1};
  }
  c.count = 7;
  const int p1 = v[1], p2 = v[2], p3 = v[3], p4 = v[4], p5 = v[5];
  if (p3 > p4 || p2 > p5) {
    for (int i = 1; i <= 4; ++i) c.cells[i] = {p1 > p2 ? i : 5 - i, i};
  }
  if (p3 > 12 || p2 < 28) {
    for (int i = 1; i <= 4; ++i) {
      c.cells[7 + i] = p2 > p3 ? Cell{c.cells[2].x, i} : Cell{i, c.cells[3].y};
    }
    c.count = 11;
  }
  return c;
}

/// Two cells in different rows and different columns.
bool RookCellsFree(const Cell& a, const Cell& b) { return a.x != b.x && a.y != b.y; }

void WriteRookPolynomial(const std::vector<Cell>& marked) {
  const int k = static_cast<int>(marked.size());
  int r2 = 0, r3 = 0, r4 = 0;
  for (int i = 0; i < k; ++i)
    for (int j = i + 1; j < k; ++j) {
      if (!RookCellsFree(marked[i], marked[j])) continue;
      ++r2;
      for (int l = j + 1; l < k; ++l) {
        if (!RookCellsFree(marked[i], marked[l]) || !RookCellsFree(marked[j], marked[l])) continue;
        ++r3;
        for (int m = l + 1; m < k; ++m) {
          if (RookCellsFree(marked[i], marked[m]) && RookCellsFree(marked[j], marked[m]) &&
              RookCellsFree(marked[l], marked[m])) {
            ++r4;
          }
        }
      }
    }
  TexTextNum2LnAns("", " & $1+", "x ", FirstVariantNo + VariantIndex - 1, k);
  const int r[5] = {0, k, r2, r3, r4};
  for (int power = 2; power <= 4; ++power) {
    if (r[power] == 0) continue;
    TexWriteAns(" + ");
    WriteCoefAns(r[power]);
    TexTextNumAns(" x^", " ", power);
  }
  TexTextNumAns("$ & ", "", 1 + k + r2 + r3 + r4);
}

}  // namespace

void Discrete12Head() {
  VariantBoxWidth = 100;
  TexWrite("Найти ладейный полином заданной доски.\\\\\\noindent");
  TexWriteLn("\\newsavebox{\\doska}\\sbox{\\doska}{%");
  BeginPicture(6, 6, 0, 0);
  for (int i = 1; i <= 5; ++i) {
    DrawLine(0, 10 * i, 40, 10 * i);
    DrawLine(10 * i - 10, 10, 10 * i - 10, 50);
  }
  EndSboxPic();
  OpenAnswerTable(2);
  TexWriteAns("\\No\\ru & $L(x)$ & $L(1)$ \\\\\\hline");
}

void Discrete12Variant() {
  // Every variant starts from an empty board; only the cells the rules
  // define are marked.
  const Candidates candidates = CandidateCells();
  CheckedArray2<bool, 1, 4, 1, 4> board;
  for (int i = 1; i <= candidates.count; ++i) {
    board[candidates.cells[i].x][candidates.cells[i].y] = true;
  }
  std::vector<Cell> marked;
  for (int x = 1; x <= 4; ++x)
    for (int y = 1; y <= 4; ++y)
      if (board[x][y]) marked.push_back({x, y});

  BeginPicture(60, 60, -20, 0);
  PutBox("doska", 0, 0);
  TexWrite("\\Red{");
  for (const Cell& c : marked) PutMath("*", 10 * c.x - 8, 10 * c.y + 2);
  TexWrite("}");
  EndPicture();
  WriteRookPolynomial(marked);
}
