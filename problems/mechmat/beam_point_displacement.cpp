// Beam deflection or slope at a point ("Механика материалов" tab, problem 4 at level 1).
#include "problems/mechmat/beam_point_displacement.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "figures/blocks.h"
#include "figures/dimensions.h"
#include "figures/geometry.h"
#include "figures/primitives.h"
#include "figures/vectors.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/writers.h"

// Turns a variant's parameters into a beam on two supports, loaded by a force P at C and a couple
// M, with integer results, then draws it and prints the question and answers. The solver adds the
// separate effects of P and M, and the variant routine takes figure, data and answer row from that
// one result, so they agree. The head routine opens the answer table and must run before the
// variants, whose rows follow its columns. Deflection counts positive downwards, slope and couple
// clockwise.
BeamDisplacement SolveBeamDisplacement(const ParamArray& p) {
  BeamDisplacement beam;
  beam.where = p[1] > 3 ? 2 : p[1];
  beam.asked = p[2] > 4 ? 4 : p[2];
  // The slopes at A and B due to P have 6L in the denominator, so P = 3kLp would leave a half
  // unless k is 2.
  const int k = p[2] <= 2 ? 2 : 1;
  const int load = p[3] > 2 ? 1 : p[3];
  const int a = p[5] > 3 ? 2 : p[5];
  const int b = p[4] > 3 ? 1 : p[4];
  // c ends as -2, -1, 1 or 2, so M never vanishes: 4 gives 1, while 1 and 7 (-3 and 3) both give
  // 2.
  int c = p[7] - 4;
  if (c == 0) c = 1;
  if (std::abs(c) > 2) c = 2;
  const int span = a + b;
  beam.a = a;
  beam.b = b;

  // With P = 3kLp and M = 6Lc every displacement and reaction is an integer.
  const int force = 3 * k * span * load;
  const int moment = 6 * span * c;
  int byMoment = 0, byForce = 0;
  if (beam.asked <= 3) {
    const int xM = std::array{0, 0, a, span}[beam.where];
    const int xAt = std::array{0, 0, span, a}[beam.asked];
    // Slope at xAt from a couple at xM, symmetric in the two by reciprocity; a = 1, b = 2, c = 1
    // with both at A gives 18.
    byMoment = c * (2 * span * span - 6 * span * std::max(xM, xAt) + 3 * (xM * xM + xAt * xAt));
  } else if (beam.where == 1) {
    // Reciprocity again: the same factor a + 2b as in the slope at A due to P.
    byMoment = c * a * b * (a + 2 * b);
  } else if (beam.where == 2) {
    byMoment = 2 * c * a * b * (b - a);
  } else {
    byMoment = -c * a * b * (2 * a + b);
  }
  switch (beam.asked) {
    case 1:
      byForce = load * a * b * (a + 2 * b);
      break;
    case 2:
      byForce = -load * a * b * (2 * a + b);
      break;
    case 3:
      byForce = load * a * b * (b - a);
      break;
    default:
      byForce = load * a * a * b * b;
      break;
  }
  // All six are linear in the loads, so dividing them together keeps them consistent: 18, 18, 10,
  // 18, 6, 12 become 9, 9, 5, 9, 3, 6.
  std::array<int, 6> numbers{
      force, moment, byForce, byMoment, 3 * k * load * b - 6 * c, 3 * k * load * a + 6 * c};
  NormalizeIntVector(numbers);
  beam.force = numbers[0];
  beam.moment = numbers[1];
  beam.byForce = numbers[2];
  beam.byMoment = numbers[3];
  beam.reactionA = numbers[4];
  beam.reactionB = numbers[5];
  return beam;
}

void MechMat04Head() {
  FigureHeight = 55;
  VariantBoxWidth = 200;
  OpenAnswerTable(6);
  TexWriteAns("\\No\\ru & \\mc{$ R_A $}&\\mc{$ R_B $}&\\mc{$EI\\Delta$}\\\\\\hline");
  TexWriteLn(
      "Найти прогиб $\\Delta y$ или угол поворота сечения $\\Delta\\varphi$ балки в указанной "
      "точке. Реакции опор положительны вверх, прогиб --- вниз, угол поворота --- по часовой "
      "стрелке. Реакции в ответах --- в кН, $EI\\Delta y$ --- в кН$\\cdot$м$^3$, "
      "$EI\\Delta\\varphi$ --- в кН$\\cdot$м$^2$.\\vskip2mm\\noindent ");
  BlockCentered = 0;
}

void MechMat04Variant() {
  const BeamDisplacement beam = SolveBeamDisplacement(CurrentParamArray());

  ClearPoints(3);
  PointX[2] = beam.a;
  PointX[3] = beam.a + beam.b;
  PictureHeight = 70;
  PictureWidth = 150;
  FitPointsToPicture(3, 0);
  // Read only after the fit, so that the drawing below uses picture coordinates, not metres.
  const double xA = PointX[1], xC = PointX[2], xB = PointX[3];

  // A couple at A writes its "M" 14 units left of the beam: the picture
  // starts left of it then (on a ticket the frame stands at its edge).
  BeginPicture(100, 60, beam.where == 1 ? -15 : -10, -20);
  DrawRedThickVector(0, -1, xC, PointY[2] + 22, 18);
  DrawBlock(5, 0, 2, 0, xB, 2);
  PutBlueLabel("$P$", xC + 3, 16);
  PutFixedHingeAtPoint(1);
  PutMovableHingeAtPoint(3);
  SetLineWidth(1);
  DrawHorizontalDimension(xA, xC, -20);
  DrawHorizontalDimension(xC, xB, -20);
  // The sign of M appears only in this choice of box; the text below prints its absolute value.
  PutBoxBySignAtPoint(beam.moment < 0 ? -1 : 1, beam.where, "umomentp", "umomentm");
  switch (beam.where) {
    case 1:
      PutLabel("$M$", xA - 14, 2);
      break;
    case 2:
      PutLabel("$M$", xC - 5, -7);
      break;
    default:
      PutLabel("$M$", xB + 10, 2);
      break;
  }
  PutLabel("$A$", xA - 3, 8);
  PutLabel("$C$", xC + 6, 6);
  PutLabel("$B$", xB - 3, 8);
  EndPicture();

  TexTextNum2Ln("\\vskip2mm $P=", "$~кН, $M=", "$~кН$\\cdot$м,", beam.force, std::abs(beam.moment));
  static constexpr const char* kQuestion[5] = {"", "$\\Delta\\varphi_A=?$", "$\\Delta\\varphi_B=?$",
                                               "$\\Delta\\varphi_C=?$", "$\\Delta y_C=?$"};
  TexWrite(kQuestion[beam.asked]);

  TexTextNumAns("", "&", FirstVariantNo + VariantIndex - 1);
  TexTextNum3Ans("", "&", "&", " ", beam.reactionA, beam.reactionB, beam.Answer());
}
