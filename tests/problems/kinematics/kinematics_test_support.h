// Shared helpers of the "Кинематика" problem tests.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tests/test_support.h"

/// The seven parameters of a variant.
struct KinParams {
  int p1 = 1, p2 = 1, p3 = 1, p4 = 1, p5 = 1, p6 = 1, p7 = 1;
};

/// Sets VariantParam1..7 and the printed number of variant 1.
void SetKinVariant(const KinParams& p, int number = 1);

/// The text one call added to each channel.
using KinWritten = ChannelTexts;

/// Runs the head (variant) of problem index through the tab's dispatcher.
KinWritten KinHead(int index, int level = 1);
KinWritten KinVariant(int index, const KinParams& p, int number = 1);
/// The same through the dispatcher of another tab (the mechanisms it borrows).
KinWritten TabHead(int tab, int index, int level = 1);
KinWritten TabVariant(int tab, int index, const KinParams& p, int number = 1);
/// The variant as a run writes it: its figures settled by the last pass; a
/// refused draw writes kFailedVariantLine.
KinWritten TabVariantAsRun(int tab, int index, const KinParams& p);

/// The numbers of an answer row, in order ("$", "&" and blanks skipped;
/// "\infty" is skipped too).
std::vector<double> RowNumbers(const std::string& row);

/// A length a data text prints: "$AB=BC=3\sqrt{2}$" gives AB and BC, each 3√2.
struct PrintedLength {
  char from = 0, to = 0;
  double value = 0;
};
/// Every "XY=" length of the text, read with its "$" signs dropped, in order;
/// a bare "\sqrt{2}" is 1·√2.
std::vector<PrintedLength> PrintedLengths(const std::string& text);

/// Central differences of f at t: first and second derivative.
template <typename F>
std::pair<double, double> NumericDerivatives(F f, double t, double h) {
  const double fp = f(t + h), fm = f(t - h), f0 = f(t);
  return {(fp - fm) / (2 * h), (fp - 2 * f0 + fm) / (h * h)};
}

/// A saved box a picture puts: "\put(x,y){\usebox{\name}}".
struct PutBox {
  std::string name;
  double x = 0, y = 0;
};
/// Every saved box the text puts, in order.
std::vector<PutBox> PutBoxes(const std::string& main);

/// A box about a point, or placed: its corners.
struct InkBox {
  double x0, y0, x1, y1;
};
/// The body of each fixed hinge's saved support (ring and triangle) about
/// its point, as the figure check boxes it, by the box's name ("hing").
const std::map<std::string, InkBox>& SupportBodies();
/// The hatched ground of each of those supports about its point: from the
/// ground line to the hatching's far edge, as the macro file draws it.
const std::map<std::string, InkBox>& SupportGrounds();
/// Whether two placed boxes come within gap of each other.
bool BoxesMeet(const InkBox& a, const InkBox& b, double gap);
/// What is wrong with the fixed hinges' supports the text puts: two
/// supports, grounds included, within a unit of each other, or a support's
/// ground within a unit of a line (a bar, an angle's arc or side) or of the
/// ring of one of points 1..points; empty when nothing is.
std::string SupportFault(const std::string& main, int points);
/// The text without its groups that open with `open` ("\\OliveGreen{"), each
/// to its matching brace: a figure's threads or sleeve blocks left out.
std::string WithoutGroups(std::string main, const std::string& open);

/// Every drawing of "Кинематика" 28: each scheme, size, sense and mirroring
/// (P4 shapes scheme 3 only; P6 draws nothing), as its seven parameters.
void ForEachPulleyLinkageLayout(const std::function<void(const KinParams&)>& check);
/// The first line of the text's paths that runs across a fixed hinge's
/// support (its hatched ground, or its legs a line's width in from the
/// body's box) and does not end at that hinge, as "the line to (x, y) across
/// the hing at (x, y)"; empty when none does. With `throughRing`, a line
/// passing within that of the hinge (the data put the point on it) counts
/// as the support's own too.
std::string LineAcrossSupport(const std::string& main, double throughRing = 0);

/// The first line of the text's paths that leaves a fixed hinge's point
/// into that support's own ground or hatching (a bar drawn down through its
/// own support), as "the line to (x, y) into the hing at (x, y)"; empty when
/// none does.
std::string BarIntoOwnSupport(const std::string& main);

/// A point label of a picture: its text ("$B$"), where its \put places it
/// and whether it is \small (else \scriptsize).
struct PictureLabel {
  std::string text;
  double x = 0, y = 0;
  bool small = false;
};
/// Every "\put(x,y){\scriptsize \Colour{text}}" label of the text, in order
/// (the angle texts "\scriptsize $\alpha$" without a colour are included),
/// and every "\put(x,y){\small \Blue{text}}".
std::vector<PictureLabel> PictureLabels(const std::string& main);
/// Whether two labels overprint: a glyph of one, as the fonts set it, covers
/// a glyph of the other by more than 0.4pt both ways.
bool LabelsOverprint(const PictureLabel& a, const PictureLabel& b);
/// Whether the segment from (x1, y1) to (x2, y2), picture units, runs
/// through the middle half of a glyph of l (an edge grazed is no crossing).
bool SegmentThroughLabel(const PictureLabel& l, double x1, double y1, double x2, double y2);
/// Whether two labels read as one word, as the figures' rule has it: set as
/// the figure sets them, side by side closer than a word space, or one as
/// the other's index or exponent.
bool ReadAsOneWord(const PictureLabel& a, const PictureLabel& b);
/// The first two labels of the text that overprint, as "$B$ and $\alpha$";
/// empty when none do.
std::string OverprintingLabels(const std::string& main);

/// The bars of the text's pictures: the lines drawn 1pt wide (between
/// "\\spehh%" and the next "\\spe"), each as x1, y1, x2, y2.
std::vector<std::array<double, 4>> BarStrokes(const std::string& main);

/// The first stroke of the text's paths (a bar, a gear's side) that runs
/// into a hatched band past its ground line — a bearing's or guide's
/// hatching drawn with \strichu or \strichd, or a slider box's guide — as
/// "stroke to (x, y) in the hatching at (x, y)"; empty when none does.
std::string StrokeInHatching(const std::string& main);

/// The strokes of every hatching the text puts (\strichl, r, u and d as
/// the macro file draws them): the base line and the strokes at 45 degrees,
/// each as x1, y1, x2, y2.
std::vector<std::array<double, 4>> HatchStrokes(const std::string& main);
