// Truss with verticals ("Статика" tab, problem 5).
#pragma once

/// Head: the three base saveboxes, the answer table, a textbook reference.
void Statics05Head();
/// One variant: the truss with its loads and supports, the data, and the
/// reactions and the five members of the asked panel.
void Statics05Variant();
