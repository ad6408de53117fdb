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
