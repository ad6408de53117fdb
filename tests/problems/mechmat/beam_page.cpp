#include "tests/problems/mechmat/beam_page.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <regex>

#include "tests/problems/statics/figure_reader.h"

using statics_test::Drawn;

double PrintedValue(const std::string& text, const std::string& letter) {
  const std::regex value("\\$" + letter + R"(\s*=\s*(-?[0-9.]+))");
  std::smatch m;
  return std::regex_search(text, m, value) ? std::stod(m[1]) : std::nan("");
}

std::string ReadBeamPage(const std::string& box, PageBeam& b) {
  std::vector<Drawn> items = statics_test::ReadPicture(box);
  // A letter set in the picture's own size: "\put(153,-18){$P$}".
  static const std::regex bare(R"(\\put\(([-0-9.]+),([-0-9.]+)\)\{(\$[A-Za-z]\$)\})");
  for (auto it = std::sregex_iterator(box.begin(), box.end(), bare); it != std::sregex_iterator();
       ++it) {
    Drawn l;
    l.kind = Drawn::kLabel;
    l.x = std::stod((*it)[1]), l.y = std::stod((*it)[2]), l.name = (*it)[3];
    items.push_back(l);
  }
  const std::vector<statics_test::Stroke> strokes = statics_test::ReadStrokes(box);
  // The chain: ticks 2 long, each span's number between its ticks.
  std::vector<double> ticks;
  double chainY = 0;
  for (const statics_test::Stroke& s : strokes) {
    if (s.from.x == s.to.x && std::abs(std::abs(s.to.y - s.from.y) - 2) < 1e-9) {
      ticks.push_back(s.from.x);
      chainY = std::min(s.from.y, s.to.y);
    }
  }
  std::sort(ticks.begin(), ticks.end());
  ticks.erase(std::unique(ticks.begin(), ticks.end()), ticks.end());
  if (ticks.size() < 2) return "no dimension chain";
  std::vector<double> metres(ticks.size(), 0.0);
  for (std::size_t k = 1; k < ticks.size(); ++k) {
    // The number stands over its span's middle, or under it where another
    // text is; a short span's number may stick out past its ticks.
    double span = -1, nearest = 1e9;
    const double middle = (ticks[k - 1] + ticks[k]) / 2;
    for (const Drawn& l : statics_test::OfKind(items, Drawn::kLabel)) {
      if (std::abs(l.y - chainY) > 8 || !std::isdigit(static_cast<unsigned char>(l.name[0]))) {
        continue;
      }
      const double centre = l.x + 2.0 * static_cast<double>(l.name.size());
      const double off = std::abs(centre - middle) + std::abs(l.y - chainY - 2);
      if (off < nearest && std::abs(centre - middle) < (ticks[k] - ticks[k - 1]) / 2 + 4) {
        nearest = off, span = std::strtod(l.name.c_str(), nullptr);
      }
    }
    if (span <= 0) return "a span without its number";
    metres[k] = metres[k - 1] + span;
  }
  b.length = metres.back();
  // A picture abscissa in metres; `tick` asks it to stand on a tick (its
  // length written to a tenth, a load's line may end 0.05 off it).
  bool offTick = false;
  const auto at = [&](double x, bool tick) {
    const std::size_t k = static_cast<std::size_t>(
        std::clamp<long>(std::upper_bound(ticks.begin(), ticks.end(), x) - ticks.begin(), 1,
                         static_cast<long>(ticks.size()) - 1));
    if (tick) {
      const std::size_t near = x - ticks[k - 1] < ticks[k] - x ? k - 1 : k;
      if (std::abs(x - ticks[near]) > 0.06) offTick = true;
      return metres[near];
    }
    return metres[k - 1] +
           (x - ticks[k - 1]) / (ticks[k] - ticks[k - 1]) * (metres[k] - metres[k - 1]);
  };

  for (const Drawn& d : items) {
    if (d.kind == Drawn::kCircle) b.hinges.push_back(at(d.x, true));
    if (d.kind != Drawn::kBox) continue;
    if (d.name.find("moment") != std::string::npos) {
      // The macro file's p turns counter-clockwise, the other clockwise;
      // the couple is m or M as printed.
      b.coupleX = at(d.x, false);
      const double m = PrintedValue(box, "m");
      b.couple = (d.name.ends_with('p') ? 1 : -1) * (std::isnan(m) ? PrintedValue(box, "M") : m);
    } else {
      b.supports.push_back(at(d.x, true));
    }
  }
  std::sort(b.supports.begin(), b.supports.end());
  // A distributed load: its line and arrows, its letter over its line.
  static const std::regex spread(
      R"(\\put\(([-0-9.]+),([-0-9.]+)\)\{\\line\(1,0\)\{([0-9.]+)\}\}\s*\\multiput\([-0-9.]+,[-0-9.]+\)\([0-9.]+,0\)\{\d+\}\{\\vector\(0,(-?1)\))");
  for (auto it = std::sregex_iterator(box.begin(), box.end(), spread); it != std::sregex_iterator();
       ++it) {
    const double x0 = std::stod((*it)[1]), y = std::stod((*it)[2]), len = std::stod((*it)[3]);
    const int dy = std::stoi((*it)[4]);
    std::string letter;
    double nearest = 1e9;
    for (const Drawn& l : statics_test::OfKind(items, Drawn::kLabel)) {
      // By the letter's middle (a "$q_1$" is about 8 wide): its \put point
      // may stand as near the other load's end as its own line.
      const double middle = l.x + 4;
      const double dist = std::hypot(middle - std::clamp(middle, x0, x0 + len), l.y - y);
      if (l.name.starts_with("$q_") && dist < nearest) nearest = dist, letter = l.name;
    }
    if (nearest > 6) return "a distributed load without its letter";
    const double q = PrintedValue(box, letter.substr(1, letter.size() - 2));
    b.spread.push_back({at(x0, true), at(x0 + len, true), dy * q});
  }
  // A distributed load drawn as a line over a row of equal arrows from it,
  // its letter at one end.
  std::vector<const Drawn*> rowArrows;
  for (const statics_test::Stroke& s : strokes) {
    if (s.from.y != s.to.y) continue;
    const double x0 = std::min(s.from.x, s.to.x), x1 = std::max(s.from.x, s.to.x);
    std::vector<const Drawn*> row;
    for (const Drawn& v : items) {
      if (v.kind == Drawn::kVector && v.dx == 0 && std::abs(v.y - s.from.y) < 1e-9 &&
          v.x > x0 - 1e-9 && v.x < x1 + 1e-9)
        row.push_back(&v);
    }
    if (row.size() < 3) continue;
    std::string letter;
    double nearest = 1e9;
    for (const Drawn& l : statics_test::OfKind(items, Drawn::kLabel)) {
      const double dist =
          std::min(std::hypot(l.x - x0, l.y - s.from.y), std::hypot(l.x - x1, l.y - s.from.y));
      if (l.name.starts_with("$q") && dist < nearest) nearest = dist, letter = l.name;
    }
    if (nearest > 6) return "a distributed load without its letter";
    b.spread.push_back({at(x0, true), at(x1, true),
                        row[0]->dy * PrintedValue(box, letter.substr(1, letter.size() - 2))});
    rowArrows.insert(rowArrows.end(), row.begin(), row.end());
  }
  // A force: an upright arrow with its tip or its tail on the beam (a band
  // 4 high), its letter beside it.
  for (const Drawn& v : statics_test::OfKind(items, Drawn::kVector)) {
    if (std::any_of(rowArrows.begin(), rowArrows.end(),
                    [&](const Drawn* r) { return r->x == v.x && r->y == v.y; }))
      continue;
    if (v.dx != 0) return "an inclined force";
    const double tip = v.y + v.dy * v.len;
    std::string letter;
    double nearest = 1e9;
    for (const Drawn& l : statics_test::OfKind(items, Drawn::kLabel)) {
      const double dist =
          std::min(std::hypot(l.x - v.x, l.y - v.y), std::hypot(l.x - v.x, l.y - tip));
      if ((l.name == "$F$" || l.name == "$P$") && dist < nearest) nearest = dist, letter = l.name;
    }
    if (nearest > 12) return "a force without its letter";
    if ((tip < -0.05 || tip > 4.05) && (v.y < -0.05 || v.y > 4.05)) return "a force off the beam";
    b.forces.push_back({at(v.x, true), v.dy * PrintedValue(box, letter.substr(1, 1))});
  }
  static const std::regex disk(R"(\\put\(([-0-9.]+),[-0-9.]+\)\{\\circle\*\{\s*([0-9.]+)\}\})");
  for (auto it = std::sregex_iterator(box.begin(), box.end(), disk); it != std::sregex_iterator();
       ++it) {
    if (std::stod((*it)[2]) >= 4) b.disks.push_back(at(std::stod((*it)[1]), true));
  }
  std::sort(b.disks.begin(), b.disks.end());
  // A clamped left end is drawn as a hatched wall there.
  b.clampedLeft = box.find("\\strichl") != std::string::npos;
  if (offTick) return "a support, hinge or load end off the chain's ticks";
  for (const PageBeam::Spread& s : b.spread) {
    if (std::isnan(s.q)) return "a load's value missing";
  }
  for (const PageBeam::Force& f : b.forces) {
    if (std::isnan(f.f)) return "a force's value missing";
  }
  if (std::isnan(b.couple)) return "the couple's value missing";
  return "";
}

std::vector<double> SolveDense(std::vector<std::vector<double>> a) {
  const std::size_t n = a.size();
  for (std::size_t c = 0; c < n; ++c) {
    std::size_t pivot = c;
    for (std::size_t i = c + 1; i < n; ++i) {
      if (std::abs(a[i][c]) > std::abs(a[pivot][c])) pivot = i;
    }
    std::swap(a[c], a[pivot]);
    for (std::size_t i = 0; i < n; ++i) {
      if (i == c) continue;
      const double g = a[i][c] / a[c][c];
      for (std::size_t j = c; j <= n; ++j) a[i][j] -= g * a[c][j];
    }
  }
  std::vector<double> x(n);
  for (std::size_t i = 0; i < n; ++i) x[i] = a[i][n] / a[i][i];
  return x;
}

BeamStiffness::BeamStiffness(const PageBeam& beam, const std::vector<double>& at)
    : beam_(beam), nodes_(at) {
  const PageBeam& b = beam_;
  nodes_.insert(nodes_.end(), b.supports.begin(), b.supports.end());
  nodes_.insert(nodes_.end(), b.hinges.begin(), b.hinges.end());
  for (const PageBeam::Spread& s : b.spread) nodes_.push_back(s.from), nodes_.push_back(s.to);
  for (const PageBeam::Force& f : b.forces) nodes_.push_back(f.x);
  if (b.couple != 0) nodes_.push_back(b.coupleX);
  if (b.clampedLeft) nodes_.push_back(0);
  std::sort(nodes_.begin(), nodes_.end());
  nodes_.erase(std::unique(nodes_.begin(), nodes_.end(),
                           [](double x, double y) { return std::abs(x - y) < 1e-9; }),
               nodes_.end());
  // A node's deflection, and its slope on each side: two slopes at a hinge.
  const std::size_t n = nodes_.size();
  std::size_t count = 0;
  for (std::size_t i = 0; i < n; ++i) {
    v_.push_back(count++);
    left_.push_back(count++);
    bool hinge = false;
    for (double x : b.hinges) hinge = hinge || std::abs(x - nodes_[i]) < 1e-9;
    right_.push_back(hinge ? count++ : left_.back());
  }
  std::vector<std::vector<double>> a(count, std::vector<double>(count + 1, 0.0));
  for (std::size_t e = 0; e + 1 < n; ++e) {
    double k[4][4], f[4];
    Element(e, k, f);
    const std::size_t d[4] = {v_[e], right_[e], v_[e + 1], left_[e + 1]};
    for (std::size_t i = 0; i < 4; ++i) {
      for (std::size_t j = 0; j < 4; ++j) a[d[i]][d[j]] += k[i][j];
      a[d[i]][count] += f[i];
    }
  }
  for (const PageBeam::Force& f : b.forces) a[v_[Node(f.x)]][count] += f.f;
  if (b.couple != 0) a[right_[Node(b.coupleX)]][count] += b.couple;
  std::vector<std::size_t> held;
  for (double x : b.supports) held.push_back(v_[Node(x)]);
  if (b.clampedLeft) held.push_back(v_[Node(0)]), held.push_back(left_[Node(0)]);
  for (std::size_t r : held) {
    std::fill(a[r].begin(), a[r].end(), 0.0);
    for (std::size_t i = 0; i < count; ++i) a[i][r] = 0;
    a[r][r] = 1;
  }
  u_ = SolveDense(a);
}

std::size_t BeamStiffness::Node(double x) const {
  return static_cast<std::size_t>(
      std::min_element(nodes_.begin(), nodes_.end(),
                       [x](double a, double c) { return std::abs(a - x) < std::abs(c - x); }) -
      nodes_.begin());
}

void BeamStiffness::Element(std::size_t e, double k[4][4], double f[4]) const {
  const double l = nodes_[e + 1] - nodes_[e];
  const double s[4][4] = {{12, 6 * l, -12, 6 * l},
                          {6 * l, 4 * l * l, -6 * l, 2 * l * l},
                          {-12, -6 * l, 12, -6 * l},
                          {6 * l, 2 * l * l, -6 * l, 4 * l * l}};
  double w = 0;
  const double middle = (nodes_[e] + nodes_[e + 1]) / 2;
  for (const PageBeam::Spread& sp : beam_.spread) {
    if (middle > sp.from && middle < sp.to) w += sp.q;
  }
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) k[i][j] = s[i][j] / (l * l * l);
  }
  // A uniform load's consistent nodal forces give the exact nodal values.
  f[0] = w * l / 2, f[1] = w * l * l / 12, f[2] = w * l / 2, f[3] = -w * l * l / 12;
}

double BeamStiffness::Deflection(double x) const { return u_[v_[Node(x)]]; }

double BeamStiffness::Slope(double x) const { return u_[right_[Node(x)]]; }

double BeamStiffness::SaggingRightOf(double x) const {
  // The element right of the node takes there the end moment (counter-
  // clockwise) that is the sagging moment's opposite.
  const std::size_t e = Node(x);
  double k[4][4], f[4];
  Element(e, k, f);
  double end = -f[1];
  const std::size_t d[4] = {v_[e], right_[e], v_[e + 1], left_[e + 1]};
  for (std::size_t j = 0; j < 4; ++j) end += k[1][j] * u_[d[j]];
  return -end;
}

double BeamStiffness::Reaction(double x) const {
  // What the elements at the node ask of it, less the force applied there.
  const std::size_t i = Node(x);
  double r = 0;
  const auto end = [&](std::size_t e, std::size_t row) {
    double k[4][4], f[4];
    Element(e, k, f);
    const std::size_t d[4] = {v_[e], right_[e], v_[e + 1], left_[e + 1]};
    r -= f[row];
    for (std::size_t j = 0; j < 4; ++j) r += k[row][j] * u_[d[j]];
  };
  if (i > 0) end(i - 1, 2);
  if (i + 1 < nodes_.size()) end(i, 0);
  for (const PageBeam::Force& f : beam_.forces) {
    if (std::abs(f.x - nodes_[i]) < 1e-9) r -= f.f;
  }
  return r;
}
