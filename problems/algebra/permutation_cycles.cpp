// Cycles of a permutation ("Дискр. матем." tab, problem 9).
#include "problems/algebra/permutation_cycles.h"

#include "problems/algebra/permutation_kit.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/writers.h"

void Discrete09Head() {
  VariantBoxWidth = 200;
  TexWrite("\\arraycolsep=3pt");
  OpenAnswerTable(4);
  TexWriteLnAns("\\No & циклы \\\\\\hline");
  TexWrite("Разложить подстановку на элементарные циклы. \\\\\\noindent ");
}

void Discrete09Variant() {
  StartPermutationAnswerRow();
  Permutation p;
  BuildPermutationFromVariant(p, 8);
  WritePermutationMatrix(8, "\\alpha", p);
  TexWrite("\\par");

  bool visited[9] = {};
  // Scanning upwards meets each cycle first at its smallest element i. The cycle 1 to 3 to 5 to 1
  // comes out as [3, 5, 1].
  for (int i = 1; i <= 8; ++i) {
    if (visited[i]) continue;
    TexWriteAns("[");
    // A fixed point skips this write, because the loop below already prints it once, as [i].
    if (p[i] != i) {
      TexTextNumAns("", ", ", p[i]);
      visited[i] = true;
    }
    int cur = i;
    for (int step = 1; step <= 8; ++step) {
      cur = p[cur];
      visited[cur] = true;
      TexNumAns(p[cur]);
      // The cycle closes when the image just printed is i; leaving here keeps a comma from
      // following the last element.
      if (p[cur] == i) break;
      TexWriteAns(", ");
    }
    TexWriteAns("]");
  }
}
