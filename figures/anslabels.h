// Numbers of an answer card placed clear of the card's ink: a diagram's end
// values are put where their values fall, and there they may land on the
// hatching of a neighbouring segment, on a bar or on each other.
#pragma once

#include <string>

#include "shell/texout/writers.h"

/// From now on the numbers that PutNumberAns, PutBlackNumberAns,
/// PutAbsNumberAns, PutNumberAnsOpt and PutNumberOrZeroAns would put in the
/// first answer file are held back, and the strokes of MoveToAns, LineToAns
/// and DrawLineAns are noted as ink. Call it inside the card's picture.
/// `withinWidth`: the texts keep between the picture's left and right edges
/// too (a card whose frame stands close to its picture's sides).
void BeginAnsLabelPlacement(bool withinWidth = false);

/// The colour command ("\Blue", "" for none) the numbers held from now on
/// are written in, as the group they were drawn in would have coloured them.
void SetAnsLabelColour(const std::string& colour);

/// Ink that the card draws otherwise (a savebox, an arrow): a stroke.
void NoteAnsInk(double x1, double y1, double x2, double y2);

/// A text the card writes itself (a force's letter), from (x0, y0) to
/// (x1, y1) in the picture's units: held texts keep clear of it as of each
/// other.
void NoteAnsText(double x0, double y0, double x1, double y1);

/// A text of the card held like the numbers: "{\large$M_{кр}$}" with the
/// width of `chars` \scriptsize digits and `lines` lines of their height,
/// reaching `depth` pt below its baseline.
void HoldAnsLabel(Txt text, double x, double y, double chars, double lines = 1,
                  double depth = 1.5);

/// Writes every held text, in the order held, at the free place nearest its
/// own: clear of the noted ink, of the texts placed before it and between
/// the picture's bottom and top edges (failing that, clear of the texts at
/// least); then ends the placement.
void EndAnsLabelPlacement();

/// True between BeginAnsLabelPlacement and EndAnsLabelPlacement.
bool AnsLabelPlacementActive();

/// The answer file's pen, noted while a placement is active: a move starts a
/// path, a line extends it (called by MoveToAns and LineToAns).
void NoteAnsMove(double x, double y);
void NoteAnsLine(double x, double y);
