// Influence lines of bar forces in a truss ("Механика материалов" tab,
// problem 25).
#pragma once

#include <array>

#include "problems/mechmat/variant_params.h"

/// A bar from node `from` to node `to` (tension positive).
struct TrussBar {
  int from = 0, to = 0;
};

/// The truss of one variant: nodes 1..5 on the lower chord and 6..10 above
/// them, bars 1..17 (chords, the middle vertical, the web and its mirror
/// image) and the support links 18..20 to the points 11..13; the chord that
/// carries the loads, where the second bar's search starts, and the loads.
struct InfluenceTruss {
  std::array<TrussBar, 21> bars{};
  bool upper_loaded = false;
  int search_start = 4;
  int q_p = 3, q_vr = 13;
};

/// The truss of p1..p5 (web row p1, search start p2 + 3, q_p = p3 + 2,
/// q_vr = p4 + 12, the upper chord loaded when p5 = 2).
InfluenceTruss InfluenceTrussFromParams(const ParamArray& p);

/// Influence lines n[i][j] of bars i = 1..20 for a downward unit load at the
/// j-th node (1..5) of the loaded chord, the positive and negative areas of
/// bars 1..17 and the two bars chosen (0 when none). solved is false when
/// the joint equations are singular (then nothing else is filled).
struct TrussInfluenceLines {
  bool solved = false;
  std::array<std::array<double, 6>, 21> n{};
  std::array<double, 21> pos{}, neg{};
  int first = 0, second = 0;
};

/// Solves the joints for the five unit loads with the shared solver. Sets
/// the node points 1..13 (picture units, 40 a metre).
TrussInfluenceLines SolveTrussInfluenceLines(const InfluenceTruss& truss);

/// The bars named in the statement, among bars 1..17 of r's areas: first the
/// first whose line has both signs, else the first with any area; second the
/// first from search_start on with any area other than the first. 0 when
/// none qualifies.
void ChooseInfluenceBars(TrussInfluenceLines& r, int search_start);

/// Head: the second answer table, the savebox "fermabaze" and the statement.
void MechMat25Head();
/// One variant of the current parameters.
void MechMat25Variant();
/// One variant of the given truss. When the system is singular or no bar has
/// an influence area, the variant writes the marker "*************", names
/// no bar and gives "---" cells.
void WriteTrussInfluenceVariant(const InfluenceTruss& truss);
