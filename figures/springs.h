// Springs: zigzags whose rising strokes are thick (0.8 pt) and falling
// strokes thin, so that they read as coils seen from the side. The definers
// build saveboxes; the placers put a savebox between two leads.
//
// a is the zigzag's height (points at a/2 either side of the axis), n the
// number of turns, s the pitch unit (one turn is 2s long). Labels are cut to
// 8 characters.
#pragma once

#include "shell/state.h"
#include "shell/texout/writers.h"

/// Savebox "pruzL": from the origin to the left, ending at a wall hatched on
/// its left; the label unchanged above it, left out when ProblemIndex is 15
/// or the label is empty; labelRise lifts the label further off the coils.
void DefineSpringBoxLeft(byte a, byte n, byte s, Txt label, double labelRise = 0);
/// Savebox "pruzhi": a free spring to the right, 2ns + lead1 + lead2 long.
/// (6, 2, 3, 5, 5) runs to (5, 0), (8, -3), (11, 3), (14, -3), (17, 3),
/// (18.5, 0), (22, 0).
void DefineSpringBox(byte a, byte n, byte s, byte lead1, byte lead2);
/// Savebox "pruzR": to the right, a further lead, a wall hatched on its
/// right, the label as "$label$" (none when empty), lifted labelRise further
/// off the coils.
void DefineSpringBoxRight(byte a, byte n, byte s, int lead, Txt label, double labelRise = 0);
/// Savebox "pruzVl": from the origin downwards to a floor hatched below, the
/// label unchanged beside it.
void DefineVerticalSpringBoxLeft(byte a, byte n, byte s, int lead, Txt label);
/// Savebox "pruzV": as "pruzVl" with the label 1 unit higher.
void DefineVerticalSpringBox(byte a, byte n, byte s, int lead, Txt label);
/// A line from x1 to x1 + lead, "pruzhi" there, a line from x1 + lead + len
/// to x2, all at height y; len is the drawn length of "pruzhi".
void DrawSpringBetween(double x1, double x2, double y, double lead, double len);
/// The macro file's "Pruzina" at (x, y) with its leads and the label after
/// it, or above the middle of its coils (labelOverCoils).
void DrawSpringPruzina(Txt label, double x, double y, bool labelOverCoils = false);
/// The macro file's "Pruzi" at (x, y) with its leads and the label after it,
/// or above the middle of its coils (labelOverCoils).
void DrawSpringPruzi(Txt label, double x, double y, bool labelOverCoils = false);
