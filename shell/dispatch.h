// Two-level dispatch: tab, then problem index, to a problem type's entries.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "shell/state.h"

/// A problem type's place in its tab's routing table. An entry is a plain
/// callable: it may choose a generator by Level, pass a kind, or preset
/// shared values before the call.
struct Route {
  int index;
  void (*head)();
  void (*variant)();
  /// Whether a generator serves this index at the given level; nullptr means
  /// every level. Rows that route by Level and lack a generator at some level
  /// say so here, so a run can be refused before anything is written.
  bool (*built)(int level) = nullptr;
  /// The variant's figure alone makes its problem: what the text beside it
  /// gives (a point to evaluate at) makes no other problem, so a new set
  /// compares such variants by their figures (a graph is not given twice).
  bool figureIsProblem = false;
};

/// Calls the head (or variant) entry of the route for index; nothing for an
/// index outside 1..last or one with no route yet.
void RunRouteHead(const Route* routes, std::size_t count, int last, byte index);
void RunRouteVariant(const Route* routes, std::size_t count, int last, byte index);

/// WeightSize := 8, WeightLabelOn := true, then the head dispatcher of
/// ActiveTab with problemIndex (the drivers pass ProblemIndex); nothing for a
/// tab outside 1..11.
void CallHeadEntry(byte problemIndex);
/// The variant dispatcher of ActiveTab with problemIndex.
void CallVariantEntry(byte problemIndex);

// The tab dispatchers, one pair per tab (each in its tab's folder).
void AnalysisDispatchHead(byte index);
void AnalysisDispatchVariant(byte index);
void MechMatDispatchHead(byte index);
void MechMatDispatchVariant(byte index);
void AlgGeomDispatchHead(byte index);
void AlgGeomDispatchVariant(byte index);
void DiscreteDispatchHead(byte index);
void DiscreteDispatchVariant(byte index);
void StaticsDispatchHead(byte index);
void StaticsDispatchVariant(byte index);
void KinematicsDispatchHead(byte index);
void KinematicsDispatchVariant(byte index);
void DynamicsDispatchHead(byte index);
void DynamicsDispatchVariant(byte index);
void AIDispatchHead(byte index);
void AIDispatchVariant(byte index);
void LogicProbDispatchHead(byte index);
void LogicProbDispatchVariant(byte index);
void GraphsDispatchHead(byte index);
void GraphsDispatchVariant(byte index);
void OscillationsDispatchHead(byte index);
void OscillationsDispatchVariant(byte index);

// Each tab's routing table, for enumeration (the compile check walks them).
std::span<const Route> AnalysisRoutes();
std::span<const Route> MechMatRoutes();
std::span<const Route> AlgGeomRoutes();
std::span<const Route> DiscreteRoutes();
std::span<const Route> StaticsRoutes();
std::span<const Route> KinematicsRoutes();
std::span<const Route> DynamicsRoutes();
std::span<const Route> AIRoutes();
std::span<const Route> LogicProbRoutes();
std::span<const Route> GraphsRoutes();
std::span<const Route> OscillationsRoutes();

/// The last problem index of tab 1..11 (35 for tab 1); 0 outside.
int LastProblemIndex(int tab);

/// The problem indexes of tab that have a head or variant entry, ascending.
/// RoutedProblems(1) is {} until the first "Анализ" problem type is routed.
std::vector<int> RoutedProblems(int tab);

/// Whether (tab, index) has a generator at level: a route with an entry and,
/// if it has a predicate, one that accepts the level.
bool ProblemBuilt(int tab, int index, int level);

/// Whether the variants of (tab, index) are compared by their figures
/// alone (Route::figureIsProblem).
bool FigureIsProblem(int tab, int index);

/// Test hook: CallHeadEntry/CallVariantEntry for (tab, index) call route's
/// entries in place of the tab's dispatcher, until ClearRouteOverrides.
void SetRouteOverride(int tab, int index, Route route);
void ClearRouteOverrides();
