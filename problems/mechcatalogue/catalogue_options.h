// The options of a catalogue variant ("Динамика" tab, problem 30) as the
// figure lists and statement texts name them: P1 the mechanism, P2, P3, P4,
// P6 two-way options, P5 the sub-variant 1..10, P7 a five-way option.
#pragma once

#include "shell/state.h"

namespace catalogue {

inline int P1() { return VariantParam1; }
inline int P2() { return VariantParam2; }
inline int P3() { return VariantParam3; }
inline int P4() { return VariantParam4; }
inline int P5() { return VariantParam5; }
inline int P6() { return VariantParam6; }
inline int P7() { return VariantParam7; }

}  // namespace catalogue
