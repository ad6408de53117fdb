// Truss with a triangular lattice ("Статика" tab, problem 6).
#include "problems/statics/triangular_truss.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "figures/bars.h"
#include "figures/blocks.h"
#include "figures/primitives.h"
#include "figures/solver.h"
#include "figures/trusseq.h"
#include "figures/trusskit.h"
#include "figures/trussstate.h"
#include "figures/vectors.h"
#include "problems/statics/label_places.h"
#include "problems/statics/statics_helpers.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

constexpr double kChordY = 10;  // height of the lower chord in the picture
constexpr double kLoadLetterLeft = 10;  // from P's arrow to its letter's \put when left of it

double Rad(int degrees) { return degrees * std::numbers::pi / 180; }

double LowerX(int i) { return DimScale * TrussNodeX[i]; }
// Upper node i stands above the middle of panel i.
double UpperX(int i) { return DimScale * (TrussNodeX[i] + TrussNodeX[i + 1]) / 2; }
double UpperY(int i) { return DimScale * TrussNodeY[i] + kChordY; }

void DrawLowerChord() {
  for (int i = 1; i <= 4; ++i) {
    DrawCircle(LowerX(i), kChordY, 3);
    DrawLatexLine(0, 1, LowerX(i), -22, 2);
  }
  SetLineWidth(5);
  for (int i = 1; i <= 3; ++i) DrawLineTrimmedBoth(LowerX(i), kChordY, LowerX(i + 1), kChordY, 1.5);
  SetLineWidth(1);
}

// Half widths of the panels under the chord, a tick at each panel middle.
void DrawPanelDimensions() {
  for (int i = 1; i <= 3; ++i) {
    const double half = (TrussNodeX[i + 1] - TrussNodeX[i]) / 2.0;
    const double a = TrussNodeX[i], b = TrussNodeX[i + 1];
    PutNumber(DimScale * (3 * a + b) / 4 - 2, -19, half);
    PutNumber(DimScale * (a + 3 * b) / 4 - 2, -19, half);
    DrawLatexLine(0, 1, DimScale * (a + b) / 2, -22, 2);
  }
  MoveTo(0, -21);
  LineTo(LowerX(4), -21);
}

void DrawWebAndUpperChord() {
  SetLineWidth(6);
  for (int i = 1; i <= 3; ++i) {
    DrawLineTrimmedBoth(LowerX(i), kChordY, UpperX(i), UpperY(i), 1.5);
    DrawLineTrimmedBoth(UpperX(i), UpperY(i), LowerX(i + 1), kChordY, 1.5);
  }
  for (int i = 1; i <= 2; ++i) {
    DrawLineTrimmedBoth(UpperX(i), UpperY(i), UpperX(i + 1), UpperY(i + 1), 1.5);
  }
  for (int i = 1; i <= 3; ++i) DrawCircle(UpperX(i), UpperY(i), 3);
}

// Whether the segments from (ax, ay) to (bx, by) and from (cx, cy) to
// (dx, dy) cross or touch.
bool SegmentsCross(double ax, double ay, double bx, double by, double cx, double cy, double dx,
                   double dy) {
  const auto side = [](double px, double py, double qx, double qy, double rx, double ry) {
    return (qx - px) * (ry - py) - (qy - py) * (rx - px);
  };
  return side(ax, ay, bx, by, cx, cy) * side(ax, ay, bx, by, dx, dy) <= 0 &&
         side(cx, cy, dx, dy, ax, ay) * side(cx, cy, dx, dy, bx, by) <= 0;
}

// Whether the segment from (ax, ay) to (bx, by) meets the box from (x0, y0)
// to (x1, y1): an end inside, or an edge crossed.
bool SegmentMeetsBox(double ax, double ay, double bx, double by, double x0, double y0, double x1,
                     double y1) {
  const auto inside = [&](double x, double y) { return x >= x0 && x <= x1 && y >= y0 && y <= y1; };
  return inside(ax, ay) || inside(bx, by) || SegmentsCross(ax, ay, bx, by, x0, y0, x1, y1) ||
         SegmentsCross(ax, ay, bx, by, x0, y1, x1, y0);
}

// Where a name (content, of half sizes hw, hh) goes beside its member (from
// (x1, y1) to (x2, y2), outside its side) when that is clear in the figure
// and nearer that member than any other: by its middle, else a third of the
// way from either end; none when all three are taken.
std::optional<LabelPlace> OwnPlace(const LabelPlaces& figure, const std::string& content, double x1,
                                   double y1, double x2, double y2, int outside, double hw,
                                   double hh) {
  const std::vector<LabelPlace> beside = BesideMember(x1, y1, x2, y2, outside, hw, hh, false);
  const PlaceAnchor own{x1, y1, x2, y2};
  for (const std::size_t k : {0, 2, 4}) {
    if (!figure.Clear(beside[k], hw, hh)) continue;
    // A place the name could not take (it would read as another member's)
    // is no room to keep for it.
    if (figure.TextCosts(content, {beside[k]}, {true}, &own)[0] < FreePlaceFinder::kAmbiguous) {
      return beside[k];
    }
  }
  return std::nullopt;
}

// Whether a name at place c stands beyond another of members from its own
// member m: another member between the name (its leader's start) and m, away
// from m's joints, or across its leader. A diagonal's name over the upper
// chord, or under the lower one, reads as the chord's.
template <typename Member>
bool Beyond(const std::vector<Member>& members, const Member& m, const LabelPlace& c) {
  const double fx = c.leader ? c.x1 : c.x, fy = c.leader ? c.y1 : c.y;
  const double dx = m.x2 - m.x1, dy = m.y2 - m.y1;
  const double t =
      std::clamp(((fx - m.x1) * dx + (fy - m.y1) * dy) / (dx * dx + dy * dy), 0.1, 0.9);
  const double tx = m.x1 + t * dx, ty = m.y1 + t * dy;
  return std::any_of(members.begin(), members.end(), [&](const Member& o) {
    return &o != &m &&
           (SegmentsCross(fx, fy, tx, ty, o.x1, o.y1, o.x2, o.y2) ||
            (c.leader && SegmentsCross(c.x1, c.y1, c.x2, c.y2, o.x1, o.y1, o.x2, o.y2)));
  });
}

// Whether P's letter stands left of its arrow: where the panel right of P's
// node is a short one (and the narrower), its chord's name has its only
// room under the chord there, right of the letter, where it would read as
// P's index. Not close by the inclined support's link, whose angle's name
// stands right of it and would read on into the letter.
bool LoadLetterLeft() {
  const int n = TrussLoadNodeP;
  const double right = LowerX(n + 1) - LowerX(n);
  if (n < 1 || n > 3 || right >= 3 * DimScale) return false;
  if (n == 1) return true;
  const double left = LowerX(n) - LowerX(n - 1);
  return right < left && (n - 1 != TrussSupportA || left >= kLoadLetterLeft + 16);
}

// P at the first lower node that is no support: a downward arrow, its
// letter on the side LoadLetterLeft gives.
void DrawLoadP() {
  TrussLoadNodeP = 0;
  for (int i = 1; i <= 4 && TrussLoadNodeP == 0; ++i) {
    if (i != TrussSupportA && i != TrussSupportB) TrussLoadNodeP = static_cast<std::uint8_t>(i);
  }
  const double x = LowerX(TrussLoadNodeP);
  DrawRedThickVector(0, -1, x, kTrussPArrowStartY, kTrussPArrowLength);
  PutBlueLabel("$\\vec P$", LoadLetterLeft() ? x - kLoadLetterLeft : x + 2, -7);
}

// Room under a short panel right of the movable support for its chord's
// name, a word space off β's side: a link at 60° leaves β no place beyond
// its base that a short panel's name clears (at 45° and 30° the name finds
// one), and the name has no other place under the chord.
std::vector<FigureBox> ChordNameRoom(int beta) {
  const int n = TrussSupportA;
  if (beta < 60 || n < 1 || n > 3 || LowerX(n + 1) - LowerX(n) >= 3 * DimScale) return {};
  constexpr double kNameWidth = 8.5;  // a scriptsize "U_1"
  const double right = LowerX(n + 1) - 2;
  return {{right - kNameWidth - kWordGapPt, kChordY - 9.5, right, kChordY - 1.5}};
}

// The names of the answers on the figure: A and B at the supports, U, O and
// D at their members (U the lower chord, O the end members and the upper
// chord, D the inner diagonals), each where nothing else is drawn.
// Room (units) kept clear around a member's name for the next one.
constexpr double kNameRoom = 0.7;
// What a place no stroke touches costs less than: strokes close by, and the
// clearance's fixed cost where one comes within a letter's clearance (a
// grazed place under the chord still reads better than one in the small
// triangle the diagonals' names need).
constexpr double kUntouchedCost = FreePlaceFinder::kThroughGlyph + FreePlaceFinder::kNearInk;

void PutNames(const FigureBox& beta) {
  LabelPlaces places;
  // The support link's angle is named already, and the picture ends left of
  // the first node: the supports' letters keep off both.
  places.AddBox(beta.x0 - 0.5, beta.y0 - 0.5, beta.x1 + 0.5, beta.y1 + 0.5);
  places.AddBox(-40, -30, -10, 100);
  for (const FigureBox& r : ChordNameRoom(AngleAlpha)) places.AddBox(r.x0, r.y0, r.x1, r.y1);
  AddTrussLoadObstacles(places);
  if (LoadLetterLeft()) {
    const double x = LowerX(TrussLoadNodeP) - kLoadLetterLeft;
    places.AddBox(x - 0.5, -9, x + 8, 3);
  }
  places.AddBox(-10, -23, LowerX(4) + 10, -12);  // the panel widths
  struct Member {
    const char* name;
    double x1, y1, x2, y2;
    int outside;  // the side of the left normal that faces out of the truss
  };
  std::vector<Member> members;
  for (int i = 1; i <= 3; ++i) {
    members.push_back({nullptr, LowerX(i), kChordY, LowerX(i + 1), kChordY, -1});
    members.push_back({nullptr, LowerX(i), kChordY, UpperX(i), UpperY(i), 1});
    members.push_back({nullptr, UpperX(i), UpperY(i), LowerX(i + 1), kChordY, 1});
  }
  for (int i = 1; i <= 2; ++i) {
    members.push_back({nullptr, UpperX(i), UpperY(i), UpperX(i + 1), UpperY(i + 1), 1});
  }
  // The names in the order of the answer's columns, by member: lower chord
  // i is 3(i-1), the web members 3(i-1)+1 and +2, the upper chord 9 and 10.
  const char* names[] = {"$U_1$", "$O_1$", "$D_1$", "$U_2$", "$D_2$", "$D_3$",
                         "$U_3$", "$D_4$", "$O_4$", "$O_2$", "$O_3$"};
  for (std::size_t k = 0; k < members.size(); ++k) {
    members[k].name = names[k];
    places.AddSegment(members[k].x1, members[k].y1, members[k].x2, members[k].y2);
  }
  const int q = TrussLoadNodeQ;
  if (q != 0) {
    const double x = (LowerX(q) + LowerX(q + 1)) / 2, y = UpperY(q);
    places.AddSegment(x + 1, y, x + 17, y);
    places.AddBox(x + 3.5, y + 2, x + 11.5, y + 13);
  }
  const double dimX = DimScale * (TrussNodeX[TrussDimNode + 1] + 1.7) - 7;
  places.AddBox(dimX - 6, 7, dimX + 3, UpperY(1) + UpperY(2) + UpperY(3));
  // A short panel's chord name has its room under the chord beside the
  // fixed hinge at the panel's end (over it a small triangle of the web):
  // the hinge's letter takes the hinge's other side, where the truss goes
  // on (at its end the picture ends there).
  const double hinge = LowerX(TrussSupportB);
  for (int i = 1; i <= 3 && hinge != LowerX(1) && hinge != LowerX(4); ++i) {
    if (LowerX(i + 1) - LowerX(i) >= 3 * DimScale) continue;
    if (LowerX(i) == hinge) places.AddBox(hinge + 4.5, 1.5, hinge + 14, 8.5);
    if (LowerX(i + 1) == hinge) places.AddBox(hinge - 14, 1.5, hinge - 4.5, 8.5);
  }
  const FigureBox link = InclinedLinkBox(LowerX(TrussSupportA), kChordY, AngleAlpha, false);
  PutTrussSupportLetters(places, 14, &link);

  // The members' names by the figure as latex sets it: the joints, arcs,
  // arrowheads and letters drawn so far, and each name by its glyphs.
  LabelPlaces written = LabelPlaces::OfWrittenPicture();
  for (const Member& m : members) written.AddMember(m.x1, m.y1, m.x2, m.y2);
  // A name right of the load's letter P or of the support's angle β, on its
  // line or at its upper right, reads with it as one (an exponent or
  // index): the names keep a word space off both where they have a clear
  // place elsewhere.
  std::vector<FigureBox> wordRoom = {{beta.x1, beta.y0 - 1.5, beta.x1 + 5.5, beta.y1 + 2}};
  const double letterX = LowerX(TrussLoadNodeP) + (LoadLetterLeft() ? -kLoadLetterLeft : 2);
  wordRoom.push_back({letterX - 0.5, -9, letterX + 14, 6});
  SetLineWidth(1);  // the leaders, thin beside the members
  TexWrite("\\Green{");
  // The names with the least room first: a short panel of the lower chord
  // (between a support and a load its only room is over the chord), then
  // the inner diagonals in the small triangles between the chords; the other
  // chords' names take what is left, outside the truss where there is room.
  // A diagonal's or the lower chord's name stands beside its member or on a
  // short leader from its middle, so that no joint or other member comes
  // between.
  const auto pass = [](const Member& m) {
    if (m.name[1] == 'D') return 1;
    return m.name[1] == 'U' && m.x2 - m.x1 < 3 * DimScale ? 0 : 2;
  };
  std::vector<const Member*> unnamed;
  for (const Member& m : members) unnamed.push_back(&m);
  for (const int now : {0, 1, 2}) {
    std::vector<const Member*> order;
    for (const Member& m : members) {
      if (pass(m) == now) order.push_back(&m);
    }
    // The diagonals from the right end, where Q's arrow, the angle marks and
    // a short panel's chord name crowd the last triangles: the last
    // diagonal's name may have its one place on its own side of the chords
    // in the triangle to its left, which a neighbour named before it would
    // take, leaving it only places beyond a chord.
    if (now == 1) std::reverse(order.begin(), order.end());
    for (const Member* named : order) {
      const Member& m = *named;
      std::erase(unnamed, &m);
      const std::string content = std::string("{\\scriptsize ") + m.name + "}";
      const PlaceBox box = written.TextBounds(content);
      const double hw = (box.x1 - box.x0) / 2, hh = (box.y1 - box.y0) / 2;
      std::vector<LabelPlace> candidates;
      if (m.name[1] != 'O') candidates = ByMiddle(m.x1, m.y1, m.x2, m.y2, m.outside, hw, hh);
      // A short panel over the movable support's link: its chord's name
      // under the chord past β by a word space (nearer, it reads as β's
      // index), leaving the small triangle over the chord to the diagonal,
      // whose name has no other room there.
      if (pass(m) == 0 && beta.x0 > m.x1 - 1 && beta.x0 < m.x2) {
        std::vector<LabelPlace> past;
        for (const double down : {0.0, 1.0, 2.0}) {
          for (const double right : {0.0, 1.0, 2.0, 3.0}) {
            past.push_back({beta.x1 + kWordGapPt + 0.5 + hw + right, kChordY - hh - 2 - down});
          }
        }
        // Where the panel is too short for that, nearer β and lower than
        // its line, where the name reads as no index of it.
        for (double down = 1; down <= 6; down += 0.5) {
          for (double x = beta.x1 + 0.5 + hw; x <= m.x2 - hw; ++x) {
            past.push_back({x, kChordY - hh - 2 - down});
          }
        }
        candidates.insert(candidates.begin(), past.begin(), past.end());
      }
      // A diagonal in a crowded corner (a short panel, the leaders of the
      // chord's names) may find no clear place by its middle: then one
      // farther along it, or on a longer leader.
      {
        const std::vector<LabelPlace> beside =
            BesideMember(m.x1, m.y1, m.x2, m.y2, m.outside, hw, hh, m.name[1] == 'D');
        candidates.insert(candidates.end(), beside.begin(), beside.end());
      }
      const auto beyond = [&](const LabelPlace& c) { return Beyond(members, m, c); };
      if (std::any_of(candidates.begin(), candidates.end(),
                      [&](const LabelPlace& c) { return !beyond(c); })) {
        std::erase_if(candidates, beyond);
      }
      // A short panel's chord name over the chord takes the small triangle
      // there that the diagonals' names need (theirs under the chord would
      // read as the chord's): it stands under the chord wherever a place
      // there is clear.
      if (pass(m) == 0) {
        const PlaceAnchor mine{m.x1, m.y1, m.x2, m.y2};
        const std::vector<double> costs = written.TextCosts(
            content, candidates, std::vector<bool>(candidates.size(), true), &mine);
        bool clearUnder = false;
        for (std::size_t i = 0; i < candidates.size(); ++i) {
          const LabelPlace& c = candidates[i];
          // Not a word space off P's letter, where it would read as its index.
          const FigureBox& r = wordRoom[1];
          const bool byP = c.x + hw > r.x0 && c.x - hw < r.x1 && c.y + hh > r.y0 && c.y - hh < r.y1;
          clearUnder = clearUnder || (c.y < kChordY && !byP && costs[i] < kUntouchedCost);
        }
        if (clearUnder)
          std::erase_if(candidates, [](const LabelPlace& c) { return c.y > kChordY; });
      }
      // A member across the name's middle, if only between two glyphs,
      // cuts it in two (one by its ends the finder judges by the glyphs); a
      // leader ending at the box on the near side of a member (it ends at
      // the box, not at a glyph) sets the text across that member.
      const auto across = [&](const LabelPlace& c) {
        return std::any_of(members.begin(), members.end(), [&](const Member& o) {
          return SegmentMeetsBox(o.x1, o.y1, o.x2, o.y2, c.x - 0.6 * hw, c.y - 0.3 * hh,
                                 c.x + 0.6 * hw, c.y + 0.3 * hh) ||
                 (c.leader && &o != &m &&
                  SegmentsCross(c.x2, c.y2, c.x, c.y, o.x1, o.y1, o.x2, o.y2));
        });
      };
      const PlaceAnchor own{m.x1, m.y1, m.x2, m.y2};
      // A diagonal's name leaves the place by its middle to a diagonal named
      // later where that place is clear, when it has another as good: the
      // first takes the angle's other part, rather than both crowding one
      // side of it.
      std::vector<LabelPlace> later;
      std::vector<const Member*> laterOwners;
      const auto ownPlace = [&](const LabelPlaces& figure, const Member& o) {
        return OwnPlace(figure, std::string("{\\scriptsize ") + o.name + "}", o.x1, o.y1, o.x2,
                        o.y2, o.outside, hw, hh);
      };
      for (const Member* o : unnamed) {
        if (m.name[1] != 'D' || o->name[1] != 'D') continue;
        const std::optional<LabelPlace> q = ownPlace(written, *o);
        if (q) later.push_back(*q), laterOwners.push_back(o);
      }
      std::vector<bool> fine(candidates.size()), kept(candidates.size());
      for (std::size_t i = 0; i < candidates.size(); ++i) {
        const LabelPlace& c = candidates[i];
        fine[i] = !across(c);
        kept[i] = fine[i] && std::none_of(later.begin(), later.end(), [&](const LabelPlace& q) {
                    return std::fabs(c.x - q.x) < 2 * hw + kNameRoom &&
                           std::fabs(c.y - q.y) < 2 * hh + kNameRoom;
                  });
      }
      // Their costs where they decide: the places beside the member (without
      // a later diagonal the first few mostly settle it), the leaders, which
      // cost more, only when none of those is clear of a member across it.
      const bool reserve = !later.empty();
      const bool anyAcross = std::find(fine.begin(), fine.end(), false) != fine.end();
      double best = std::numeric_limits<double>::max(), bestFine = best, bestKept = best;
      std::size_t bestFineAt = 0;
      for (const int round : {0, 1, 2}) {
        if (round > 0 && bestFine < FreePlaceFinder::kThroughMiddle) break;
        if (!reserve && !anyAcross) break;
        const bool leader = round == 2;
        std::vector<bool> judged(candidates.size());
        int beside = 0;
        for (std::size_t i = 0; i < candidates.size(); ++i) {
          judged[i] = candidates[i].leader == leader && (leader ? fine[i] : reserve || fine[i]);
          if (judged[i] && !leader && !reserve) judged[i] = (beside++ < 8) == (round == 0);
          if (judged[i] && !leader && reserve) judged[i] = round == 0;
        }
        const std::vector<double> costs = written.TextCosts(content, candidates, judged, &own);
        for (std::size_t i = 0; i < candidates.size(); ++i) {
          if (!judged[i]) continue;
          best = std::min(best, costs[i]);
          if (fine[i] && costs[i] < bestFine) bestFine = costs[i], bestFineAt = i;
          if (kept[i]) bestKept = std::min(bestKept, costs[i]);
        }
      }
      // Places on a short leader from the member's middle, on either side,
      // a little off it and slid along it: those no stroke reaches (one
      // close by at most), clear of the later diagonals' places, the leader
      // crossing no other member (from near a joint across the chord it
      // would point at the chord as well).
      const auto roomyLeaders = [&] {
        const double len = std::hypot(m.x2 - m.x1, m.y2 - m.y1);
        const double ux = (m.x2 - m.x1) / len, uy = (m.y2 - m.y1) / len, nx = -uy, ny = ux;
        const double off = hw * std::fabs(nx) + hh * std::fabs(ny) + 1.2;
        const double mx = (m.x1 + m.x2) / 2, my = (m.y1 + m.y2) / 2;
        std::vector<LabelPlace> tried;
        for (const double extra : {0.3, 0.8, 1.5, 2.5}) {
          for (double slide = -12; slide <= 12; slide += 1.5) {
            for (const int side : {m.outside, -m.outside}) {
              const LabelPlace p = OnLeader(mx + side * kLeaderFoot * nx, my + side * kLeaderFoot * ny,
                                            mx + side * (off + extra) * nx + slide * ux,
                                            my + side * (off + extra) * ny + slide * uy, hw, hh);
              // A leader too short to see.
              if (std::hypot(p.x2 - p.x1, p.y2 - p.y1) < 2) continue;
              const bool crosses = std::any_of(members.begin(), members.end(), [&](const Member& o) {
                return &o != &m && SegmentsCross(mx, my, p.x2, p.y2, o.x1, o.y1, o.x2, o.y2);
              });
              const bool onLater = std::any_of(later.begin(), later.end(), [&](const LabelPlace& q) {
                return std::fabs(p.x - q.x) < 2 * hw + kNameRoom &&
                       std::fabs(p.y - q.y) < 2 * hh + kNameRoom;
              });
              if (!crosses && !onLater && !across(p) && !beyond(p)) tried.push_back(p);
            }
          }
        }
        const std::vector<double> costs =
            written.TextCosts(content, tried, std::vector<bool>(tried.size(), true), &own);
        std::vector<LabelPlace> clear;
        for (std::size_t i = 0; i < tried.size(); ++i) {
          if (costs[i] < kLabelLeaderPreference + FreePlaceFinder::kCloseBy + 0.5) {
            clear.push_back(tried[i]);
          }
        }
        return clear;
      };
      // A later diagonal left with no place beside its member once this
      // name takes its best place (a small triangle holding both): then a
      // clear place on a short leader that keeps the later one's room
      // serves both, where that name would otherwise sit across a member.
      const bool keepRoom = reserve && bestKept < std::min(best + 1, kLabelLeaderPreference);
      std::vector<LabelPlace> roomy;
      if (reserve && !keepRoom && bestFine < FreePlaceFinder::kThroughMiddle) {
        LabelPlaces trial = written;
        const LabelPlace t = trial.PlaceText(content, {candidates[bestFineAt]}, &own);
        trial.KeepClear(t.x + box.x0 - kNameRoom, t.y + box.y0 - kNameRoom,
                        t.x + box.x1 + kNameRoom, t.y + box.y1 + kNameRoom);
        if (std::any_of(laterOwners.begin(), laterOwners.end(),
                        [&](const Member* o) { return !ownPlace(trial, *o); })) {
          roomy = roomyLeaders();
        }
      }
      // Which of them stay: those short leaders when there are any, else
      // the kept ones when one beside the member is as good as the best
      // there and better than any leader, else the fine ones when no stroke
      // crosses them, else all.
      const std::vector<bool>* stay =
          keepRoom                                                  ? &kept
          : anyAcross && bestFine < FreePlaceFinder::kThroughMiddle ? &fine
                                                                    : nullptr;
      if (!roomy.empty()) candidates = roomy, stay = nullptr;
      if (stay != nullptr) {
        std::vector<LabelPlace> narrowed;
        for (std::size_t i = 0; i < candidates.size(); ++i) {
          if ((*stay)[i]) narrowed.push_back(candidates[i]);
        }
        candidates = std::move(narrowed);
      }
      // A diagonal's name takes the triangle away from a diagonal named
      // after it that shares a joint with it, where both are as good: the
      // triangle they share may be the later one's only room (the one on
      // its other side taken by a short panel's chord name).
      const auto facesLater = [&](const LabelPlace& c) {
        const auto side = [&](double x, double y) {
          return (m.x2 - m.x1) * (y - m.y1) - (m.y2 - m.y1) * (x - m.x1) > 0;
        };
        return std::any_of(unnamed.begin(), unnamed.end(), [&](const Member* o) {
          if (m.name[1] != 'D' || o->name[1] != 'D') return false;
          const auto at = [&](double x, double y) {
            return (x == m.x1 && y == m.y1) || (x == m.x2 && y == m.y2);
          };
          if (at(o->x1, o->y1)) return side(o->x2, o->y2) == side(c.x, c.y);
          if (at(o->x2, o->y2)) return side(o->x1, o->y1) == side(c.x, c.y);
          return false;
        });
      };
      std::stable_partition(candidates.begin(), candidates.end(),
                            [&](const LabelPlace& c) { return !facesLater(c); });
      // The places beside the member before those on a leader: the finder
      // charges a later place a little more, and a clear place beside the
      // member deep in the list must still win over a leader.
      std::stable_partition(candidates.begin(), candidates.end(),
                            [](const LabelPlace& c) { return !c.leader; });
      {
        std::vector<LabelPlace> apart;
        for (const LabelPlace& c : candidates) {
          const auto in = [&](const FigureBox& r) {
            return c.x + hw > r.x0 && c.x - hw < r.x1 && c.y + hh > r.y0 && c.y - hh < r.y1;
          };
          // By β a name may stand lower than its line by more than an
          // index's drop, where it reads apart however near: the finder
          // judges that by the glyphs.
          const bool near =
              in(wordRoom[1]) ||
              (in(wordRoom[0]) && written.TextsReadingWith(content, c.x - (box.x0 + box.x1) / 2,
                                                           c.y - (box.y0 + box.y1) / 2, 0.5) > 0);
          if (!near) apart.push_back(c);
        }
        const std::vector<double> costs =
            written.TextCosts(content, apart, std::vector<bool>(apart.size(), true), &own);
        if (std::any_of(costs.begin(), costs.end(), [](double c) { return c < kUntouchedCost; })) {
          candidates = std::move(apart);
        }
      }
      const LabelPlace p = written.PlaceText(content, candidates, &own);
      PutScriptText(m.name, p.x, p.y);
      if (p.leader) DrawLine(p.x1, p.y1, p.x2, p.y2);
      // Two names packed close read as one: the next keeps a little away.
      written.KeepClear(p.x + box.x0 - kNameRoom, p.y + box.y0 - kNameRoom,
                        p.x + box.x1 + kNameRoom, p.y + box.y1 + kNameRoom);
    }
  }
  TexWriteLn("}%");
}

}  // namespace

void Statics06Head() {
  TrussNumberPanels = 0;
  TrussDimNode = 3;
  VariantBoxWidth = 204;
  TexWriteAns("\\scriptsize\\tabcolsep=1pt");
  OpenAnswerTable(15);
  TexWriteAns(
      " &$X_A$ &$Y_A$ & $R_B$ &$U_1$&$U_2$&$U_3$ &$O_1$&$O_2$&$O_3$&$O_4$& $D_1$ "
      "&$D_2$&$D_3$&$D_4$ \\\\ \\hline");
  TexWrite(std::string("Найти реакции опор и усилия в стержнях плоской фермы (в кН). Размеры даны "
                       "в метрах. ") +
           kReactionSigns + " " + kBarSigns);
  CiteTextbookA(45);
}

void Statics06Variant() {
  const int p1 = VariantParam1, p2 = VariantParam2, p3 = VariantParam3, p4 = VariantParam4,
            p5 = VariantParam5, p6 = VariantParam6;
  BinaryDigits5 d;
  ToBinaryDigits5(static_cast<std::uint8_t>(p1), d);
  TrussHeightBase = TrussHeightBases[p2];
  TrussHeightStep = TrussHeightSteps[p2];
  for (int i = 1; i <= 3; ++i) {
    TrussNodeY[i] = static_cast<std::int32_t>(Round(TrussHeightBase + TrussHeightStep * d[i]));
  }
  // The search for Q's node stops at the right end, where the chord is at 0.
  TrussNodeY[4] = 0;
  TrussNodeY[5] = 0;
  TrussSupportB = TrussSupportANodes[p3];
  TrussSupportA = TrussSupportBNodes[p3];
  VariantBits2(static_cast<std::uint8_t>(p4));
  TrussQ = 10 * p4;
  const int p = 5 * p5;
  const int alpha = 5 * p5 + 30;
  const int beta = 15 * (static_cast<int>(Trunc(p5 / 4.0)) + 2);
  AngleAlpha = beta;
  TrussSupportDirX = std::sin(Rad(beta));
  TrussSupportDirY = std::cos(Rad(beta));
  TrussFAngle = Rad(alpha);
  const int f = p6;
  DimScale = 119.0 / TrussNodeX[4];

  BeginPicture(DimScale * (TrussNodeX[4] + 1), 90, -10, -5);
  DrawLowerChord();
  DrawPanelDimensions();
  TrussQStyle = 1;
  DrawTrussLoadQ();
  DrawLoadP();
  DrawTrussLoadFStated();
  DrawTrussDimensions();
  // The movable support: a link at the stated beta on an inclined base,
  // the fixed hinge at the other node.
  const double xa = LowerX(TrussSupportA);
  DrawInclinedLinkUnnamed(xa, kChordY, beta, false);
  const FigureBox betaBox = PutInclinedLinkName(xa, kChordY, beta, false, "\\beta", ChordNameRoom(beta));
  PutFixedHinge(LowerX(TrussSupportB), kChordY);
  DrawWebAndUpperChord();
  PutNames(betaBox);
  EndPicture();

  // Wide enough for "$Q=60$~кН," (60pt) on one line.
  TexWriteLn("\\hfill\\parbox[b]{62pt}{");
  TexTextNumLn("$P=", "$~кН,\\\\", p);
  TexTextNumLn("$F=", "$~кН,\\\\", f);
  TexTextNumLn("$Q=", "$~кН,\\\\", TrussQ);
  TexTextNumLn("$\\alpha=", "^\\circ$,\\\\", alpha);
  TexTextNumLn("$\\beta=", "^\\circ$.\\par}\\vskip5mm", beta);

  LoadedNodes[1] = static_cast<std::uint8_t>(TrussLoadNodeQ + 4);
  LoadedNodes[2] = TrussLoadNodeP;
  LoadedNodes[3] = TrussLoadNodeF;
  NodeLoad[LoadedNodes[1]] = {TrussQApplied, 0};
  NodeLoad[TrussLoadNodeP] = {0, static_cast<double>(-p)};
  NodeLoad[TrussLoadNodeF] = {f * std::cos(TrussFAngle), -f * std::sin(TrussFAngle)};
  for (int i = 1; i <= 3; ++i) TrussPanelWidth[i] = 2 * (TrussBits[i] + 1);
  ClearLinearSystem(14);
  BuildTrussEquations14();

  std::string row = std::to_string(FirstVariantNo + VariantIndex - 1);
  for (int k : {12, 13, 14, 1, 2, 3, 4, 10, 11, 9, 5, 6, 7, 8}) {
    row += "&" + Str(ZeroIfTiny(SolverRhs[k][1]), 8, 3);
  }
  TexWriteAns(row);
}
