// Routing table of the "Колебания" tab: problem index to head and variant entries.
#include "problems/dynamics/two_cylinder_pulleys.h"
#include "problems/oscillations/damped_vibration.h"
#include "problems/oscillations/forced_vibration.h"
#include "problems/oscillations/integer_frequency_mechanism.h"
#include "problems/oscillations/rod_cylinder_mechanisms.h"
#include "problems/oscillations/rolling_cylinders.h"
#include "problems/oscillations/spring_stiffness_choice.h"
#include "problems/oscillations/three_spring_mass.h"
#include "problems/oscillations/truss_node_vibration.h"
#include "shell/dispatch.h"

namespace {

// Problems 1 and 2 have generators of their own at level 1; their other
// levels, and problem 3, belong to the Lagrange-equation generator of the
// "Динамика" tab.
void Problem1Head() { Level == 1 ? Oscillations01Head() : Dynamics14Head(17); }
void Problem1Variant() { Level == 1 ? Oscillations01Variant() : Dynamics14Variant(17); }
void Problem2Head() { Level == 1 ? Oscillations02Head() : Dynamics14Head(18); }
void Problem2Variant() { Level == 1 ? Oscillations02Variant() : Dynamics14Variant(18); }

// One row per problem type that exists; an index with no row does nothing.
const Route kRoutes[] = {
    {1, Problem1Head, Problem1Variant},
    {2, Problem2Head, Problem2Variant},
    {3, [] { Dynamics14Head(19); }, [] { Dynamics14Variant(19); }},
    {4, Oscillations04Head, Oscillations04Variant},
    {5, Oscillations05Head, Oscillations05Variant},
    {6, Oscillations06Head, Oscillations06Variant},
    {7, Oscillations07Head, Oscillations07Variant},
    {8, LogicProb13Head, LogicProb13Variant},
    {9, Oscillations09Head, Oscillations09Variant},
};

}  // namespace

void OscillationsDispatchHead(byte index) {
  PictureWidth = 120;  // every head of this tab fits its figure to 120 x 60
  PictureHeight = 60;
  RunRouteHead(kRoutes, std::size(kRoutes), 9, index);
}

void OscillationsDispatchVariant(byte index) {
  RunRouteVariant(kRoutes, std::size(kRoutes), 9, index);
}

std::span<const Route> OscillationsRoutes() { return kRoutes; }
