// The dimension chains under the beams and arches of the "Механика
// материалов" tab (problems 9, 15, 20 and 21): read on the written pictures of
// fresh sets, no number stands right under a support's hatching: raised by
// up to 2 units it still meets none.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "figures/free_place.h"
#include "figures/picture_ink.h"
#include "shell/texout/channel.h"
#include "tests/problems/problem_set_support.h"
#include "tests/shell/temp_dir.h"

namespace {

// The numbers of the chains of every picture of text under hatching: each
// as "x,y number".
std::vector<std::string> NumbersUnderHatching(const std::string& text) {
  std::vector<std::string> found;
  const std::regex number(R"(\\put\((-?[0-9.]+),(-?[0-9.]+)\)\{(\\scriptsize [0-9.]+)\})");
  for (std::size_t begin = text.find("\\begin{picture}("); begin != std::string::npos;
       begin = text.find("\\begin{picture}(", begin + 1)) {
    const std::size_t end = PictureEnd(text, begin + 15);
    if (end == std::string::npos) break;
    const std::string body = text.substr(begin, end - begin);
    FreePlaceFinder ink(UnitLengthAt(text, begin));
    ReadPictureInk(text, begin, end, ink);
    for (auto it = std::sregex_iterator(body.begin(), body.end(), number);
         it != std::sregex_iterator(); ++it) {
      const TextShape shape = ShapeOfPutText((*it)[3].str(), ink.PtPerUnit());
      const double x = std::stod((*it)[1]), y = std::stod((*it)[2]);
      for (const double up : {0.0, 0.5, 1.0, 1.5, 2.0}) {
        if (ink.CostParts(shape, x, y + up).fills > 0) {
          found.push_back((*it)[1].str() + "," + (*it)[2].str() + " " + (*it)[3].str());
          break;
        }
      }
    }
  }
  return found;
}

TEST(ChainNumbersClearTest, NoNumberRightUnderASupportsHatching) {
  TempDir dir;
  for (const int problem : {9, 15, 20, 21}) {
    for (const int level : {1, 5, 10}) {
      SCOPED_TRACE(::testing::Message() << "problem " << problem << " level " << level);
      const FreshSet set =
          ReadFreshSet(2, problem, level, 9150u + 10 * problem + level, dir.path());
      const std::string& main = TexFile.Text();
      const std::string head = main.substr(0, main.find("\\fbox{\\parbox{"));
      for (std::size_t v = 0; v < set.boxes.size(); ++v) {
        for (const std::string& n : NumbersUnderHatching(head + set.boxes[v])) {
          ADD_FAILURE() << "variant " << v + 1 << ": " << n;
        }
      }
    }
  }
}

}  // namespace
