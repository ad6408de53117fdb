// Tree for the decimal code ("Графы" tab, problem 19).
#pragma once

/// The 25 fixed points (a centre, a hexagon of hubs, three outer points per
/// hub) as numbered rings in the savebox "vrsins", the statement and an
/// eight-column answer table without a header row.
void Graphs19Head();
/// The tree of the variant: the hub pattern of P2 and the branch types
/// P2..P7; answers its decimal code with the centre (vertex 1) as the root.
void Graphs19Variant();
