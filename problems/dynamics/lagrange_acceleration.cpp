// The Lagrange equation, acceleration of a one-degree mechanism ("Динамика"
// tab, problem 13): the head and the choice of the mechanism.
#include "problems/dynamics/lagrange_acceleration.h"

#include "figures/geometry.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/writers.h"

void Dynamics13Head() {
  VariantBoxWidth = 340;
  TexWriteAns(" \\ \\ \\ $$T=\\frac{\\dot q^2}{2}(A+B\\sin^2 q)$$ ");
  TexWriteAns(
      " \\ \\ \\ {\\small *)$T=\\frac{\\dot q^2}{2}(A+B\\cos^2 q +C\\sin q)$.}\\vskip2mm ");
  OpenAnswerTable(9);
  TexWriteLnAns(
      "\\No &\\scriptsize уск.&\\scriptsize уск.(числ) & $Q$&$Q_{\\mbox{\\tiny числ}}$&$A$ "
      "&$A_{\\mbox{\\tiny числ}}$&$B$&$C$\\\\\\hline");
}

void Dynamics13Variant() {
  BlockCentered = 1;
  ClearPoints(7);
  static void (*const kMechanisms[])() = {
      nullptr,               WriteAccelMechanism01, WriteAccelMechanism02, WriteAccelMechanism03,
      WriteAccelMechanism04, WriteAccelMechanism05, WriteAccelMechanism06, WriteAccelMechanism07,
      WriteAccelMechanism08, WriteAccelMechanism09, WriteAccelMechanism10, WriteAccelMechanism11,
      WriteAccelMechanism12, WriteAccelMechanism13, WriteAccelMechanism14, WriteAccelMechanism14,
      WriteAccelMechanism16, WriteAccelMechanism17, WriteAccelMechanism18};
  if (VariantParam1 >= 1 && VariantParam1 <= 18) kMechanisms[VariantParam1]();
  TexWrite("\\vskip4pt");
}
