// The Lagrange equation of a one-degree mechanism: the acceleration of one
// link ("Динамика" tab, problem 13). Eighteen prepared plane mechanisms, each
// built backwards from a designed acceleration; the answer row gives the
// acceleration, the generalized force Q and the kinetic-energy coefficients.
#pragma once

/// Head: both forms of T into the first answer file, then the nine-column
/// table "\No &\scriptsize уск.&...&$B$&$C$\\\hline".
void Dynamics13Head();
/// One variant: the mechanism chosen by VariantParam1 (14 and 15 the same),
/// then "\vskip4pt".
void Dynamics13Variant();

/// An exact answer num/den, written reduced ("3/2", "-4"); den = 0 when the
/// value is known only as a real.
struct ExactValue {
  long long num = 0, den = 0;
};

/// The cells of one answer row: each value exact (or "--") and decimal, B
/// with the mark of its form ("" the plain form, "**" T = (A + B cos q)q̇²/2,
/// "***" T = (A + B sin q)q̇²/2), C only in the starred form.
struct AccelRow {
  ExactValue eps;
  double epsValue = 0;
  ExactValue q;
  double qValue = 0;
  ExactValue a;
  double aValue = 0;
  double b = 0;
  const char* bForm = "";
  bool starred = false;
  double c = 0;
};

/// The row after the variant number: "1&-2&-2&150&150&75&75&0&--" (the
/// driver ends it).
void WriteAccelRow(const AccelRow& row);

/// The exact value a/b of two integers.
ExactValue ExactRatio(long long a, long long b);

// The mechanism generators: statement, figure and answer row of one variant.
void WriteAccelMechanism01();
void WriteAccelMechanism02();
void WriteAccelMechanism03();
void WriteAccelMechanism04();
void WriteAccelMechanism05();
void WriteAccelMechanism06();
void WriteAccelMechanism07();
void WriteAccelMechanism08();
void WriteAccelMechanism09();
void WriteAccelMechanism10();
void WriteAccelMechanism11();
void WriteAccelMechanism12();
void WriteAccelMechanism13();
void WriteAccelMechanism14();
void WriteAccelMechanism16();
void WriteAccelMechanism17();
void WriteAccelMechanism18();
