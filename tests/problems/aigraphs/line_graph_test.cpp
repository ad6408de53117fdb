// Problem 22 of the "Графы" tab: the graph read back from its figure and
// the line graph read back from the answers' picture (circles, their labels
// and the segments between them), against the definition: one vertex per
// edge, two joined when their edges share an end.
#include "problems/aigraphs/line_graph.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "shell/state.h"
#include "shell/texout/channel.h"
#include "tests/doc_checks.h"
#include "tests/problems/aigraphs/graphs_test_support.h"
#include "tests/problems/problem_set_support.h"
#include "tests/shell/temp_dir.h"

namespace {

using namespace graphs_test;

class LineGraphTest : public StateTest {};

using Places = std::vector<std::pair<double, double>>;

// Edges drawn between the places, trimmed by gap (PointX/PointY are set to
// the places, as the reader takes them from there).
EdgeSet EdgesBetween(const std::string& text, const Places& places, double gap) {
  for (std::size_t k = 0; k < places.size(); ++k) {
    PointX[static_cast<int>(k) + 1] = places[k].first;
    PointY[static_cast<int>(k) + 1] = places[k].second;
  }
  return DrawnEdges(text, static_cast<int>(places.size()), gap);
}

// The label "u,v" centred on each circle, in the order of the circles;
// {0, 0} for a circle with none.
std::vector<GraphEdge> CircleLabels(const std::string& ans, const Places& circles) {
  std::vector<GraphEdge> labels(circles.size(), {0, 0});
  const std::string body = "){\\makebox(0,0){\\scriptsize ";
  for (std::size_t at = ans.find(body); at != std::string::npos; at = ans.find(body, at + 1)) {
    const std::size_t put = ans.rfind("\\put(", at);
    double x = 0, y = 0;
    int u = 0, v = 0;
    if (std::sscanf(ans.c_str() + put, "\\put(%lf,%lf){\\makebox(0,0){\\scriptsize %d,%d}}", &x, &y,
                    &u, &v) != 4) {
      ADD_FAILURE() << "label " << ans.substr(put, 40);
      continue;
    }
    for (std::size_t g = 0; g < circles.size(); ++g) {
      if (std::hypot(circles[g].first - x, circles[g].second - y) < 0.02) {
        EXPECT_EQ(labels[g], GraphEdge(0, 0)) << "circle " << g + 1 << " labelled twice";
        labels[g] = {u, v};
      }
    }
  }
  return labels;
}

// Braces of a whole file: never more closed than opened, none left open.
bool BracesBalance(const std::string& text) {
  int depth = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\') {
      ++i;  // "\{" and "\}" are characters, not groups
    } else if (text[i] == '{') {
      ++depth;
    } else if (text[i] == '}' && --depth < 0) {
      return false;
    }
  }
  return depth == 0;
}

TEST_F(LineGraphTest, Head) {
  const GraphWritten head = GraphsHead(22, 1);
  EXPECT_EQ(VariantBoxWidth, 120);
  EXPECT_EQ(head.main, " По заданному графу построить его реберный граф.\\par\\noindent ");
  EXPECT_EQ(head.ans, "\\tabcolsep=1pt \\begin{tabular}{|l|l|l|l|l|l|l|l|}\\hline \n\\No & Реберный граф  \\\\\\hline \n");
}

// Every P1..P4 (the graph of five vertices reads no other parameter): the
// numbered vertices and the edges of the figure; in the answers one circle
// per edge labelled with its ends, and one segment per two edges with an
// end in common; the complete graph (10, 2, 2, 1) gives 30 segments.
TEST_F(LineGraphTest, LineGraphOfTheDrawnGraph) {
  GraphsHead(22, 1);
  std::set<std::size_t> sizes;
  for (const GraphParams& p : AllParams({10, 10, 10, 10, 1, 1, 1})) {
    SCOPED_TRACE(::testing::Message() << "P " << p[0] << "," << p[1] << "," << p[2] << ","
                                      << p[3]);
    const GraphWritten w = GraphsVariant(22, p, 8);
    const Places joints = PutPlaces(w.main, "{\\CR}");
    ASSERT_EQ(joints.size(), 5u);
    for (const DrawnNumber& n : DrawnNumbers(w.main)) {
      // Each number stands on its vertex's ray, 6 units further out.
      std::size_t nearest = 0;
      for (std::size_t k = 1; k < joints.size(); ++k) {
        if (std::hypot(joints[k].first - n.x - 7, joints[k].second - n.y - 8) <
            std::hypot(joints[nearest].first - n.x - 7, joints[nearest].second - n.y - 8)) {
          nearest = k;
        }
      }
      EXPECT_EQ(n.value, static_cast<double>(nearest + 1));
    }
    const EdgeSet edges = EdgesBetween(w.main, joints, 1.5);
    ASSERT_FALSE(edges.count({0, 0}) + edges.count({0, 1}) + edges.count({0, 2}));
    EXPECT_TRUE(std::any_of(edges.begin(), edges.end(), [](const GraphEdge& e) {
      return e.first == 1;
    })) << "vertex 1 alone";

    ASSERT_EQ(w.ans.rfind("8 & \\raisebox{-0.5\\height}{\\noindent\\begin{picture}(100,100)(-20,-10)%\n", 0), 0u) << w.ans;
    // Circles of 14 hold the labels; no two of them closer than 20.
    const Places circles = PutPlaces(w.ans, "{\\circle{14}}");
    for (std::size_t g = 0; g < circles.size(); ++g) {
      for (std::size_t h = g + 1; h < circles.size(); ++h) {
        EXPECT_GE(
            std::hypot(circles[g].first - circles[h].first, circles[g].second - circles[h].second),
            20);
      }
    }
    const std::vector<GraphEdge> labels = CircleLabels(w.ans, circles);
    ASSERT_EQ(EdgeSet(labels.begin(), labels.end()), edges);
    ASSERT_EQ(labels.size(), edges.size());
    EdgeSet adjacent;
    for (std::size_t g = 0; g < labels.size(); ++g) {
      for (std::size_t h = g + 1; h < labels.size(); ++h) {
        const auto [a, b] = labels[g];
        const auto [c, d] = labels[h];
        if (a == c || a == d || b == c || b == d) {
          adjacent.insert({static_cast<int>(g) + 1, static_cast<int>(h) + 1});
        }
      }
    }
    const EdgeSet segments = EdgesBetween(w.ans, circles, 7);
    ASSERT_EQ(segments, adjacent);
    ASSERT_EQ(CountOf(w.ans, "\\mt{"), static_cast<int>(adjacent.size()));
    if (p[0] == 10 && p[1] == 2 && p[2] == 2 && p[3] == 1) {
      EXPECT_EQ(segments.size(), 30u);
    }
    sizes.insert(edges.size());
  }
  EXPECT_EQ(*sizes.begin(), 1u);
  EXPECT_EQ(*sizes.rbegin(), 10u);
}

// A problem set of 34, plain and named, and 32 exam tickets: braces balance
// over the whole answers file, and the table restarts with three columns
// before the rows of variants 6, 11, ..., 31, each after the whole row of
// the variant before (its name too) and with the head row again. Problem
// sets write the restart that relies on the answers heading's open group,
// tickets the one without.
TEST_F(LineGraphTest, TableRestartsAfterEveryFifthVariant) {
  TempDir dir;
  const std::string setRestart =
      R"(\end{tabular} } \par \parbox{429pt}{\begin{tabular}{|l|l|l|}\hline)";
  const std::string ticketRestart = R"(\end{tabular}\par\noindent\begin{tabular}{|l|l|l|}\hline)";
  for (const int mode : {0, 1, 2}) {
    SCOPED_TRACE(mode == 0 ? "plain" : mode == 1 ? "named" : "tickets");
    if (mode == 2) {
      EXPECT_TRUE(RunWholeTickets(10, 22, 1, dir.path()).complete);
    } else {
      EXPECT_EQ(RunWholeSet(10, 22, 1, mode == 1, dir.path()).result.message, "");
    }
    const std::string& ans = AnswersFile.Text();
    const std::string& restart = mode == 2 ? ticketRestart : setRestart;
    EXPECT_TRUE(BracesBalance(ans));
    EXPECT_EQ(CountOf(ans, "{|l|l|l|}"), 6);
    EXPECT_EQ(CountOf(ans, restart), 6);
    // Each part repeats the head row.
    const std::string head =
        std::string("\\No & Реберный граф") + (mode == 1 ? R"( & \\\hline )" : R"(  \\\hline )") + "\n";
    for (int k = 1; k <= 6; ++k) {
      const std::string before = mode == 1 ? "Студент " + std::to_string(5 * k) + "\\\\" : " \\\\";
      EXPECT_NE(ans.find(before + restart + head + std::to_string(5 * k + 1) + " & "), std::string::npos)
          << k;
    }
    for (const std::string& p : CheckDocuments(TexFile.Text(), ans, AnswersFile2.Text())) {
      ADD_FAILURE() << p;
    }
  }
}

}  // namespace
