// Shared helpers of the "Искусственный интеллект" problem tests.
#pragma once

#include <charconv>
#include <string>
#include <vector>

#include "tests/problems/problem_set_support.h"
#include "tests/test_support.h"

/// A fresh state, the channels in memory and tab 8.
class AITest : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    ActiveTab = 8;
  }
};

/// The text one call added to each channel.
struct AIWritten {
  std::string main, ans, ans2;
};

/// Runs the head (variant) of index through the tab's dispatcher at level.
AIWritten AIHead(int index, int level);
AIWritten AIVariant(int index, const VariantParams& p, int level, int number = 1);

namespace ai_test {

/// The numbers of every "{<command> v}" group in text, in writing order:
/// Numbers("\put(1,2){\scriptsize -3}\put(0,0){\scriptsize 0.5}", "\scriptsize ")
/// gives {-3, 0.5}.
std::vector<double> Numbers(const std::string& text, const std::string& command);

/// The numbers of text separated by anything that is not part of a number:
/// "1&[ -1,1] & 0.25" gives {1, -1, 1, 0.25}.
std::vector<double> AllNumbers(const std::string& text);

/// The end points of every "\mt{x}{y}\pp{x}{y}" segment in text.
struct Segment {
  double x1, y1, x2, y2;
};
std::vector<Segment> Segments(const std::string& text);

/// The code rows of a second-answers row "1 & 1,2,3&\n3,2,1&\n...": one
/// vector of numbers per cell that ends a line with "&".
std::vector<std::vector<int>> CodeRows(const std::string& ans2);

/// The cells (top-left, top-right, bottom-left, bottom-right; 1 coloured) of
/// every square pattern a text places, in placing order, read from the names
/// of their saveboxes.
std::vector<std::vector<int>> ShownPatterns(const std::string& main);

/// Lines inside pictures that end right after a colour group closes
/// ("\Blue{...}" then the line end): the line end becomes a space that shifts
/// everything drawn after it. Each as "line N: text".
std::vector<std::string> StraySpacesInPictures(const std::string& text);

/// text with every `what` replaced by the value in brackets, in fixed point
/// (an exponent's "e" would read as the number e).
std::string Put(std::string text, const std::string& what, double value);

/// The number a printed formula reads from value written in brackets in
/// format with precision (by default as Put writes it): 0.1234567890123 reads
/// as 0.123456789012. A text with an exponent ("1e-05") reads as the formula
/// reader reads it; NaN and infinities stay, and fail where a formula reads
/// them.
double ReadBack(double value, std::chars_format format = std::chars_format::fixed,
                int precision = 12);

}  // namespace ai_test
