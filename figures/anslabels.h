// Numbers of an answer card placed clear of the card's ink: a diagram's end
// values are put where their values fall, and there they may land on the
// hatching of a neighbouring segment, on a bar or on each other. A front
// end on the free-place finder: the card's whole drawing is read back when
// it is complete, and each number takes the free place nearest its own,
// beside its own bar.
#pragma once

#include <string>

#include "shell/texout/writers.h"

/// From now on the numbers that PutNumberAns, PutBlackNumberAns,
/// PutAbsNumberAns, PutNumberAnsOpt and PutNumberOrZeroAns would put in the
/// first answer file are held back. Call it inside the card's picture.
/// `withinWidth`: the texts keep between the picture's left and right edges
/// too (a card whose frame stands close to its picture's sides).
void BeginAnsLabelPlacement(bool withinWidth = false);

/// The colour command ("\Blue", "" for none) the numbers held from now on
/// are written in, as the group they were drawn in would have coloured them.
void SetAnsLabelColour(const std::string& colour);

/// The bar (its axis from (x1, y1) to (x2, y2)) whose diagram the numbers
/// held from now on belong to: each keeps on the side of the bar it was put
/// on, and nearer its own bar than any other the card names; where nothing
/// by its place is clear it slides along the bar (a dimension's number
/// along its line).
void SetAnsLabelBar(double x1, double y1, double x2, double y2);

/// The ordinate the next held number names: from its foot (x0, y0) on the
/// bar's axis to its end (x1, y1), the diagram's outline going on from the
/// end towards (tx, ty) (the segment's other end). The number keeps by that
/// end, on the side of its own stretch of outline (at a jump, the left value
/// left of it, the right one right), nearer it than any other end the card
/// names, and on the side of the axis the ordinate runs to; where no place
/// by the end is free it stands a little beyond it on a leader. Call it
/// just before the number is put.
void SetAnsLabelOrdinate(double x0, double y0, double x1, double y1, double tx, double ty);

/// An ordinate the card draws but whose value it prints nowhere (the crest
/// of a curved outline), from its foot (x0, y0) to its end (x1, y1): a
/// number standing nearer that end than its own reads as the crest's value,
/// so each keeps nearer its own, as from another number's end.
void NoteAnsUnnamedOrdinate(double x0, double y0, double x1, double y1);

/// Ink that the card draws where its picture cannot show it: a stroke.
void NoteAnsInk(double x1, double y1, double x2, double y2);

/// A text the card writes outside its picture's body, from (x0, y0) to
/// (x1, y1) in the picture's units: held texts keep clear of it.
void NoteAnsText(double x0, double y0, double x1, double y1);

/// A text of the card held like the numbers: "{\large$M_{кр}$}" at (x, y).
/// The numbers keep a gap of a few points from it.
void HoldAnsLabel(Txt text, double x, double y);

/// Writes every held text, in the order held, at the free place nearest its
/// own: clear of the card's ink (no stroke touches a glyph), of the other
/// texts and between the picture's bottom and top edges, and nearer its own
/// ordinate's end or bar than any other; a place that is not both, only
/// where none round it nor on a leader is. Where texts contend for one
/// place, the order of choosing that costs least holds. Then ends the
/// placement.
void EndAnsLabelPlacement();

/// True between BeginAnsLabelPlacement and EndAnsLabelPlacement.
bool AnsLabelPlacementActive();
