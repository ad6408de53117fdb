// Every problem type of the catalogue, freshly drawn at every level, gives 34
// students 34 different problems as the page shows them (a figure is what it
// draws, in whatever order; where the figure is the problem, the graph it
// draws, however turned or numbered); a type with fewer distinct problems uses them all but the
// rarest, none more often than its even share. Draws that are no problem are never in a fresh set,
// and a stored set keeps them with a key that says so. The same fresh sets serve the catalogue's
// text checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "problems/aigraphs/random_graph.h"
#include "shell/catalogue.h"
#include "shell/dispatch.h"
#include "shell/distinct_draw.h"
#include "shell/setfile.h"
#include "shell/state.h"
#include "shell/texout/channel.h"
#include "shell/variant_guard.h"
#include "tests/catalogue_texts.h"
#include "tests/problems/problem_set_support.h"
#include "tests/shell/temp_dir.h"

namespace {

// The problem types with fewer than 34 different problems at some levels,
// compared as a new set compares them (the page as it shows them; for the
// types whose figure is the problem, the graph drawn), and why. The counts are
// measured over many drawn variants (ListedCountsAreMeasured).
struct FewerProblems {
  int tab, problem, firstLevel, lastLevel;
  int problems;  ///< different problems the type has at these levels
  int rare;      ///< of them, drawn so seldom that a fresh set may miss them
  const char* why;
};
constexpr FewerProblems kFewerProblems[] = {
    {1, 16, 1, 1, 25, 0, "level 1 reads P2 and P4 alone: 5 x 5"},
    {6, 16, 1, 10, 30, 0, "one problem per value of P1: 30"},
    {7, 2, 2, 2, 33, 0, "level 2 reads P1 alone: 33"},
    {7, 29, 1, 10, 10, 0, "one problem per value of P1: 10"},
    {8, 1, 7, 7, 12, 0, "level 7 is form 12 alone: P5 when P2 = 1 (3), P5 and P6 when P2 = 2 (9)"},
    {8, 4, 1, 10, 30, 0, "one sequence per value of P1: 30"},
    {8, 17, 1, 1, 9, 0, "level 1 reads P3 alone, and P3 = 9 and 10 give one matrix: 9"},
    {9, 1, 1, 10, 32, 0, "one function per value of P1: 32"},
    {9, 2, 1, 10, 32, 0, "one circuit per value of P1: 32"},
    {10, 14, 1, 1, 14, 2, "14 graphs in a 3 x 3 block, two of them drawn about once in 3,400"},
    {10, 10, 1, 1, 33, 2,
     "the 33 graphs on 5 vertices with an edge, however numbered; two drawn about once in 400 "
     "and once in 1,700"},
    {10, 10, 3, 10, 10, 0, "the 10 graphs on 4 vertices with an edge, however numbered"},
    {10, 11, 1, 1, 33, 2,
     "the 33 graphs on 5 vertices with an edge, however numbered; two drawn about once in 400 "
     "and once in 1,700"},
    {10, 11, 3, 10, 10, 0, "the 10 graphs on 4 vertices with an edge, however numbered"},
    {10, 23, 1, 1, 3, 0, "three graphs, however turned: the 4-cycle, the triangle with a tail, "
                         "the tree on 5 vertices"},
    {10, 23, 2, 10, 9, 0, "ten catalogue graphs, however turned, and rows 3 and 5 one graph: 9"},
};

const FewerProblems* Fewer(int tab, int problem, int level) {
  for (const FewerProblems& f : kFewerProblems) {
    if (f.tab == tab && f.problem == problem && level >= f.firstLevel && level <= f.lastLevel) {
      return &f;
    }
  }
  return nullptr;
}

// The different problems a fresh set holds at least and at most.
std::pair<int, int> Expected(int tab, int problem, int level) {
  const FewerProblems* f = Fewer(tab, problem, level);
  return f ? std::pair(f->problems - f->rare, f->problems) : std::pair(kSetVariants, kSetVariants);
}

std::string Why(int tab, int problem, int level) {
  const FewerProblems* f = Fewer(tab, problem, level);
  return f ? f->why : "the type has 34 different problems or more";
}

// The statement of each variant box of a problem-set document.
std::vector<std::string> Boxes(const std::string& document) {
  std::vector<std::string> boxes;
  const std::string box = "\\fboxsep=8pt\\noindent\\fbox{";
  for (std::size_t at = document.find(box); at != std::string::npos;
       at = document.find(box, at + 1)) {
    const std::size_t begin = document.find("\\vskip1pt", at);
    const std::size_t end = document.find("}}%\n\\rule{0pt}{50pt}", begin);
    boxes.push_back(document.substr(begin, end - begin));
  }
  return boxes;
}

// The vertices of each graph "Графы" 10 and 11 draw at a level, edges or
// none; 23 draws no vertex without an edge (0: its edges' ends tell).
int GraphVertices(int problem, int level) {
  if (problem == 23) return 0;
  return level == 1 ? 5 : level == 2 ? 6 : 4;
}

// The graph a variant box draws, read from its pictures: an edge's ends stop
// short of its vertices (by the gap of a hinge), so the ends within 6 units
// of each other are one vertex, the vertices far apart on their circle; the
// level's vertices without edges join them. The graph is named however the
// picture turns or numbers it; edgeCount, if given, gets the edges.
std::string GraphIn(const std::string& box, int vertices, int* edgeCount = nullptr) {
  static const std::regex edge(R"(\\mt\{([^}]*)\}\{([^}]*)\}\\pp\{([^}]*)\}\{([^}]*)\})");
  std::vector<std::pair<double, double>> points;
  const auto vertex = [&points](const std::string& x, const std::string& y) {
    const double px = std::stod(x), py = std::stod(y);
    for (std::size_t i = 0; i < points.size(); ++i) {
      if (std::hypot(points[i].first - px, points[i].second - py) < 6) return static_cast<int>(i) + 1;
    }
    points.push_back({px, py});
    return static_cast<int>(points.size());
  };
  std::vector<std::pair<int, int>> edges;
  for (std::sregex_iterator it(box.begin(), box.end(), edge), end; it != end; ++it) {
    const int a = vertex((*it)[1].str(), (*it)[2].str());
    edges.push_back({a, vertex((*it)[3].str(), (*it)[4].str())});
  }
  if (edgeCount) *edgeCount = static_cast<int>(edges.size());
  return CanonicalGraph(edges, std::max(vertices, static_cast<int>(points.size())));
}

// Each variant box of a problem-set document as a new set compares it: its
// shown statement, or, where the figure is the problem (the graph types),
// the graph it draws.
std::map<std::string, int> StatementUses(const std::string& document, int tab, int problem,
                                         int level) {
  std::map<std::string, int> uses;
  const bool byGraph = FigureIsProblem(tab, problem);
  for (const std::string& statement : Boxes(document)) {
    ++uses[byGraph ? GraphIn(statement, GraphVertices(problem, level)) : ShownStatement(statement)];
  }
  return uses;
}

// A fresh plain set of a problem at a level just written: 34 different
// problems, or as many as the type has.
void ExpectDifferentProblems(int tab, int problem, int level) {
  const std::map<std::string, int> uses = StatementUses(TexFile.Text(), tab, problem, level);
  const int distinct = static_cast<int>(uses.size());
  const auto [least, most] = Expected(tab, problem, level);
  EXPECT_GE(distinct, least) << Why(tab, problem, level);
  EXPECT_LE(distinct, most) << Why(tab, problem, level);
  const int share = (kSetVariants + distinct - 1) / std::max(distinct, 1);
  for (const auto& [statement, n] : uses) EXPECT_LE(n, share) << statement;
}

class DistinctCatalogueTest : public ::testing::TestWithParam<int> {};

// Every problem of the tab at every level, each fresh set written once for
// two checks: it holds different problems, and at levels 1, 5 and 10 no
// text fault is in its statements and keys and every variant says what to
// find; the exam tickets at levels 1 and 10 read clean too.
TEST_P(DistinctCatalogueTest, FreshSetsHoldDifferentProblemsAndReadClean) {
  const int tab = GetParam();
  const std::vector<int> routed = RoutedProblems(tab);
  std::set<int> problems(routed.begin(), routed.end());
  for (int problem = 1; problem <= TitleCount(tab); ++problem) problems.insert(problem);
  TempDir dir;
  for (int problem : problems) {
    const bool isRouted = std::find(routed.begin(), routed.end(), problem) != routed.end();
    const bool titled = problem <= TitleCount(tab);
    std::map<int, bool> physical;
    for (int level = 1; level <= 10; ++level) {
      const bool texts = titled && (level == 1 || level == 5 || level == 10);
      if (!ProblemBuilt(tab, problem, level) || (!isRouted && !texts)) continue;
      SCOPED_TRACE(::testing::Message()
                   << "tab " << tab << " problem " << problem << " level " << level);
      RunWholeSet(tab, problem, level, false, dir.path());
      if (isRouted) ExpectDifferentProblems(tab, problem, level);
      if (texts) physical[level] = ExpectSetReadsClean(tab, problem, level);
    }
    for (int level : {1, 10}) {
      if (titled && ProblemBuilt(tab, problem, level)) {
        ExpectTicketsReadClean(tab, problem, level, physical[level], dir.path());
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Tabs, DistinctCatalogueTest, ::testing::Range(1, 12),
                         [](const auto& tab) { return "Tab" + std::to_string(tab.param); });

// A fresh set of a problem drawn with seed, its documents in memory.
void RunFreshSet(int tab, int problem, int level, unsigned seed, const std::filesystem::path& dir) {
  std::filesystem::remove_all(dir / ("dat" + std::to_string(tab)));
  RunWholeSet(tab, problem, level, false, dir, seed);
}

// Trees drawn edge by edge in the order they grow: the same tree grown in
// another order is the same problem, and each of these types still has far
// more than 34 trees.
TEST(DistinctCatalogue, TreesOverSeveralFreshSets) {
  struct Case {
    int problem, firstLevel, lastLevel;
  } const cases[] = {{5, 1, 1}, {13, 1, 1}, {7, 1, 10}};
  TempDir dir;
  for (const Case& c : cases) {
    for (int level = c.firstLevel; level <= c.lastLevel; ++level) {
      for (unsigned seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE(::testing::Message() << "Графы " << c.problem << " level " << level << " seed "
                                          << seed);
        RunFreshSet(10, c.problem, level, seed, dir.path());
        EXPECT_EQ(StatementUses(TexFile.Text(), 10, c.problem, level).size(), 34u);
      }
    }
  }
}

// "Графы" 10 and 11 (the chromatic polynomial) and 23 (the rank polynomial)
// ask about the graph they draw: the same graph turned or numbered otherwise,
// or with another point to evaluate at, is no other problem. Over 20 fresh
// sets at every level, compared by the graph read from the pictures, each set
// draws as many different graphs as the type has (all but the rarest), up to
// 34, none more often than its even share, and 10 and 11 no graph without
// edges (nothing to reduce).
TEST(DistinctCatalogue, GraphsDifferAsDrawnOverFreshSets) {
  TempDir dir;
  for (int problem : {10, 11, 23}) {
    for (int level = 1; level <= 10; ++level) {
      const auto [least, most] = Expected(10, problem, level);
      for (unsigned seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(::testing::Message() << "Графы " << problem << " level " << level << " seed "
                                          << seed);
        RunFreshSet(10, problem, level, seed, dir.path());
        std::map<std::string, int> drawn;
        for (const std::string& box : Boxes(TexFile.Text())) {
          int edges = 0;
          ++drawn[GraphIn(box, GraphVertices(problem, level), &edges)];
          if (problem != 23) {
            EXPECT_GT(edges, 0) << box;
          }
        }
        const int distinct = static_cast<int>(drawn.size());
        EXPECT_GE(distinct, least) << Why(10, problem, level);
        EXPECT_LE(distinct, most) << Why(10, problem, level);
        const int share = (kSetVariants + distinct - 1) / distinct;
        for (const auto& [graph, n] : drawn) EXPECT_LE(n, share) << graph;
      }
    }
  }
}

// The state a new set's draw starts from: the problem's head has run at the
// level, as in a run, documents in memory.
void StartDraw(int tab, int problem, int level) {
  ResetState();
  for (OutputChannel* channel : {&TexFile, &AnswersFile, &AnswersFile2}) channel->OpenMemory();
  ActiveTab = static_cast<byte>(tab);
  ProblemIndex = static_cast<byte>(problem);
  Level = static_cast<byte>(level);
  AnswersMode = true;
  FirstVariantNo = 1;
  VariantCount = kSetVariants;
  ResetRunDefaults();
  CallHeadEntry(ProblemIndex);
  const BoundTable& table = ParamRangeTable(tab);
  for (int i = 0; i < static_cast<int>(table.size()); ++i) ProblemParamRanges[i] = table[i];
}

// The different problems of a type at a level, as a new set compares them,
// over sets sets of random parameters.
int MeasuredProblems(int tab, int problem, int level, int sets) {
  StartDraw(tab, problem, level);
  const std::array<int, 7> bounds = CurrentBounds();
  const RandomBelow random = SeededRandom(7);
  std::set<std::string> problems;
  for (int s = 0; s < sets; ++s) {
    SetTable set;
    for (auto& variant : set) {
      for (int k = 0; k < 7; ++k) variant[k] = random(bounds[k]) + 1;
    }
    for (const TriedVariant& t : TryVariants(set)) {
      if (const std::optional<std::string> p = ShownProblem(t)) problems.insert(*p);
    }
  }
  return static_cast<int>(problems.size());
}

// The list's counts are what the types give: measured over 3,400 variants at
// the first and the last level of each range (the levels between run the
// same code), over 17,000 where some problems are rare.
TEST(DistinctCatalogue, ListedCountsAreMeasured) {
  for (const FewerProblems& f : kFewerProblems) {
    for (int level : {f.firstLevel, f.lastLevel}) {
      if (!ProblemBuilt(f.tab, f.problem, level)) continue;
      SCOPED_TRACE(::testing::Message() << "tab " << f.tab << " problem " << f.problem << " level "
                                        << level);
      EXPECT_EQ(MeasuredProblems(f.tab, f.problem, level, f.rare > 0 ? 500 : 100), f.problems)
          << f.why;
    }
  }
}

// "Искусственный интеллект" 2 with an equation that vanishes (about one draw
// in 180) and "Графы" 3 with a graph in pieces (about one in 30): none over
// many fresh sets, though their first draws hold dozens.
TEST(DistinctCatalogue, FreshSetsHoldNoDrawThatIsNoProblem) {
  struct Case {
    int tab, problem;
    const char* mark;  ///< what the key of such a draw says
  } const cases[] = {{8, 2, "$0=0$"}, {10, 3, "несвязный"}};
  TempDir dir;
  for (const Case& c : cases) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
      SCOPED_TRACE(::testing::Message() << "tab " << c.tab << " problem " << c.problem << " seed "
                                        << seed);
      RunFreshSet(c.tab, c.problem, 1 + seed % 10, seed, dir.path());
      EXPECT_EQ(AnswersFile.Text().find(c.mark), std::string::npos);
    }
  }
}

// A stored set is read as it is: such a draw stays, and its key says what holds.
TEST(DistinctCatalogue, StoredSetsKeepSuchDrawsWithTheirKeys) {
  struct Case {
    int tab, problem;
    std::array<int, 7> variant1, variant2;
    const char* key;
  } const cases[] = {
      // Both starting velocities nonzero (3, 3), and the m = 0 form.
      {8, 2, {2, 4, 2, 4, 4, 5, 2}, {5, 2, 4, 1, 1, 1, 3},
       "&$0=0$ & кривой нет: условие выполнено при любых $x$, $y$ "},
      // Edges 1-5, 4-5, 5-6, 2-6 and 3-7: two pieces.
      {10, 3, {1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 2, 1, 1},
       " & \\multicolumn{3}{l|}{не определены (граф несвязный)} & 0& Нет"},
  };
  TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "tab " << c.tab << " problem " << c.problem);
    SetTable set;
    for (auto& variant : set) variant = c.variant1;
    set[1] = c.variant2;
    const std::filesystem::path folder =
        dir.path() / ("dat" + std::to_string(c.tab)) / std::to_string(c.problem);
    std::filesystem::create_directories(folder);
    const std::string text = FormatSetFile(set, {10, 5, 5, 5, 5, 5, 5}, "1", c.problem, 1);
    WriteTextFile(folder / "1.txt", text);
    EXPECT_EQ(RunWholeSet(c.tab, c.problem, 1, false, dir.path()).result.message, "");
    EXPECT_EQ(ReadTextFile(folder / "1.txt").value_or(""), text);
    EXPECT_EQ(CountOf(AnswersFile.Text(), c.key), 34) << AnswersFile.Text();
  }
}

}  // namespace
