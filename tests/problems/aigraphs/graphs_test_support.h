// Shared helpers of the "Графы" problem tests: running entries, reading the
// drawn figures back, and graph algorithms written apart from the generators
// (breadth-first distances, tree codes, Prüfer decoding, Kruskal) to check
// their answers by another method.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "figures/numstate.h"
#include "tests/test_support.h"

// The helpers live in their own namespace: every tab's support has its own
// readers, and global names would clash.
namespace graphs_test {

/// P1..P7 of a variant.
using GraphParams = std::array<int, 7>;

/// An undirected edge {u, v} with u < v.
using GraphEdge = std::pair<int, int>;
using EdgeSet = std::set<GraphEdge>;

/// The text one call added to each channel.
struct GraphWritten {
  std::string main, ans, ans2;
  bool rejected = false;  ///< the call set DrawRejected: a new set draws it again
};

/// Runs call and returns what it wrote.
GraphWritten Capture(const std::function<void()>& call);

/// Sets VariantParam1..7 and the printed number of variant 1.
void SetGraphParams(const GraphParams& p, int number = 1);

/// The head (variant) of "Графы" problem index through the tab's dispatcher.
GraphWritten GraphsHead(int index, int level);
GraphWritten GraphsVariant(int index, const GraphParams& p, int number = 1);

/// Every parameter combination of the bounds, in order (P1 fastest).
std::vector<GraphParams> AllParams(const GraphParams& bounds);

/// Every combination of P1..P(full) within bounds, the later parameters
/// counting through their bounds along the list (a mixed-radix count, the
/// first of them fastest), so a long list meets every combination of them too.
std::vector<GraphParams> ParamsWithTailAlong(const GraphParams& bounds, int full);

/// The edges of m[1..n].
EdgeSet EdgesOf(const IntMatrix64& m, int n);
/// The edges drawn as "\mt{x1}{y1}\pp{x2}{y2}" in text, each end taken back
/// to its point: an end trimmed by gap lies gap short of its point on the
/// segment's line. Points are PointX/PointY[1..n]; an end with no point
/// within 0.05 is reported as vertex 0.
EdgeSet DrawnEdges(const std::string& text, int n, double gap);

/// A number written with "\put(x,y){\scriptsize v}".
struct DrawnNumber {
  double x = 0, y = 0, value = 0;
};
std::vector<DrawnNumber> DrawnNumbers(const std::string& text);

/// The least distance between the box of any number written with
/// "\put(x,y){\scriptsize v}" (4 units a digit, 2.2 the point, 2.7 the
/// minus, 6 high, its lower left corner at (x, y)) and any segment of the
/// paths of text; 0 when one touches or crosses a line, a large value when
/// there is no number or no line.
double LeastNumberClearance(const std::string& text);

/// An arrow written as "\put(x,y){\vector(dx,dy){len}}".
struct DrawnVector {
  double x = 0, y = 0;
  int dx = 0, dy = 0;
  double len = 0;
};
std::vector<DrawnVector> DrawnVectors(const std::string& text);

/// An arc tail -> head between points.
using GraphArc = std::pair<int, int>;

/// A path "\mt{x}{y}\pp{x}{y}..." as its points in order ("%" and line
/// ends may stand between the steps).
using PathPoints = std::vector<std::pair<double, double>>;
std::vector<PathPoints> DrawnPaths(const std::string& text);

/// An arrow drawn as a path, straight or as a polyline arc, from the vertex
/// near its first point to the vertex near its last point.
struct PathArrow {
  int from = 0, to = 0;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  ///< the path's first and last points
  bool curved = false;                    ///< more than one step
};
/// The paths of text whose ends lie within reach of two different points
/// among 1..n. Each must end in an arrowhead, two two-point strokes starting
/// at its last point (a failure otherwise); the strokes are not arrows.
std::vector<PathArrow> PathArrows(const std::string& text, int n, double reach);

/// The arcs of the arrows in text: the start and the end of each arrow (its
/// length being its horizontal extent, the vertical one for a vertical
/// arrow) taken to the point among 1..n within reach of it, 0 when none is.
std::vector<GraphArc> ArrowArcs(const std::string& text, int n, double reach);

/// Each label taken for the arc nearest its visual centre (its \put point
/// + (2, 2), the middle of a small number), as a reader takes a weight for
/// an arc: a failure for a label with no arc within limit and for an arc
/// given two labels.
std::map<GraphArc, int> LabelledArcs(const std::vector<DrawnNumber>& labels,
                                     const std::vector<GraphArc>& arcs, double limit);

/// The value of a maximum flow from s to t by Edmonds-Karp (breadth-first
/// augmenting paths); cap[u][v] is the capacity of u -> v.
int EdmondsKarp(std::vector<std::vector<int>> cap, int s, int t);

/// The places (x, y), in order, of every "\put(x,y)" followed by body.
std::vector<std::pair<double, double>> PutPlaces(const std::string& text, const std::string& body);
/// The vertex among points 1..n at which "\put(x,y)" places body ("{\CR}"),
/// the first such; 0 when there is none.
int PutVertex(const std::string& text, const std::string& body, int n);

/// Whether the edges join vertices 1..n into one tree.
bool IsSpanningTree(const EdgeSet& edges, int n);
/// dist[u][v] by breadth-first search over vertices 1..n (-1 when unreachable).
std::vector<std::vector<int>> BfsDistances(const EdgeSet& edges, int n);

/// The rooted-tree code as decimal digits: 1 down, 0 up, children in
/// increasing number, the bit string read as one binary number.
std::string CodeDigitsOf(const EdgeSet& tree, int root);

/// The tree of a Prüfer code over vertices 1..code.size() + 2.
EdgeSet DecodePruefer(const std::vector<int>& code);

/// The integers of a text in order, commands ("\hline") skipped.
std::vector<long long> IntegersIn(const std::string& text);

/// The answer rows of an answers text: the cells of each line ending in "\\".
std::vector<std::string> AnswerCells(const std::string& row);

}  // namespace graphs_test
