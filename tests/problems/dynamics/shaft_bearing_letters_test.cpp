// Problem 27 of the "Динамика" tab: the letters A and B of the shaft's
// bearings, read from the written picture, stand clear of both bearings'
// hatching (B was set on its own hatching, as if struck through).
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

}  // namespace
