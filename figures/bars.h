// Trimmed bars and members: segments that stop at the rim of a hinge circle
// instead of crossing it. Points are read from PointX/PointY.
#pragma once

#include <utility>
#include <vector>

/// The segment shortened by gap at both ends: DrawLineTrimmed(0, 0, 10, 0, 1.5)
/// writes "\mt{1.5}{0}\pp{8.5}{0}". A zero-length input writes a zero-length
/// segment at the point; a gap beyond half the length draws it reversed.
void DrawLineTrimmed(double x1, double y1, double x2, double y2, double gap);
/// DrawLineTrimmed into the first answer file, with a line end.
void DrawLineTrimmedAns(double x1, double y1, double x2, double y2, double gap);
/// The same as DrawLineTrimmed.
void DrawLineTrimmedBoth(double x1, double y1, double x2, double y2, double gap);
/// The same as DrawLineTrimmedAns.
void DrawLineTrimmedBothAns(double x1, double y1, double x2, double y2, double gap);
/// Of the pieces of the segment (fractions of its length from (x1, y1)),
/// what lies outside the stretches omit (in order), each as a path segment;
/// what a stretch cuts down to shorter than 2 is left out (a stray mark
/// between two parts of a support) unless it holds an end of the segment
/// (a line's stub into the ring of the hinge it ends at).
void DrawPiecesOmitting(const std::vector<std::pair<double, double>>& pieces, double x1, double y1,
                        double x2, double y2, const std::vector<std::pair<double, double>>& omit);
/// The segment without the stretches omit: DrawLineOmitting(0, 0, 10, 0,
/// {{0.3, 0.5}}) writes "\mt{0}{0}\pp{3}{0}\mt{5}{0}\pp{10}{0}".
void DrawLineOmitting(double x1, double y1, double x2, double y2,
                      const std::vector<std::pair<double, double>>& omit);
/// The bar between the hinges at points a and b, trimmed by HingeGap.
void DrawBarBetweenHinges(int a, int b);
/// DrawBarBetweenHinges into the first answer file, with a line end.
void DrawBarBetweenHingesAns(int a, int b);
/// DrawBarBetweenHinges(a, b), then (b, c).
void DrawBarChain3(int a, int b, int c);
/// From 1.5 units along the segment away from (x1, y1) to (x2, y2); nothing
/// for a zero-length segment.
void DrawLineFromOffset(double x1, double y1, double x2, double y2);
/// The bar from 1.5 units off point b (the hinge) to point a; the path ends at a.
void DrawBarFromHinge(int a, int b);
/// DrawBarFromHinge(b, c), then DrawBarFromHinge(b, a): two bars from b, each
/// stopping 1.5 units short of its far end.
void DrawTwoBarsFrom(int a, int b, int c);
/// The ring "{\CR}" touching (x1, y1) on the segment, then the segment from 3
/// units along to (x2, y2). Coincident ends are a RunError.
void DrawHingedRodEnd(double x1, double y1, double x2, double y2);
/// By JointKind (1 rigid, 2 hinge) of both ends: 2-2 DrawBarBetweenHinges,
/// 1-2 DrawBarFromHinge(a, b), 2-1 DrawBarFromHinge(b, a), 1-1 the plain
/// line; any other kind draws nothing.
void DrawMemberByJointKinds(int a, int b);
