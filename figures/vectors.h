// Vectors, force arrows and slope lines.
//
// Two kinds of directed strokes: LaTeX's \vector and \line, whose direction
// is a pair of small integers passed through unchanged and whose length is
// the horizontal extent (vertical for vertical strokes); and strokes of any
// slope through the path macros, whose end point is left in LastX/LastY.
// Label offsets ox, oy are added to the arrow's start point.
#pragma once

#include "shell/texout/writers.h"

/// DrawVector(0, -1, 10, 20, 15) writes "\put(10,20){\vector(0,-1){15}}" and
/// a line end.
void DrawVector(int dx, int dy, double x, double y, double len);
/// The \vector from (x, y) at `angle` radians from the x axis, len long, its
/// slope the thousandths of the cosine and sine (pict2e draws any slope),
/// (0, ±1) upright: DrawVectorAtAngle(π/6, 0, 0, 10) writes
/// "\put(0,0){\vector(866,500){8.66}}".
void DrawVectorAtAngle(double angle, double x, double y, double len);
/// In the first answer file: "\put(x,y){\Red{\vector(dx,dy){len}}}" and a line end.
void DrawRedVectorAns(int dx, int dy, double x, double y, double len);
/// "\Red{\put(x,y){\thicklines\vector(dx,dy){len}}}%" and a line end.
void DrawRedThickVector(int dx, int dy, double x, double y, double len);
/// value > 0: DrawVector; value < 0: the same segment with the head at (x, y):
/// DrawSignedVector(1, 0, -3.5, 10, 20, 15) writes "\put(25,20){\vector(-1,0){15}}";
/// value = 0: nothing.
void DrawSignedVector(int dx, int dy, double value, double x, double y, double len);
/// DrawSignedVector, then PutLabel(label, x + ox, y + oy) (also for value 0).
void DrawSignedVectorLabeled(int dx, int dy, Txt label, double value, double x, double y,
                             double len, double ox, double oy);
/// "{\thicklines\Red{", DrawSignedVectorLabeled, then "}}%" and a line end.
void DrawForceArrow(int dx, int dy, Txt label, double value, double x, double y, double len,
                    double ox, double oy);
/// DrawRedThickVector, then PutLabel(label, x + ox, y + oy).
void DrawRedForceLabeled(int dx, int dy, Txt label, double x, double y, double len, double ox,
                         double oy);
/// DrawRedVectorAns, then PutAtAns(label, x + ox, y + oy) with the label bare.
void DrawRedVectorLabeledAns(int dx, int dy, Txt label, double x, double y, double len, double ox,
                             double oy);
/// "\put(x,y){\line(dx,dy){len}}" and a line end; LastX/LastY := where LaTeX
/// ends it: DrawLatexLine(2, 1, 0, 0, 10) leaves (10, 5). dx = dy = 0 is a RunError.
void DrawLatexLine(int dx, int dy, double x, double y, double len);
/// "{\thicklines", DrawLatexLine, then "}" (after the line end, none of its own).
void DrawThickLatexLine(int dx, int dy, double x, double y, double len);
/// The stroke of slope dy/dx whose horizontal extent is len (vertical extent
/// when dx = 0): DrawSlopeLine(0, 0, 5, 3, 10) writes "\mt{0}{0}\pp{10}{6}";
/// sets LastX/LastY; no line end. dx = dy = 0 is a RunError.
void DrawSlopeLine(double x, double y, double dx, double dy, double len);
/// DrawLine from (x, y) to (x + len·cos angle, y + len·sin angle); sets
/// LastX/LastY to that end; no line end.
void DrawPolarLine(double x, double y, double angle, double len);
/// The path from (x, y) to (x + dx, y + dy) with two barbs of length
/// ArrowHeadLength at 20° to it, then a line end; LastX/LastY := the tip.
/// dx = dy = 0 is a RunError.
void DrawArrowLine(double x, double y, double dx, double dy);
/// A force arrow at any slope, as a path: "\Red{", width 0.8pt (that of
/// \thicklines), the shaft from (x, y), len long at `angle` radians from the
/// x axis, two barbs of 4 at 20° to it at the tip, then "}" and width 1;
/// LastX/LastY := the tip. len <= 0 is a RunError.
void DrawRedForceStroke(double x, double y, double angle, double len);
/// Whether a line from (fx, fy) to (tx, ty) comes from the left within 20
/// degrees of level: ending at a text's left middle, it reads as a minus
/// sign written before the text.
bool LevelFromLeft(double fx, double fy, double tx, double ty);
/// PutLabel("$" letter "$", lx, ly), then DrawLine(x1, y1, x2, y2); a line
/// that comes level from the left to the letter's middle (within 20 degrees,
/// its end 0.5 to 4.5 over ly) ends at the letter's foot, ly - 0.3.
void DrawLabeledLine(char letter, double lx, double ly, double x1, double y1, double x2, double y2);
/// The label at (x, y) with a leader to its lower right, from (x + 5, y + 2)
/// to (x + 12, y - 4). The letter may be given by its code ('0' + k).
void DrawLabeledLineA(char letter, double x, double y);
/// The label at (x, y) with a leader to its lower left, from (x - 1, y + 2)
/// to (x - 12, y - 4).
void DrawLabeledLineB(char letter, double x, double y);
