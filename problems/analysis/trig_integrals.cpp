// Integrals of trigonometric expressions ("Анализ" tab, problem 21).
#include "problems/analysis/trig_integrals.h"

#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/fractions.h"
#include "shell/texout/writers.h"

namespace {

// Builds a set of trigonometric integrals from the variant parameters and prints each one with its
// antiderivative. Analysis21Variant asks TrigItems for Level items, and TrigItems steps through
// the kinds and has Coefficients turn the shared parameters into numbers for each. The same item
// then goes to WriteIntegrand for the question and to WriteAntiderivative for the answer table.
// Those two switches and the one here are keyed by the same kind, so a change to one case has to
// be matched in the others.
TrigItem Coefficients(int kind) {
  const int p2 = VariantParam2, p3 = VariantParam3, p4 = VariantParam4, p5 = VariantParam5;
  TrigItem it{kind};
  it.form = p2;
  switch (kind) {
    case 1:
      it.a = p2;
      it.b = p3 + p2;
      // With parameters from 1 up, c exceeds a + b, so disc stays positive and the arctangent form
      // applies. For p2 = p3 = p4 = 1: a = 1, b = 2, c = 4, disc = 16 - 1 - 4 = 11.
      it.c = it.a + it.b + 2 * p4 - 1;
      it.disc = it.c * it.c - it.a * it.a - it.b * it.b;
      break;
    case 2:
      it.a = p5 + 1;
      it.b = p4 + 1;
      break;
    case 3:
      it.b = p3 + 1;
      // Built on top of b so that a > b and the radicand is positive: p2 = p3 = p5 = 1 gives b =
      // 2, a = 3, disc = 5. Kind 12 does the same with p4 in place of p5.
      it.a = p5 + it.b + p2 - 1;
      it.disc = it.a * it.a - it.b * it.b;
      break;
    case 5:
      it.a = p2;
      it.b = p5 + 1;
      break;
    case 6:
    case 8:
    case 10:
      it.a = p2 + 1;
      it.b = p4 + 1;
      break;
    case 7:
      it.a = p2;
      it.b = p4 + 1;
      break;
    case 9:
    case 11:
      // Gives 2, 4 or 6 for p2 = 1..3, in step with the three ready answers that form selects for
      // kinds 9 and 11.
      it.power = 2 * p2;
      break;
    case 12:
      it.b = p3 + 1;
      it.a = p4 + it.b + p2 - 1;
      it.disc = it.a * it.a - it.b * it.b;
      break;
    default:
      break;
  }
  // Equal coefficients would leave a common factor to pull out, so a moves up by one: kind 2 with
  // p4 = p5 = 1 goes from 2, 2 to 3, 2. This must come after the switch, when both are set.
  if ((kind == 2 || (kind >= 6 && kind <= 8) || kind == 10) && it.a == it.b) ++it.a;
  return it;
}

void WriteIntegrand(const TrigItem& it) {
  const int a = it.a, b = it.b;
  switch (it.kind) {
    case 1:
      TexWrite("\\frac{dx}{");
      WriteCoef(a);
      TexTextNum2Ln("\\cos(x)+", "\\sin(x)+", "}", b, it.c);
      break;
    case 2: TexTextNum2Ln("\\frac{", "+", "\\sin(x)}{\\cos(x)}\\ dx", a, b); break;
    case 3: TexTextNum2Ln("\\frac{dx}{", "+", "\\sin(x)}", a, b); break;
    case 4: {
      const char* const forms[] = {"\\sin^4(x)\\cos^2(x)\\ dx", "\\sin^2(x)\\cos^4(x)\\ dx",
                                   "\\sin^2(x)\\cos^3(x)\\ dx"};
      // form must be 1..3 here, as it indexes the array directly.
      TexWrite(forms[it.form - 1]);
      break;
    }
    case 5: TexTextNum2Ln("\\frac{\\sin(x) dx}{", "+", "\\cos(x)}", a, b); break;
    case 6: TexTextNum2Ln("\\frac{", "\\sin^2(x)+", "}{\\cos(x)}\\ dx", a, b); break;
    case 7: TexTextNum2Ln("\\frac{\\sin(x) dx}{", "+", "\\cos^2(x)}", a, b); break;
    case 8: TexTextNum2Ln("\\frac{", "\\sin^2(x)+", "}{\\sin(x)}\\ dx", a, b); break;
    case 9: TexTextNumLn("\\cos^{", "}(x)\\ dx", it.power); break;
    case 10: TexTextNum2Ln("\\frac{", "\\cos^2(x)+", "}{\\sin(x)}\\ dx", a, b); break;
    case 11: TexTextNumLn("\\sin^{", "}(x)\\ dx", it.power); break;
    default: TexTextNum2Ln("\\frac{dx}{", "+", "\\cos(x)}", a, b); break;
  }
}

// Writes bare math with no dollar signs; the caller opens and closes math mode around it. The
// formulas are closed forms for the coefficients already adjusted in Coefficients, so nothing is
// recomputed here.
void WriteAntiderivative(const TrigItem& it) {
  const int a = it.a, b = it.b;
  switch (it.kind) {
    case 1:
      TexTextNumLnAns("\\frac{2}{\\sqrt{", "}} ", it.disc);
      // From t = tg(x/2), which turns the denominator into (c - a)t^2 + 2bt + (c + a). Completing
      // the square leaves disc under the root.
      TexTextNum3Ans("\\arctg((", "\\tg(x/2)+", ")/\\sqrt{", "})", it.c - a, b, it.disc);
      break;
    case 2:
      TexTextNum2LnAns("", "\\ln(\\sec(x)+\\tg(x))", "\\ln(\\cos(x))", a, -b);
      break;
    case 3:
      TexTextNumLnAns("\\frac{2}{\\sqrt{", "}} ", it.disc);
      TexTextNum3Ans("\\arctg((", "\\tg(x/2)+", ")/\\sqrt{", "})", a, b, it.disc);
      break;
    case 4: {
      const char* const forms[] = {"-\\sin(2x)/64-\\sin(4x)/64+\\sin(6x)/192+x/16",
                                   "\\sin(2x)/64-\\sin(4x)/64-\\sin(6x)/192+x/16",
                                   "\\sin(x)/8-\\sin(3x)/48-\\sin(5x)/80"};
      TexWriteAns(forms[it.form - 1]);
      break;
    }
    case 5: TexTextNum3Ans("-\\frac{\\ln(", "+", "\\cos(x))}{", "}", a, b, b); break;
    case 6:
      // Since sin^2 = 1 - cos^2, the integrand splits into (a + b)/cos(x) - a cos(x), hence the
      // two coefficients. Kind 10 splits the same way over sin(x).
      TexTextNum2LnAns("", "\\sin(x)+", "\\ln(\\sec(x)+\\tg(x))", -a, a + b);
      break;
    case 7:
      // The substitution u = cos(x) brings du = -sin(x)dx: the minus is the
      // integral's own.
      TexWriteAns("-\\arctan\\left(\\sqrt{");
      WriteCoefFracAns(b, a);
      TexTextNumLnAns("}\\cos(x)\\right)/\\sqrt{", "}", a * b);
      break;
    case 8:
      TexTextNum2LnAnsAlt("", "\\cos(x)+", "\\ln(\\csc(x)-\\ctg(x))", -a, b);
      break;
    case 9: {
      const char* const forms[] = {"\\sin(2x)/4+x/2", "\\sin(2x)/4+\\sin(4x)/32+3x/8",
                                   "15\\sin(2x)/64+3\\sin(4x)/64+\\sin(6x)/192+5x/16"};
      TexWriteAns(forms[it.form - 1]);
      break;
    }
    case 10:
      TexTextNum2LnAnsAlt("", "\\cos(x)+", "\\ln(\\csc(x)-\\ctg(x))", a, a + b);
      break;
    case 11: {
      const char* const forms[] = {"-\\sin(2x)/4+x/2", "-\\sin(2x)/4+\\sin(4x)/32+3x/8",
                                   "-15\\sin(2x)/64+3\\sin(4x)/64-\\sin(6x)/192+5x/16"};
      TexWriteAns(forms[it.form - 1]);
      break;
    }
    default:
      TexTextNumLnAns("\\frac{2}{\\sqrt{", "}} ", it.disc);
      TexWriteAns("\\arctg((");
      WriteCoefAns(a - b);
      TexTextNumLnAns("\\tg(x/2))/\\sqrt{", "})", it.disc);
      break;
  }
}

}  // namespace

std::vector<TrigItem> TrigItems(int count) {
  // The kind runs as a byte: one below 1 wraps past 255 and lands on 1.
  byte kind = static_cast<byte>(VariantParam1 - 1);
  // The first pass of the loop already applies the step, so p1 = 5 starts at kind 5 going up but
  // at kind 3 going down.
  const int step = VariantParam2 == 1 ? 1 : -1;
  std::vector<TrigItem> items;
  for (int j = 1; j <= count; ++j) {
    kind = static_cast<byte>(kind + step);
    // Closes the kinds into a ring of twelve: 13 becomes 1 going up, 0 becomes 12 going down. Up
    // to twelve items therefore have different kinds.
    if (kind > 12) kind = 1;
    if (kind < 1) kind = 12;
    items.push_back(Coefficients(kind));
  }
  return items;
}

void Analysis21Variant() {
  const std::vector<TrigItem> items = TrigItems(Level);
  WriteAnswerRowHeader();
  int j = 0;
  for (const TrigItem& it : items) {
    ++j;
    // Opens the math of the answer cell, which stays open until the closing dollar sign after the
    // antiderivative.
    TexTextNumLnAns("", "&\\rule{0pt}{14pt} $", j);
    TexWriteLn("\\vskip2mm ");
    if (Level > 1) TexTextNumLn("\\par ", ")", j);
    TexWrite(" \\ $\\displaystyle{\\int ");
    WriteIntegrand(it);
    WriteAntiderivative(it);
    TexWrite("}$");
    TexWriteAns(" $\\\\");
  }
  TexWriteAns("\\hline\\end{tabular} ");
  TexWrite("\\vskip2mm");
}
