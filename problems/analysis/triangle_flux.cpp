// Flux of a vector field through a triangle ("Анализ" tab, problem 34): an exact fraction.
#include "problems/analysis/triangle_flux.h"

#include <string>

#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/fractions.h"
#include "shell/texout/writers.h"

TriangleFlux TriangleFluxOf(int p1, int p2, int p3, int p4, int p5, int p6, int p7) {
  TriangleFlux f;
  f.field = {{{p1, p4 - 2, p1 % 3}, {p2, p5 - 2, p2 % 3}, {p3, p6 - 2, p3 % 3}}};
  f.p = p7;
  f.q = p4;
  f.r = p5;
  // F at the centroid (linear F) dotted with (B - A) x (C - A) = (qr, pr, pq), over 2 and 3.
  const int normal[] = {f.q * f.r, f.p * f.r, f.p * f.q};
  for (int i = 0; i < 3; ++i) {
    const auto& row = f.field[i];
    f.numerator += (row[0] * f.p + row[1] * f.q + row[2] * f.r) * normal[i];
  }
  return f;
}

void Analysis34Head() {
  VariantBoxWidth = 175;
  TexWrite(
      "Найти поток векторного поля через верхнюю сторону треугольника с вершинами в точках $A$, "
      "$B$, $C$.");
  TexWrite("\\par\\noindent ");
  TexWriteAns("\\tabcolsep=1pt");
  // For this run only: the run takes the window's level again at its start.
  if (Level > 4) Level = 4;
  OpenAnswerTable(2);
}

void Analysis34Variant() {
  const TriangleFlux f = TriangleFluxOf(VariantParam1, VariantParam2, VariantParam3, VariantParam4,
                                        VariantParam5, VariantParam6, VariantParam7);

  const char* const ends[] = {"$,\\\\ $F_y=", "$,\\\\ $F_z="};
  TexWrite("$F_x=");
  for (int i = 0; i < 3; ++i) {
    WriteFirstTerm(f.field[i][0], "x");
    WriteTerm(f.field[i][1], "y");
    WriteTerm(f.field[i][2], "z");
    if (i < 2) TexWriteLn(ends[i]);
  }
  TexTextNum3Ln("$,\\\\ $A(", ",0,0)$,\\ $B(0,", ",0)$, $C(0,0,", ")$.", f.p, f.q, f.r);

  TexWriteLnAns(std::to_string(FirstVariantNo + VariantIndex - 1) + " & ");
  WriteSlashFractionAns(f.numerator, 6);
}
