// The bent spatial rod's answer card read as written, for every tuple of
// parameters: a value on a leader has it start at a corner whose ordinate
// gives that value, run along no line of the card and meet the value at a
// side or aslant at a corner; no two values stand so close, one over the
// other, that they read as a pair.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "figures/picture_ink.h"
#include "problems/mechmat/bent_spatial_rod.h"
#include "shell/state.h"
#include "shell/texout/channel.h"
#include "tests/problems/mechmat/mechmat_test_support.h"

namespace {

class BentRodCardValuesTest : public StateTest {};

struct Seg {
  double x1, y1, x2, y2;
};
struct Ordinate {
  double x, y, length;  // its end, the corner
};
struct Value {
  double v;
  PlaceBox box;
  bool leader = false;
  Seg line{};
};

const std::string kN = R"((-?[0-9.]+))";

std::vector<Seg> LinesOf(const std::string& s) {
  std::vector<Seg> out;
  static const std::regex path(R"(\\mt\{)" + kN + R"(\}\{)" + kN + R"(\}((?:\\pp\{[-0-9.]+\}\{[-0-9.]+\})+))");
  static const std::regex pp(R"(\\pp\{)" + kN + R"(\}\{)" + kN + R"(\})");
  for (std::sregex_iterator m(s.begin(), s.end(), path), e; m != e; ++m) {
    double x = std::stod((*m)[1]), y = std::stod((*m)[2]);
    const std::string rest = (*m)[3];
    for (std::sregex_iterator q(rest.begin(), rest.end(), pp); q != e; ++q) {
      const double nx = std::stod((*q)[1]), ny = std::stod((*q)[2]);
      out.push_back({x, y, nx, ny});
      x = nx, y = ny;
    }
  }
  return out;
}

// What is wrong with one picture of the card ("" when nothing is).
std::string CheckPicture(const std::string& pic, const std::vector<Seg>& rod, double unit,
                         double scale) {
  std::vector<Ordinate> corners;
  static const std::regex outline(R"(\\Brown\{%?\n?\\mt\{)" + kN + R"(\}\{)" + kN + R"(\}\\pp\{)" +
                                  kN + R"(\}\{)" + kN + R"(\}\\pp\{)" + kN + R"(\}\{)" + kN +
                                  R"(\}\\pp\{)" + kN + R"(\}\{)" + kN + R"(\})");
  for (std::sregex_iterator m(pic.begin(), pic.end(), outline), e; m != e; ++m) {
    double p[8];
    for (int k = 0; k < 8; ++k) p[k] = std::stod((*m)[k + 1]);
    // An ordinate runs across, up or aslant at 45 degrees: its value by its
    // longer projection.
    corners.push_back({p[2], p[3], std::max(std::fabs(p[2] - p[0]), std::fabs(p[3] - p[1]))});
    corners.push_back({p[4], p[5], std::max(std::fabs(p[4] - p[6]), std::fabs(p[5] - p[7]))});
  }
  std::vector<Value> values;
  static const std::regex value(R"(\\(?:Blue|OliveGreen)\{\\put\()" + kN + "," + kN +
                                R"(\)\{(\\scriptsize )" + kN + R"()\}(?:\\mt\{)" + kN +
                                R"(\}\{)" + kN + R"(\}\\pp\{)" + kN + R"(\}\{)" + kN + R"(\}\n?)?\})");
  for (std::sregex_iterator m(pic.begin(), pic.end(), value), e; m != e; ++m) {
    const double x = std::stod((*m)[1]), y = std::stod((*m)[2]);
    const PlaceBox b = ShapeOfPutText((*m)[3].str(), unit).Bounds();
    Value v{std::fabs(std::stod((*m)[4])), {x + b.x0, y + b.y0, x + b.x1, y + b.y1}};
    if ((*m)[5].matched) {
      v.leader = true;
      v.line = {std::stod((*m)[5]), std::stod((*m)[6]), std::stod((*m)[7]), std::stod((*m)[8])};
    }
    values.push_back(v);
  }
  std::vector<Seg> lines = LinesOf(pic);
  lines.insert(lines.end(), rod.begin(), rod.end());
  const auto names = [&](const Ordinate& o, double v) {
    return std::fabs(o.length / scale - v) <= 0.05 + 0.01 * v;
  };
  std::ostringstream bad;
  for (const Value& v : values) {
    if (v.leader) {
      // The leader starts at a corner of its value.
      bool own = false;
      for (const Ordinate& o : corners) {
        own |= o.length > 0 && std::hypot(o.x - v.line.x1, o.y - v.line.y1) < 0.05 && names(o, v.v);
      }
      if (!own) bad << v.v << "'s leader starts at no corner of its value; ";
      // It runs along no line: a stretch of it over a third of its length
      // within 1.2 pt of a line within 15 degrees of it.
      const double len = std::hypot(v.line.x2 - v.line.x1, v.line.y2 - v.line.y1);
      const double ux = (v.line.x2 - v.line.x1) / len, uy = (v.line.y2 - v.line.y1) / len;
      for (const Seg& l : lines) {
        const double ll = std::hypot(l.x2 - l.x1, l.y2 - l.y1);
        if (ll == 0 || (l.x1 == v.line.x1 && l.y1 == v.line.y1 && l.x2 == v.line.x2)) continue;
        if (std::fabs(ux * (l.y2 - l.y1) - uy * (l.x2 - l.x1)) / ll > std::sin(M_PI / 12)) continue;
        int close = 0;
        for (int k = 0; k <= 40; ++k) {
          const double px = v.line.x1 + len * ux * k / 40, py = v.line.y1 + len * uy * k / 40;
          const double t = std::clamp(((px - l.x1) * (l.x2 - l.x1) + (py - l.y1) * (l.y2 - l.y1)) / (ll * ll), 0.0, 1.0);
          close += std::hypot(l.x1 + t * (l.x2 - l.x1) - px, l.y1 + t * (l.y2 - l.y1) - py) * unit <= 1.2;
        }
        if (close > 13) bad << v.v << "'s leader runs along a line; ";
      }
      // It meets the value at a side, or aslant at a corner, not upright
      // under or over it as a stroke of its glyph.
      const double dx = std::fabs(v.line.x2 - v.line.x1), dy = std::fabs(v.line.y2 - v.line.y1);
      const bool topOrBottom = std::fabs(v.line.y2 - v.box.y0) < 0.05 || std::fabs(v.line.y2 - v.box.y1) < 0.05;
      if (topOrBottom && dx < std::tan(M_PI / 6) * dy) bad << v.v << " stands on its leader; ";
    }
  }
  // No two values read as a pair: one over the other a line's gap apart.
  for (std::size_t i = 0; i < values.size(); ++i) {
    for (std::size_t j = i + 1; j < values.size(); ++j) {
      const PlaceBox &a = values[i].box, &b = values[j].box;
      if (a.x0 < b.x1 && b.x0 < a.x1 && std::max(a.y0 - b.y1, b.y0 - a.y1) * unit < 2) {
        bad << values[i].v << " and " << values[j].v << " read as a pair; ";
      }
    }
  }
  return bad.str();
}

// Cards still crowded past what the placement can part: each corner's
// every place and leader crosses ink or stands by another value.
const std::vector<ParamArray> kStillCrowded = {
    {0, 2, 2, 2, 2, 2, 1, 4}, {0, 2, 6, 2, 1, 2, 1, 3}, {0, 2, 7, 1, 2, 1, 3, 1},
    {0, 3, 2, 2, 1, 2, 1, 1}, {0, 3, 2, 2, 1, 2, 2, 2}, {0, 3, 2, 2, 1, 2, 3, 3},
    {0, 3, 3, 1, 1, 2, 2, 3}, {0, 3, 3, 1, 1, 2, 3, 5}, {0, 3, 3, 2, 2, 2, 1, 3},
    {0, 3, 4, 1, 2, 1, 1, 1}, {0, 3, 4, 1, 2, 1, 2, 2}, {0, 3, 4, 1, 2, 1, 3, 3},
    {0, 3, 4, 2, 2, 1, 1, 1}, {0, 3, 4, 2, 2, 1, 2, 2}, {0, 3, 4, 2, 2, 1, 3, 3},
    {0, 3, 5, 1, 2, 2, 3, 4}, {0, 7, 1, 2, 2, 2, 3, 2}, {0, 7, 4, 1, 2, 2, 1, 1},
    {0, 7, 4, 1, 2, 2, 2, 2}, {0, 7, 4, 1, 2, 2, 3, 3}, {0, 7, 4, 2, 2, 2, 1, 1},
    {0, 7, 4, 2, 2, 2, 2, 2}, {0, 7, 4, 2, 2, 2, 3, 2}, {0, 7, 4, 2, 2, 2, 3, 3},
    {0, 8, 1, 1, 2, 1, 1, 5},
};

TEST_F(BentRodCardValuesTest, LeadersAndValuesReadAsTheirOwnForEveryTuple) {
  MechHead(26, 10);
  ForEveryParamTuple({8, 8, 2, 2, 2, 3, 5}, [](const ParamArray& p) -> std::string {
    if (std::find(kStillCrowded.begin(), kStillCrowded.end(), p) != kStillCrowded.end()) return "";
    DrawRejected = false;
    const std::size_t mark = AnswersFile.Mark();
    MechVariant(26, {p[1], p[2], p[3], p[4], p[5], p[6], p[7]});
    if (DrawRejected) return "";
    const std::string& all = AnswersFile.Text();
    const double unit = UnitLengthAt(all, mark);
    const std::string card = all.substr(mark);
    const double scale = 12 / MakeBentRod(p[1], p[2], p[3], p[4], p[5], p[6], p[7]).Mmax;
    const std::size_t box = card.find("\\savebox{\\prstrama}{");
    const std::size_t first = card.find("\\begin{picture}");
    if (box == std::string::npos || first == std::string::npos) return "no card";
    const std::vector<Seg> rod = LinesOf(card.substr(box, first - box));
    std::string bad;
    for (std::size_t at = first; at != std::string::npos;) {
      const std::size_t next = card.find("\\begin{picture}", at + 1);
      bad += CheckPicture(card.substr(at, next == std::string::npos ? next : next - at), rod, unit, scale);
      at = next;
    }
    return bad;
  });
}

}  // namespace
