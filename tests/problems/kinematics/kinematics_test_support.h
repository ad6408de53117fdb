// Shared helpers of the "Кинематика" problem tests.
#pragma once

#include <string>
#include <vector>

#include "tests/test_support.h"

/// The seven parameters of a variant.
struct KinParams {
  int p1 = 1, p2 = 1, p3 = 1, p4 = 1, p5 = 1, p6 = 1, p7 = 1;
};

/// Sets VariantParam1..7 and the printed number of variant 1.
void SetKinVariant(const KinParams& p, int number = 1);

/// The text one call added to each channel.
struct KinWritten {
  std::string main, ans, ans2;
};

/// Runs the head (variant) of problem index through the tab's dispatcher.
KinWritten KinHead(int index, int level = 1);
KinWritten KinVariant(int index, const KinParams& p, int number = 1);
/// The same through the dispatcher of another tab (the mechanisms it borrows).
KinWritten TabHead(int tab, int index, int level = 1);
KinWritten TabVariant(int tab, int index, const KinParams& p, int number = 1);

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

/// A point label of a picture: its text ("$B$") and where its \put places it.
struct PictureLabel {
  std::string text;
  double x = 0, y = 0;
};
/// Every "\put(x,y){\scriptsize \Colour{text}}" label of the text, in order
/// (the angle texts "\scriptsize $\alpha$" without a colour are included).
std::vector<PictureLabel> PictureLabels(const std::string& main);
/// Whether two \scriptsize labels overprint: their boxes, 5 units high and
/// about 4.5 units wide a character from the \put point, overlap.
bool LabelsOverprint(const PictureLabel& a, const PictureLabel& b);
