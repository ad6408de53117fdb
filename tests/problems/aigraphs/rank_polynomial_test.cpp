// Problem 23 of the "Графы" tab: the printed rank polynomials against the
// sum over every edge subset S of x^(r(E)-r(S)) y^(|S|-r(S)), r the rank
// (vertices less components), on the catalogue and on the drawn graphs.
#include "problems/aigraphs/rank_polynomial.h"

#include <cctype>
#include <numeric>
#include <string>
#include <vector>

#include "shell/problemset.h"
#include "shell/setfile.h"
#include "shell/state.h"
#include "shell/texout/channel.h"
#include "tests/problems/aigraphs/graphs_test_support.h"
#include "tests/problems/problem_set_support.h"
#include "tests/shell/temp_dir.h"

namespace {

using namespace graphs_test;

class RankPolynomialTest : public StateTest {};

long long Power(long long b, int e) {
  long long p = 1;
  while (e-- > 0) p *= b;
  return p;
}

// The rank of the edges picked by mask: vertices less components.
int Rank(const std::vector<GraphEdge>& edges, unsigned mask, int n) {
  std::vector<int> root(static_cast<std::size_t>(n) + 1);
  std::iota(root.begin(), root.end(), 0);
  const auto find = [&root](int v) {
    while (root[static_cast<std::size_t>(v)] != v) v = root[static_cast<std::size_t>(v)];
    return v;
  };
  int rank = 0;
  for (std::size_t k = 0; k < edges.size(); ++k) {
    if ((mask >> k & 1u) == 0) continue;
    const int a = find(edges[k].first), b = find(edges[k].second);
    if (a != b) {
      root[static_cast<std::size_t>(a)] = b;
      ++rank;
    }
  }
  return rank;
}

long long SubsetSum(const std::vector<GraphEdge>& edges, int n, long long x, long long y) {
  const unsigned all = (1u << edges.size()) - 1;
  const int full = Rank(edges, all, n);
  long long sum = 0;
  for (unsigned mask = 0; mask <= all; ++mask) {
    const int r = Rank(edges, mask, n);
    sum += Power(x, full - r) * Power(y, __builtin_popcount(mask) - r);
  }
  return sum;
}

// The printed polynomial read as written: sums of terms, each an optional
// number times factors x, y or a bracketed sum, each factor with an
// optional power.
class PolynomialText {
 public:
  PolynomialText(std::string text, long long x, long long y) : s_(std::move(text)), x_(x), y_(y) {}
  long long Value() {
    const long long v = Sum();
    EXPECT_EQ(i_, s_.size()) << "unread: " << s_.substr(i_);
    return v;
  }

 private:
  long long Sum() {
    long long v = Term();
    while (i_ < s_.size() && (s_[i_] == '+' || s_[i_] == '-')) {
      const bool minus = s_[i_++] == '-';
      v += minus ? -Term() : Term();
    }
    return v;
  }
  long long Term() {
    long long v = 1;
    bool any = false;
    if (i_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[i_]))) {
      v = Number();
      any = true;
    }
    while (i_ < s_.size() && (s_[i_] == 'x' || s_[i_] == 'y' || s_[i_] == '(')) {
      long long f = 0;
      if (s_[i_] == '(') {
        ++i_;
        f = Sum();
        EXPECT_EQ(s_[i_], ')');
        ++i_;
      } else {
        f = s_[i_++] == 'x' ? x_ : y_;
      }
      if (i_ < s_.size() && s_[i_] == '^') {
        ++i_;
        f = Power(f, static_cast<int>(Number()));
      }
      v *= f;
      any = true;
    }
    EXPECT_TRUE(any) << "empty term at " << i_ << " of " << s_;
    return v;
  }
  long long Number() {
    std::size_t j = i_;
    while (j < s_.size() && std::isdigit(static_cast<unsigned char>(s_[j]))) ++j;
    const long long v = std::stoll(s_.substr(i_, j - i_));
    i_ = j;
    return v;
  }
  std::string s_;
  std::size_t i_ = 0;
  long long x_, y_;
};

// The text equals the subset sum of the edges at every point of a grid.
void ExpectRankPolynomial(const std::string& text, const std::vector<GraphEdge>& edges, int n) {
  for (long long x = -2; x <= 3; ++x) {
    for (long long y = -2; y <= 3; ++y) {
      ASSERT_EQ(PolynomialText(text, x, y).Value(), SubsetSum(edges, n, x, y))
          << text << " at x=" << x << ", y=" << y;
    }
  }
}

TEST_F(RankPolynomialTest, CatalogueTextsAndTermsAreTheSubsetSums) {
  std::vector<const RankGraph*> graphs;
  for (int p = 1; p <= 10; ++p) graphs.push_back(&RankCatalogueGraph(p));
  for (int p : {1, 2, 3}) graphs.push_back(&RankLevel1Graph(p));
  for (const RankGraph* g : graphs) {
    SCOPED_TRACE(g->text);
    const std::vector<GraphEdge> edges(g->edges.begin(), g->edges.end());
    ExpectRankPolynomial(g->text, edges, g->vertices);
    for (long long x = -2; x <= 3; ++x) {
      for (long long y = -2; y <= 3; ++y) {
        long long terms = 0;
        for (const RankTerm& t : g->terms) {
          terms += t.coefficient * Power(x, t.xPower) * Power(y, t.yPower);
        }
        EXPECT_EQ(terms, SubsetSum(edges, g->vertices, x, y)) << x << "," << y;
      }
    }
  }
  for (int p = 3; p <= 10; ++p) EXPECT_EQ(&RankLevel1Graph(p), &RankLevel1Graph(3));
}

TEST_F(RankPolynomialTest, Heads) {
  for (const int level : {2, 1}) {
    SCOPED_TRACE(level);
    const GraphWritten head = GraphsHead(23, level);
    EXPECT_EQ(VariantBoxWidth, 100);
    // The statement defines the polynomial it keys and asks for its value.
    EXPECT_EQ(head.main.rfind(" Найти ранг-полином графа $P(x,y)=\\sum_{A\\subseteq E} "
                              "x^{r(E)-r(A)}\\,y^{|A|-r(A)}$ ($E$ --- множество ребер графа, $r(A)$ "
                              "--- ранг подграфа с ребрами $A$ на всех вершинах графа: число вершин "
                              "без числа компонент связности) и его значение $P(x_0,y_0)$.\\\\\\noindent"
                              "\\newsavebox{\\versins}\\sbox{\\versins}{%\n",
                              0),
              0u);
    EXPECT_EQ(CountOf(head.main, "\\newsavebox"), level == 1 ? 2 : 1);
    EXPECT_EQ(CountOf(head.main, "{\\CR}"), level == 1 ? 9 : 5);
    EXPECT_EQ(head.ans,
              "\\begin{tabular}{|l|l|l|l|l|l|}\\hline \n\\No & $P(x,y)$ & $P(x_0,y_0)$\\\\\\hline\n");
  }
  // Level 1: a regular pentagon about the origin, point 5 at the top.
  EXPECT_NEAR(PointX[5], 0, 1e-9);
  EXPECT_DOUBLE_EQ(PointY[5], 30);
}

// Every P1, P2, P6 and P7 at level 1 and at level 2 (P3..P5 are not read):
// the printed polynomial is that of the drawn graph, at every point of a
// grid, and the value is its subset sum at (x0, y0); x0 = P6, y0 = P7 but 4
// where they would be equal. At level 1, P1 from 3 on draws a tree of all
// five vertices, (x+1)^4.
TEST_F(RankPolynomialTest, AnswersAreThoseOfTheDrawnGraph) {
  for (const int level : {1, 2}) {
    GraphsHead(23, level);
    for (const GraphParams& p : AllParams({10, 5, 1, 1, 1, 3, 3})) {
      SCOPED_TRACE(::testing::Message() << "level " << level << " P " << p[0] << "," << p[1]
                                        << "," << p[5] << "," << p[6]);
      const GraphWritten w = GraphsVariant(23, p, 5);
      const EdgeSet drawn = DrawnEdges(w.main, 5, 1.5);
      ASSERT_EQ(drawn.count({0, 0}) + drawn.count({0, 1}), 0u);
      const std::vector<GraphEdge> edges(drawn.begin(), drawn.end());

      int x0 = 0, y0 = 0;
      ASSERT_EQ(std::sscanf(w.main.c_str() + w.main.find("\\vskip3pt"),
                            "\\vskip3pt $x_0=%d$, $y_0=%d$", &x0, &y0),
                2);
      EXPECT_EQ(x0, p[5]);
      EXPECT_EQ(y0, p[6] == p[5] ? 4 : p[6]);
      EXPECT_NE(x0, y0);

      const std::vector<std::string> cells = AnswerCells(w.ans);
      ASSERT_EQ(cells.size(), 3u) << w.ans;
      EXPECT_EQ(cells[0], "5");
      ASSERT_EQ(cells[1].substr(0, 2), " $");
      const std::string text = cells[1].substr(2, cells[1].size() - 3);
      ExpectRankPolynomial(text, edges, 5);
      EXPECT_EQ(cells[2], std::to_string(SubsetSum(edges, 5, x0, y0)) + "\n");

      if (level == 1 && p[0] >= 3) {
        EXPECT_TRUE(IsSpanningTree(drawn, 5));
        EXPECT_EQ(text, "x^4+4x^3+6x^2+4x+1");
      }
      const std::string box = level == 1 && p[0] >= 3 ? "versinss" : "versins";
      EXPECT_NE(w.main.find("\\put(0,0){\\usebox{\\" + box + "}}"), std::string::npos);
      EXPECT_EQ(w.main.rfind(level == 1 ? "\\noindent\\begin{picture}(100,82)(-40,-35)%\n"
                                        : "\\noindent\\begin{picture}(100,82)(-10,-5)%\n",
                             0),
                0u);
    }
  }
}

// The head runs before the set is loaded; the run clears the parameters
// first, so what the last run left does not reach the figure: two runs of
// one set give the same documents.
TEST_F(RankPolynomialTest, TwoRunsOfASetGiveTheSameDocuments) {
  TempDir dir;
  for (const int level : {1, 4}) {
    SCOPED_TRACE(level);
    ResetState();
    ProblemSetRequest request;
    request.tab = 10;
    request.problem = 23;
    request.level = level;
    request.count = 34;
    request.set = 7;
    request.answers = true;
    RunEnvironment env;
    env.startDir = dir.path();
    env.documentsInMemory = true;
    env.random = SeededRandom(23);
    const auto today = std::chrono::system_clock::now();
    env.clock = [today] { return today; };
    std::string first[3];
    for (int run = 0; run < 2; ++run) {
      EXPECT_EQ(RunProblemSet(request, env).message, "");
      const std::string texts[3] = {TexFile.Text(), AnswersFile.Text(), AnswersFile2.Text()};
      for (int k = 0; k < 3; ++k) {
        if (run == 0) {
          first[k] = texts[k];
        } else {
          EXPECT_TEXT_EQ(first[k], texts[k]);
        }
      }
    }
  }
}

}  // namespace
