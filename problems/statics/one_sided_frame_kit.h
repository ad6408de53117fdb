// Shared routines of the frames on one-sided supports ("Статика" tab,
// problems 37 and 10): the head pattern, the mirror step, the figure frame,
// the element notation of their figure lists and the load reduction.
#pragma once

#include <string>

/// VariantBoxWidth 165, the answer table of one column headed "$F$", then
/// the statement.
void OneSidedFrameHead(const std::string& statement);

/// The mirror image chosen by VariantParam2 over points 1..n: 1 none, 2 in
/// x, 3 in y, 4 in y and then in x (MirrorSignX/Y follow).
void OneSidedFrameMirror(int n);

/// PictureWidth/Height := width, height; the fit of points 1..m; then the
/// picture "(110,90)(-25,-20)", taller when the ink reaching reachAbove over
/// the highest point would stand above its top of 70.
void OneSidedFrameBeginPicture(int width, int height, int m, double reachAbove = 0);

/// The dimension chains over points 1..k in metres: the horizontal chain 18
/// units below the frame, the vertical one right of it at offset xv + 1.
void OneSidedFrameDimensions(int k, double xv);

/// The loads m, p, f1, f2 divided together by 2, 3, 5, 7, 11 while all are
/// divisible. The vector always holds a positive entry, so no sign changes.
void ReduceFourLoads(int& m, int& p, int& f1, int& f2);

// Elements of the figure lists, drawn by the mirror signs the caller passes.
/// The red force arrow labelled label from point i along (dx, dy), len long,
/// the label at the start plus (ox, oy).
void ForceAtPoint(const std::string& label, int i, int dx, int dy, double len, double ox,
                  double oy);
/// The same from (x, y).
void ForceFrom(const std::string& label, double x, double y, int dx, int dy, double len, double ox,
               double oy);
/// The savebox nonNeg at point i when sign >= 0, else neg.
void BoxBySign(const std::string& nonNeg, const std::string& neg, int i, int sign);
/// The label at (x, y), in LabelColor.
void FrameLabel(const std::string& text, double x, double y);
