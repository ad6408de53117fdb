// Picture primitives: path steps, line widths, \put texts, saveboxes,
// circles and number labels. The bottom layer of every figure.
//
// Coordinates are picture units, printed by FmtReal exactly as given: the
// library never scales, rounds or clips. Routines ending in "Ans" write the
// same text into the first answer file. Whether a routine ends the line is
// part of its contract and is said for each.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "shell/state.h"
#include "shell/texout/writers.h"

// Path steps (no line end unless stated).
/// MoveTo(0, 5.25) writes "\mt{0}{5.25}".
void MoveTo(double x, double y);
/// LineTo(10, 0) writes "\pp{10}{0}".
void LineTo(double x, double y);
/// DrawLine(0, 0, 10, 5.25) writes "\mt{0}{0}\pp{10}{5.25}"; calls in a row
/// stay on one line.
void DrawLine(double x1, double y1, double x2, double y2);
/// MoveTo / LineTo of point i (PointX[i], PointY[i]).
void MoveToPoint(int i);
void LineToPoint(int i);
/// DrawLine from point a to point b.
void DrawLineBetweenPoints(int a, int b);
/// MoveTo / LineTo in the first answer file.
void MoveToAns(double x, double y);
void LineToAns(double x, double y);
void MoveToPointAns(int i);
void LineToPointAns(int i);
/// "\mt{x1}{y1}\pp{x2}{y2}" and a line end in the first answer file.
void DrawLineAns(double x1, double y1, double x2, double y2);
/// DrawLineAns from point a to point b.
void DrawSegmentAns(int a, int b);

// Line widths, in tenths of a point; each stays in force until the next.
/// 1: "\spe%", 5: "\speh%", 10: "\spehh%", else "\special{em:linewidth0.6pt}%"
/// (code 6); always a line end.
void SetLineWidth(byte w);
/// In the first answer file: 1, 5, 10 write "\spe", "\speh", "\spehh" with no
/// "%" and no line end; other codes as SetLineWidth, with a line end.
void SetLineWidthAns(byte w);

// Texts and boxes placed at (x, y).
/// PutAt("{x}", 3, -2.5) writes "\put(3,-2.5){x}", no line end.
void PutAt(Txt s, double x, double y);
/// PutAt and a line end.
void PutAtLn(Txt s, double x, double y);
/// PutAt in the first answer file, no line end.
void PutAtAns(Txt s, double x, double y);
/// PutAt of "{" s "}".
void PutText(Txt s, double x, double y);
/// PutAt of "{$" s "$}".
void PutMath(Txt s, double x, double y);
/// PutAt of "{\scriptsize " s "}".
void PutScriptText(Txt s, double x, double y);
/// PutText of "\small \Blue{" s "}": "\put(1,2){\small \Blue{$A$}}".
void PutBlueLabel(Txt s, double x, double y);
/// The label of the program: with LabelColor "\Blue", PutLabel("$A$", 3, -2.5)
/// writes "\put(3,-2.5){\scriptsize \Blue{$A$}}" and a line end.
void PutLabel(Txt s, double x, double y);
/// PutBox("hing", 1, 2) writes "\put(1,2){\usebox{\hing}}", no line end.
void PutBox(Txt name, double x, double y);
/// PutBox in the first answer file.
void PutBoxAns(Txt name, double x, double y);
/// PutBox at point i.
void PutBoxAtPoint(int i, Txt name);

// The standard saveboxes of the macro file.
/// "hing": fixed hinge support.
void PutFixedHinge(double x, double y);
/// "uphing": fixed hinge hanging from above.
void PutUpHinge(double x, double y);
/// "hingmobil": roller support.
void PutMovableHinge(double x, double y);
/// "uphingmobil": roller support from above.
void PutUpMovableHinge(double x, double y);
/// "zadelka": built-in end.
void PutBuiltIn(double x, double y);
/// "upzadelka": built-in end from above.
void PutUpBuiltIn(double x, double y);
/// "rster": rod end to the right.
void PutRodEndRight(double x, double y);
/// "lster": rod end to the left.
void PutRodEndLeft(double x, double y);
/// "hing", "uphing", "hingmobil", "dnst" at point i.
void PutFixedHingeAtPoint(int i);
void PutUpHingeAtPoint(int i);
/// The fixed hinge at point i, hanging from the ground above ("uphing") or
/// standing on the ground below ("hing").
void PutHingeAtPoint(int i, bool hanging);
void PutMovableHingeAtPoint(int i);
void PutDnstAtPoint(int i);

// Circles and joints; d is a diameter in picture units (no line end).
/// d = 3 exactly: "\put(x,y){\CR}"; else "\put(x,y){\circle{ 5}}" with d in
/// width 2, no decimals (10 gives "{\circle{10}}").
void DrawCircle(double x, double y, double d);
/// "\put(x,y){\circle{12.35}}": d to hundredths, for circles whose printed
/// radii (a wheel's R : r) must be drawn as printed, not rounded to a whole unit.
void DrawExactCircle(double x, double y, double d);
/// "\put(x,y){\circle*{ 3}}": d in width 2 also for 3.
void DrawDisk(double x, double y, double d);
/// DrawCircle at point i.
void DrawCircleAtPoint(int i, byte d);
/// The hinge marker: "\BrickRed{\put(x,y){\CR}}" at point i.
void DrawJoint(int i);
/// DrawCircle of d1, then of d2, both about (x, y).
void DrawDoubleCircle(byte d1, byte d2, double x, double y);
void DrawDoubleCircleAtPoint(int i, byte d1, byte d2);
/// DrawCircle of diameter 10 at point i.
void DrawRingAtPoint(int i);
/// "\put(x,y){\circle*{2}}".
void DrawSmallDot(double x, double y);
/// "\put(x,y){\circle*{3}}" at point i, in the first answer file.
void DrawDotAtPointAns(int i);

// Number labels at (x, y). A value that FmtReal2 writes with "\cdot10^{-2}"
// is set in "$...$" in these text-mode labels, so that it compiles.
/// "\put(x,y){\scriptsize 2.5}", no line end.
void PutNumber(double x, double y, double v);
/// "{\it\scriptsize " v "}".
void PutItalicNumber(double x, double y, double v);
/// "{\small " v "}".
void PutSmallNumber(double x, double y, double v);
/// "{\footnotesize  " Str(v, 6, 4) "}" (two blanks after the command).
void PutFootnoteNumber(double x, double y, double v);
/// "{" FormatNonZero(v) "}".
void PutBareNumber(double x, double y, double v);
/// Nothing for v = 0 (not even the line end); else "{\scriptsize " v "}" and
/// a line end.
void PutNonZeroNumberLn(double x, double y, double v);
/// "{\scriptsize " Str(v, 4, 0) "}": PutIntNumber(0, 0, 7) writes
/// "\put(0,0){\scriptsize    7}".
void PutIntNumber(double x, double y, double v);
/// "{\makebox(0,0)[r]{\scriptsize " Str(v, 4, 0) "}}": right-aligned on the point.
void PutIntNumberRight(double x, double y, double v);
/// "{$" s v "$}" with s cut to 12 characters: PutMathNumber("F=", 0, 0, 2)
/// writes "\put(0,0){$F=2$}".
void PutMathNumber(Txt s, double x, double y, double v);
/// In the first answer file: "{\scriptsize " v "}".
void PutNumberAns(double x, double y, double v);
/// In the first answer file: "{\Black{\scriptsize " v "}}".
void PutBlackNumberAns(double x, double y, double v);
/// In the first answer file: nothing when |v| <= 1e-8, else
/// "{\scriptsize " FmtReal(|v|) "}".
void PutAbsNumberAns(double x, double y, double v);
/// In the first answer file: nothing when |v| <= 1e-8, else
/// "{\scriptsize " FmtRealCoarse(w) "}", w = |v| when AnsAbsFlag is set, else v.
void PutNumberAnsOpt(double x, double y, double v);
/// In the first answer file: "{\scriptsize 0}" when |v| <= 1e-8, else
/// "{\scriptsize " Str(v, 4, 2) "}" (-1.5 gives "{\scriptsize -1.50}").
void PutNumberOrZeroAns(double x, double y, double v);

/// "0" for v = 0, else FmtReal2(v) cut to 8 characters (the "\cdot10^{-2}"
/// form is kept whole and set in "$...$").
std::string FormatNonZero(double v);

/// Forgets the answer numbers placed or held so far: a run's diagrams keep
/// clear of their own numbers, not of the last run's.
void ForgetAnswerNumbers();

// Holding the first answer file's numbers: a card that places its numbers
// clear of its whole drawing takes them when the drawing is complete.
/// A number text held back, with the place it was put at.
struct HeldAnswerText {
  std::string text;
  double x = 0, y = 0;
};
/// From now on (on) the number writers of the first answer file above hand
/// their texts to the hold instead of writing them; off writes again.
/// Turning it on empties the hold.
void HoldAnswerNumbers(bool on);
bool AnswerNumbersHeld();
/// How many texts the hold has taken since it was turned on.
std::size_t HeldAnswerNumberCount();
/// The held texts in the order they came, leaving the hold empty.
std::vector<HeldAnswerText> TakeHeldAnswerNumbers();
