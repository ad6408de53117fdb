// The Routh function of twelve mechanisms with two degrees of freedom
// ("Динамика" tab, problem 16): the head, the variant's flow and the answer
// pieces the mechanisms share.
#include "problems/dynamics/routh_function.h"

#include "figures/geometry.h"
#include "problems/dynamics/routh_mechanisms.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/channel.h"
#include "shell/texout/fractions.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

void (*const kMechanisms[12])() = {
    RouthMechanism1, RouthMechanism2, RouthMechanism3,  RouthMechanism4,
    RouthMechanism5, RouthMechanism6, RouthMechanism7,  RouthMechanism8,
    RouthMechanism9, RouthMechanism10, RouthMechanism11, RouthMechanism12};

// Where the formula of the running variant starts in the answer file.
std::size_t formula_start = 0;

void NoteNumber(int a, int b, bool factor, std::size_t mark) {
  LastRouthFormula.numbers.push_back(
      {a, b, factor, mark - formula_start, AnswersFile.Mark() - mark});
}

}  // namespace

RouthFormula LastRouthFormula;

std::string MassFactorText(int k) {
  if (k == 1) return "";
  return std::to_string(k).substr(0, 2);
}

int RouthCode() { return 2 * VariantParam3 + VariantParam2 + 4 * VariantParam4 - 6; }

int RouthMassFactor() { return VariantParam5 + VariantParam6 - 1; }

void RouthText(const std::string& s) { TexWriteAns(s); }

void RouthNum(int n) {
  const std::size_t mark = AnswersFile.Mark();
  TexWriteAns(FmtReal(n));
  NoteNumber(n, 1, false, mark);
}

void RouthFactor(int a, int b) {
  const std::size_t mark = AnswersFile.Mark();
  WriteFactorFractionAns(a, b);
  NoteNumber(a, b, true, mark);
}

void RouthLineEnd() { TexWriteLnAns(); }

void Dynamics16Head() {
  HingeGap = 1.5;  // the bars are trimmed at their hinges whatever ran before
  VariantBoxWidth = 350;
  TexWriteLn(
      " Механическая система с идеальными стационарными связями имеет две степени свободы. "
      "Найти функцию Рауса.\\\\\\noindent ");
  OpenAnswerTable(3);
  TexWriteLnAns("\\No & Функция Рауса \\\\ \\hline");
}

void Dynamics16Variant() {
  ClearPoints(10);
  BlockCentered = 1;
  TexTextNumAns("", "&", FirstVariantNo + VariantIndex - 1);
  const int mechanism = VariantParam1;
  LastRouthFormula = {};
  formula_start = AnswersFile.Mark();
  if (mechanism >= 1 && mechanism <= 12) kMechanisms[mechanism - 1]();
  // Read after the block: mechanism 1 may have remapped its choices.
  LastRouthFormula.mechanism = mechanism;
  LastRouthFormula.code = RouthCode();
  LastRouthFormula.k = RouthMassFactor();
  LastRouthFormula.text = AnswersFile.Text().substr(formula_start);
  TexWriteLnAns("%");
}
