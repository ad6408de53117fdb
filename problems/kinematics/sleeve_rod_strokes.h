// The strokes both levels of the sleeve mechanism (2) draw with: one place,
// so the two levels' figures keep the same look.
#pragma once

#include "figures/primitives.h"
#include "shell/texout/writers.h"

namespace sleeve_strokes {

inline void FixedUnless(bool hanging, int i) {
  hanging ? PutUpHingeAtPoint(i) : PutFixedHingeAtPoint(i);
}
inline void Thick() { SetLineWidth(10); }
inline void Thin() { SetLineWidth(1); }
// The moving parts are blue. The "%" keeps the line end after the group
// from becoming a space that shifts everything drawn after it.
inline void BlueOpen() { TexWrite("\\Blue{"); }
inline void BlueClose() { TexWriteLn("}%"); }

}  // namespace sleeve_strokes
