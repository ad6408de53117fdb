// Problem 27 of the "Динамика" tab: the letters A and B of the shaft's
// bearings, read from the written picture, stand clear of both bearings'
// hatching (B was set on its own hatching, as if struck through), and the
// angles' letters stand off the thick shaft line.
#include <regex>
#include <string>
#include <vector>

#include "tests/problems/dynamics/dynamics_test_support.h"
#include "tests/test_support.h"

namespace {

class ShaftBearingLettersTest : public StateTest {};

TEST_F(ShaftBearingLettersTest, LettersClearOfTheBearingsHatching) {
  DynamicsHead(27);
  static const std::regex bearing(R"(\\put\((-?[\d.]+),0\)\{\\usebox\{\\HingAB\}\})");
  static const std::regex letter(R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\small \\Blue\{\$([AB])\$\}\})");
  // A bearing's hatching: 8 wide, its ticks 3 long on lines 2 over and
  // under the shaft. A small capital: about 8 wide and 7 high over its
  // place, which is its baseline's left end.
  constexpr double kHatchHalf = 4, kHatchReach = 5, kLetterWide = 8, kLetterHigh = 7;
  for (int p1 = 1; p1 <= 2; ++p1)
    for (int p2 = 1; p2 <= 3; ++p2)
      for (int p3 = 1; p3 <= 4; ++p3)
        for (int p4 = 1; p4 <= 6; ++p4)
          for (int p5 = 1; p5 <= 10; p5 += 3) {
            SCOPED_TRACE(::testing::Message() << p1 << " " << p2 << " " << p3 << " " << p4 << " " << p5);
            const std::string s = DynamicsVariant(27, {p1, p2, p3, p4, p5}).main;
            std::vector<double> bearings;
            for (std::sregex_iterator i(s.begin(), s.end(), bearing), end; i != end; ++i)
              bearings.push_back(std::stod((*i)[1]));
            ASSERT_EQ(bearings.size(), 2u);
            int letters = 0;
            for (std::sregex_iterator i(s.begin(), s.end(), letter), end; i != end; ++i, ++letters) {
              const double x = std::stod((*i)[1]), y = std::stod((*i)[2]);
              for (const double b : bearings) {
                const bool apart = x >= b + kHatchHalf || x + kLetterWide <= b - kHatchHalf ||
                                   y >= kHatchReach || y + kLetterHigh <= -kHatchReach;
                EXPECT_TRUE(apart) << (*i)[3] << " at (" << x << "," << y << ") on the bearing at " << b;
              }
            }
            EXPECT_EQ(letters, 2);
          }
}

// The letter α of the narrow angle between the cylinder's axis and the
// shaft found no room in the angle and was set with its foot on the shaft
// line, a point wide. A \scriptsize α (cmmi8) is 0.4306 em = 3.44 pt high
// over its place, a letter keeps half a point off a line's ink, and the
// shaft runs along y = 0 up to its last mark.
TEST_F(ShaftBearingLettersTest, AngleLettersOffTheShaftLine) {
  DynamicsHead(27);
  static const std::regex alpha(R"(\\put\((-?[\d.]+),(-?[\d.]+)\)\{\\scriptsize \$\\alpha\$\})");
  // The thick strokes begin with the shaft from the disk's centre to its end.
  static const std::regex shaft(R"(\\spehh%\n\\mt\{[\d.]+\}\{0\}\\pp\{([\d.]+)\}\{0\})");
  constexpr double kHalfLine = 0.5, kGap = 0.5, kHigh = 3.44;
  // P1 to P5 fix the whole figure; P5 the angle.
  for (int p1 = 1; p1 <= 2; ++p1)
    for (int p2 = 1; p2 <= 3; ++p2)
      for (int p3 = 1; p3 <= 4; ++p3)
        for (int p4 = 1; p4 <= 6; ++p4)
          for (int p5 = 1; p5 <= 10; ++p5) {
            SCOPED_TRACE(::testing::Message() << "P " << p1 << " " << p2 << " " << p3 << " " << p4 << " " << p5);
            const std::string s = DynamicsVariant(27, {p1, p2, p3, p4, p5}).main;
            std::smatch m;
            ASSERT_TRUE(std::regex_search(s, m, shaft));
            const double end = std::stod(m[1]);
            int letters = 0;
            for (std::sregex_iterator i(s.begin(), s.end(), alpha), e; i != e; ++i, ++letters) {
              const double x = std::stod((*i)[1]), y = std::stod((*i)[2]);
              if (x > end) continue;
              EXPECT_TRUE(y >= kHalfLine + kGap || y + kHigh <= -kHalfLine - kGap)
                  << "alpha at (" << x << "," << y << ") on the shaft";
            }
            EXPECT_EQ(letters, 2);
          }
}

}  // namespace
