// Degrees of freedom of plane linkages of bars, hinges and sliders
// ("Динамика" tab, problem 22).
#include "problems/dynamics/linkage_degrees_of_freedom.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "figures/bars.h"
#include "figures/blocks.h"
#include "figures/geometry.h"
#include "figures/primitives.h"
#include "figures/segdir.h"
#include "figures/support_grounds.h"
#include "figures/trusskit.h"
#include "figures/trussstate.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

namespace sg = support_grounds;

// A slider on the segment b–c, hinged to a bar from node a.
void DrawSliderPair(int a, int b, int c) {
  const double mx = MidX(b, c), my = MidY(b, c);
  SegmentDirection(b, c);
  DrawLineFromOffset(PointX[c], PointY[c], mx - 5 * SegDirX, my - 5 * SegDirY);
  DrawLineFromOffset(PointX[b], PointY[b], mx + 5 * SegDirX, my + 5 * SegDirY);
  DrawLineTrimmedBoth(PointX[a], PointY[a], mx, my, 1.5);
  SetLineWidth(2);
  BlockCentered = 1;
  DrawBlock(5, mx, my, SegAngle, 10, 4);
  SetLineWidth(6);
  DrawCircle(mx, my, 3);
}

// What a linkage holds, gathered before anything is drawn: its bars, guides
// and slider blocks (what the supports keep off), and where its fixed hinges
// and support rods stand.
struct Members {
  std::vector<sg::Segment> lines;
  std::vector<int> hinges, rods;
  void Bar(int a, int b) { lines.push_back({PointX[a], PointY[a], PointX[b], PointY[b]}); }
  void Slider(int a, int b, int c) {
    const double mx = MidX(b, c), my = MidY(b, c);
    const double len = std::hypot(PointX[b] - PointX[c], PointY[b] - PointY[c]);
    const double ux = (PointX[b] - PointX[c]) / len, uy = (PointY[b] - PointY[c]) / len;
    Bar(b, c);
    lines.push_back({PointX[a], PointY[a], mx, my});
    // The 10 by 4 block about its ring.
    const double cx[4] = {-5, 5, 5, -5}, cy[4] = {-2, -2, 2, 2};
    for (int i = 0; i < 4; ++i) {
      const int j = (i + 1) % 4;
      lines.push_back({mx + cx[i] * ux - cy[i] * uy, my + cx[i] * uy + cy[i] * ux,
                       mx + cx[j] * ux - cy[j] * uy, my + cx[j] * uy + cy[j] * ux});
    }
  }
  void Hinge(int pt) { hinges.push_back(pt); }
  void Rod(int pt) { rods.push_back(pt); }
};

// Draws the members; the supports are put afterwards, turned to fit.
struct Drawer {
  void Bar(int a, int b) { DrawBarBetweenHinges(a, b); }
  void Slider(int a, int b, int c) { DrawSliderPair(a, b, c); }
  void Hinge(int) {}
  void Rod(int) {}
};

// Panel k (lower nodes k, k + 1, upper node k + 4) of the kind; returns what
// it adds to the degrees of freedom.
template <class Sink>
int LinkagePanel(int kind, int k, Sink& sink) {
  const int u = k + 4;
  switch (kind) {
    case 1:
      sink.Bar(k, u);
      sink.Slider(k, k + 1, u);
      return 4;
    case 2:
      sink.Bar(k, u);
      sink.Bar(k + 1, k);
      sink.Bar(k + 1, u);
      return 3;
    case 3:
      sink.Bar(k, u);
      sink.Bar(k + 1, u);
      return 4;
    case 4:
      // A fixed hinge one unit under the panel's middle, tied to both lower nodes.
      sink.Bar(k, u);
      PointX[k + 7] = (PointX[k] + PointX[k + 1]) / 2;
      PointY[k + 7] = PointY[k] - 1;
      sink.Bar(k + 1, u);
      sink.Bar(k + 7, k);
      sink.Bar(k + 7, k + 1);
      sink.Hinge(k + 7);
      return 2;
    case 5:
      sink.Slider(k + 1, k, u);
      sink.Bar(k + 1, u);
      sink.Rod(u);
      return 3;
    default:  // 6
      sink.Bar(k + 1, k);
      sink.Bar(k + 1, u);
      return 4;
  }
}

// The support of a lower node: 1, 2 a fixed hinge, 3, 4 a support rod,
// else none; returns the constraints it adds.
template <class Sink>
int NodeSupport(int node, int code, Sink& sink) {
  if (code <= 2) {
    sink.Hinge(node);
    return 2;
  }
  if (code <= 4) {
    sink.Rod(node);
    return 1;
  }
  return 0;
}

// A support rod standing up from its node (10 long), or, where that runs
// into the linkage, hanging down, or lying left or right (12 long).
struct RodWay {
  const char* box;
  double dx, dy, len;
};
constexpr RodWay kRodWays[] = {
    {"upstr", 0, 1, 10}, {"dnst", 0, -1, 12}, {"lster", -1, 0, 12}, {"rster", 1, 0, 12}};

// The rod's ink past its node's ring, and its ground with the hatching.
void RodInk(double x, double y, const RodWay& w, sg::Rect& rod, sg::Rect& ground) {
  const auto rect = [&](double across, double from, double to) {
    const double ax = x + w.dx * from - w.dy * across, ay = y + w.dy * from - w.dx * across;
    const double bx = x + w.dx * to + w.dy * across, by = y + w.dy * to + w.dx * across;
    return sg::Rect{std::min(ax, bx), std::min(ay, by), std::max(ax, bx), std::max(ay, by)};
  };
  rod = rect(1.5, 1.5, w.len + 1.5);
  ground = rect(6, w.len + 1.5, w.len + 3.5);
}

// Whether the segment comes within gap of the rectangle, tried every
// quarter unit.
bool Touches(const sg::Segment& s, const sg::Rect& r, double gap) {
  const int steps = std::max(1, static_cast<int>(std::hypot(s.x2 - s.x1, s.y2 - s.y1) * 4));
  for (int i = 0; i <= steps; ++i) {
    const double t = static_cast<double>(i) / steps;
    const double x = s.x1 + t * (s.x2 - s.x1), y = s.y1 + t * (s.y2 - s.y1);
    if (x > r.x0 - gap && x < r.x1 + gap && y > r.y0 - gap && y < r.y1 + gap) return true;
  }
  return false;
}

// The first way of each rod, in the order above, whose rod and ground keep
// clear of every member but those at its own node, of the rods placed before
// it, and leave its node apart from that node's own members; upright where
// none does.
std::vector<int> RodWays(const Members& m) {
  std::vector<int> ways;
  std::vector<sg::Rect> placed;
  for (int pt : m.rods) {
    const double x = PointX[pt], y = PointY[pt];
    int chosen = 0;
    for (int w = 0; w < 4; ++w) {
      sg::Rect rod, ground;
      RodInk(x, y, kRodWays[w], rod, ground);
      bool fits = true;
      for (const sg::Segment& l : m.lines) {
        const double d1 = std::hypot(l.x1 - x, l.y1 - y), d2 = std::hypot(l.x2 - x, l.y2 - y);
        if (std::min(d1, d2) < 1.6) {
          // A member of its own node: off the rod's direction.
          const double ox = d1 < d2 ? l.x2 - l.x1 : l.x1 - l.x2, oy = d1 < d2 ? l.y2 - l.y1 : l.y1 - l.y2;
          const double cosine = (ox * kRodWays[w].dx + oy * kRodWays[w].dy) / std::hypot(ox, oy);
          if (cosine > 0.85) fits = false;
          if (Touches(l, ground, 0.5)) fits = false;
          continue;
        }
        if (Touches(l, rod, 0.5) || Touches(l, ground, 0.5)) fits = false;
      }
      for (const sg::Rect& r : placed) {
        if (sg::Meet(r, rod, 1) || sg::Meet(r, ground, 1)) fits = false;
      }
      if (fits) {
        chosen = w;
        break;
      }
    }
    ways.push_back(chosen);
    sg::Rect rod, ground;
    RodInk(x, y, kRodWays[chosen], rod, ground);
    placed.push_back(rod);
    placed.push_back(ground);
  }
  return ways;
}

// The rectangle's sides, as lines a fixed hinge's support keeps off.
void AddSides(const sg::Rect& r, std::vector<sg::Segment>& lines) {
  lines.push_back({r.x0, r.y0, r.x1, r.y0});
  lines.push_back({r.x1, r.y0, r.x1, r.y1});
  lines.push_back({r.x1, r.y1, r.x0, r.y1});
  lines.push_back({r.x0, r.y1, r.x0, r.y0});
}

byte Advance(byte p, byte last) { return p + 1 > last ? 1 : p + 1; }

// One linkage, numbered above level 1; the parameters advance first.
int DrawLinkage(bool numbered) {
  BinaryDigits5 up;
  ToBinaryDigits5(VariantParam1, up);
  VariantParam1 = Advance(VariantParam1, 5);
  VariantParam2 = Advance(VariantParam2, 6);
  VariantParam3 = Advance(VariantParam3, 6);
  VariantParam4 = Advance(VariantParam4, 6);
  BinaryDigits5 low, widths;
  ToBinaryDigits5(VariantParam2, low);
  ToBinaryDigits5(VariantParam4, widths);

  PointX[1] = 0;
  for (int i = 1; i <= 4; ++i) {
    if (i > 1) PointX[i] = PointX[i - 1] + 2 * widths[i - 1] + 2;
    PointY[i] = 0.5 * low[i];
  }
  for (int i = 1; i <= 3; ++i) {
    PointX[4 + i] = (PointX[i] + PointX[i + 1]) / 2;
    PointY[4 + i] = static_cast<double>(Round(TrussHeightBase + TrussHeightStep * up[i]));
  }
  FitPointsToPicture(7, 0);

  // The members first, so that each support is turned clear of them and of
  // the others: a rod's ground or a hinge's beside a slider or another
  // support's read as one piece.
  Members m;
  m.Bar(5, 6);
  m.Bar(6, 7);
  int count = LinkagePanel(VariantParam2, 1, m) + LinkagePanel(VariantParam3, 2, m) +
              LinkagePanel(VariantParam4, 3, m);
  count -= NodeSupport(1, VariantParam1, m) + NodeSupport(4, VariantParam5, m);
  const std::vector<int> rodWays = RodWays(m);
  std::vector<sg::Segment> kept = m.lines;
  double x0 = -9, y0 = -12, x1 = 123, y1 = 0;
  // The picture reaches the top of what is drawn, a joint 2 over its node.
  for (int i = 5; i <= 7; ++i) y1 = std::max(y1, PointY[i] + 2);
  // A hinge's ground may reach the frame (the lower nodes' below and beside
  // it stand in it as they always have); a rod's keeps half a unit off.
  const auto extend = [&](const sg::Rect& r, double margin) {
    x0 = std::min(x0, r.x0 - margin), y0 = std::min(y0, r.y0 - margin);
    x1 = std::max(x1, r.x1 + margin), y1 = std::max(y1, r.y1 + margin);
  };
  for (std::size_t i = 0; i < m.rods.size(); ++i) {
    sg::Rect rod, ground;
    RodInk(PointX[m.rods[i]], PointY[m.rods[i]], kRodWays[rodWays[i]], rod, ground);
    AddSides(rod, kept);
    AddSides(ground, kept);
    extend(ground, 0.5);
  }
  std::vector<sg::Support> hinges;
  for (int pt : m.hinges) {
    sg::Support s{pt, sg::kBelow, {}};
    for (const sg::Segment& l : m.lines) {
      const double d1 = std::hypot(l.x1 - PointX[pt], l.y1 - PointY[pt]),
                   d2 = std::hypot(l.x2 - PointX[pt], l.y2 - PointY[pt]);
      if (std::min(d1, d2) >= 1.6) continue;
      const double ox = d1 < d2 ? l.x2 - l.x1 : l.x1 - l.x2, oy = d1 < d2 ? l.y2 - l.y1 : l.y1 - l.y2;
      s.away.push_back({ox / std::hypot(ox, oy), oy / std::hypot(ox, oy)});
    }
    hinges.push_back(s);
  }
  // One hinge at a time, each clear of the ones before it: two grounds side
  // by side at different heights read as neither's.
  std::vector<int> grounds;
  for (const sg::Support& s : hinges) {
    const std::vector<int> fit = sg::FittingGrounds({s}, kept);
    grounds.push_back(fit.empty() ? s.ground : fit[0]);
    const sg::SupportInk ink = sg::InkOf(PointX[s.pt], PointY[s.pt], grounds.back());
    for (const sg::Rect& r : {ink.body, ink.ground}) {
      AddSides({r.x0 - 1, r.y0 - 1, r.x1 + 1, r.y1 + 1}, kept);
      extend(r, 0);
    }
  }

  // Above level 1 the linkage stands on the line of its number.
  if (numbered) {
    TexWrite(" ");
  } else {
    TexWrite("\\par ");
  }
  x0 = std::floor(x0), y0 = std::floor(y0);
  BeginPicture(std::ceil(x1) - x0, std::ceil(y1) - y0, x0, y0);
  SetLineWidth(6);
  DrawBarBetweenHinges(5, 6);
  DrawBarBetweenHinges(6, 7);
  for (int i = 1; i <= 7; ++i) DrawJoint(i);
  Drawer drawer;
  for (int k = 1; k <= 3; ++k) {
    SetLineWidth(6);
    LinkagePanel(k == 1 ? VariantParam2 : k == 2 ? VariantParam3 : VariantParam4, k, drawer);
  }
  SetLineWidth(6);
  for (std::size_t i = 0; i < m.rods.size(); ++i) PutBoxAtPoint(m.rods[i], kRodWays[rodWays[i]].box);
  for (std::size_t i = 0; i < hinges.size(); ++i) PutBoxAtPoint(hinges[i].pt, sg::kGroundBoxes[grounds[i]]);
  EndPicture();
  return count - 6;
}

}  // namespace

void Dynamics22Head() {
  PictureWidth = 115;
  PictureHeight = 70;
  VariantBoxWidth = 190;
  // The formula's letters are named: a student meets them here first.
  TexWrite(
      "Определить число степеней свободы системы по формуле $W=3\\mbox{Д}-2\\mbox{Ш}-\\mbox{С}$, где "
      "Д --- число дисков, Ш --- число простых шарниров, С --- число опорных стержней.\\par");
  TexWrite("\\noindent");
  // A row holds the variant number and one answer per linkage (and the
  // student in named mode): at least the six columns the lower levels use.
  OpenAnswerTable(std::max(4, static_cast<int>(Level)));
  // One column per linkage, titled with its number above level 1.
  std::string titles = "\\No";
  for (int i = 1; i <= Level; ++i)
    titles += Level == 1 ? " & $W$" : " & $W_{" + std::to_string(i) + "}$";
  TexWriteLnAns(titles + "\\\\ \\hline");
}

void Dynamics22Variant() {
  TexTextNumAns("", "", FirstVariantNo + VariantIndex - 1);
  TrussNumberPanels = 0;
  TrussDimNode = 3;
  TrussHeightBase = 2;
  TrussHeightStep = 1;
  for (int i = 1; i <= Level; ++i) {
    // A ticket's box is wide: its linkages stand three to a line, as ten
    // one under another run past its page.
    if (Level > 1) TexTextNumLn(TicketMode ? "\\hfil\\bf{" : "\\par\\bf{", TicketMode ? ".}\\nobreak " : ".} ", i);
    TexTextNumAns(" & ", " ", DrawLinkage(Level > 1));
  }
}
