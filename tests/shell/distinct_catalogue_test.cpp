// Every problem type of the catalogue, freshly drawn at every level, gives 34
// students 34 different problems; a type with fewer distinct problems uses
// them all, none more often than its even share.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "shell/dispatch.h"
#include "shell/distinct_draw.h"
#include "shell/setfile.h"
#include "shell/texout/channel.h"
#include "tests/problems/problem_set_support.h"
#include "tests/shell/temp_dir.h"

namespace {

// The problem types with fewer than 34 distinct problems at some levels, as
// counted over all their parameters (or, where those are too many, over
// 50,000 drawn variants), and how many a fresh set reaches.
struct FewerProblems {
  int tab, problem, firstLevel, lastLevel;
  int reached;
};
constexpr FewerProblems kFewerProblems[] = {
    // tab, problem, levels, reached   distinct problems
    {1, 16, 1, 1, 25},   // 25
    {6, 16, 1, 10, 30},  // 30
    {7, 2, 2, 2, 33},    // 33
    {7, 29, 1, 10, 10},  // 10
    {8, 1, 7, 7, 12},    // 12
    {8, 4, 1, 10, 30},   // 30
    {8, 17, 1, 1, 9},    // 9
    {9, 1, 1, 10, 32},   // 32: one per value of the only parameter
    {9, 2, 1, 10, 32},   // 32, likewise
    {10, 14, 1, 1, 12},  // 14, two of them drawn less than once in 1,000
};

int Expected(int tab, int problem, int level) {
  for (const FewerProblems& f : kFewerProblems) {
    if (f.tab == tab && f.problem == problem && level >= f.firstLevel && level <= f.lastLevel) {
      return f.reached;
    }
  }
  return kSetVariants;
}

// The shown statement of each variant box of a problem-set document.
std::map<std::string, int> StatementUses(const std::string& document) {
  std::map<std::string, int> uses;
  const std::string box = "\\fboxsep=8pt\\noindent\\fbox{";
  for (std::size_t at = document.find(box); at != std::string::npos;
       at = document.find(box, at + 1)) {
    const std::size_t begin = document.find("\\vskip1pt", at);
    const std::size_t end = document.find("}}%\n\\rule{0pt}{50pt}", begin);
    ++uses[ShownStatement(document.substr(begin, end - begin))];
  }
  return uses;
}

class DistinctCatalogueTest : public ::testing::TestWithParam<int> {};

TEST_P(DistinctCatalogueTest, FreshSetsHoldDifferentProblems) {
  const int tab = GetParam();
  TempDir dir;
  for (int problem : RoutedProblems(tab)) {
    for (int level = 1; level <= 10; ++level) {
      if (!ProblemBuilt(tab, problem, level)) continue;
      SCOPED_TRACE(::testing::Message()
                   << "tab " << tab << " problem " << problem << " level " << level);
      RunWholeSet(tab, problem, level, false, dir.path());
      const std::map<std::string, int> uses = StatementUses(TexFile.Text());
      const int distinct = static_cast<int>(uses.size());
      EXPECT_EQ(distinct, Expected(tab, problem, level));
      const int share = (kSetVariants + distinct - 1) / std::max(distinct, 1);
      for (const auto& [statement, n] : uses) EXPECT_LE(n, share) << statement;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Tabs, DistinctCatalogueTest, ::testing::Range(1, 12),
                         [](const auto& tab) { return "Tab" + std::to_string(tab.param); });

}  // namespace
