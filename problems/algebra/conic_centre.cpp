// Centre of a second-order curve ("Алгебра, геометрия" tab, problem 22).
#include "problems/algebra/conic_centre.h"

#include "problems/algebra/param_split.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/fractions.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

CentralCurve BuildCentralCurve(int p1, int p2, int p3, int p4, int p6, int p7) {
  CentralCurve k{};
  k.x0 = NonZeroOr(p1 - 5, p2);
  k.y0 = NonZeroOr(p2 - 5, p3);
  k.a = NonZeroOr(p3 - 5, p4);
  k.b = NonZeroOr(p4 - 5, -p6);
  k.c = NonZeroOr(p6 - 5, p7 & 0xFF);
  k.doubled = k.a * k.c - k.b * k.b == 0;
  if (k.doubled) k.a *= 2;
  // Both halves of the gradient vanish at (x0, y0).
  k.d = -(k.a * k.x0 + k.b * k.y0);
  k.e = -(k.b * k.x0 + k.c * k.y0);
  return k;
}

void AlgGeom22Head() {
  VariantBoxWidth = 195;
  OpenAnswerTable(10);
  TexWrite("Найти центр кривой и определить ее тип.\\\\\\noindent ");
  TexWriteLnAns("\\No\\ru & $x$ & $y$ & Кривая  \\\\\\hline");
}

const char* CentralCurveType(const CentralCurve& k) {
  // The printed curve itself decides: the sign of ac - b^2 and the value of
  // its left side at the centre, 1 + d x0 + e y0.
  const int delta = k.a * k.c - k.b * k.b;
  const int at_centre = 1 + k.d * k.x0 + k.e * k.y0;
  if (delta < 0) return at_centre == 0 ? "пара пересекающихся прямых" : "гипербола";
  if (at_centre == 0) return "точка";
  return (at_centre > 0) == (k.a > 0) ? "мнимый эллипс" : "эллипс";
}

void AlgGeom22Variant() {
  const CentralCurve k = BuildCentralCurve(VariantParam1, VariantParam2, VariantParam3,
                                           VariantParam4, VariantParam6, VariantParam7);

  TexWrite("$");
  WriteLeadingTerm(k.a, "x^2");
  WriteSignedCoefLn(2 * k.b);
  TexWrite("xy");
  WriteSignedCoefLn(k.c);
  TexWrite("y^2");
  WriteTerm(2 * k.d, "x");
  WriteTerm(2 * k.e, "y");
  TexWrite("+1=0$");
  TexWriteAns(Str(FirstVariantNo + VariantIndex - 1, 2) + "&" + Str(k.x0, 8) + "&" + Str(k.y0, 8) +
              "&" + CentralCurveType(k));
}
