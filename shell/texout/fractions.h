// Fractions, signs and term writers: formulas written one term per call.
//
// Integer parameters stay integers: a real passed where a whole number is
// expected does not compile (it would silently lose its fraction).
#pragma once

#include <concepts>
#include <string>
#include <utility>
#include <vector>

#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

/// "+" when x >= 0, else "-".
std::string PlusOrMinus(double x);
/// " " when x >= 0, else "-".
std::string SpaceOrMinus(double x);
/// 0 for x = 0, else +1 or -1.
int SignOf(double x);
/// SignOf(x), but 1 for x = 0.
int SignOfNonZero(double x);

// Fraction writers. Each first cancels the common factors of a and b; signs
// stay where they are (3/-6 is written 1/-2) and a zero numerator is left as
// it is (0/5).
/// Answers: reduced b = 1 gives a alone with no line end; else "a/b" and a
/// line end. WriteSlashFractionAns(36, 24) writes "3/2" and a line end.
void WriteSlashFractionAns(int a, int b);
/// Answers: a alone with no line end, else "\frac{a}{b}" and a line end.
void WriteFracFractionAns(int a, int b);
/// Main: a and a line end, else "(a/b)" and a line end: (-4, 6) gives "(-2/3)".
void WriteSlashFraction(int a, int b);

// Coefficient fractions: a = b is the coefficient 1 and writes nothing.
/// WriteSlashFractionAns(a, b) unless a = b.
void WriteCoefFractionAns(int a, int b);
/// WriteFracFractionAns(a, b) unless a = b.
void WriteCoefFracAns(int a, int b);
/// Main: WriteSlashFraction(a, b) unless a = b: (3, 3) writes nothing.
void WriteCoefSlashFraction(int a, int b);
/// Answers: the sign of a/b, then WriteCoefFractionAns(|a|, |b|):
/// (-3, 6) gives "-1/2" and a line end, (-3, 3) only "-". b = 0 is a RunError.
void WriteSignedCoefFractionAns(int a, int b);
/// Answers, no sign: |a|/|b| in brackets when it is not whole:
/// (-3, 6) gives "(1/2", a line end, ")". b = 0 is a RunError.
void WriteFactorFractionAns(int a, int b);
/// Answers: nothing when a = 0; else WriteSignedCoefFractionAns(a, b) and
/// s1, n (FmtReal2), s2 with a line end.
void WriteFractionTermLnAns(int a, int b, Txt s1, int n, Txt s2);

// Term writers, no line end unless said.
/// Main: nothing when a = 0; else the sign, |a| unless it is 1, then s:
/// WriteTerm(3, "x") writes "+3x", WriteTerm(-1, "x") writes "-x".
void WriteTerm(int a, Txt s);
/// As WriteTerm, into the answers file.
void WriteTermAns(int a, Txt s);
/// Main: nothing when a = 0; "-" for a = -1, a (its own sign) unless
/// |a| = 1, then s: -3 gives "-3x", 1 gives "x", -1 gives "-x".
void WriteLeadingTerm(int a, Txt s);
/// As WriteLeadingTerm, into the answers file.
void WriteLeadingTermAns(int a, Txt s);
/// The contract of WriteLeadingTerm: (-1, "x") writes "-x".
void WriteFirstTerm(int a, Txt s);
/// Main: WriteLeadingTerm(a, s) while leading, else WriteTerm(a, s); a term
/// written clears leading, so a formula opens with its first nonzero term and
/// no "+": after (0, "x"), (-1, "y"), (3, "z") it reads "-y+3z".
void WriteNextTerm(int a, Txt s, bool& leading);
/// As WriteNextTerm, into the answers file.
void WriteNextTermAns(int a, Txt s, bool& leading);
/// Answers: nothing when a = 0; else the sign, |a| (also 1), s1, b by
/// FmtReal2, s2 and a line end.
void WriteSignedTermLnAns(int a, Txt s1, double b, Txt s2);
/// Main: s1, x unless |x| = 1, s2.
void WriteCoefTerm(Txt s1, Txt s2, double x);

// Signed numbers and coefficients.
/// Main: nothing at all when x = 0; else "+3" or "-3" and a line end.
void WriteSignedNumLn(double x);
/// Answers: nothing when x = 0; else "+3" or "-3".
void WriteSignedNumAns(double x);
/// Second answers file: the sign and |x|, also for 0 ("+0").
void WriteSignedNumAns2(double x);
/// Main: "+" before a positive x, then x (a negative one brings its "-").
void WritePlusNum(double x);
/// Main: x unless |x| = 1 (then nothing, no sign either).
void WriteCoef(double x);
/// As WriteCoef, into the answers file.
void WriteCoefAns(double x);
/// Main: |x| != 1 gives the sign, |x| and a line end; |x| = 1 the sign alone
/// with the line left open. WriteSignedCoefLn(0) writes "+0" and a line end.
void WriteSignedCoefLn(double x);
/// As WriteSignedCoefLn into the answers file, |x| by FmtReal2.
void WriteSignedCoefLnAns(double x);
/// Main: nothing when x = 0; else WriteSignedCoefLn(x), then s:
/// (-3, "x") writes "-3", a line end, "x"; (1, "x") writes "+x".
void WriteSignedCoefTerm(double x, Txt s);
/// As WriteSignedCoefTerm, into the answers file (WriteSignedCoefLnAns).
void WriteSignedCoefTermAns(double x, Txt s);
/// As WriteSignedCoefLn with " " in place of "+".
void WriteSpacedCoefLn(double x);
/// As WriteSignedCoefLnAns with " " in place of "+".
void WriteSpacedCoefLnAns(double x);
/// Answers: " " or "-", s, "/", |x| by FmtReal2: ("x", -2) writes "-x/2".
void WriteSignedRatioAns(Txt s, double x);

/// How a term's text is written: its magnitude by number, and times between
/// a magnitude other than "1" and its name.
struct TermStyle {
  std::string (*number)(double) = FmtReal;
  const char* times = "\\cdot ";
};
/// A term that follows another, as text: "" when |c| prints as 0; else "+"
/// or "-", the magnitude (left out when it prints as "1" before a name),
/// times and the name: (2.5, "t") gives "+2.5\cdot t", (-1, "t") gives "-t",
/// (1, "") gives "+1".
std::string SignedTermText(double c, const std::string& name, TermStyle style = {});
/// Coefficient and name of each term of a LinearForm.
using LinearTerms = std::vector<std::pair<double, std::string>>;
/// A linear form as a teacher writes it: the terms coefficient·name in
/// order (an empty name is a constant term in its place), then the
/// constant, each as SignedTermText writes it, but nothing opens with "+",
/// and "0" stands for a form with nothing left.
/// LinearForm({{2, "X_A"}, {-1, "Y_A"}, {0, "S"}}, 3) gives "2\cdot X_A-Y_A+3";
/// with {.times = ""} it gives "2X_A-Y_A+3".
std::string LinearForm(const LinearTerms& terms, double constant = 0, TermStyle style = {});

// A real where a whole number belongs is a compile error, not a truncation.
void WriteSlashFractionAns(std::floating_point auto, auto) = delete;
void WriteSlashFractionAns(std::integral auto, std::floating_point auto) = delete;
void WriteFracFractionAns(std::floating_point auto, auto) = delete;
void WriteFracFractionAns(std::integral auto, std::floating_point auto) = delete;
void WriteSlashFraction(std::floating_point auto, auto) = delete;
void WriteSlashFraction(std::integral auto, std::floating_point auto) = delete;
void WriteCoefFractionAns(std::floating_point auto, auto) = delete;
void WriteCoefFractionAns(std::integral auto, std::floating_point auto) = delete;
void WriteCoefFracAns(std::floating_point auto, auto) = delete;
void WriteCoefFracAns(std::integral auto, std::floating_point auto) = delete;
void WriteCoefSlashFraction(std::floating_point auto, auto) = delete;
void WriteCoefSlashFraction(std::integral auto, std::floating_point auto) = delete;
void WriteSignedCoefFractionAns(std::floating_point auto, auto) = delete;
void WriteSignedCoefFractionAns(std::integral auto, std::floating_point auto) = delete;
void WriteFactorFractionAns(std::floating_point auto, auto) = delete;
void WriteFactorFractionAns(std::integral auto, std::floating_point auto) = delete;
void WriteTerm(std::floating_point auto, Txt) = delete;
void WriteTermAns(std::floating_point auto, Txt) = delete;
void WriteLeadingTerm(std::floating_point auto, Txt) = delete;
void WriteLeadingTermAns(std::floating_point auto, Txt) = delete;
void WriteFirstTerm(std::floating_point auto, Txt) = delete;
void WriteNextTerm(std::floating_point auto, Txt, bool&) = delete;
void WriteNextTermAns(std::floating_point auto, Txt, bool&) = delete;
void WriteSignedTermLnAns(std::floating_point auto, Txt, double, Txt) = delete;
