// Applications of the definite integral ("Анализ" tab, problem 30): two areas and a volume.
#include "problems/analysis/areas_and_volume.h"

#include <cmath>
#include <numbers>

#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/fractions.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

/// Petals of the rose with factor k = P3 + 1: k for odd k, 2k for even k.
const CheckedArray<byte, 1, 5> RosePetalCount = [] {
  CheckedArray<byte, 1, 5> t;
  const byte petals[] = {4, 3, 8, 5, 12};
  for (int i = 1; i <= 5; ++i) t[i] = petals[i - 1];
  return t;
}();

/// Whether y = x^2 + (s - p - q)x + pq + d goes below the x axis between p
/// and q. Its ends lie on the line y = s x + d, above the axis; its vertex
/// lies at (p + q - s)/2 with the value pq + d - (s - p - q)^2/4.
bool ParabolaDipsBelowAxis(const AreasAndVolume& v) {
  const int twiceVertex = v.p + v.q - v.slope;
  const int lead = v.slope - v.p - v.q;
  return twiceVertex > 2 * v.p && twiceVertex < 2 * v.q &&
         4 * (v.p * v.q + v.d) < lead * lead;
}

int VolumeFactor(const AreasAndVolume& v) {
  const int p = v.p, q = v.q, s = v.slope;
  return p * p - 5 * s * p - 2 * p * q - 10 * v.d + q * q - 5 * s * q;
}

}  // namespace

AreasAndVolume AreasAndVolumeOf(int p1, int p2, int p3, int p4, int p5) {
  AreasAndVolume v;
  v.a = p1 + 1;
  v.b = p2 + 1;
  // An odd root and an odd power are both odd functions: they also meet at
  // x = -1 and bound a second, equal piece on [-1, 0].
  const int pieces = v.a % 2 == 1 && v.b % 2 == 1 ? 2 : 1;
  v.areaNumerator = pieces * (v.a * v.b - 1);
  v.areaDenominator = (v.a + 1) * (v.b + 1);
  v.area = double(v.areaNumerator) / v.areaDenominator;

  v.k = p3 + 1;
  v.cosine = p4 >= 4;
  v.radius = p5 + 1;
  v.petals = RosePetalCount[p3];
  v.roseArea = double(v.radius * v.radius * v.petals) / (4 * v.k) * std::numbers::pi;

  v.p = p1 - 1;
  v.q = p1 + p2 - 1;
  v.slope = p3 + 1;
  v.d = p4;
  // Below the axis the solid's cross-sections become full discs, which the
  // volume formula below does not see; a steeper line lifts the parabola's
  // vertex (raised by one, it touches the axis at worst).
  while (ParabolaDipsBelowAxis(v)) ++v.slope;
  const int factor = VolumeFactor(v);
  const double cube = PowerReal(v.q - v.p, 3);
  v.volume = -(std::numbers::pi / 30) * cube * factor;
  v.volumeNumerator = -static_cast<int>(Round(cube)) * factor;
  return v;
}

void Analysis30Head() {
  OpenAnswerTable(5);
  VariantBoxWidth = 175;
  const int n = NamedAssignmentsMode ? 4 : 3;
  for (int i = 1; i <= n; ++i) TexTextNumLnAns("&", " ", i);
  TexWriteAns("\\\\\\hline ");
}

void Analysis30Variant() {
  const AreasAndVolume v =
      AreasAndVolumeOf(VariantParam1, VariantParam2, VariantParam3, VariantParam4, VariantParam5);

  TexNumAns(FirstVariantNo + VariantIndex - 1);

  TexTextNumLn("\\vskip1pt ", ")", 1);
  TexWrite("{\\small Вычислить площадь фигуры, ограниченной линиями:}\\ $y=");
  if (v.a == 2) {
    TexWrite("\\sqrt{x}$, ");
  } else {
    TexTextNumLn("\\sqrt[", "]{x}$,\\  ", v.a);
  }
  TexTextNumLn("$y=x^", "$", v.b);
  TexWriteAns("&");
  TexWriteLnAns(Str(v.area, 6, 4) + "=");
  WriteSlashFractionAns(v.areaNumerator, v.areaDenominator);

  TexTextNumLn("\\vskip1pt ", ")", 2);
  TexWrite(
      "{\\small Найти площадь фигуры, ограниченной кривой, заданной в полярных "
      "координатах:}\\  $\\rho = ");
  TexTextNum2Ln("", v.cosine ? "\\cos" : "\\sin", "\\varphi $.", v.radius, v.k);
  TexWriteAns("&");
  TexWriteLnAns(Str(v.roseArea, 6, 4) + "$=");
  if (v.radius * v.radius * v.petals != 4 * v.k) {
    WriteSlashFractionAns(v.radius * v.radius * v.petals, 4 * v.k);
  }
  TexWriteAns("\\pi $");

  TexTextNumLn("\\vskip1pt ", ")", 3);
  TexWrite(
      "{\\small Найти объем тела, образованного вращением вокруг оси $Ox$ фигуры, ограниченной "
      "линиями }");
  TexWrite("$ y = x^2");
  WriteTerm(v.slope - v.p - v.q, "x");
  TexTextNumLn(" + ", "$, \\ ", v.p * v.q + v.d);
  TexTextNum2Ln("$ y=", "x+", " $.", v.slope, v.d);
  TexWriteAns("&");
  TexWriteLnAns(Str(v.volume, 6, 4) + "$=");
  WriteSlashFractionAns(v.volumeNumerator, 30);
  TexWriteAns("\\pi $");

  TexWrite(" ");
}
