// Writers of planes, lines and points in space for the analytic-geometry
// problem of the "Алгебра, геометрия" tab (problem 21).
#include "problems/algebra/space_writers.h"

#include <cstdlib>
#include <string>

#include "shell/numeric.h"
#include "shell/texout/fractions.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

void WritePlaneLhs(const PlaneCoefs& p) {
  bool leading = true;
  WriteNextTerm(p[0], "x", leading);
  WriteNextTerm(p[1], "y", leading);
  WriteTerm(p[2], "z");
  WriteSignedNumLn(p[3]);
}

void WritePlaneNormalized(PlaneCoefs& p) {
  NormalizeIntVector(p);
  WritePlaneLhs(p);
}

void WritePlaneEquation(PlaneCoefs p) {
  NormalizeIntVector(p);
  TexWrite("\\ $");
  WritePlaneLhs(p);
  TexWrite("=0.$");
}

void WriteLineCanonical(SpaceVec direction, int x0, int y0, int z0) {
  NormalizeIntVector(direction);
  const char names[3] = {'x', 'y', 'z'};
  const int through[3] = {x0, y0, z0};
  for (int i = 0; i < 3; ++i) {
    // x - x0 over the direction: a positive coordinate is subtracted.
    std::string numerator(1, names[i]);
    if (through[i] != 0) {
      numerator += (through[i] > 0 ? "-" : "+") + std::to_string(std::abs(through[i]));
    }
    TexWriteLn(std::string(i == 0 ? "$$" : "") + "\\frac{" + numerator + "}{" +
               FmtReal(direction[static_cast<std::size_t>(i)]) + (i < 2 ? "}=" : "}$$"));
  }
}

void WritePoint3D(int x, int y, int z, char letter) {
  TexTextNum3Ln("$" + std::string(1, letter) + "(", ",", ",", ")", x, y, z);
  TexWrite("$");
}
