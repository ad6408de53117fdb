// The Hamiltonian of a given Lagrangian with two degrees of freedom
// ("Динамика" tab, problem 28).
#include "problems/dynamics/hamiltonian_from_lagrangian.h"

#include <initializer_list>
#include <string>
#include <utility>

#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/writers.h"

namespace {

// The coefficients of one variant's Lagrangian and whether a term of it has
// been written.
struct Lagrangian {
  // The letters mean different terms in each template: d multiplies q_1^2 in the quadratic one,
  // but a velocity times cos q_1 or q_1 in the others, and b goes with the velocity product in the
  // mixed one.
  int a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;
  bool written = false;
};

// One term: "+" before it unless it is the first; no number for 1, nothing
// for 0; a number ends its line (a space inside the formula).
void WriteLagrangianTerm(Lagrangian& l, int k, const char* term) {
  // A zero term leaves the flag alone, so with a = 0 the formula starts at the next nonzero term
  // without a stray plus.
  if (l.written && k != 0) TexWrite("+");
  if (k == 0) return;
  if (k == 1) {
    TexWrite(term);
  } else {
    TexTextNumLn("", term, k);
  }
  l.written = true;
}

// The flag in l is never reset here, so l must be fresh for each formula.
void WriteTerms(Lagrangian& l, std::initializer_list<std::pair<int, const char*>> terms) {
  TexWrite("$L=");
  for (const auto& [k, term] : terms) WriteLagrangianTerm(l, k, term);
  TexWriteLn(".$");
}

void WriteQuadraticLagrangian(Lagrangian& l) {
  WriteTerms(l, {{l.a, "\\dot q_1^2"},
                 {l.b, "\\dot q_2^2"},
                 {l.c, "\\dot q_1\\dot q_2"},
                 {l.d, " q_1^2"},
                 {l.e, " q_2^2"},
                 {l.f, " q_1q_2"}});
  // Opens the formula in the answers; Dynamics28Variant closes it after its switch.
  TexWriteAns("$ ");
}

void WriteTrigLagrangian(Lagrangian& l) {
  WriteTerms(l, {{l.a, "\\dot q_1^2"},
                 {l.b, "\\dot q_2^2"},
                 {l.d, "\\dot q_1\\cos q_1"},
                 {l.e, "\\dot q_2\\cos q_2"}});
  TexWriteAns("$");
}

void WriteMixedLagrangian(Lagrangian& l) {
  WriteTerms(l, {{l.a, "\\dot q_1^2"},
                 {l.b, "\\dot q_1\\dot q_2"},
                 {l.d, "\\dot q_1 q_1"},
                 {l.e, "\\dot q_2 q_2"}});
  TexWriteAns("$");
}

// (b p_1^2 - p_1p_2 + a p_2^2)/D, the kinetic part of templates 4, 8 and 10.
void WriteMomentumQuotient(const Lagrangian& l) {
  // The cross term is written without a number, so this holds only while c is 1. For a = 2, b = 4
  // the divisor is 4*2*4 - 1 = 31, giving (4p_1^2-p_1p_2+2p_2^2)/31.
  TexTextNumAns("(", "p_1^2-p_1p_2", l.b);
  TexTextNum2LnAns("+", "p_2^2)/", "", l.a, 4 * l.a * l.b - l.c * l.c);
}

}  // namespace

void Dynamics28Head() {
  VariantBoxWidth = 180;
  TexWrite(
      " Найти функцию Гамильтона механической системы с двумя степенями свободы по известной "
      "функции Лагранжа. ");
  OpenAnswerTable(4);
  CiteTextbookA(324);
  TexWriteLnAns(R"(  \No & $H$ \\\hline )");
}

void Dynamics28Variant(std::uint8_t p1, std::uint8_t p2, std::uint8_t p3, std::uint8_t p4,
                       std::uint8_t /*p5*/, std::uint8_t p6) {
  TexWriteLnAns(std::to_string(FirstVariantNo + VariantIndex - 1) + "\\ru & ");
  // Each quadratic case zeroes the terms its template lacks before writing, and the answer then
  // reads the same coefficients.
  Lagrangian l{2 * p3, 2 * p4, 1, p2 + 1, p6 + 1, 2 * VariantParam7};
  switch (p1) {
    case 1:
      l.a = 0, l.f = 0;
      WriteQuadraticLagrangian(l);
      // With a = 0 and c = 1, p_1 is the second velocity and the first is p_2 - 2b p_1, hence -b
      // p_1^2 + p_1p_2. The coordinate terms change sign in H.
      TexTextNumAns("-", "p_1^2+p_1p_2", l.b);
      TexTextNumAns("-", "q_1^2", l.d);
      TexTextNumAns("-", "q_2^2", l.e);
      break;
    case 2:
      l.b = 0, l.e = 0;
      WriteQuadraticLagrangian(l);
      TexTextNumAns("p_1p_2-", "p_2^2", l.a);
      TexTextNumAns("-", "q_1^2", l.d);
      TexTextNumAns("-", "q_1q_2", l.f);
      break;
    case 3:
      l.c = 0, l.d = 0;
      WriteQuadraticLagrangian(l);
      TexTextNumAns("(1/", ")p_1^2", 4 * l.a);
      TexTextNumAns("+(1/", ")p_2^2", 4 * l.b);
      TexTextNumAns("-", "q_2^2", l.e);
      TexTextNumAns("-", "q_1q_2", l.f);
      break;
    case 4:
      l.d = 0, l.e = 0;
      WriteQuadraticLagrangian(l);
      WriteMomentumQuotient(l);
      TexTextNumAns("-", "q_1q_2", l.f);
      break;
    case 5:
      // These cases fix their coefficients because the answer is a ready string; change both
      // together. Here p_1 is twice the first velocity plus 2cos q_1, so H = (p_1 - 2cos q_1)^2/4
      // + p_2^2/8.
      l.a = 1, l.b = 2, l.d = 2, l.e = 0;
      WriteTrigLagrangian(l);
      TexWriteAns("(p_1^2+p_2^2/2)/4-p_1\\cos q_1+\\cos^2 q_1");
      break;
    case 6:
      // H is the velocity product (p_2 - 2q_2)(p_1 - 2q_1), expanded.
      l.a = 0, l.b = 1, l.d = 2, l.e = 2;
      WriteMixedLagrangian(l);
      TexWriteAns("p_1p_2-2p_1q_2-2p_2q_1+4q_1q_2");
      break;
    case 7:
      l.a = 1, l.b = 1, l.d = 0, l.e = 3;
      // With u = p_2 - 3q_2 as the first velocity, H = p_1 u - u^2.
      WriteMixedLagrangian(l);
      TexWriteAns("p_1p_2-3p_1q_2-p_2^2+6q_2p_2-9q_2^2");
      break;
    case 8:
      l.e = 0, l.f = 0;
      WriteQuadraticLagrangian(l);
      WriteMomentumQuotient(l);
      TexTextNumAns("-", "q_1^2", l.d);
      break;
    case 9:
      l.a = 1, l.b = 1, l.d = 0, l.e = 2;
      WriteTrigLagrangian(l);
      TexWriteAns("(p_1^2+p_2^2)/4-p_2\\cos q_2+\\cos^2 q_2");
      break;
    // Any p1 outside 1..9 lands here too.
    default:  // 10
      l.d = 0, l.f = 0;
      WriteQuadraticLagrangian(l);
      WriteMomentumQuotient(l);
      TexTextNumAns("-", "q_2^2", l.e);
      break;
  }
  TexWriteAns("$");
  TexWriteLn("\\vskip2mm ");
}
