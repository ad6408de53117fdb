#include "tests/figure_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Picture bodies and the lines of the spaces TeX keeps before a \special
// or a colour change. The figure rules on the DVI have their fixtures in the
// latex compile check, which has latex to make the DVI.
TEST(FigureCheckTest, StraySpacesInPictureBodies) {
  const std::string begin = "\\begin{picture}(10,10)(0,0)%\n";
  struct Case {
    const char* body;
    std::vector<int> lines;  // counted from the line after \begin{picture}
  } cases[] = {
      {"\\Blue{\\mt{0}{0}\\pp{1}{1}}\n\\spe%\n\\mt{0}{0}", {1}},          // the fault seen
      {"\\Blue{\\mt{0}{0}\\pp{1}{1}}%\n\\spe%\n", {}},                      // "%" ends it
      {"\\put(1,2){x}\n\\special{em:linewidth 1pt}%\n", {}},               // \put skips it
      {"\\usebox{\\a}\n\\put(1,1){x}\n", {}},                               // \put removes it
      {"\\usebox{\\a}\n\\special{em:linewidth 1pt}\n\\special{x}\n", {1, 2}},  // two kept spaces
      {"\\spe\n\\speh\n\\mt{0}{0}", {}},                                    // after a command's name
      {"\\usebox{\\a} \\BrickRed{\\put(0,0){x}}", {1}},                     // a colour's push
      {"\\linethickness{1pt}\n\\Blue{\\mt{0}{0}}\n\\end{picture}", {1}},    // the end is harmless
      {"\\put(0,0){\\begin{picture}(1,1)\\usebox{\\a}\n\\spe\\end{picture}}", {1}},  // nested
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    std::vector<std::string> want;
    for (int l : c.lines) {
      want.push_back("строка " + std::to_string(l + 1) +
                     ": пробел в рисунке перед \\special или сменой цвета сдвигает всё, что нарисовано после");
    }
    EXPECT_EQ(FindStraySpaces(begin + c.body + "\n\\end{picture}\n"), want);
  }
}

}  // namespace
