// Shared pieces of the displacement-method frames ("Механика материалов" tab,
// problems 1, 12 and 13).
#include "problems/mechmat/displacement_frames_common.h"

#include <string>

#include "figures/primitives.h"
#include "shell/texout/writers.h"

// Writes the answer-table headers, column supports and load list that several frame problems
// share, keeping no state between calls. The coefficient header goes out through TexWriteLnAns,
// the reaction header through TexWriteLnAns2.
void WriteRotationCoefficientsHeader() {
  TexWriteLnAns(
      R"(\No & \mc{$ r_{11}$}& \mc{$ r_{12} $}&\mc{$ r_{22} $}& \mc{$ R_{1p} $}& \mc{$ R_{2p} $}&\mc{$ Z_1 $}&\mc{$ Z_2 $}\\\hline)");
}

void WriteSupportReactionsHeader() {
  for (const char* letter : {"A", "B", "C"}) {
    const std::string l = letter;
    TexWriteLnAns2("&\\mc{$ M_" + l + "$}&\\mc{$ X_" + l + "$}&\\mc{$Y_" + l + "$}");
  }
  // Closed once after the loop, so the nine cells of A, B and C stay in one table row.
  TexWriteLnAns2(R"(\\\hline)");
}

void PutColumnSupport(int node, bool clamp, bool down) {
  if (clamp) {
    PutBoxAtPoint(node, down ? "zadelka" : "upzadelka");
  } else if (down) {
    PutFixedHingeAtPoint(node);
  } else {
    PutUpHingeAtPoint(node);
  }
}

void WriteLoadMagnitudes(bool has_q, double q, bool has_p, double p, bool has_m, double m) {
  const struct {
    bool present;
    const char* name;
    double value;
    const char* unit;
  } items[] = {{has_q, "$q=", q, "$~кН/м"}, {has_p, "$P=", p, "$~кН"}, {has_m, "$m=", m, "$~кН$\\cdot$м"}};
  // Counted before printing so that each item knows whether another follows: with q and m, left
  // goes 2, 1, 0. With no load nothing is written.
  int left = has_q + has_p + has_m;
  for (const auto& item : items) {
    if (!item.present) continue;
    const std::string tail = std::string(item.unit) + (--left > 0 ? ", " : ".\\ ");
    TexTextNumLn(item.name, tail, item.value);
  }
}
