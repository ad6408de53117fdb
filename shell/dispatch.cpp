#include "shell/dispatch.h"

namespace {

const Route* FindRoute(const Route* routes, std::size_t count, int last, byte index) {
  if (index < 1 || index > last) return nullptr;
  for (std::size_t i = 0; i < count; ++i) {
    if (routes[i].index == index) return &routes[i];
  }
  return nullptr;
}

}  // namespace

void RunRouteHead(const Route* routes, std::size_t count, int last, byte index) {
  if (const Route* r = FindRoute(routes, count, last, index); r && r->head) r->head();
}

void RunRouteVariant(const Route* routes, std::size_t count, int last, byte index) {
  if (const Route* r = FindRoute(routes, count, last, index); r && r->variant) r->variant();
}

void CallHeadEntry() {
  WeightSize = 8;
  WeightLabelOn = true;
  switch (ActiveTab) {
    case 1: AnalysisDispatchHead(ProblemIndex); break;
    case 2: MechMatDispatchHead(ProblemIndex); break;
    case 3: AlgGeomDispatchHead(ProblemIndex); break;
    case 4: DiscreteDispatchHead(ProblemIndex); break;
    case 5: StaticsDispatchHead(ProblemIndex); break;
    case 6: KinematicsDispatchHead(ProblemIndex); break;
    case 7: DynamicsDispatchHead(ProblemIndex); break;
    case 8: AIDispatchHead(ProblemIndex); break;
    case 9: LogicProbDispatchHead(ProblemIndex); break;
    case 10: GraphsDispatchHead(ProblemIndex); break;
    case 11: OscillationsDispatchHead(ProblemIndex); break;
    default: break;
  }
}

void CallVariantEntry() {
  switch (ActiveTab) {
    case 1: AnalysisDispatchVariant(ProblemIndex); break;
    case 2: MechMatDispatchVariant(ProblemIndex); break;
    case 3: AlgGeomDispatchVariant(ProblemIndex); break;
    case 4: DiscreteDispatchVariant(ProblemIndex); break;
    case 5: StaticsDispatchVariant(ProblemIndex); break;
    case 6: KinematicsDispatchVariant(ProblemIndex); break;
    case 7: DynamicsDispatchVariant(ProblemIndex); break;
    case 8: AIDispatchVariant(ProblemIndex); break;
    case 9: LogicProbDispatchVariant(ProblemIndex); break;
    case 10: GraphsDispatchVariant(ProblemIndex); break;
    case 11: OscillationsDispatchVariant(ProblemIndex); break;
    default: break;
  }
}
