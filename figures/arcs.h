// Arcs, angle marks and directed edges.
//
// An arc is a polyline of chords, one per 4 degrees, optionally ending in a
// two-stroke arrowhead of ArrowSize; graph edges stop short of the vertex
// circles and end in two short strokes. Angles are radians, counterclockwise
// from the x axis.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "figures/settle_texts.h"
#include "shell/state.h"
#include "shell/texout/writers.h"

/// The arc of radius r about (cx, cy) from a1 to a2 (either direction):
/// "\mt" at a1, then Round(|a2 - a1|·180/π/4) "\pp" steps, with a line "%"
/// after every fourth; arrow = 1 adds an arrowhead at the a2 end at width 6
/// and leaves width 1. DrawArc(0, 0, 0, 0, π/3, 10) has 15 chords.
void DrawArc(byte arrow, double cx, double cy, double a1, double a2, double r);
/// DrawArc, then PutScriptText(text) at the middle angle m (kept for
/// PlaceArcLetters to move where the finished picture crowds it): mode 1 at
/// (cx - 2.5 + (r + 3)cos m, cy - 1.5 + (r + 3)sin m), mode 2 at
/// (cx - 5.5 + (r + 6.5)cos m, cy - 2.5 + (r + 4.5)sin m), mode 3 as 2 with
/// cx - 7; any other mode writes no text.
void DrawArcWithText(byte arrow, Txt text, byte mode, double cx, double cy, double a1, double a2,
                     double r);
/// PutScriptText(text, x, y) as the letter of the arc about (cx, cy) from a1
/// to a2 of radius r that the caller drew, kept for PlaceArcLetters as
/// DrawArcWithText's.
void PutArcScriptText(Txt text, double x, double y, double cx, double cy, double a1, double a2,
                      double r);
/// DrawArc, then PutLabel("$" text "$") at (cx - 2.5 + (r + 3)cos m + ox,
/// cy - 1.5 + (r + 3)sin m + oy), m the middle angle (kept for
/// PlaceArcLetters, as DrawArcWithText's).
void DrawAngleArc(byte arrow, Txt text, double ox, double cx, double cy, double a1, double a2,
                  double r, double oy);
/// The angle mark from 0 to angle about point i, then width 1 and the
/// horizontal side from 1.5 units right of the point, r + 2 long.
void DrawArcMarkAtPoint(int i, byte arrow, Txt text, double angle, double r, double ox, double oy);
/// The savebox name of an angle mark at the origin: DrawArcWithText(arrow,
/// text, mode, 0, 0, a1, a2, r), then the side from (side, 0) to (18 side, 0)
/// (side +1 to the right, -1 to the left).
void DefineAngleMarkBox(Txt name, byte arrow, Txt text, byte mode, double a1, double a2, double r,
                        int side);
/// The edge from point a to point b trimmed by gap at both ends, in the width
/// in force, with two strokes of ArrowSize at the b end at width 6 (left so).
/// Coincident points are a RunError.
void DrawDirectedEdge(int a, int b, byte gap);
/// DrawDirectedEdge shifted by off along the right-hand normal of a->b.
void DrawDirectedEdge2(int a, int b, byte gap, int off);
/// A circular edge of radius r from the b end to the a end, its centre right
/// of a->b, both ends trimmed by the angle delta, arrowhead at the a end;
/// width 4 for the arc, 1 left behind. Coincident points or r = 0 are a RunError.
void DrawCurvedEdge(int a, int b, byte r, double delta);
/// The moves of the arc letters that DrawArcWithText, DrawAngleArc and
/// DrawArcMarkAtPoint wrote in document[from, end) since the last call
/// (their new "(x,y)", in document order): a letter that ink of its
/// finished picture crosses, touches or comes within a letter's clearance
/// of, or that reads with another text as one word, goes to the cheapest
/// clear place by its own arc, inside the arc's span, just outside or
/// inside the arc, reaching out of its picture no farther than written; a
/// clear letter stays, and so does one with no clear place by its arc.
/// Forgets the letters kept.
std::vector<TextEdit> PlaceArcLetters(std::string_view document, std::size_t from);
/// Keeps the places of the arc letters kept for PlaceArcLetters in step
/// with edits (in document order) made to the document they were written in.
void FollowArcLetters(const std::vector<TextEdit>& edits);
