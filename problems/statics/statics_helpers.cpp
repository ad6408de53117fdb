#include "problems/statics/statics_helpers.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "figures/arcs.h"
#include "figures/bars.h"
#include "figures/figstate.h"
#include "figures/framekit.h"
#include "figures/hatching.h"
#include "figures/picture_ink.h"
#include "figures/primitives.h"
#include "figures/trusskit.h"
#include "figures/trussstate.h"
#include "figures/vectors.h"
#include "problems/statics/label_places.h"
#include "shell/error.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/channel.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

std::uint8_t AngleFromDigit(std::uint8_t d) { return static_cast<std::uint8_t>(15 * d + 15); }

double ZeroIfTiny(double v) { return std::fabs(v) < 1e-9 ? 0.0 : v; }

void SetFrameSegLengths() {
  const int order[] = {1, 4, 2, 5, 3};  // s1, a, s3, b, s5 along the frame
  for (int k = 1; k <= 5; ++k) FrameSegLength[k] = std::abs(FrameSegs[order[k - 1]]);
}

std::array<double, 4> FramePrintedLengths() {
  const int k = FrameSegs[1] == 0 ? 2 : 1;
  return {FrameSegLength[k], FrameSegLength[k + 1], FrameSegLength[k + 2], FrameSegLength[k + 3]};
}

void DrawAngledLoad(int i, int sx, int sy, double len, double rayLen, int k, double lx, double ly,
                    std::vector<LaterText>* later, bool withLabel, bool push) {
  constexpr double kPi = std::numbers::pi;
  // The arrow leans at the printed angle itself, not at a \vector's slope.
  const double theta = FrameLoadAngle[k] * kPi / 180;
  const auto name = static_cast<std::size_t>(k - 1);
  PutAt("{", PointX[i], PointY[i]);
  BeginPicture(5, 5, 0, 0);
  const double angle = std::atan2(sy * std::sin(theta), sx * std::cos(theta));
  if (push) {
    // The arrow ends at the point: its shaft, the ray and the arc lie on the
    // other side, the angle the same.
    DrawRedForceStroke(-len * std::cos(angle), -len * std::sin(angle), angle, len);
    sx = -sx, sy = -sy;
  } else {
    DrawRedForceStroke(0, 0, angle, len);
  }
  DrawDashedRay(4, 0, 0, (1 - sx) * kPi / 2, rayLen, 0.5);
  const std::string text = std::string(" $ ") + FrameLoadAngleNames.at(name) + "$";
  constexpr double r = 10;
  const double from = sx == 1 ? 0 : kPi, to = sx == 1 ? sy * theta : kPi - sy * theta;
  const double m = (from + to) / 2;
  DrawArc(0, 0, 0, from, to, r);
  if (!withLabel) {
    EndSboxPic();
    return;
  }
  // The names at their places unless ink touches them there: the angle's
  // farther out along its bisector, the load's beside its arrow's far part.
  std::vector<std::pair<double, double>> puts{
      sx == 1 ? std::pair{-5.5 + (r + 6.5) * std::cos(m), -2.5 + (r + 4.5) * std::sin(m)}
              : std::pair{-2.5 + (r + 3) * std::cos(m), -1.5 + (r + 3) * std::sin(m)}};
  const std::vector<std::pair<double, double>> out = ArcNamePuts(r, from, to, 0, 0, true);
  puts.insert(puts.end(), out.begin() + 1, out.end());
  const std::string arcContent = "{\\scriptsize " + text + "}";
  const std::string letter = std::string("$\\vec ") + FrameLoadNames.at(name) + "$";
  const std::string content = "{\\scriptsize " + LabelColor + "{" + letter + "}}";
  const double tipX = sx * len * std::cos(theta), tipY = sy * len * std::sin(theta);
  if (later) {
    // Written by the caller once the figure is drawn, in its coordinates.
    const double x = PointX[i], y = PointY[i];
    for (auto& [px, py] : puts) px += x, py += y;
    LaterText arcName{arcContent, puts};
    arcName.leader = true;
    arcName.lx = x + r * std::cos(m), arcName.ly = y + r * std::sin(m);
    arcName.at = TexFile.Mark(), arcName.ox = x, arcName.oy = y;
    later->push_back(arcName);
    LaterText load{content, {{x + lx, y + ly}}, true, x, y, tipX, tipY};
    load.at = arcName.at, load.ox = x, load.oy = y;
    later->push_back(load);
    EndSboxPic();
    return;
  }
  // The members at the load's point, which may be drawn later, run along
  // the lines through it.
  FigureInk f = InkOfOpenFigure(PointX[i], PointY[i]);
  f.ink.Stroke(f.x - 40, f.y, f.x + 40, f.y);
  f.ink.Stroke(f.x, f.y - 40, f.x, f.y + 40);
  const auto [ax, ay] = ClearPut(f, arcContent, puts);
  PutScriptText(text, ax, ay);
  std::vector<std::pair<double, double>> letterPuts{{lx, ly}};
  const std::vector<std::pair<double, double>> beside =
      BesideArrowPuts(ShapeOfPutText(content, f.ink.PtPerUnit()).Bounds(), tipX, tipY);
  letterPuts.insert(letterPuts.end(), beside.begin(), beside.end());
  const auto [px, py] = ClearPut(f, content, letterPuts);
  PutLabel(letter, px, py);
  EndSboxPic();
}

AngledLoadText AngledLoadAngleName(double x, double y, int sx, int sy, double degrees) {
  // DrawArcWithText's places (modes 2 and 1) for the arc of radius 10 from
  // the reference ray to the arrow.
  const double theta = degrees * std::numbers::pi / 180;
  const double m = sx == 1 ? sy * theta / 2 : std::numbers::pi - sy * theta / 2;
  const double c = std::cos(m), s = std::sin(m);
  if (sx == 1) return {x - 5.5 + 16.5 * c, y - 2.5 + 14.5 * s, x + 10 * c, y + 10 * s};
  return {x - 2.5 + 13 * c, y - 1.5 + 13 * s, x + 10 * c, y + 10 * s};
}

void DrawForceArrowUnlabeled(int dx, int dy, double value, double x, double y, double len) {
  TexWrite("{\\thicklines\\Red{");
  DrawSignedVector(dx, dy, value, x, y, len);
  TexWriteLn("}}%");
}

void OpenEquationTable(int n) {
  OpenAnswerTable2(n);
  TexWriteLnAns2("\\No & Уравнения равновесия\\\\\\hline");
}

void SetSpaceForceColumn(int j, const double r[3], const double u[3]) {
  SolverMatrix[1][j] = u[0];
  SolverMatrix[2][j] = u[1];
  SolverMatrix[3][j] = u[2];
  SolverMatrix[4][j] = r[1] * u[2] - r[2] * u[1];
  SolverMatrix[5][j] = r[2] * u[0] - r[0] * u[2];
  SolverMatrix[6][j] = r[0] * u[1] - r[1] * u[0];
}

void SetPlateLoadRhs(const double r[3], const double f[3], double g, double a, double b) {
  SolverRhs[1][1] = f[0];
  SolverRhs[2][1] = f[1];
  SolverRhs[3][1] = f[2] - g;
  SolverRhs[4][1] = r[1] * f[2] - r[2] * f[1] - g * b / 2;
  SolverRhs[5][1] = r[2] * f[0] - r[0] * f[2] + g * a / 2;
  SolverRhs[6][1] = r[0] * f[1] - r[1] * f[0];
}

void SetObliquePoint(int i, double x, double y, double z) {
  PointX[i] = y - 0.7 * x;
  PointY[i] = z - 0.7 * x;
}

void DrawPointPath(std::initializer_list<int> points) {
  bool first = true;
  for (int i : points) {
    if (first) {
      MoveToPoint(i);
    } else {
      LineToPoint(i);
    }
    first = false;
  }
}

void ReduceIntVectorKeepSign(std::span<int> entries) {
  bool any = false;
  for (int x : entries) any = any || x != 0;
  if (!any) return;  // every factor divides zero: the loop would not end
  for (int p : {2, 3, 5, 7, 11}) {
    for (;;) {
      bool all = true;
      for (int x : entries) all = all && x % p == 0;
      if (!all) break;
      for (int& x : entries) x /= p;
    }
  }
}

void IntegerFrameHead(const char* statement) {
  VariantBoxWidth = 200;
  OpenAnswerTable(5);
  // The task goes onto every ticket too; the textbook only above a set.
  TexWriteLn(statement);
  TexWriteLn(kReactionSigns);
  if (!TicketMode) CiteTextbookB(15);
  TexWriteLnAns("\\ru \\No &\\mc{$X_A$}&\\mc{$Y_A$}&\\mc{$X_B$}&\\mc{$Y_B$}\\\\\\hline");
}

void WriteIntReactionRow(std::span<const int> reactions) {
  TexTextNumAns("", "", FirstVariantNo + VariantIndex - 1);
  for (int r : reactions) TexWriteLnAns("&" + Str(r, 4));
}

void AddTrussLoadObstacles(LabelPlaces& places) {
  for (const int node : {TrussLoadNodeP, TrussLoadNodeP2}) {
    if (node == 0) continue;
    const double x = DimScale * TrussNodeX[node];
    places.AddSegment(x, kTrussPArrowStartY, x, kTrussPArrowStartY - kTrussPArrowLength);
    places.AddBox(x + 1.5, -9, x + 10, 3);
  }
  if (TrussLoadNodeF == 0) return;
  const double x = DimScale * TrussNodeX[TrussLoadNodeF], a = TrussFAngle;
  places.AddSegment(x, 9.5, x + 20 * std::cos(a), 9.5 - 20 * std::sin(a));
  places.AddBox(x - 7.5, -12, x + 0.5, -1);
  places.AddBox(x, 10 - 8 * std::sin(a) - 6, x + 14, 10);  // the arc and its alpha
}

namespace {

constexpr double kLinkLength = 9, kLinkRing = 1.5, kLinkArc = 5;

// The hinge at the link's far end, on the base.
struct LinkBase {
  double x, y, up;  // up: +1 for a ceiling, -1 for the ground
};

LinkBase InclinedLinkBase(double x, double y, int degrees, bool hanging) {
  const double g = degrees * std::numbers::pi / 180, up = hanging ? 1 : -1;
  return {x - kLinkLength * std::cos(g), y + up * kLinkLength * std::sin(g), up};
}

}  // namespace

FigureBox InclinedLinkBox(double x, double y, int degrees, bool hanging) {
  const LinkBase b = InclinedLinkBase(x, y, degrees, hanging);
  // The base's hatching reaches 2 units beyond it.
  return {std::min(b.x - 2, x - kLinkRing), std::min(b.y, y) - kLinkRing - (hanging ? 0 : 2),
          std::max(b.x + 8, x + kLinkRing), std::max(b.y, y) + kLinkRing + (hanging ? 2 : 0)};
}

FigureBox DrawInclinedLink(double x, double y, int degrees, bool hanging,
                           const std::string& angleName) {
  DrawInclinedLinkUnnamed(x, y, degrees, hanging);
  return PutInclinedLinkName(x, y, degrees, hanging, angleName);
}

void DrawInclinedLinkUnnamed(double x, double y, int degrees, bool hanging) {
  const LinkBase b = InclinedLinkBase(x, y, degrees, hanging);
  const double g = degrees * std::numbers::pi / 180;
  DrawCircle(x, y, 3);
  SetLineWidth(5);
  DrawLineTrimmedBoth(x, y, b.x, b.y, kLinkRing);
  SetLineWidth(1);
  DrawCircle(b.x, b.y, 3);
  // The base runs mostly to the right of its hinge, under (over) the link:
  // a load drawn down and right from the node on the left keeps clear of it.
  PutHatchUD(hanging ? 1 : -1, b.x - 2, b.y + b.up * kLinkRing, 10);
  // The angle's vertex is where the link's line meets the base's line, a
  // ring's radius past the hinge: the arc about it spans the angle exactly
  // and meets the link where an arc about the hinge would.
  const double vx = b.x - kLinkRing / std::tan(g), vy = b.y + b.up * kLinkRing;
  DrawArc(0, vx, vy, hanging ? -g : 0, hanging ? 0 : g, kLinkArc + kLinkRing / std::sin(g));
}

FigureBox PutInclinedLinkName(double x, double y, int degrees, bool hanging,
                              const std::string& angleName, const std::vector<FigureBox>& kept) {
  const LinkBase b = InclinedLinkBase(x, y, degrees, hanging);
  const double g = degrees * std::numbers::pi / 180;
  const double from = hanging ? -g : -0.2, to = hanging ? 0.2 : g, m = (from + to) / 2;
  const std::string name = "$" + angleName + "$";
  // A flat link leaves no room for the name inside its angle: it stands
  // beyond the base's end, clear of the ring at (x, y).
  const double beyondY = b.y + (hanging ? -2.2 : -1.3);
  // Inside the angle by its arc where the ring and the link leave it clear;
  // else farther out along the bisector, or beyond the base's end.
  const std::string content = "{\\scriptsize " + name + "}";
  LabelPlaces drawn = LabelPlaces::OfWrittenPicture();
  // Gaps the eye wants: from the arc, the node's ring and the hatching
  // under (over) the base.
  const double arcTop = b.y + b.up * -(kLinkArc * std::sin(g) + 1);
  drawn.AddBox(b.x, std::min(b.y, arcTop), b.x + kLinkArc + 2.5, std::max(b.y, arcTop));
  drawn.AddBox(x - 3, y - 3, x + 3, y + 3);
  const double hatchEnd = b.y + b.up * (kLinkRing + 2.5);
  drawn.AddBox(b.x - 2, std::min(b.y, hatchEnd), b.x + 9, std::max(b.y, hatchEnd));
  for (const FigureBox& k : kept) drawn.AddBox(k.x0, k.y0, k.x1, k.y1);
  const PlaceBox box = drawn.TextBounds(content);
  const double cx = (box.x0 + box.x1) / 2, cy = (box.y0 + box.y1) / 2;
  std::vector<LabelPlace> tried;
  for (const double r : {kLinkArc + 3, kLinkArc + 4.5, kLinkArc + 6, kLinkArc + 7.5}) {
    if (degrees < 45) break;
    tried.push_back({b.x - 2.5 + r * std::cos(m) + cx, b.y - 1.5 + r * std::sin(m) + cy});
  }
  // Beyond the base's end right of the node: at x + 2 the name's foot met
  // the hatching's last stroke and its side the arc.
  for (const double right : {5.5, 6.5}) {
    for (const double down : {-0.5, 0.0, 1.0, 2.0, 3.0, 4.0}) {
      tried.push_back({x + right + cx, beyondY + (hanging ? down : -down) + cy});
    }
  }
  // Where those are taken (a bar or an angle's line by the node), close
  // right of the arc, level with its upper (lower) part, under the ceiling
  // (over the ground): the name still reads as the arc's.
  const double hw = (box.x1 - box.x0) / 2, hh = (box.y1 - box.y0) / 2;
  for (const double gap : {2.6, 3.5, 4.5}) {
    for (const double off : {0.2, 1.0, 2.0, 3.0}) {
      tried.push_back({b.x + kLinkArc + gap + hw, b.y + (hanging ? -off - hh : off + hh)});
    }
  }
  // Last, farther beyond the base's end, past a letter by the node.
  for (const double right : {8.0, 9.5, 11.0}) {
    for (const double down : {-0.5, 1.0, 2.5, 4.0}) {
      tried.push_back({x + right + cx, beyondY + (hanging ? down : -down) + cy});
    }
  }
  const LabelPlace p = drawn.PlaceText(content, tried);
  PutScriptText(name, p.x, p.y);
  return {p.x + box.x0, p.y + box.y0, p.x + box.x1, p.y + box.y1};
}

std::vector<LabelPlace> PutLaterTexts(LabelPlaces& drawn, const std::vector<LaterText>& texts,
                                      double left, double bottom, double top) {
  std::vector<LabelPlace> placed(texts.size());
  // A load's arrow is a thick stroke: texts keep its width off, not only
  // its middle line.
  for (const LaterText& t : texts) {
    const double len = std::hypot(t.tx, t.ty);
    if (!t.arrow || len == 0) continue;
    const double nx = -t.ty / len * 0.6, ny = t.tx / len * 0.6;
    for (const int s : {1, -1}) {
      drawn.AddSegment(t.ax + s * nx, t.ay + s * ny, t.ax + t.tx + s * nx, t.ay + t.ty + s * ny);
    }
  }
  // The names of angles first: a load's letter has more room by its arrow.
  std::vector<const LaterText*> order;
  for (const LaterText& t : texts) {
    if (!t.arrow) order.push_back(&t);
  }
  for (const LaterText& t : texts) {
    if (t.arrow) order.push_back(&t);
  }
  for (const LaterText* later : order) {
    const LaterText& t = *later;
    const PlaceBox b = drawn.TextBounds(t.content);
    const double cx = (b.x0 + b.x1) / 2, cy = (b.y0 + b.y1) / 2;
    std::vector<LabelPlace> centres;
    // The usual place always; the others only within the heights given.
    const auto add = [&](double px, double py) {
      if (centres.empty() || (px + b.x0 >= left && py + b.y0 >= bottom && py + b.y1 <= top)) {
        centres.push_back({px + cx, py + cy});
      }
    };
    const std::size_t usual = std::min(t.usualPuts, t.puts.size());
    for (std::size_t i = 0; i < usual; ++i) add(t.puts[i].first, t.puts[i].second);
    bool further = usual == t.puts.size() && t.usualPuts == std::numeric_limits<std::size_t>::max();
    if (!further) {
      const std::vector<double> costs =
          drawn.TextCosts(t.content, centres, std::vector<bool>(centres.size(), true));
      // Taken: every usual place crossed, touched or grazed by ink (a line
      // within a letter's clearance reads as underlining it).
      further = *std::min_element(costs.begin(), costs.end()) >= FreePlaceFinder::kOneWord ||
                std::all_of(centres.begin(), centres.end(),
                            [&](const LabelPlace& c) { return drawn.TextGrazed(t.content, c); });
    }
    for (std::size_t i = usual; further && i < t.puts.size(); ++i) add(t.puts[i].first, t.puts[i].second);
    if (t.arrow) {
      for (const auto& [px, py] : BesideArrowPuts(b, t.tx, t.ty)) add(t.ax + px, t.ay + py);
    }
    if (t.leader && further) {
      const double hw = (b.x1 - b.x0) / 2, hh = (b.y1 - b.y0) / 2;
      const auto onLeader = [&](LabelPlace c) {
        const double d = std::hypot(c.x - t.lx, c.y - t.ly);
        if (d < std::hypot(hw, hh) + 4 || c.x - hw < left || c.y - hh < bottom || c.y + hh > top) {
          return;
        }
        const double ux = (c.x - t.lx) / d, uy = (c.y - t.ly) / d;
        const double inBox = std::min(std::fabs(ux) > 1e-9 ? hw / std::fabs(ux) : 1e9,
                                      std::fabs(uy) > 1e-9 ? hh / std::fabs(uy) : 1e9);
        c.leader = true;
        c.x1 = t.lx + 0.5 * ux, c.y1 = t.ly + 0.5 * uy;
        c.x2 = c.x - (inBox + 0.5) * ux, c.y2 = c.y - (inBox + 0.5) * uy;
        centres.push_back(c);
      };
      for (const auto& [px, py] : t.leaderPuts) onLeader({px + cx, py + cy});
      if (t.leaderPuts.empty()) {
        for (const LabelPlace& c : AroundPoint(t.lx, t.ly, hw, hh, 0, -1)) onLeader(c);
      }
    }
    const LabelPlace p = drawn.PlaceText(t.content, centres);
    placed[static_cast<std::size_t>(later - texts.data())] = p;
    PutAt(t.content, p.x, p.y);
    if (p.leader) DrawLine(p.x1, p.y1, p.x2, p.y2);
    // The next keeps a little away, clear of an arrow over a letter too,
    // and a word space off its glyphs: a letter at a number's lower left
    // would read with it as one formula (Q⃗ under 45° reads Q⃗⁴⁵).
    drawn.KeepClear(p.x + b.x0 - 1, p.y + b.y0 - 1, p.x + b.x1 + 1, p.y + b.y1 + 2);
    drawn.AddText(t.content, p.x, p.y);
  }
  return placed;
}

void MoveLaterTexts(std::size_t end, const std::vector<LaterText>& texts,
                    const std::vector<LabelPlace>& places) {
  TexFile.Rollback(end);
  std::vector<std::size_t> order;
  for (std::size_t k = 0; k < texts.size(); ++k) order.push_back(k);
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return texts[a].at < texts[b].at; });
  const std::size_t first = texts.empty() ? end : std::min(end, texts[order[0]].at);
  const std::string tail = TexFile.Text().substr(first);
  TexFile.Rollback(first);
  std::size_t from = first;
  for (const std::size_t k : order) {
    const LaterText& t = texts[k];
    const LabelPlace& p = places[k];
    const bool inside = t.at != std::string::npos;
    const std::size_t at = inside ? t.at : end;
    TexFile.Write(std::string_view(tail).substr(from - first, at - from));
    from = at;
    const double ox = inside ? t.ox : 0, oy = inside ? t.oy : 0;
    PutAt(t.content, p.x - ox, p.y - oy);
    if (p.leader) DrawLine(p.x1 - ox, p.y1 - oy, p.x2 - ox, p.y2 - oy);
  }
  TexFile.Write(std::string_view(tail).substr(from - first));
}

void PutTrussSupportLetters(LabelPlaces& places, double leftReach, const FigureBox* inclined) {
  const double xa = DimScale * TrussNodeX[TrussSupportB], xb = DimScale * TrussNodeX[TrussSupportA];
  // The hinge by its parts: the hatched ground, the legs, the circle.
  places.AddBox(xa - 8, -0.5, xa + 8, 1.5);
  places.AddBox(xa - 4, 1.5, xa + 4, 8.7);
  places.AddBox(xa - 1.6, 8.4, xa + 1.6, 11.6);
  // The other support, a roller or an inclined one, whole below its circle;
  // an inclined one by its drawn box where that is given.
  if (inclined != nullptr) {
    places.AddBox(inclined->x0, inclined->y0, inclined->x1, inclined->y1);
    // A letter by the support a word space off P's letter, which it would
    // read on from.
    for (const int node : {TrussLoadNodeP, TrussLoadNodeP2}) {
      if (node == 0) continue;
      const double x = DimScale * TrussNodeX[node];
      places.AddBox(x + 10, -9, x + 10 + kWordGapPt + 0.5, 3);
    }
  } else {
    places.AddBox(xb - leftReach, -4.5, xb + 8, 8.5);
  }
  places.AddBox(xb - 1.6, 8.4, xb + 1.6, 11.6);
  for (const auto& [letter, x, left] : {std::tuple{"$A$", xa, 8.0}, std::tuple{"$B$", xb, leftReach}}) {
    std::vector<LabelPlace> tried;
    if (inclined != nullptr && x == xb) {
      // Left of the base's hatching, right of the link's foot, under the
      // base: off there a letter 12 units right of the node and under the
      // chord stood 5 mm from the support it names.
      const FigureBox& s = *inclined;
      const std::vector<LabelPlace> by = {{s.x0 - 5.5, s.y0 + 3}, {s.x0 - 5.5, s.y0 - 1},
                                          {s.x1 + 4.5, s.y0 + 2}, {(s.x0 + s.x1) / 2, s.y0 - 4},
                                          {s.x0 + 3, s.y0 - 4},   {s.x1 + 4.5, s.y0 - 3},
                                          {s.x0 - 5.5, s.y0 - 5}, {s.x1 + 2, s.y0 - 6}};
      // Nearer its own node than any other of the chord's four: else it
      // would name the support at that node.
      for (const LabelPlace& p : by) {
        const double own = std::hypot(p.x - xb, p.y - 10);
        bool nearer = true;
        for (int i = 1; i <= 4; ++i) {
          const double nx = DimScale * TrussNodeX[i];
          nearer = nearer && (nx == xb || own + 1 < std::hypot(p.x - nx, p.y - 10));
        }
        if (nearer) tried.push_back(p);
      }
    }
    for (const LabelPlace& p : {LabelPlace{x + 12, 3}, LabelPlace{x - left - 4, 3},
                                LabelPlace{x + 12, -4}, LabelPlace{x - left - 4, -4}}) {
      tried.push_back(p);
    }
    const LabelPlace p = places.Place(tried, 3, 3);
    PutLabel(letter, p.x - 3, p.y - 2.7);
  }
}

namespace {

// How high a picture body's ink reaches (see WritePictureHoldingInk); a
// picture nested in a \put counts from that \put's point. Read by hand
// rather than by a regular expression: the largest documents pass every
// picture through here.
double InkTop(std::string_view body) {
  std::size_t i = 0;
  auto skip = [&](std::string_view s) {
    if (!body.substr(i).starts_with(s)) return false;
    i += s.size();
    return true;
  };
  // A run of the given characters, read as a number (into value when
  // given); an empty run fails.
  auto number = [&](std::string_view chars, double* value) {
    const std::size_t end = std::min(body.find_first_not_of(chars, i), body.size());
    if (end == i) return false;
    if (value) *value = ReadNumber(body.substr(i, end - i));
    i = end;
    return true;
  };
  constexpr std::string_view kSigned = "-0123456789.", kUnsigned = "0123456789.";
  std::vector<double> base = {0};  // the y of the pictures' origins, outermost first
  double top = 0;
  for (std::size_t at = body.find('\\'); at != std::string_view::npos; at = body.find('\\', at)) {
    double y = 0;
    i = at;
    if (skip("\\put(") && number(kSigned, nullptr) && skip(",") && number(kSigned, &y) && skip("){")) {
      skip("\\noindent");
      double rise = 0, d = 0;
      if (skip("\\begin{picture}")) {
        base.push_back(base.back() + y);
        at = i;
        continue;
      }
      const std::size_t afterPut = i;
      if (skip("\\usebox{\\uphing}")) {
        rise = 10;
      } else if (skip("\\small")) {
        rise = 7;
      } else if (skip("\\scriptsize")) {
        rise = 5;
      } else if (skip("\\circle") && (skip("*{") || skip("{")) && number(kUnsigned, &d) && skip("}")) {
        rise = d / 2;
      } else {
        i = afterPut;
      }
      top = std::max(top, base.back() + y + rise);
      at = i;
      continue;
    }
    i = at;
    if ((skip("\\mt{") || skip("\\pp{")) && number(kSigned, nullptr) && skip("}{") && number(kSigned, &y) &&
        skip("}")) {
      top = std::max(top, base.back() + y);
      at = i;
      continue;
    }
    i = at;
    if (skip("\\end{picture}")) {
      if (base.size() > 1) base.pop_back();
      at = i;
      continue;
    }
    ++at;
  }
  return top;
}

}  // namespace

void WritePictureHoldingInk(double w, double h, double x0, double y0,
                            const std::function<void()>& draw) {
  // The body is written first, then moved behind the opening it sizes.
  const std::size_t start = TexFile.Mark();
  draw();
  const std::string body = TexFile.Text().substr(start);
  TexFile.Rollback(start);
  BeginPicture(w, std::max(h, std::ceil(InkTop(body) + 1 - y0)), x0, y0);
  TexFile.Write(body);
  EndPicture();
}

void PutBlueLabelByPoint(const std::string& name, double putX, double putY, double x, double y) {
  const LabelPlace p = LabelPlaces::OfWrittenPicture().PlaceTextByPoint(
      "\\small \\Blue{" + name + "}", putX, putY, x, y);
  PutBlueLabel(name, p.x, p.y);
}

void PutLabelByPoint(const std::string& name, double putX, double putY, double x, double y) {
  const LabelPlace p = LabelPlaces::OfWrittenPicture().PlaceTextByPoint(
      "\\scriptsize " + LabelColor + "{" + name + "}", putX, putY, x, y);
  PutLabel(name, p.x, p.y);
}

namespace {

// A load-angle mark waiting for its name: the arc about (x, y) from `from`
// to `to` (radians).
struct LoadAngleMark {
  double x, y, from, to;
};
std::optional<LoadAngleMark> pendingLoadAngle;

}  // namespace

void DrawLoadAngleMark(const std::string& box, double x, double y) {
  constexpr double pi = std::numbers::pi, a = 36.87 * pi / 180, r = 10;
  double from = 0, to = a, dir = 1;
  if (box == "ugall") from = pi - a, to = pi, dir = -1;
  if (box == "ugaln") from = -a, to = 0;
  if (box == "ugald") from = pi, to = pi + a, dir = -1;
  SetLineWidth(1);
  DrawArc(0, x, y, from, to, r);
  DrawLine(x + dir, y, x + 14 * dir, y);
  pendingLoadAngle = LoadAngleMark{x, y, from, to};
}

void PutLoadAngleName() {
  if (!pendingLoadAngle) return;
  const LoadAngleMark m = *pendingLoadAngle;
  pendingLoadAngle.reset();
  // The box's own spot (13 out along the bisector) is ArcNamePuts' first.
  FigureInk f = InkOfOpenFigure(0, 0);
  const std::string text = "$\\alpha$";
  const auto [px, py] = ClearPut(f, "{\\scriptsize " + LabelColor + "{" + text + "}}",
                                 ArcNamePuts(10, m.from, m.to, m.x, m.y, true));
  PutLabel(text, px, py);
}
