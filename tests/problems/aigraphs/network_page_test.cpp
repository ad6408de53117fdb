// Keys of the two network problems of the "Искусственный интеллект" tab
// (the two-layer perceptron and back-propagation) checked from the written
// page as drawn: every weight is the printed number nearest its line, every
// line joins the nodes nearest its ends, and the network built so is run
// forward (and back) over fresh sets at levels 1, 5 and 10.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "shell/texout/channel.h"
#include "tests/problems/aigraphs/ai_test_support.h"
#include "tests/problems/letter_ink.h"
#include "tests/problems/page_reading.h"
#include "tests/problems/problem_set_support.h"
#include "tests/shell/temp_dir.h"
#include "tests/test_support.h"

namespace {

struct Point {
  double x, y;
};

double Distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

// A drawn line from a to b; thick for the bias arrows of the perceptron.
struct Line {
  Point a, b;
  bool thick = false;
};

double DistanceToLine(Point p, const Line& l) {
  const double dx = l.b.x - l.a.x, dy = l.b.y - l.a.y, length = dx * dx + dy * dy;
  const double t = length == 0 ? 0 : std::clamp(((p.x - l.a.x) * dx + (p.y - l.a.y) * dy) / length, 0.0, 1.0);
  return Distance(p, {l.a.x + t * dx, l.a.y + t * dy});
}

// Every \vector of a text, its end by the picture rule (the length is the
// horizontal extent, or the vertical one when upright).
std::vector<Line> Vectors(const std::string& text) {
  std::vector<Line> lines;
  static const std::regex vec(
      R"(\\put\(([-\d.]+),([-\d.]+)\)\{(\\thicklines)?\\vector\((-?\d+),(-?\d+)\)\{([\d.]+)\}\})");
  for (std::sregex_iterator it(text.begin(), text.end(), vec), end; it != end; ++it) {
    const double x = std::stod((*it)[1]), y = std::stod((*it)[2]);
    const double dx = std::stod((*it)[4]), dy = std::stod((*it)[5]), len = std::stod((*it)[6]);
    const Point to = dx == 0 ? Point{x, y + len * (dy > 0 ? 1 : -1)}
                             : Point{x + len * (dx > 0 ? 1 : -1), y + len * dy / std::fabs(dx)};
    lines.push_back({{x, y}, to, (*it)[3].matched});
  }
  return lines;
}

// A printed number and the middle of its text (a digit 3.5 units wide,
// 5 high in small type).
struct Label {
  Point at;
  double value;
};

std::vector<Label> Labels(const std::string& text, const std::string& command) {
  std::vector<Label> labels;
  const std::regex label(R"(\\put\(([-\d.]+),([-\d.]+)\)\{)" + command + R"((-?[\d.]+)\})");
  for (std::sregex_iterator it(text.begin(), text.end(), label), end; it != end; ++it) {
    const std::string number = (*it)[3];
    labels.push_back({{std::stod((*it)[1]) + 1.75 * static_cast<double>(number.size()), std::stod((*it)[2]) + 2.5},
                      std::stod(number)});
  }
  return labels;
}

std::vector<Point> Rings(const std::string& text) {
  std::vector<Point> rings;
  static const std::regex ring(R"(\\put\(([-\d.]+),([-\d.]+)\)\{\\circle\{ *\d+\}\})");
  for (std::sregex_iterator it(text.begin(), text.end(), ring), end; it != end; ++it)
    rings.push_back({std::stod((*it)[1]), std::stod((*it)[2])});
  return rings;
}

std::size_t Nearest(const std::vector<Point>& points, Point p) {
  std::size_t best = 0;
  for (std::size_t i = 1; i < points.size(); ++i)
    if (Distance(points[i], p) < Distance(points[best], p)) best = i;
  return best;
}

// The weight of each line: the label nearest it; each weighted line must
// take exactly one, and no label may fall to a line that carries none.
std::vector<double> WeightsOfLines(const std::vector<Line>& lines, const std::vector<Label>& labels,
                                   const std::function<bool(const Line&)>& weighted, const std::string& box) {
  std::vector<double> weight(lines.size(), NAN);
  for (const Label& l : labels) {
    std::size_t best = 0;
    for (std::size_t i = 1; i < lines.size(); ++i)
      if (DistanceToLine(l.at, lines[i]) < DistanceToLine(l.at, lines[best])) best = i;
    EXPECT_TRUE(weighted(lines[best])) << "the weight " << l.value << " sits by a line that carries none\n" << box;
    EXPECT_TRUE(std::isnan(weight[best])) << "two weights on one line: " << l.value << "\n" << box;
    weight[best] = l.value;
  }
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (weighted(lines[i])) {
      EXPECT_FALSE(std::isnan(weight[i])) << "a line without its weight\n" << box;
    }
  return weight;
}

double Sigmoid(double x) { return 1 / (1 + std::exp(-x)); }

// The head of the document: the saveboxes and the statement.
std::string HeadText() { return TexFile.Text().substr(0, TexFile.Text().find("\\fbox{\\parbox{")); }

// Two-layer perceptron: the rings of the network's savebox in three layers
// by height, each bar joining the rings nearest its ends, each thick red
// arrow a bias into the ring at its head (its input 1, as the statement
// says), the inputs and targets the plain numbers nearest the bottom and top
// rings. E is |t - o| at level 1 (the piecewise activation), (t - o)^2/2
// elsewhere (the sigmoid), outputs left to right.
void Perceptron(int level, const std::string& box, const std::vector<std::string>& cells) {
  EXPECT_NE(HeadText().find("смещени"), std::string::npos) << "the statement does not say what a bias arrow carries";
  const bool shapeA = box.find("\\usebox{\\vrsa}") != std::string::npos;
  const std::string head = HeadText();
  const std::string name = shapeA ? "\\sbox{\\vrsa}" : "\\sbox{\\vrsb}";
  const std::size_t from = head.find(name);
  ASSERT_NE(from, std::string::npos) << box;
  const std::string network = head.substr(from, head.find("\\end{picture}", from) - from);
  ASSERT_NE(box.find("\\put(0,0){\\usebox"), std::string::npos) << box;
  const std::vector<Point> rings = Rings(network);
  ASSERT_EQ(rings.size(), 6u) << network;
  double low = INFINITY, high = -INFINITY;
  for (const Point& r : rings) {
    low = std::min(low, r.y);
    high = std::max(high, r.y);
  }
  const auto layer = [&](std::size_t r) { return rings[r].y == low ? 0 : rings[r].y == high ? 2 : 1; };
  std::vector<Line> lines = Vectors(network);
  for (const ai_test::Segment& bar : ai_test::Segments(network)) lines.push_back({{bar.x1, bar.y1}, {bar.x2, bar.y2}});
  // A bar joins two rings; a thick arrow ends at one.
  const auto weighted = [&](const Line& l) {
    return l.thick || (Distance(rings[Nearest(rings, l.a)], l.a) < 8 && Distance(rings[Nearest(rings, l.b)], l.b) < 8);
  };
  const std::vector<double> weight = WeightsOfLines(lines, Labels(box, R"(\\scriptsize )"), weighted, box);
  std::map<std::size_t, double> value;  // input value or target of a ring
  for (const Label& l : Labels(box, "")) {
    const std::size_t r = Nearest(rings, l.at);
    ASSERT_NE(layer(r), 1) << "a plain number by a hidden neuron\n" << box;
    ASSERT_FALSE(value.count(r)) << "two numbers by one ring\n" << box;
    value[r] = l.value;
  }
  const auto f = [level](double x) { return level == 1 ? std::clamp(x / 2, -1.0, 1.0) : Sigmoid(x); };
  // Nets from the inputs up: each ring sums its weighted inputs from the layer below and its bias.
  std::vector<double> out(rings.size(), 0), net(rings.size(), 0);
  for (int l = 0; l < 3; ++l) {
    for (std::size_t r = 0; r < rings.size(); ++r) {
      if (layer(r) != l) continue;
      if (l == 0) {
        ASSERT_TRUE(value.count(r)) << "an input without its value\n" << box;
        out[r] = value[r];
        continue;
      }
      for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        if (line.thick) {
          if (Nearest(rings, line.b) == r) net[r] += weight[i];
        } else if (weighted(line)) {
          const std::size_t u = Nearest(rings, line.a), v = Nearest(rings, line.b);
          const std::size_t below = layer(u) < layer(v) ? u : v, above = below == u ? v : u;
          if (above == r && layer(below) == l - 1) net[r] += weight[i] * out[below];
        }
      }
      out[r] = f(net[r]);
    }
  }
  std::vector<std::size_t> outputs;
  for (std::size_t r = 0; r < rings.size(); ++r)
    if (layer(r) == 2) outputs.push_back(r);
  std::sort(outputs.begin(), outputs.end(), [&](std::size_t a, std::size_t b) { return rings[a].x < rings[b].x; });
  ASSERT_EQ(outputs.size(), shapeA ? 2u : 1u) << box;
  ASSERT_EQ(cells.size(), 2u);
  for (std::size_t m = 0; m < outputs.size(); ++m) {
    const std::size_t r = outputs[m];
    ASSERT_TRUE(value.count(r)) << "an output without its target\n" << box;
    const double e = level == 1 ? std::fabs(value[r] - out[r]) : std::pow(value[r] - out[r], 2) / 2;
    const PrintedCell cell = ReadPrintedCell(cells[m]);
    ASSERT_TRUE(cell.found) << cells[m];
    EXPECT_NEAR(cell.value, e, cell.half + 1e-9) << "E_" << m + 1 << "\n" << box;
  }
  if (!shapeA) {
    EXPECT_EQ(cells[1].find_first_of("0123456789"), std::string::npos) << cells[1];
  }
}

// Back-propagation: the neurons are the rings, numbered by the red number
// nearest each; the inputs the blue numbers below them (at level 1 the blue
// numbers by a neuron are its output and net). An arrow runs from the node
// nearest its foot to the ring nearest its head; a horizontal one is a bias
// (input 1). The errors by the printed rule, outputs kept to four decimals
// as the statement says; at level 1 the new weights one step of rate 10 down
// the gradient of (t - y_4)^2/2, taken by differences.
void Backpropagation(int level, const std::string& box, const std::vector<std::string>& cells) {
  const std::string head = HeadText();
  EXPECT_NE(head.find("смещени"), std::string::npos) << "the statement does not say what a bias arrow carries";
  EXPECT_NE(head.find("до четырех знаков"), std::string::npos) << "the statement does not say how outputs are rounded";
  const std::vector<Point> rings = Rings(box);
  ASSERT_EQ(rings.size(), 4u) << box;
  std::vector<int> number(4, 0);
  for (const Label& l : Labels(box, R"(\\small )")) number.at(Nearest(rings, l.at)) = static_cast<int>(l.value);
  // Each neuron's number stands off its output box's side and every other
  // line by more than a letter's clearance.
  for (int k = 1; k <= 4; ++k) {
    const std::optional<double> cost = PutCostOnItsPicture(box, "\\small " + std::to_string(k));
    ASSERT_TRUE(cost.has_value()) << k << "\n" << box;
    EXPECT_EQ(*cost, 0) << "neuron " << k << "'s number\n" << box;
  }
  std::vector<Point> inputs;
  std::vector<double> x;
  const double lowest = std::min_element(rings.begin(), rings.end(), [](Point a, Point b) { return a.y < b.y; })->y;
  std::vector<Label> shown;  // level 1: outputs and nets by the rings
  for (const Label& l : Labels(box, R"(\\footnotesize  )")) {
    if (l.at.y < lowest - 30) {
      inputs.push_back(l.at);
      x.push_back(l.value);
    } else {
      shown.push_back(l);
    }
  }
  ASSERT_EQ(inputs.size(), 3u) << box;
  const std::vector<Line> lines = Vectors(box);
  // An arrow into a neuron from elsewhere (the output's own arrow leaves it).
  const auto endsAtRing = [&](const Line& l) {
    const std::size_t head = Nearest(rings, l.b), foot = Nearest(rings, l.a);
    return Distance(rings[head], l.b) < 30 && !(foot == head && Distance(rings[foot], l.a) < 20);
  };
  const std::vector<double> weight = WeightsOfLines(lines, Labels(box, R"(\\scriptsize )"), endsAtRing, box);
  // w[j][k]: input j (0..2, left to right as drawn) or bias (3) into neuron k (1..4); v[k] neuron k into 4.
  std::vector<std::size_t> order(3);
  for (std::size_t j = 0; j < 3; ++j) order[j] = j;
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return inputs[a].x < inputs[b].x; });
  double w[4][5] = {}, v[5] = {};
  bool seen[4][5] = {}, seenV[5] = {};
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!endsAtRing(lines[i])) continue;
    const int k = number[Nearest(rings, lines[i].b)];
    ASSERT_TRUE(k >= 1 && k <= 4) << box;
    if (lines[i].a.y == lines[i].b.y) {
      ASSERT_FALSE(seen[3][k]) << box;
      seen[3][k] = true;
      w[3][k] = weight[i];
    } else if (k == 4) {
      const int from = number[Nearest(rings, lines[i].a)];
      ASSERT_TRUE(from >= 1 && from <= 3 && !seenV[from]) << box;
      seenV[from] = true;
      v[from] = weight[i];
    } else {
      const std::size_t drawn = Nearest(inputs, lines[i].a);
      ASSERT_LT(Distance(inputs[drawn], lines[i].a), 15) << "an arrow from no input\n" << box;
      const std::size_t j = static_cast<std::size_t>(std::find(order.begin(), order.end(), drawn) - order.begin());
      ASSERT_FALSE(seen[j][k]) << box;
      seen[j][k] = true;
      w[j][k] = weight[i];
    }
  }
  for (int k = 1; k <= 4; ++k)
    for (int j = 0; j < 4; ++j) ASSERT_TRUE(seen[j][k] || (k == 4 && j < 3)) << "no arrow " << j << " to " << k << "\n" << box;
  for (int k = 1; k <= 3; ++k) ASSERT_TRUE(seenV[k]) << box;
  const std::vector<Label> target = Labels(box, R"(\\it\\scriptsize )");
  ASSERT_EQ(target.size(), 1u) << box;
  const double t = target[0].value;
  const auto four = [](double a) { return std::nearbyint(a * 1e4) / 1e4; };
  // The pass of a network given as its weights; y[0] the output.
  const auto pass = [&](const double (&wt)[4][5], const double (&vt)[5], bool rounded, double (&y)[5], double (&s)[5]) {
    s[4] = wt[3][4];
    for (int k = 1; k <= 3; ++k) {
      s[k] = wt[3][k];
      for (std::size_t j = 0; j < 3; ++j) s[k] += wt[j][k] * x[order[j]];
      y[k] = rounded ? four(Sigmoid(s[k])) : Sigmoid(s[k]);
      s[4] += vt[k] * y[k];
    }
    y[4] = rounded ? four(Sigmoid(s[4])) : Sigmoid(s[4]);
  };
  double y[5], s[5];
  pass(w, v, true, y, s);
  EXPECT_EQ(t, std::nearbyint(y[4])) << "the target is not the nearer of 0 and 1\n" << box;
  double delta[5];
  delta[4] = (t - y[4]) * y[4] * (1 - y[4]);
  for (int k = 1; k <= 3; ++k) delta[k] = delta[4] * v[k] * y[k] * (1 - y[k]);
  ASSERT_GE(cells.size(), 4u);
  for (int c = 0; c < 4; ++c) {
    const int k = c == 0 ? 4 : c;
    const PrintedCell cell = ReadPrintedCell(cells[static_cast<std::size_t>(c)]);
    ASSERT_TRUE(cell.found) << cells[static_cast<std::size_t>(c)];
    EXPECT_NEAR(cell.value, 1e4 * delta[k], cell.half + 1e-6) << "delta_" << k << "\n" << box;
  }
  if (level != 1) {
    EXPECT_EQ(cells.size(), 4u);
    return;
  }
  // The outputs and nets printed by the neurons: the output above the net.
  for (const Label& l : shown) {
    const std::size_t r = Nearest(rings, l.at);
    const int k = number[r];
    const double expected = l.at.y > rings[r].y ? y[k] : s[k];
    EXPECT_NEAR(l.value, expected, 0.00005 + 1e-9) << "by neuron " << k << "\n" << box;
  }
  EXPECT_EQ(shown.size(), 8u) << box;
  // The new weights in the header's order: each hidden neuron's inputs left
  // to right and its bias, then the output neuron's.
  ASSERT_EQ(cells.size(), 20u);
  const auto error = [&](const double (&wt)[4][5], const double (&vt)[5]) {
    double yy[5], ss[5];
    pass(wt, vt, false, yy, ss);
    return (t - yy[4]) * (t - yy[4]) / 2;
  };
  std::size_t c = 4;
  for (int k = 1; k <= 4; ++k) {
    for (int j = 0; j < 4; ++j, ++c) {
      double up[4][5], down[4][5], vu[5], vd[5];
      std::copy(&w[0][0], &w[0][0] + 20, &up[0][0]);
      std::copy(&w[0][0], &w[0][0] + 20, &down[0][0]);
      std::copy(v, v + 5, vu);
      std::copy(v, v + 5, vd);
      double* pu = k == 4 && j < 3 ? &vu[j + 1] : &up[j][k];
      double* pd = k == 4 && j < 3 ? &vd[j + 1] : &down[j][k];
      const double h = 1e-6, old = *pu;
      *pu += h;
      *pd -= h;
      const double gradient = (error(up, vu) - error(down, vd)) / (2 * h);
      const PrintedCell cell = ReadPrintedCell(cells[c]);
      ASSERT_TRUE(cell.found) << cells[c];
      EXPECT_NEAR(cell.value, old - 10 * gradient, 2.5e-3) << "weight " << j << " of neuron " << k << "\n" << box;
    }
  }
}

// Each variant of a fresh set at levels 1, 5 and 10 checked by check.
void CheckFreshSets(int problem, const std::function<void(int, const std::string&, const std::vector<std::string>&)>& check) {
  TempDir dir;
  for (int level : {1, 5, 10}) {
    SCOPED_TRACE("level " + std::to_string(level));
    const FreshSet set = ReadFreshSet(8, problem, level, 15000u + 100 * problem + level, dir.path());
    ASSERT_EQ(set.rows.size(), set.boxes.size());
    for (std::size_t v = 0; v < set.boxes.size(); ++v) {
      SCOPED_TRACE("variant " + std::to_string(v + 1));
      check(level, set.boxes[v], set.rows[v]);
    }
  }
}

}  // namespace

class NetworkPageTest : public StateTest {};

TEST_F(NetworkPageTest, PerceptronErrorsFromTheDrawnNetwork) { CheckFreshSets(6, Perceptron); }

TEST_F(NetworkPageTest, BackpropagationFromTheDrawnNetwork) { CheckFreshSets(7, Backpropagation); }
