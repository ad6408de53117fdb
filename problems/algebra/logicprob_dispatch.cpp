// Routing table of the "Логика и вероятность" tab: problem index to head and variant entries.
#include "shell/dispatch.h"

#include "problems/algebra/composed_truth_table.h"
#include "problems/algebra/correlation_coefficient.h"
#include "problems/algebra/dnf_switching_circuit.h"
#include "problems/algebra/group_variances.h"
#include "problems/algebra/karnaugh_map.h"
#include "problems/algebra/minimal_dnf_covers.h"
#include "problems/algebra/point_in_square.h"
#include "problems/algebra/probability_texts.h"
#include "problems/algebra/two_probability_problems.h"
#include "problems/algebra/zhegalkin_polynomial.h"
#include "problems/dynamics/plane_body_impact.h"
#include "problems/kinematics/four_link_mechanism.h"
#include "problems/mechmat/critical_force.h"
#include "problems/mechmat/inclined_beam_rods.h"
#include "problems/mechmat/mass_beam_vibration.h"
#include "problems/oscillations/truss_node_vibration.h"

namespace {

// One row per problem type that exists; an index with no row does nothing.
// No row routes by Level. Problems 1 and 2, and 6 and 7, share a generator
// told apart by its kind.
const Route kRoutes[] = {
    {1, [] { LogicProb01Head(1); }, [] { LogicProb01Variant(1); }},
    {2, [] { LogicProb01Head(2); }, [] { LogicProb01Variant(2); }},
    {3, LogicProb03Head, LogicProb03Variant},
    {4, LogicProb04Head, LogicProb04Variant},
    {5, LogicProb05Head, LogicProb05Variant},
    {6, [] { LogicProb06Head(1); }, [] { LogicProb06Variant(1); }},
    {7, [] { LogicProb06Head(2); }, [] { LogicProb06Variant(2); }},
    {8, LogicProb08Head, LogicProb08Variant},
    {9, LogicProb09Head, LogicProb09Variant},
    {10, LogicProb10Head, LogicProb10Variant},
    {11, LogicProb11Head, LogicProb11Variant},
    {12, LogicProb12Head, LogicProb12Variant},
    {13, LogicProb13Head, LogicProb13Variant},
    {14, MechMat35Head, MechMat35Variant},
    {15, LogicProb15Head, LogicProb15Variant},
    {16, MechMat07Head, MechMat07Variant},
    {17, [] { Kinematics07Head(12); }, [] { Kinematics07Variant(12); }},
    {18, MechMat31Head, MechMat31Variant},
};

}  // namespace

void LogicProbDispatchHead(byte index) {
  RunRouteHead(kRoutes, std::size(kRoutes), 18, index);
}

void LogicProbDispatchVariant(byte index) {
  RunRouteVariant(kRoutes, std::size(kRoutes), 18, index);
}

std::span<const Route> LogicProbRoutes() { return kRoutes; }
