// Maximum flow in a network ("Графы" tab, problem 6).
#pragma once

#include <vector>

#include "figures/numstate.h"

/// The 14 vertex positions, the savebox "versins" (rings, the fixed arrows,
/// the vertex numbers), the statement and the 40-column answer table.
void Graphs06Head();
/// The network of the variant with its capacities over the savebox, and the
/// answer row: the maximum flow from 1 to 14 and the capacities at the
/// entry and at the exit.
void Graphs06Variant();

/// What an arc of the network is: its kind sets where it and its capacity
/// are drawn.
enum class NetworkArcKind { kVertical, kDiagonal, kHorizontal, kSource, kSink };

/// An arc tail -> head of the network.
struct NetworkArc {
  NetworkArcKind kind;
  int tail, head, capacity;
};

/// The arcs of the variant's network from the digits of VariantParam1..5
/// minus 1, in the order they are drawn: vertical (columns 1..3),
/// diagonal, horizontal, source and sink arcs.
std::vector<NetworkArc> BuildFlowNetwork();
