// Ten one-degree-of-freedom mechanisms of a rod, two cylinders (or a
// cylinder and a pulley) and a spring ("Колебания" tab, problem 9).
#pragma once

#include "shell/numeric.h"

/// What the variant gives a figure builder and what the builder returns.
struct Osc9Mechanism {
  int p2 = 1, p3 = 1, p4 = 1;  ///< spring placement (1..3) and the two mass parameters
  BinaryDigits d;              ///< base-2 digits of VariantParam6
  int m1 = 0, m2 = 0, m3 = 0;  ///< printed masses, kg
  double mu = 0;               ///< reduced mass, kg
  double lambda = 0;           ///< the spring's travel per unit of the coordinate
  const char* coordinate = "";  ///< what the coordinate x of mu is, as the statement names it
};

/// The one-character label of that code at (x, y) and the leader stroke
/// "lins" from beside it to (x + 9, y - 1), where the numbered body is.
void PutNumberWithLeader(int code, double x, double y);

/// Each draws its mechanism as a 120 x 80 picture, sets the masses, mu and
/// lambda of the placement p2, and writes the text line after the figure.
void DrawOsc9Figure1(Osc9Mechanism& m);
void DrawOsc9Figure2(Osc9Mechanism& m);
void DrawOsc9Figure3(Osc9Mechanism& m);
void DrawOsc9Figure4(Osc9Mechanism& m);
void DrawOsc9Figure5(Osc9Mechanism& m);
void DrawOsc9Figure6(Osc9Mechanism& m);
void DrawOsc9Figure7(Osc9Mechanism& m);
void DrawOsc9Figure8(Osc9Mechanism& m);
void DrawOsc9Figure9(Osc9Mechanism& m);
void DrawOsc9Figure10(Osc9Mechanism& m);

/// The statement, the leader savebox, the answer table and its header row.
void Oscillations09Head();
/// The mechanism of VariantParam1, its masses and stiffness, and the row mu, k.
void Oscillations09Variant();
