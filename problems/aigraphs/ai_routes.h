// Rows of the "Искусственный интеллект" tab's routing table.
#pragma once

#include "shell/dispatch.h"

/// The row of a problem whose generator serves several indexes, told apart
/// by a constant kind: KindRoute<H, V, 2>(13) calls H(2) and V(2).
template <void (*Head)(int), void (*Variant)(int), int Kind>
constexpr Route KindRoute(int index) {
  return {index, [] { Head(Kind); }, [] { Variant(Kind); }};
}
