// Problems 4 and 9 of the "Динамика" tab print their data in a column beside
// the prism's figure: compiled by latex, no line of a page ends at an
// equals sign (a column too narrow set "R_3 =" on one line and "24 см" on
// the next).
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/problems/problem_set_support.h"
#include "tests/shell/temp_dir.h"
#include "tests/test_support.h"

namespace {

class PrismDataLinesTest : public StateTest {};

// The lines latex reports as underfull whose last item is "=": in its log
// an "Underfull \hbox" line is followed by the box's content.
int LinesEndingAtEquals(const std::string& log) {
  std::istringstream in(log);
  std::string line, content;
  int found = 0;
  while (std::getline(in, line)) {
    if (line.rfind("Underfull \\hbox", 0) != 0 || !std::getline(in, content)) continue;
    const auto last = content.find_last_not_of(" \r");
    if (last != std::string::npos && content[last] == '=') ++found;
  }
  return found;
}

TEST_F(PrismDataLinesTest, NoDataLineEndsAtItsSign) {
  for (const int problem : {4, 9}) {
    for (const int level : {1, 6, 10}) {
      SCOPED_TRACE(::testing::Message() << "problem " << problem << " level " << level);
      TempDir dir;
      const ProblemSetResult result = RunSetToFiles(7, problem, level, 40 + level, dir.path());
      ASSERT_EQ(result.message, "");
      ExpectCompiles(dir.path(), result.baseName);
      std::ifstream log(dir.path() / (result.baseName + ".log"));
      ASSERT_TRUE(log.good());
      std::stringstream text;
      text << log.rdbuf();
      EXPECT_EQ(LinesEndingAtEquals(text.str()), 0);
    }
  }
}

}  // namespace
