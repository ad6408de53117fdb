// Perfect normal form and switching circuit ("Логика и вероятность" tab, problems 1 and 2).
#include "problems/algebra/dnf_switching_circuit.h"

#include <vector>

#include "figures/bars.h"
#include "figures/primitives.h"
#include "problems/algebra/boolean_functions.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/writers.h"

namespace {

struct Minterm {
  int value[3];  // x, y, z
};

// A contact of variable column k in row y0: the bar lies on the wire when the
// contact is closed (the variable is 1 in the row's minterm), below it when open.
void DrawSwitchBar(int k, double y0, bool closed) {
  const double y = closed ? y0 + 2 : y0 - 6;
  DrawLine(PointX[k], y, PointX[k] + 20, y);
}

void DrawSwitchingCircuit(const std::vector<Minterm>& minterms) {
  const int n = static_cast<int>(minterms.size());
  for (int k = 1; k <= 4; ++k) PointX[k] = 40 * k;
  for (int j = 1; j <= n; ++j) PointY[j] = 80.0 / (n - 1) * (j - 1);
  const double mid = 40;

  BeginPicture(100, 115, -20, -10);
  for (int j = 1; j <= n; ++j) {
    for (int k = 1; k <= 3; ++k) {
      DrawCircle(PointX[k], PointY[j], 3);
      DrawCircle(PointX[k] + 20, PointY[j], 3);
    }
  }
  SetLineWidth(4);
  for (int j = 1; j <= n; ++j) {
    for (int k = 1; k <= 3; ++k) {
      DrawLineTrimmedBoth(PointX[k] + 20, PointY[j], PointX[k + 1], PointY[j], 1.5);
    }
    DrawLineTrimmedBoth(PointX[1], PointY[j], PointX[1] - 20, PointY[j], 1.5);
  }
  DrawLine(PointX[1] - 18.5, PointY[1], PointX[1] - 18.5, PointY[n]);
  DrawLine(PointX[4] - 1.5, PointY[1], PointX[4] - 1.5, PointY[n]);
  DrawLine(PointX[4] - 1.5, mid, PointX[4] + 15, mid);
  DrawLine(PointX[1] - 18.5, mid, PointX[1] - 33, mid);

  SetLineWidth(15);
  const char* const colours[3] = {"\\OliveGreen{", "\\Blue{", "\\Orange{"};
  for (int k = 1; k <= 3; ++k) {
    TexWrite(colours[k - 1]);
    for (int j = 1; j <= n; ++j) DrawSwitchBar(k, PointY[j], minterms[j - 1].value[k - 1] == 1);
    DrawLine(PointX[k] + 10, PointY[1] - 10, PointX[k] + 10, PointY[n] + 10);
    TexWrite("}");
  }
  const char* const letters[3] = {"x", "y", "z"};
  for (int k = 1; k <= 3; ++k) PutMath(letters[k - 1], PointX[k] + 8, PointY[n] + 14);
  EndPicture();
}

}  // namespace

void LogicProb01Head(std::uint8_t kind) {
  VariantBoxWidth = 180;
  if (kind == 1) {
    TexWrite("Упростить совершенную дизъюнктивную нормальную форму.\\\\\\noindent");
  } else if (kind == 2) {
    TexWrite(
        "Упростить переключательную схему ($x$ --- включено, $\\bar x$ --- "
        "выключено).\\\\\\noindent");
  }
  OpenAnswerTable(9);
}

void LogicProb01Variant(std::uint8_t kind) {
  const int number = VariantParam1;
  TexTextNumAns("", "& $", FirstVariantNo + VariantIndex - 1);
  if (kind == 1) TexWrite("\\vskip2mm $$");

  int values[9] = {};
  std::vector<Minterm> minterms;
  int c = 0;
  for (int x = 0; x <= 1; ++x) {
    for (int y = 0; y <= 1; ++y) {
      for (int z = 0; z <= 1; ++z) {
        ++c;
        // The minimal form goes into the answer row once, on the first
        // assignment, whether or not the function is true there.
        const LogicContext context{x, y, z, c == 1, LogicTarget::kAnswers};
        values[c] = LogicFunctionCatalog3(number, context) != 0 ? 1 : 0;
        if (values[c] == 0) continue;
        minterms.push_back({{x, y, z}});
        if (kind == 1) {
          if (minterms.size() > 1) TexWrite("\\vee ");
          TexWrite(MintermText(minterms.back().value, "xyz"));
        }
      }
    }
  }

  TexWriteAns(" $ & ");
  for (c = 1; c <= 8; ++c) TexTextNumAns(" ", c < 8 ? "," : " ", values[c]);
  if (kind == 1) TexWrite(" $$ \\vskip2mm ");
  if (kind == 2) DrawSwitchingCircuit(minterms);
}
