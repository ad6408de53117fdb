// The dimension chain under the statically determinate frame (problem 21 of
// the "Механика материалов" tab), read on the written picture: the chain's
// line and ticks keep 3 units below every support's hatching (at 1.5 units
// the hatching stood on the line at print size).
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "figures/free_place.h"
#include "figures/picture_ink.h"
#include "tests/problems/mechmat/mechmat_test_support.h"

namespace {

class FrameChainClearTest : public StateTest {};

// "" when the chain of the first picture of box keeps clear, else where a
// support's ink reaches within 3 units over the chain's ticks.
std::string HatchingOverTheChain(const std::string& text) {
  const std::size_t begin = text.find("\\begin{picture}(");
  const std::size_t end = PictureEnd(text, begin + 15);
  if (begin == std::string::npos || end == std::string::npos) return "no picture";
  const std::string body = text.substr(begin, end - begin);
  std::smatch chain;
  if (!std::regex_search(body, chain, std::regex(R"(%RAZMeR%begin%\s*\\mt\{0\}\{(-?[0-9.]+)\})"))) {
    return "no chain";
  }
  const double ticksTop = std::stod(chain[1]) + 2;
  FreePlaceFinder ink(UnitLengthAt(text, begin));
  ReadPictureInk(text, begin, end, ink);
  const TextShape dot = ShapeOfPutText("{\\scriptsize .}", ink.PtPerUnit());
  const std::regex support(R"(\\put\((-?[0-9.]+),(-?[0-9.]+)\)\{\\usebox\{\\(up)?hing\}\})");
  for (auto it = std::sregex_iterator(body.begin(), body.end(), support);
       it != std::sregex_iterator(); ++it) {
    const double x = std::stod((*it)[1]);
    // A point's glyph slid through the band over the ticks meets no hatching.
    for (double over = 0; over <= 3; over += 0.5) {
      for (double at = x - 12; at <= x + 12; at += 0.5) {
        if (ink.CostParts(dot, at, ticksTop + over).fills > 0) {
          return "support at " + (*it)[1].str() + "," + (*it)[2].str() + ": hatching " +
                 std::to_string(over) + " over the ticks";
        }
      }
    }
  }
  return "";
}

// Every layout (the supports' kinds, the frame's shape, its width and
// height), the loads varied along, and the ticket an eye sample found.
TEST_F(FrameChainClearTest, EveryLayoutsChainKeepsUnderTheHatching) {
  MechHead(21, 1);
  int variant = 0;
  auto check = [&](const MechParams& p) {
    SCOPED_TRACE(::testing::Message() << "P " << p.p1 << " " << p.p2 << " " << p.p3 << " " << p.p4
                                      << " " << p.p5 << " " << p.p6 << " " << p.p7);
    EXPECT_EQ(HatchingOverTheChain(MechVariant(21, p).main), "");
  };
  check({3, 3, 5, 1, 4, 13, 7});
  for (int p1 = 1; p1 <= 3; ++p1)
    for (int p2 = 1; p2 <= 4; ++p2)
      for (int p3 = 1; p3 <= 5; ++p3)
        for (int p4 = 1; p4 <= 5; ++p4, ++variant)
          check({p1, p2, p3, p4, 1 + variant % 10, 1 + (variant * 7) % 20, 1 + (variant * 3) % 20});
}

}  // namespace
