// Line graph ("Графы" tab, problem 22).
#pragma once

/// The statement, "\tabcolsep=1pt " and an eight-column answer table with
/// no header row.
void Graphs22Head();
/// A random graph on five vertices (kind 1, the only kind); its line graph
/// is drawn into the answers: a circle labelled "u,v" for each edge u-v and
/// a segment for each two edges with a common vertex. The answer table is
/// restarted with three columns after every fifth variant.
void Graphs22Variant(int kind);
