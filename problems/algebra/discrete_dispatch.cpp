// Routing table of the "Дискр. матем." tab: problem index to head and variant entries.
#include "problems/algebra/cayley_table.h"
#include "problems/algebra/crt_system.h"
#include "problems/algebra/cycle_index.h"
#include "problems/algebra/euler_function.h"
#include "problems/algebra/gcd_problem.h"
#include "problems/algebra/inclusion_exclusion.h"
#include "problems/algebra/integer_equation.h"
#include "problems/algebra/inversion_count.h"
#include "problems/algebra/inversion_table.h"
#include "problems/algebra/linear_congruence.h"
#include "problems/algebra/linear_recurrence.h"
#include "problems/algebra/permutation_cycles.h"
#include "problems/algebra/permutation_product.h"
#include "problems/algebra/permutation_restore.h"
#include "problems/algebra/rook_polynomial.h"
#include "problems/algebra/sets_operations.h"
#include "problems/algebra/transitive_closure.h"
#include "shell/dispatch.h"

namespace {

// Every index 1..17 has its generator; none routes by Level or takes a kind.
const Route kRoutes[] = {
    {1, Discrete01Head, Discrete01Variant},  {2, Discrete02Head, Discrete02Variant},
    {3, Discrete03Head, Discrete03Variant},  {4, Discrete04Head, Discrete04Variant},
    {5, Discrete05Head, Discrete05Variant},  {6, Discrete06Head, Discrete06Variant},
    {7, Discrete07Head, Discrete07Variant},  {8, Discrete08Head, Discrete08Variant},
    {9, Discrete09Head, Discrete09Variant},  {10, Discrete10Head, Discrete10Variant},
    {11, Discrete11Head, Discrete11Variant}, {12, Discrete12Head, Discrete12Variant},
    {13, Discrete13Head, Discrete13Variant}, {14, Discrete14Head, Discrete14Variant},
    {15, Discrete15Head, Discrete15Variant}, {16, Discrete16Head, Discrete16Variant},
    {17, Discrete17Head, Discrete17Variant},
};

}  // namespace

// The entry count follows the table by itself, but 17, equal to its highest index, is written by
// hand here and in the variant function. A new problem needs its row and both numbers changed.
void DiscreteDispatchHead(byte index) { RunRouteHead(kRoutes, std::size(kRoutes), 17, index); }

// Takes the same table and index as the head, so both come from one row: index 8 pairs
// Discrete08Head with Discrete08Variant. The pairing matters because the variant writes its cells
// into the columns its head has laid out.
void DiscreteDispatchVariant(byte index) {
  RunRouteVariant(kRoutes, std::size(kRoutes), 17, index);
}

// The span is a read-only view of the table, not a copy. It stays valid for the whole run because
// kRoutes has static storage.
std::span<const Route> DiscreteRoutes() { return kRoutes; }
