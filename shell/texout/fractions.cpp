#include "shell/texout/fractions.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <string>

#include "shell/error.h"
#include "shell/texout/channel.h"
#include "shell/texout/numfmt.h"

namespace {

struct Fraction {
  std::int64_t a;
  std::int64_t b;
};

// The reduction passes over the divisors 2..min(|a|, |b|), each dividing
// both numbers once by every divisor common to both, until a pass changes
// nothing. A pass that changes nothing found no common divisor up to the
// smaller magnitude, so for two non-zero numbers the passes end exactly at
// a/g, b/g (g their gcd), signs kept where they are; a zero on either side
// ends them at once. Computed through the gcd so that large numbers cost no
// time; 64 bits keep |INT_MIN| representable.
Fraction Reduce(int a0, int b0) {
  Fraction f{a0, b0};
  if (f.a == 0 || f.b == 0) return f;
  const std::int64_t g = std::gcd(f.a, f.b);
  f.a /= g;
  f.b /= g;
  return f;
}

// |v| as an int; |INT_MIN| has none.
int Magnitude(int v, const char* writer) {
  if (v == INT_MIN) throw RunError(std::string(writer) + ": число вне границ");
  return v < 0 ? -v : v;
}

std::string Num(std::int64_t n) { return FmtReal(static_cast<double>(n)); }

void RequireDenominator(int b, const char* writer) {
  if (b == 0) throw RunError(std::string(writer) + ": знаменатель дроби равен нулю");
}

bool PrintsAsZero(const std::string& magnitude) {
  return magnitude.find_first_not_of("0.") == std::string::npos;
}

// The sign ("-", or positive for a value that is not negative) and |x|;
// |x| = 1 leaves the line open with the sign alone. A value that prints as
// zero takes the positive sign: "-0" would read as a sign it does not have.
void SignedCoefLn(OutputChannel& out, const char* positive, double x,
                  std::string (*format)(double)) {
  const std::string magnitude = format(std::abs(x));
  const std::string sign = x < 0 && !PrintsAsZero(magnitude) ? "-" : positive;
  if (std::abs(x) == 1) {
    out.Write(sign);
    return;
  }
  out.WriteLn(sign + magnitude);
}

void Term(OutputChannel& out, int a, Txt s) {
  if (a == 0) return;
  const std::int64_t magnitude = std::llabs(static_cast<std::int64_t>(a));
  out.Write(PlusOrMinus(a));
  if (magnitude != 1) out.Write(Num(magnitude));
  out.Write(s.view());
}

void LeadingTerm(OutputChannel& out, int a, Txt s) {
  if (a == 0) return;
  if (a == -1) out.Write("-");
  if (a != 1 && a != -1) out.Write(Num(a));
  out.Write(s.view());
}

// A formula opens with its first nonzero term, which takes no "+".
void NextTerm(OutputChannel& out, int a, Txt s, bool& leading) {
  (leading ? LeadingTerm : Term)(out, a, s);
  if (a != 0) leading = false;
}

// A zero coefficient leaves its term out.
void SignedCoefTerm(OutputChannel& out, double x, Txt s, std::string (*format)(double)) {
  if (x == 0) return;
  SignedCoefLn(out, "+", x, format);
  out.Write(s.view());
}

void Coef(OutputChannel& out, double x) {
  if (std::abs(x) != 1) out.Write(FmtReal(x));
}

}  // namespace

std::string PlusOrMinus(double x) { return x >= 0 ? "+" : "-"; }
std::string SpaceOrMinus(double x) { return x >= 0 ? " " : "-"; }
int SignOf(double x) { return x > 0 ? 1 : (x < 0 ? -1 : 0); }
int SignOfNonZero(double x) { return x == 0 ? 1 : SignOf(x); }

void WriteSlashFractionAns(int a, int b) {
  const Fraction f = Reduce(a, b);
  if (f.b == 1) {
    AnswersFile.Write(Num(f.a));
    return;
  }
  AnswersFile.WriteLn(Num(f.a) + "/" + Num(f.b));
}

void WriteFracFractionAns(int a, int b) {
  const Fraction f = Reduce(a, b);
  if (f.b == 1) {
    AnswersFile.Write(Num(f.a));
    return;
  }
  AnswersFile.WriteLn("\\frac{" + Num(f.a) + "}{" + Num(f.b) + "}");
}

void WriteSlashFraction(int a, int b) {
  const Fraction f = Reduce(a, b);
  if (f.b == 1) {
    TexFile.WriteLn(Num(f.a));
    return;
  }
  TexFile.WriteLn("(" + Num(f.a) + "/" + Num(f.b) + ")");
}

void WriteCoefFractionAns(int a, int b) {
  if (a != b) WriteSlashFractionAns(a, b);
}

void WriteCoefFracAns(int a, int b) {
  if (a != b) WriteFracFractionAns(a, b);
}

void WriteCoefSlashFraction(int a, int b) {
  if (a != b) WriteSlashFraction(a, b);
}

void WriteSignedCoefFractionAns(int a, int b) {
  if (a == b) return;
  RequireDenominator(b, "WriteSignedCoefFractionAns");
  const int abs_a = Magnitude(a, "WriteSignedCoefFractionAns");
  const int abs_b = Magnitude(b, "WriteSignedCoefFractionAns");
  AnswersFile.Write(PlusOrMinus(static_cast<double>(a) / b));
  WriteCoefFractionAns(abs_a, abs_b);
}

void WriteFactorFractionAns(int a, int b) {
  if (a == b) return;
  RequireDenominator(b, "WriteFactorFractionAns");
  const int abs_a = Magnitude(a, "WriteFactorFractionAns");
  const int abs_b = Magnitude(b, "WriteFactorFractionAns");
  const bool bracket = abs_a != abs_b && a % b != 0;
  if (bracket) AnswersFile.Write("(");
  WriteCoefFractionAns(abs_a, abs_b);
  if (bracket) AnswersFile.Write(")");
}

void WriteFractionTermLnAns(int a, int b, Txt s1, int n, Txt s2) {
  if (a == 0) return;
  WriteSignedCoefFractionAns(a, b);
  TexTextNumLnAns(s1, s2, n);
}

void WriteTerm(int a, Txt s) { Term(TexFile, a, s); }
void WriteTermAns(int a, Txt s) { Term(AnswersFile, a, s); }

void WriteLeadingTerm(int a, Txt s) { LeadingTerm(TexFile, a, s); }
void WriteLeadingTermAns(int a, Txt s) { LeadingTerm(AnswersFile, a, s); }

void WriteFirstTerm(int a, Txt s) { WriteLeadingTerm(a, s); }

void WriteNextTerm(int a, Txt s, bool& leading) { NextTerm(TexFile, a, s, leading); }
void WriteNextTermAns(int a, Txt s, bool& leading) { NextTerm(AnswersFile, a, s, leading); }

void WriteSignedTermLnAns(int a, Txt s1, double b, Txt s2) {
  if (a == 0) return;
  AnswersFile.Write(PlusOrMinus(a) + Num(std::llabs(static_cast<std::int64_t>(a))));
  AnswersFile.Write(s1.view());
  AnswersFile.Write(FmtReal2(b));
  AnswersFile.WriteLn(s2.view());
}

void WriteCoefTerm(Txt s1, Txt s2, double x) {
  TexFile.Write(s1.view());
  Coef(TexFile, x);
  TexFile.Write(s2.view());
}

namespace {

// The sign and the magnitude as FmtReal prints it; a value that prints as
// zero takes "+", since "-0" would read as a sign the value does not have.
std::string SignedReal(double x) {
  const std::string magnitude = FmtReal(std::abs(x));
  return (x < 0 && !PrintsAsZero(magnitude) ? "-" : "+") + magnitude;
}

}  // namespace

void WriteSignedNumLn(double x) {
  if (x != 0) TexFile.WriteLn(SignedReal(x));
}
void WriteSignedNumAns(double x) {
  if (x != 0) AnswersFile.Write(SignedReal(x));
}
void WriteSignedNumAns2(double x) { AnswersFile2.Write(SignedReal(x)); }

void WritePlusNum(double x) {
  if (x > 0) TexFile.Write("+");
  TexFile.Write(FmtReal(x));
}

void WriteCoef(double x) { Coef(TexFile, x); }
void WriteCoefAns(double x) { Coef(AnswersFile, x); }

void WriteSignedCoefLn(double x) { SignedCoefLn(TexFile, "+", x, FmtReal); }
void WriteSignedCoefLnAns(double x) { SignedCoefLn(AnswersFile, "+", x, FmtReal2); }
void WriteSignedCoefTerm(double x, Txt s) { SignedCoefTerm(TexFile, x, s, FmtReal); }
void WriteSignedCoefTermAns(double x, Txt s) { SignedCoefTerm(AnswersFile, x, s, FmtReal2); }
void WriteSpacedCoefLn(double x) { SignedCoefLn(TexFile, " ", x, FmtReal); }
void WriteSpacedCoefLnAns(double x) { SignedCoefLn(AnswersFile, " ", x, FmtReal2); }

void WriteSignedRatioAns(Txt s, double x) {
  AnswersFile.Write(SpaceOrMinus(x));
  AnswersFile.Write(s.view());
  AnswersFile.Write("/" + FmtReal2(std::abs(x)));
}

std::string SignedTermText(double c, const std::string& name, TermStyle style) {
  // A magnitude that prints as 0 is a residue of elimination: left out.
  const std::string magnitude = style.number(std::abs(c));
  if (PrintsAsZero(magnitude)) return "";
  const std::string sign = c < 0 ? "-" : "+";
  if (name.empty()) return sign + magnitude;
  return sign + (magnitude == "1" ? name : magnitude + style.times + name);
}

std::string LinearForm(const LinearTerms& terms, double constant, TermStyle style) {
  std::string out;
  for (const auto& [c, name] : terms) out += SignedTermText(c, name, style);
  out += SignedTermText(constant, "", style);
  if (out.starts_with('+')) out.erase(0, 1);
  return out.empty() ? "0" : out;
}
