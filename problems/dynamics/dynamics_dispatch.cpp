// Routing table of the "Динамика" tab: problem index to head and variant entries.
#include "problems/dynamics/axis_rotation_moment.h"
#include "problems/dynamics/box_kinetic_energy.h"
#include "problems/dynamics/equation_of_motion.h"
#include "problems/dynamics/euler_equations.h"
#include "problems/dynamics/five_body_system.h"
#include "problems/dynamics/kinetic_energy_mechanisms.h"
#include "problems/dynamics/hamilton_equations.h"
#include "problems/dynamics/hamiltonian_from_lagrangian.h"
#include "problems/dynamics/impulse_on_system.h"
#include "problems/dynamics/lagrange_acceleration.h"
#include "problems/dynamics/lagrange_given_energy.h"
#include "problems/dynamics/linkage_degrees_of_freedom.h"
#include "problems/dynamics/mechanism_unknown_parameter.h"
#include "problems/dynamics/plate_on_rods.h"
#include "problems/dynamics/point_angular_momentum.h"
#include "problems/dynamics/point_collision.h"
#include "problems/dynamics/point_dynamics_word_problems.h"
#include "problems/dynamics/point_dynamics_theorems.h"
#include "problems/dynamics/point_momentum.h"
#include "problems/dynamics/plane_body_impact.h"
#include "problems/dynamics/point_on_surface.h"
#include "problems/dynamics/prism_displacement.h"
#include "problems/dynamics/prism_mechanism.h"
#include "problems/dynamics/projectile_problems.h"
#include "problems/dynamics/reduced_masses.h"
#include "problems/dynamics/routh_function.h"
#include "problems/dynamics/shaft_reactions.h"
#include "problems/dynamics/slotted_link.h"
#include "problems/dynamics/spherical_kinetic_moment.h"
#include "problems/dynamics/symbolic_point_dynamics.h"
#include "problems/dynamics/two_cylinder_pulleys.h"
#include "problems/dynamics/two_cylinders_block.h"
#include "problems/kinematics/four_link_mechanism.h"
#include "problems/kinematics/rolling_disk_mechanism.h"
#include "problems/kinematics/seven_link_mechanism.h"
#include "problems/mechcatalogue/mechanism_catalogue.h"
#include "shell/dispatch.h"

namespace {

// One row per problem type that exists; an index with no row does nothing.
// Problem 2 has generators of its own at levels 1 and 2 (one head for both),
// problems 4, 5, 14 and 32 at level 1; problems 9 and 10 share problem 4's
// mechanism above level 1 at every level.
const Route kRoutes[] = {
    {1, Dynamics01Head, Dynamics01Variant},
    {2, [] { Level <= 2 ? Dynamics02HeadLv12() : Dynamics02Head(); },
     [] {
       // Levels 1 and 2 part ways only here, since the head lambda sends both to
       // Dynamics02HeadLv12. Their two variants must therefore both suit that one head, and a
       // level moved across the boundary here has to move in the head's Level <= 2 test as well.
       if (Level == 1) {
         Dynamics02VariantLv1();
       } else if (Level == 2) {
         Dynamics02VariantLv2();
       } else {
         Dynamics02Variant();
       }
     }},
    {3, Dynamics03Head, Dynamics03Variant},
    {4, [] { Level == 1 ? Dynamics04HeadLv1() : Dynamics04Head(); },
     [] { Level == 1 ? Dynamics04VariantLv1() : Dynamics04Variant(); }},
    {5, [] { Level == 1 ? Dynamics05HeadLv1() : Dynamics05Head(); },
     [] { Level == 1 ? Dynamics05VariantLv1() : Dynamics05Variant(); }},
    {6, Dynamics06Head, Dynamics06Variant},
    {7, [] { Dynamics07Head(7); }, [] { Dynamics07Variant(7); }},
    {8, [] { Level == 1 ? Dynamics08HeadLv1() : Dynamics08Head(8); },
     [] { Level == 1 ? Dynamics08VariantLv1() : Dynamics08Variant(8); }},
    {9, Dynamics04Head, Dynamics04Variant},
    {10, Dynamics04Head, Dynamics04Variant},
    {11, [] { Dynamics08Head(11); }, [] { Dynamics08Variant(11); }},
    {12, [] { Kinematics07Head(12); }, [] { Kinematics07Variant(12); }},
    {13, Dynamics13Head, Dynamics13Variant},
    {14, [] { Level == 1 ? Dynamics14HeadLv1() : Dynamics14Head(14); },
     [] { Level == 1 ? Dynamics14VariantLv1() : Dynamics14Variant(14); }},
    {15, [] { Kinematics07Head(9); }, [] { Kinematics07Variant(9); }},
    {16, Dynamics16Head, Dynamics16Variant},
    {17, Dynamics17Head, Dynamics17Variant},
    {18, Dynamics18Head, Dynamics18Variant},
    {19, Dynamics19Head, Dynamics19Variant},
    // Problem 20: collision of two points (level 1), impact on a plane body
    // (level 2), impulse on a system at rest (level 3). Levels 4..10 have no
    // problem of their own and take level 3's, the hardest of the three.
    {20,
     [] {
       // The choice is made from Level at the moment of the call, and the variant lambda below
       // repeats the same three-way test. Change both together, or a variant of one problem would
       // follow the statement of another.
       if (Level == 1) Dynamics20HeadLv1();
       else if (Level == 2) LogicProb15Head();
       else Dynamics20HeadLv3();
     },
     [] {
       // Same split as the head: level 1, level 2, then the else for the rest. At level 7, for
       // example, both lambdas end in their Lv3 function.
       if (Level == 1) Dynamics20VariantLv1();
       else if (Level == 2) LogicProb15Variant();
       else Dynamics20VariantLv3();
     }},
    {21, [] { Kinematics09Head(3); }, [] { Kinematics09Variant(3); }},
    {22, Dynamics22Head, Dynamics22Variant},
    {23, Dynamics23Head, Dynamics23Variant},
    {24, [] { Kinematics26Head(2); }, [] { Kinematics26Variant(2); }},
    {25, Dynamics25Head, Dynamics25Variant},
    {26, Dynamics26Head, Dynamics26Variant},
    {27, Dynamics27Head, Dynamics27Variant},
    {28, Dynamics28Head,
     [] {
       // This variant function takes its six parameters as arguments, while a route entry is
       // called with none, so the lambda passes them on. It captures nothing and reads the
       // VariantParam globals when it is called, so they must already hold the values of the
       // variant being written.
       Dynamics28Variant(VariantParam1, VariantParam2, VariantParam3, VariantParam4,
                         VariantParam5, VariantParam6);
     }},
    {29, Dynamics29Head,
     [] {
       Dynamics29Variant(VariantParam1, VariantParam2, VariantParam3, VariantParam4,
                         VariantParam5, VariantParam6);
     }},
    {30, Dynamics30Head,
     [] {
       Dynamics30Variant(VariantParam1, VariantParam2, VariantParam3, VariantParam4,
                         VariantParam5, VariantParam6);
     }},
    {31, Dynamics31Head, Dynamics31Variant},
    {32, [] { Level == 1 ? Dynamics32HeadLv1() : Dynamics32Head(); },
     [] { Level == 1 ? Dynamics32VariantLv1() : Dynamics32Variant(); }},
    {33, [] { Level == 4 ? Dynamics33HeadLv4() : Dynamics33Head(); },
     [] { Level == 4 ? Dynamics33VariantLv4() : Dynamics33Variant(); }},
};

}  // namespace

// Sets the tab's default figure size, then runs the head whose row matches index. The size goes
// first so that the head already sees it, and a value that the head assigns itself is not
// overwritten afterwards.
void DynamicsDispatchHead(byte index) {
  PictureWidth = 120;  // every head of this tab fits its figure to 120 x 60
  PictureHeight = 60;
  // The last number before index, 33, equals the highest problem index in kRoutes. A problem added
  // past it needs this argument raised here and in DynamicsDispatchVariant, while std::size
  // follows the table by itself.
  RunRouteHead(kRoutes, std::size(kRoutes), 33, index);
}

// Runs the variant entry of the same row that DynamicsDispatchHead uses for this index. It does
// not set PictureWidth or PictureHeight, so a variant works with whatever the head, or code run
// since, left in them.
void DynamicsDispatchVariant(byte index) {
  RunRouteVariant(kRoutes, std::size(kRoutes), 33, index);
}

// Gives a read-only view of the table, not a copy; the table has static storage, so the span stays
// valid for the whole run. Calling a head straight from a row skips the picture size that
// DynamicsDispatchHead sets, and the lambda rows still depend on Level.
std::span<const Route> DynamicsRoutes() { return kRoutes; }
