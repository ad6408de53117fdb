/*
 * Helpers for tests that compare generated texts and drawing clearances. VariantAsRun captures
 * what one variant adds to the three channels and then restores them, FirstDifference turns two
 * long texts into a short report, and the clearance functions measure distances to a fixed hinge.
 */
#include "tests/test_support.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>

#include "shell/variant_guard.h"

ChannelTexts ChannelMarks::Since() const {
  return {TexFile.Text().substr(main), AnswersFile.Text().substr(ans),
          AnswersFile2.Text().substr(ans2)};
}

ChannelTexts VariantAsRun(byte index) {
  const ChannelMarks marks;
  CallVariantGuarded(index);
  ChannelTexts written = marks.Since();
  // The texts must be copied out before this, since the rollback cuts them from the channels.
  TexFile.Rollback(marks.main);
  AnswersFile.Rollback(marks.ans);
  AnswersFile2.Rollback(marks.ans2);
  return written;
}

std::string FirstDifference(std::string_view expected, std::string_view actual) {
  if (expected == actual) return "";
  std::size_t line = 1, start = 0;
  std::size_t i = 0;
  for (; i < expected.size() && i < actual.size() && expected[i] == actual[i]; ++i) {
    if (expected[i] == '\n') ++line, start = i + 1;
  }
  auto line_at = [start](std::string_view s) {
    // start never passes the common prefix, so it is a valid offset in both texts even when one is
    // shorter.
    std::size_t end = s.find('\n', start);
    return std::string(s.substr(start, end == std::string_view::npos ? s.npos : end - start));
  };
  std::ostringstream out;
  out << "line " << line << ":\n  expected: \"" << line_at(expected) << "\"\n  actual:   \""
      << line_at(actual) << "\"";
  if (expected.size() != actual.size() && i == std::min(expected.size(), actual.size())) {
    out << "\n  (one text ends where the other goes on)";
  }
  return out.str();
}

double FixedHingeClearance(double x, double y) {
  auto segment = [&](double x1, double y1, double x2, double y2) {
    const double dx = x2 - x1, dy = y2 - y1;
    const double t = std::clamp(((x - x1) * dx + (y - y1) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(x - x1 - t * dx, y - y1 - t * dy);
  };
  // Distance to the box of ground and hatching, 0 inside it. From (0, 0) it is 8.5, but the legs'
  // upper ends are about 1.5 away, so 1.5 is returned.
  const double rx = std::max({-8 - x, 0.0, x - 8}), ry = std::max({-11.5 - y, 0.0, y + 8.5});
  return std::min(
      {segment(-0.64, -1.36, -4, -8.5), segment(0.64, -1.36, 4, -8.5), std::hypot(rx, ry)});
}

double ArcHingeClearance(double r, double from, double to) {
  double least = 1e9;
  for (double deg = from; deg <= to + 1e-9; deg += 2.5) {
    const double a = deg * std::numbers::pi / 180;
    least = std::min(least, FixedHingeClearance(r * std::cos(a), r * std::sin(a)));
  }
  return least;
}
