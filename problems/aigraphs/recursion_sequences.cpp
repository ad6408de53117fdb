// Recursion: the first six values of a sequence ("Искусственный интеллект" tab, problem 4).
#include "problems/aigraphs/recursion_sequences.h"

#include <string>

#include "shell/error.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/writers.h"

namespace {

// The values f(1)..f(6), f(7) and the right side of the recurrence f(n) = ...
struct Sequence {
  // Printed verbatim as the visible part of the problem, so it holds just the terms f(1) to f(6);
  // f(7) goes in next and reaches only the answer row.
  const char* values;
  int next;
  // LaTeX math without dollar signs: AI04Variant puts "$f(n)=" before it and "$" after it.
  const char* recurrence;
};

// Nothing computes or compares these rows at run time, so the three fields of a row must be
// changed together. In the first row the recurrence gives f(7) = 155·22 + 1 = 3411, the stored
// next. P1 selects by position, so inserting a row in the middle shifts the sequences of later
// parameters.
constexpr Sequence kSequences[30] = {
    {"1, 2, 3, 7, 22, 155", 3411, "f(n-1)f(n-2)+1"},
    {"1, 3, 7, 15, 31, 63", 127, "2f(n-1)+1"},
    {"1, 3, 12, 60, 360, 2520", 20160, "(n+1)f(n-1)"},
    {"1, 2, 3, 5, 8, 13", 21, "f(n-1)+f(n-2)"},
    {"1, 2, 5, 11, 21, 36", 57, "f(n-1)+(n-1)n/2"},
    {"1, 3, 5, 11, 21, 43", 85, "f(n-1)+2f(n-2)"},
    {"1, 3, 7, 17, 41, 99", 239, "2f(n-1)+f(n-2)"},
    {"1, 3, 10, 41, 206, 1237", 8660, "nf(n-1)+1"},
    {"1, 4, 11, 26, 57, 120", 247, "2f(n-1)+n"},
    {"1, 5, 11, 19, 29, 41", 55, "f(n-1)+2n"},
    {"1, 4, 7, 19, 40, 97", 217, "f(n-1)+3f(n-2)"},
    {"1, 5, 18, 58, 179, 543", 1636, "3f(n-1)+n"},
    {"1, 7, 16, 28, 43, 61", 82, "f(n-1)+3n"},
    {"1, 4, 8, 16, 29, 51", 87, "f(n-1)+f(n-2)+n"},
    {"1, 6, 13, 27, 50, 89", 153, "f(n-1)+f(n-2)+2n"},
    {"1, 5, 14, 37, 93, 229", 558, "2f(n-1)+f(n-2)+n"},
    {"1, 3, 5, 9, 15, 25", 41, "f(n-1)+f(n-2)+1"},
    {"1, 5, 10, 24, 49, 103", 208, "f(n-1)+2f(n-2)+n"},
    {"1, 3, 10, 43, 225, 1393", 9976, "nf(n-1)+f(n-2)"},
    {"1, 1, 2, 7, 33, 191", 1304, "nf(n-1)-f(n-2)"},
    {"1, 1, 9, 33, 81, 161", 281, "f(n-1)+4(n-2)(n-1)"},
    {"1, 2, 5, 13, 32, 74", 163, "2f(n-1)+(n-2)(n-1)/2"},
    {"0, 4, 13, 29, 54, 90", 139, "n^2+f(n-1)"},
    {"0, 4, 5, 11, 14, 22", 27, "n^2-f(n-1)"},
    {"1, 1, 3, 18, 180, 2700", 56700, "f(n-1)n(n-1)/2"},
    {"1, 2, 5, 14, 47, 194", 977, "f(n-1)(n-2)+n"},
    {"2, 3, 7, 19, 63, 259", 1303, "f(n-1)(n-2)+n+1"},
    {"1, 0, 1, 4, 15, 64", 325, "f(n-1)(n-2)+n-2"},
    {"1, 2, 4, 9, 24, 79", 324, "f(n-1)(n-3)+n+1"},
    {"2, 4, 9, 27, 107, 533", 3195, "f(n-1)(n-1)-n+4"},
};

}  // namespace

void AI04Head() {
  VariantBoxWidth = 180;
  OpenAnswerTable(4);
  TexWriteLn("\\noindent  При $x=1,2,3,4,5,6$ функция $f(x)$ ");
  TexWriteLn("принимает указанные значения. Чему равно значение $f(7)$? ");
  TexWriteLn("Создать рекуррентную процедуру: записать формулу $f(n)$ через предыдущие значения.\\par\\noindent ");
  TexWriteAns("\\No & $f(7)$ & Рекуррентная формула");
  EndAnswerRow();
}

void AI04Variant() {
  const int k = VariantParam1;
  // P1 counts from 1 and the table from 0, so this test must come before the lookup: k = 0 would
  // read before the array. The limit 30 repeats the array size and has to change with it.
  if (k < 1 || k > 30) throw RunError("Рекурсия: нет последовательности " + std::to_string(k));
  const Sequence& s = kSequences[k - 1];
  TexWrite("\\vspace{5mm}");
  TexWrite(s.values);
  TexWrite("\\\\ \\vspace{5mm}");
  // A first number of 5 with VariantIndex 3 prints 7. The cells follow the column order set in
  // AI04Head.
  TexNumAns(FirstVariantNo + VariantIndex - 1);
  TexWriteAns(" & " + std::to_string(s.next) + " & $f(n)=" + s.recurrence + "$");
}
