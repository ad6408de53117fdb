// Vector algebra: mixed products ("Алгебра, геометрия" tab, problem 12).
#include "problems/algebra/mixed_products.h"

#include <string>

#include "figures/intmatrix.h"
#include "problems/algebra/param_split.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/writers.h"

namespace {

/// The expressions, by P1 in groups of five.
constexpr const char* kExpressions[] = {
    "$x=([\\vec a,\\vec b\\ ],\\vec b+\\vec c+\\vec d\\ )$",
    "$x=([\\vec a+\\vec b,\\vec c+\\vec d\\ ],\\vec a\\ )$",
    "$x=([\\vec a+\\vec b+\\vec c,\\vec d\\ ],\\vec a\\ ) $",
    "$x=([\\vec a+\\vec b,\\vec c\\ ],\\vec c+\\vec d\\ )$",
};

void WriteVector(const char* name, const IntVector3& v) {
  TexTextNum3Ln(std::string("$\\vec ") + name + "=\\{", ",", ",", "\\}$,", v[1], v[2], v[3]);
}

}  // namespace

MixedProduct BuildMixedProduct(int p1, int p2, int p3, int p4, int p5) {
  MixedProduct r;
  const int a1 = CeilQuotient(p1, 4), a2 = CeilQuotient(p2, 3);
  r.a[1] = a1, r.a[2] = a2, r.a[3] = CeilQuotient(p3, 3);
  r.b[1] = CeilQuotient(p4, 3), r.b[2] = CeilQuotient(p5, 3), r.b[3] = CeilQuotient(p4, 3) - 1 - a1;
  r.c[1] = Remainder(p1, 3) + 1, r.c[2] = Remainder(p2, 3) - a1, r.c[3] = Remainder(p3, 3) + 1;
  r.d[1] = Remainder(p4, 3) + 1, r.d[2] = Remainder(p2, 3) + 1, r.d[3] = Remainder(p3, 3) - a2;

  // Each form drops the terms that vanish: a vector product is orthogonal
  // to its factors.
  r.expression = (p1 - 1) / 5 + 1;
  IntVector3 u, v, w;
  switch (r.expression) {
    case 1:  // (a x b).(c + d)
      CrossVec3(r.a, r.b, u);
      AddVec3(r.c, r.d, v);
      r.x = DotVec3(u, v);
      break;
    case 2:  // ((a + b) x (c + d)).a
      AddVec3(r.a, r.b, u);
      AddVec3(r.c, r.d, v);
      CrossVec3(u, v, w);
      r.x = DotVec3(w, r.a);
      break;
    case 3:  // ((b + c) x d).a
      AddVec3(r.b, r.c, u);
      CrossVec3(u, r.d, w);
      r.x = DotVec3(w, r.a);
      break;
    default:  // ((a + b) x c).d
      AddVec3(r.a, r.b, u);
      CrossVec3(u, r.c, w);
      r.x = DotVec3(w, r.d);
      break;
  }
  return r;
}

void AlgGeom12Head() {
  VariantBoxWidth = 200;
  OpenAnswerTable(2);
  TexWriteLn("Найти значение $x$\\\\ ");
  TexWriteLnAns("\\No & $x$");
  EndAnswerRow();
}

void AlgGeom12Variant() {
  const MixedProduct r =
      BuildMixedProduct(VariantParam1, VariantParam2, VariantParam3, VariantParam4, VariantParam5);
  TexWrite("\\vskip1mm");
  WriteVector("a", r.a);
  WriteVector("b", r.b);
  TexWrite("\\vskip2mm");
  WriteVector("c", r.c);
  WriteVector("d", r.d);
  TexWrite("\\vskip2mm");
  TexWrite(kExpressions[r.expression - 1]);
  TexTextNum2LnAns("", " & ", "", FirstVariantNo + VariantIndex - 1, r.x);
}
