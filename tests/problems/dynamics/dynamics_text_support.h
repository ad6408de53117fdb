// Reading numbers back from the written statements and answers.
#pragma once

#include <string>
#include <vector>

/// The number that follows the n-th occurrence of marker in text (blanks
/// skipped); NaN when there is none.
double NumberAfter(const std::string& text, const std::string& marker, int n = 1);
/// The number after marker, or absent when the text has none (a datum a
/// variant leaves out).
double NumberAfterOr(const std::string& text, const std::string& marker, double absent);
/// The number that group of the first match of the regular expression
/// pattern holds; NaN when nothing matches.
double NumberMatching(const std::string& text, const std::string& pattern, int group = 1);

/// The circles a text draws with "\\put(x,y){\\circle{d}}", in its own
/// coordinates (a circle in a local picture or savebox is not moved).
struct DrawnCircle {
  double x = 0, y = 0, r = 0;
};
std::vector<DrawnCircle> DrawnCircles(const std::string& text);
/// The radii of the circles drawn about (x, y) that are wider than an
/// axle's dot (radius over 1), smallest first.
std::vector<double> RimsAbout(const std::string& text, double x, double y);
/// The same of circles already read.
std::vector<double> RimsAbout(const std::vector<DrawnCircle>& circles, double x, double y);

/// The points of each picture of a main text (saveboxes, whose pictures are
/// 2 by 2, excepted) that lie outside the rectangle the picture declares,
/// with a margin: the ends of "\mt"/"\pp" path steps, the places of "\put"
/// (but not the anchors of placed saveboxes) and the extents of circles; and
/// in every picture, saveboxes' included, the blanks that picture mode keeps
/// (a line end after a colour group, say, before a width special), which
/// shift whatever follows them. One message per stray point or blank.
std::vector<std::string> PictureStrays(const std::string& text, double margin = 0.5);
