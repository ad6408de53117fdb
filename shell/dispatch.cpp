/*
 * Routes a problem index to the code that writes its head and variants, and answers queries about
 * the same routes. An override registered for a tab and index is looked up first and replaces the
 * tab's own route entirely. The two Call entries take the tab from the shared ActiveTab, so it
 * must be set before them, while the queries are given the tab.
 */
#include "shell/dispatch.h"

#include <algorithm>
#include <array>
#include <map>
#include <utility>

namespace {

// Highest problem index by tab, with slot 0 unused: tab 1 ends at 35, tab 11 at 9.
constexpr std::array<int, 12> kLastIndex = {0, 35, 39, 23, 17, 37, 35, 33, 23, 18, 23, 9};

// A function-local static exists from its first use, so an override can be set even while other
// globals are being initialized.
std::map<std::pair<int, int>, Route>& Overrides() {
  static std::map<std::pair<int, int>, Route> overrides;
  return overrides;
}

// The pointer leads into the map and stays valid until ClearRouteOverrides empties it.
const Route* FindOverride(byte index) {
  auto& overrides = Overrides();
  if (overrides.empty()) return nullptr;
  auto it = overrides.find({ActiveTab, index});
  return it == overrides.end() ? nullptr : &it->second;
}

std::span<const Route> TabRoutes(int tab) {
  switch (tab) {
    case 1: return AnalysisRoutes();
    case 2: return MechMatRoutes();
    case 3: return AlgGeomRoutes();
    case 4: return DiscreteRoutes();
    case 5: return StaticsRoutes();
    case 6: return KinematicsRoutes();
    case 7: return DynamicsRoutes();
    case 8: return AIRoutes();
    case 9: return LogicProbRoutes();
    case 10: return GraphsRoutes();
    case 11: return OscillationsRoutes();
    default: return {};
  }
}

// The first row with the index wins, even if its entries are null. A row numbered above last is
// never reached.
const Route* FindRoute(const Route* routes, std::size_t count, int last, byte index) {
  if (index < 1 || index > last) return nullptr;
  for (std::size_t i = 0; i < count; ++i) {
    if (routes[i].index == index) return &routes[i];
  }
  return nullptr;
}

}  // namespace

// An unknown index or a null entry runs nothing and reports nothing.
void RunRouteHead(const Route* routes, std::size_t count, int last, byte index) {
  if (const Route* r = FindRoute(routes, count, last, index); r && r->head) r->head();
}

void RunRouteVariant(const Route* routes, std::size_t count, int last, byte index) {
  if (const Route* r = FindRoute(routes, count, last, index); r && r->variant) r->variant();
}

void CallHeadEntry(byte problemIndex) {
  // Reset before overrides too, so each head starts from the same values whatever the previous
  // problem left in them.
  WeightSize = 8;
  WeightLabelOn = true;
  // An override with a null head silences the head; it does not fall back to the tab's.
  if (const Route* r = FindOverride(problemIndex)) {
    if (r->head) r->head();
    return;
  }
  switch (ActiveTab) {
    case 1: AnalysisDispatchHead(problemIndex); break;
    case 2: MechMatDispatchHead(problemIndex); break;
    case 3: AlgGeomDispatchHead(problemIndex); break;
    case 4: DiscreteDispatchHead(problemIndex); break;
    case 5: StaticsDispatchHead(problemIndex); break;
    case 6: KinematicsDispatchHead(problemIndex); break;
    case 7: DynamicsDispatchHead(problemIndex); break;
    case 8: AIDispatchHead(problemIndex); break;
    case 9: LogicProbDispatchHead(problemIndex); break;
    case 10: GraphsDispatchHead(problemIndex); break;
    case 11: OscillationsDispatchHead(problemIndex); break;
    default: break;
  }
}

// Unlike the head call, this leaves WeightSize and WeightLabelOn alone, so what the head set holds
// for its variants.
void CallVariantEntry(byte problemIndex) {
  if (const Route* r = FindOverride(problemIndex)) {
    if (r->variant) r->variant();
    return;
  }
  switch (ActiveTab) {
    case 1: AnalysisDispatchVariant(problemIndex); break;
    case 2: MechMatDispatchVariant(problemIndex); break;
    case 3: AlgGeomDispatchVariant(problemIndex); break;
    case 4: DiscreteDispatchVariant(problemIndex); break;
    case 5: StaticsDispatchVariant(problemIndex); break;
    case 6: KinematicsDispatchVariant(problemIndex); break;
    case 7: DynamicsDispatchVariant(problemIndex); break;
    case 8: AIDispatchVariant(problemIndex); break;
    case 9: LogicProbDispatchVariant(problemIndex); break;
    case 10: GraphsDispatchVariant(problemIndex); break;
    case 11: OscillationsDispatchVariant(problemIndex); break;
    default: break;
  }
}

// The 0 for an unknown tab makes every range check against it fail.
int LastProblemIndex(int tab) { return tab >= 1 && tab <= 11 ? kLastIndex[tab] : 0; }

// Lists the tab's own table only; overrides are not consulted.
std::vector<int> RoutedProblems(int tab) {
  std::vector<int> indexes;
  for (const Route& r : TabRoutes(tab)) {
    if (r.index >= 1 && r.index <= LastProblemIndex(tab) && (r.head || r.variant)) {
      indexes.push_back(r.index);
    }
  }
  std::sort(indexes.begin(), indexes.end());
  // unique drops only neighbouring repeats, hence the sort before it: rows 3, 1, 3 become 1, 3.
  indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
  return indexes;
}

namespace {

// The route with an entry that serves (tab, index), an override first; nullptr for none.
const Route* ServingRoute(int tab, int index) {
  // An override without entries hides the table's route, so the problem counts as unserved. This
  // lookup comes before the range check, so an override may lie beyond the tab's last index.
  if (const auto it = Overrides().find({tab, index}); it != Overrides().end()) {
    return it->second.head || it->second.variant ? &it->second : nullptr;
  }
  if (index < 1 || index > LastProblemIndex(tab)) return nullptr;
  for (const Route& r : TabRoutes(tab)) {
    if (r.index == index && (r.head || r.variant)) return &r;
  }
  return nullptr;
}

}  // namespace

// A route without a built test counts as built at every level; one with a test decides by the
// level.
bool ProblemBuilt(int tab, int index, int level) {
  const Route* r = ServingRoute(tab, index);
  return r && (!r->built || r->built(level));
}

bool FigureIsProblem(int tab, int index) {
  const Route* r = ServingRoute(tab, index);
  return r && r->figureIsProblem;
}

// A second override for the same pair replaces the first, and it stays in force until
// ClearRouteOverrides.
void SetRouteOverride(int tab, int index, Route route) { Overrides()[{tab, index}] = route; }

void ClearRouteOverrides() { Overrides().clear(); }
