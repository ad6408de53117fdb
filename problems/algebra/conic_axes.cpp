// The answer of the ellipse and hyperbola problems of the "Алгебра, геометрия"
// tab (problems 18 and 19): two semi-axes.
#include "problems/algebra/conic_axes.h"

#include <cmath>
#include <string>

#include "shell/error.h"
#include "shell/state.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

void WriteSemiAxesRow(const SemiAxes& axes) {
  if (!std::isfinite(axes.a) || !std::isfinite(axes.b)) {
    throw RunError("Исправить данные: полуоси не вычисляются");
  }
  TexWriteAns(std::to_string(FirstVariantNo + VariantIndex - 1) + "&" + Str(axes.a, 8, 4) + "&" +
              Str(axes.b, 8, 4));
}

void WriteConicPoint(double x, double y) {
  TexWrite("$(" + FmtReal(x) + "," + FmtReal(y) + ")$");
}
